#include "controls/controls_panel.h"

#include <algorithm>

namespace {

// Space between the window's edge and the box, and between the box's edge
// and the text; both grow with the window, as the letters do.
int Margin(int window_width, int window_height) {
  return std::clamp(std::min(window_width, window_height) / 40, 2, 48);
}

int Padding(const PanelFont& font) { return std::max(2, font.line_height / 3); }

// Between the keys' column and the actions'.
int ColumnGap(const PanelFont& font) { return std::max(4, font.line_height * 2 / 3); }

// text broken at spaces into lines of at most max_width; a word wider than
// that stands alone on its line. Continuation lines start with two spaces.
std::vector<std::string> Wrap(const std::string& text, const PanelFont& font, int max_width) {
  std::vector<std::string> wrapped;
  std::string line;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(start, end - start);
    start = end + 1;
    if (line.empty()) {
      line = (wrapped.empty() ? "" : "  ") + word;
      continue;
    }
    const std::string longer = line + " " + word;
    if (font.width(longer) <= max_width) {
      line = longer;
    } else {
      wrapped.push_back(line);
      line = "  " + word;
    }
  }
  wrapped.push_back(line);
  return wrapped;
}

// One font's attempt: the lines with their x and their row (0 at the top),
// how many rows each block (the heading, then each control) takes up to its
// end, and whether every line keeps within the text's width.
struct Attempt {
  std::vector<PanelLine> lines;  // baseline holds the row
  std::vector<int> rows_after_block;
  bool within_width = true;
};

Attempt Arrange(const std::string& heading, const std::vector<PlayerControl>& controls,
                const PanelFont& font, int text_left, int text_width) {
  Attempt attempt;
  const int gap = ColumnGap(font);
  int widest_keys = 0;
  for (const PlayerControl& control : controls)
    widest_keys = std::max(widest_keys, font.width(control.keys));
  const int keys_width = std::min(widest_keys, (text_width - gap) / 2);
  const int action_left = text_left + keys_width + gap;
  const int action_width = text_width - keys_width - gap;

  int row = 0;
  auto place = [&](const std::vector<std::string>& texts, int x, int width) {
    int r = row;
    for (const std::string& text : texts) {
      attempt.within_width &= font.width(text) <= width;
      attempt.lines.push_back({text, x, r++});
    }
    return r - row;
  };
  if (!heading.empty()) row += place(Wrap(heading, font, text_width), text_left, text_width);
  attempt.rows_after_block.push_back(row);
  for (const PlayerControl& control : controls) {
    const int key_rows = place(Wrap(control.keys, font, keys_width), text_left, keys_width);
    const int action_rows =
        place(Wrap(control.action, font, action_width), action_left, action_width);
    row += std::max(key_rows, action_rows);
    attempt.rows_after_block.push_back(row);
  }
  return attempt;
}

}  // namespace

bool IsShown(ControlsPanel panel) { return panel != ControlsPanel::HIDDEN; }

ControlsPanel AfterKeyPress(ControlsPanel panel, bool toggle) {
  if (panel == ControlsPanel::SHOWN_UNTIL_INPUT) return ControlsPanel::HIDDEN;
  if (!toggle) return panel;
  return panel == ControlsPanel::HIDDEN ? ControlsPanel::SHOWN : ControlsPanel::HIDDEN;
}

ControlsPanel AfterButtonPress(ControlsPanel panel) {
  return panel == ControlsPanel::SHOWN_UNTIL_INPUT ? ControlsPanel::HIDDEN : panel;
}

std::vector<int> ScaledLineHeights(int window_height, int above) {
  // About as large, against the window, as the largest bitmap font in the
  // start window; each smaller step 0.85 of the one before.
  std::vector<int> heights;
  for (float height = static_cast<float>(window_height) / 30.0f; height > above;
       height *= 0.85f) {
    heights.push_back(static_cast<int>(height));
  }
  return heights;
}

PanelLayout LayoutControlsPanel(const std::string& heading,
                                const std::vector<PlayerControl>& controls,
                                const std::vector<PanelFont>& fonts, int window_width,
                                int window_height, const std::string& cut_note) {
  // A window without width or height has no room, nor a projection to draw
  // it with.
  if (window_width <= 0 || window_height <= 0 || controls.empty()) return PanelLayout{};
  const int margin = Margin(window_width, window_height);
  for (std::size_t f = 0; f < fonts.size(); ++f) {
    const PanelFont& font = fonts[f];
    const int padding = Padding(font);
    const int text_left = margin + padding;
    const int text_width = window_width - 2 * text_left;
    const int room = (window_height - 2 * margin - 2 * padding) / std::max(1, font.line_height);
    if (text_width <= 0 || room <= 0) continue;
    Attempt attempt = Arrange(heading, controls, font, text_left, text_width);
    if (!attempt.within_width) continue;
    const bool last = f + 1 == fonts.size();
    if (attempt.rows_after_block.back() > room && !last) continue;
    // The controls matter more than their heading.
    if (attempt.rows_after_block.back() > room) {
      attempt = Arrange("", controls, font, text_left, text_width);
      if (!attempt.within_width) continue;
    }

    // Whole blocks only: the heading and as many controls as fit, and
    // below them the note that there are more, where it fits too.
    std::vector<std::string> note;
    if (attempt.rows_after_block.back() > room && !cut_note.empty()) {
      note = Wrap(cut_note, font, text_width);
      for (const std::string& text : note) {
        if (font.width(text) > text_width) note.clear();
      }
    }
    auto fitting_blocks = [&](int rows) {
      std::size_t blocks = 0;
      while (blocks < attempt.rows_after_block.size() && attempt.rows_after_block[blocks] <= rows)
        ++blocks;
      return blocks;
    };
    std::size_t blocks = fitting_blocks(room - static_cast<int>(note.size()));
    if (blocks < 2 && !note.empty()) {
      note.clear();
      blocks = fitting_blocks(room);
    }
    if (blocks < 2) return PanelLayout{};
    const int control_rows = attempt.rows_after_block[blocks - 1];
    for (std::size_t i = 0; i < note.size(); ++i) {
      attempt.lines.push_back({note[i], text_left, control_rows + static_cast<int>(i)});
    }
    const int rows = control_rows + static_cast<int>(note.size());

    PanelLayout layout;
    layout.font = f;
    layout.left = margin;
    layout.height = rows * font.line_height + 2 * padding;
    layout.bottom = window_height - margin - layout.height;
    const int top_baseline = window_height - margin - padding - font.line_height + font.descent;
    int right = text_left;
    for (std::size_t i = 0; i < attempt.lines.size(); ++i) {
      PanelLine& line = attempt.lines[i];
      // Left out: the lines of the controls that did not fit whole.
      const bool note_line = i + note.size() >= attempt.lines.size();
      if (!note_line && line.baseline >= control_rows) continue;
      right = std::max(right, line.x + font.width(line.text));
      line.baseline = top_baseline - line.baseline * font.line_height;
      layout.lines.push_back(std::move(line));
    }
    layout.width = right + padding - margin;
    return layout;
  }
  return PanelLayout{};
}
