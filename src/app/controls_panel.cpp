#include "app/controls_panel.h"

#include <algorithm>

namespace {

// Space between the window's edge and the box, and between the box's edge
// and the text.
int Margin(int window_width, int window_height) {
  return std::clamp(std::min(window_width, window_height) / 40, 2, 16);
}

int Padding(const PanelFont& font) { return std::max(2, font.line_height / 3); }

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

}  // namespace

PanelLayout LayoutControlsPanel(const std::vector<std::string>& lines,
                                const std::vector<PanelFont>& fonts, int window_width,
                                int window_height) {
  // A window without width or height has no room, nor a projection to draw
  // it with.
  if (window_width <= 0 || window_height <= 0) return PanelLayout{};
  PanelLayout layout;
  const int margin = Margin(window_width, window_height);
  std::vector<std::string> wrapped;
  for (std::size_t f = 0; f < fonts.size(); ++f) {
    const PanelFont& font = fonts[f];
    const int padding = Padding(font);
    const int text_width = window_width - 2 * margin - 2 * padding;
    wrapped.clear();
    for (const std::string& line : lines) {
      for (std::string& part : Wrap(line, font, text_width)) wrapped.push_back(std::move(part));
    }
    const int room = (window_height - 2 * margin - 2 * padding) / std::max(1, font.line_height);
    layout.font = f;
    if (static_cast<int>(wrapped.size()) <= room) break;
    if (f + 1 == fonts.size()) wrapped.resize(static_cast<std::size_t>(std::max(0, room)));
  }
  if (wrapped.empty()) return PanelLayout{};

  const PanelFont& font = fonts[layout.font];
  const int padding = Padding(font);
  int widest = 0;
  for (const std::string& line : wrapped) widest = std::max(widest, font.width(line));
  const int count = static_cast<int>(wrapped.size());
  layout.left = margin;
  layout.width = widest + 2 * padding;
  layout.height = count * font.line_height + 2 * padding;
  layout.bottom = window_height - margin - layout.height;
  const int top_baseline = window_height - margin - padding - font.line_height + font.descent;
  for (int i = 0; i < count; ++i) {
    layout.lines.push_back({wrapped[static_cast<std::size_t>(i)], margin + padding,
                            top_baseline - i * font.line_height});
  }
  return layout;
}
