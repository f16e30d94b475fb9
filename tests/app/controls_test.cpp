// The controls as text: the console's lines, the panel's lines and its
// layout, whether the panel is shown, and the answers to --help and
// --version.
#include "app/controls.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/controls_panel.h"
#include "app/usage.h"
#include "panel_words.h"

namespace {

// The controls exactly as the program has always printed them.
const char kPrintedControls[] =
    "\t\t\t\t=== Controls ===\n\n"
    "drag your right mouse button to rotate the scene\n"
    "drag your left mouse button to move arround figures\n"
    "use buttons '+' ('a') and '-' ('z', 'y') to zoom the scene\n"
    "button 'f' toggles fullscreen display\n"
    "press 'esc' to exit the game\n\n";

// A font of fixed advance: every character is `advance` pixels wide.
PanelFont FixedFont(int advance, int line_height) {
  return PanelFont{line_height, line_height / 4, [advance](const std::string& text) {
                     return advance * static_cast<int>(text.size());
                   }};
}

}  // namespace

TEST(Controls, PrintedTextStaysAsItWas) {
  testing::internal::CaptureStdout();
  PrintControls();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), kPrintedControls);
}

// The panel repeats the printed lines word for word, then adds the wheel and
// F1.
TEST(Controls, PanelLinesArePrintedLinesThenWheelAndF1) {
  const std::vector<std::string> lines = ControlsLines();
  std::vector<std::string> printed;
  std::istringstream stream(kPrintedControls);
  for (std::string line; std::getline(stream, line);) {
    line.erase(0, line.find_first_not_of('\t'));
    if (!line.empty()) printed.push_back(line);
  }
  ASSERT_EQ(lines.size(), printed.size() + 2);
  EXPECT_EQ(lines.front(), kControlsHeading);
  for (std::size_t i = 0; i < printed.size(); ++i) EXPECT_EQ(lines[i], printed[i]);
  EXPECT_NE(lines[printed.size()].find("wheel"), std::string::npos);
  EXPECT_NE(lines[printed.size() + 1].find("'F1'"), std::string::npos);
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find_first_of("\t\n"), std::string::npos) << line;
  }
}

TEST(ControlsPanel, ShownAndHiddenByKeysAndButtons) {
  using P = ControlsPanel;
  struct Case {
    P before;
    const char* event;  // "F1", "key" (any other) or "button"
    P after;
  };
  const Case cases[] = {
      {P::HIDDEN, "F1", P::SHOWN},         {P::SHOWN, "F1", P::HIDDEN},
      {P::HIDDEN, "key", P::HIDDEN},       {P::SHOWN, "key", P::SHOWN},
      {P::HIDDEN, "button", P::HIDDEN},    {P::SHOWN, "button", P::SHOWN},
      // Shown from the start: the first key or button press of any kind
      // hides it, F1 included.
      {P::SHOWN_UNTIL_INPUT, "F1", P::HIDDEN},
      {P::SHOWN_UNTIL_INPUT, "key", P::HIDDEN},
      {P::SHOWN_UNTIL_INPUT, "button", P::HIDDEN},
  };
  for (const Case& c : cases) {
    const std::string event = c.event;
    const P after = event == "button" ? AfterButtonPress(c.before)
                                      : AfterKeyPress(c.before, event == "F1");
    EXPECT_EQ(after, c.after) << static_cast<int>(c.before) << " " << event;
  }
  EXPECT_FALSE(IsShown(P::HIDDEN));
  EXPECT_TRUE(IsShown(P::SHOWN));
  EXPECT_TRUE(IsShown(P::SHOWN_UNTIL_INPUT));
}

// At every window size from the smallest supported to fullscreen, with
// fonts of the sizes the program uses, every word of every line is shown,
// in order, and nothing leaves the window.
TEST(ControlsPanelLayout, ShowsEveryWordInsideTheWindowAtEverySize) {
  const std::vector<PanelFont> fonts = {FixedFont(10, 22), FixedFont(7, 15), FixedFont(5, 11)};
  const std::vector<std::string> lines = ControlsLines();
  const std::vector<std::string> all_words = WordsOfLines(lines);
  const int sizes[][2] = {{200, 150}, {240, 180}, {320, 240}, {640, 480},
                          {800, 200}, {1024, 768}, {1920, 1080}, {3840, 2160}};
  for (const auto& size : sizes) {
    const int width = size[0];
    const int height = size[1];
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    const PanelLayout layout = LayoutControlsPanel(lines, fonts, width, height);
    const PanelFont& font = fonts[layout.font];
    for (const PanelLine& line : layout.lines) {
      EXPECT_GE(line.x, layout.left);
      EXPECT_LE(line.x + font.width(line.text), layout.left + layout.width);
      EXPECT_GE(line.baseline - font.descent, layout.bottom);
      EXPECT_LE(line.baseline - font.descent + font.line_height, layout.bottom + layout.height);
    }
    EXPECT_EQ(WordsShown(layout), all_words);
    EXPECT_GE(layout.left, 0);
    EXPECT_GE(layout.bottom, 0);
    EXPECT_LE(layout.left + layout.width, width);
    EXPECT_LE(layout.bottom + layout.height, height);
    // Top to bottom, one line height apart.
    for (std::size_t i = 1; i < layout.lines.size(); ++i) {
      EXPECT_EQ(layout.lines[i - 1].baseline - layout.lines[i].baseline, font.line_height);
    }
  }
}

TEST(ControlsPanelLayout, PicksTheLargestFontThatFits) {
  const std::vector<PanelFont> fonts = {FixedFont(10, 22), FixedFont(7, 15), FixedFont(5, 11)};
  const std::vector<std::string> lines = {"one two three", "four"};
  struct Case {
    int width, height;
    std::size_t font;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      // Unwrapped in the largest font.
      {400, 300, 0, {"one two three", "four"}},
      // Too narrow for "one two three" at 10 pixels a letter: wrapped, the
      // rest indented.
      {120, 300, 0, {"one two", "  three", "four"}},
      // Too low for two lines of 22: the middle font fits.
      {200, 55, 1, {"one two three", "four"}},
      // A word wider than the room stands alone.
      {60, 300, 0, {"one", "  two", "  three", "four"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    const PanelLayout layout = LayoutControlsPanel(lines, fonts, c.width, c.height);
    EXPECT_EQ(layout.font, c.font);
    std::vector<std::string> texts;
    for (const PanelLine& line : layout.lines) texts.push_back(line.text);
    EXPECT_EQ(texts, c.texts);
  }
}

// Where not even the smallest font fits, whole lines from the top are shown
// as far as they fit; a window without room shows none.
TEST(ControlsPanelLayout, CutsWholeLinesWhenNothingFits) {
  const std::vector<PanelFont> fonts = {FixedFont(10, 22), FixedFont(5, 11)};
  const std::vector<std::string> lines = {"a", "b", "c", "d", "e"};
  const PanelLayout some = LayoutControlsPanel(lines, fonts, 100, 40);
  EXPECT_EQ(some.font, 1u);
  ASSERT_EQ(some.lines.size(), 2u);
  EXPECT_EQ(some.lines[0].text, "a");
  EXPECT_EQ(some.lines[1].text, "b");
  EXPECT_GE(some.bottom, 0);

  for (const auto& size : {std::pair{0, 0}, std::pair{100, 5}, std::pair{-3, -3}, std::pair{0, 300},
                           std::pair{1920, 0}}) {
    EXPECT_TRUE(LayoutControlsPanel(lines, fonts, size.first, size.second).lines.empty());
  }
  EXPECT_TRUE(LayoutControlsPanel(lines, {}, 640, 480).lines.empty());
  EXPECT_TRUE(LayoutControlsPanel({}, fonts, 640, 480).lines.empty());
}

TEST(Usage, VersionComesFromTheProject) {
  EXPECT_EQ(VersionText(), std::string("tabletop ") + TABLETOP_EXPECTED_VERSION + "\n");
}

// The help names every option with its range and default, the controls and
// the manual.
TEST(Usage, NamesOptionsRangesControlsAndManual) {
  const std::string text = UsageText();
  const BoardConfig defaults;
  auto range = [](const char* name) { return RangeText(*FindValueOption(name)); };
  const std::string expected[] = {
      "--board-size N",
      range("--board-size") + " (default " + std::to_string(defaults.board_size) + ")",
      "--house-size N",
      range("--house-size") + " (default " + std::to_string(defaults.house_size) + ")",
      "--house-space N",
      range("--house-space") + " (default " + std::to_string(defaults.house_space) + ")",
      "--show-controls",
      "-h, --help",
      "--version",
      "man 6 tabletop",
  };
  for (const std::string& part : expected) EXPECT_NE(text.find(part), std::string::npos) << part;
  // The controls without the panel's heading: the help has its own.
  EXPECT_EQ(text.find(kControlsHeading), std::string::npos);
  EXPECT_NE(text.find("\nControls:\n"), std::string::npos);
  for (const std::string& line : ControlsLines()) {
    if (line == kControlsHeading) continue;
    EXPECT_NE(text.find("  " + line + "\n"), std::string::npos) << line;
  }
  EXPECT_EQ(text.back(), '\n');
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) EXPECT_LE(line.size(), 90u) << line;
}
