// The players' controls as text: their words, whether the panel is shown,
// the panel's layout at every window size, and the answer to --version.
#include "controls/player_controls.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "controls/controls_panel.h"
#include "controls/usage.h"
#include "panel_words.h"

namespace {

// A font of fixed advance: every character is `advance` pixels wide.
PanelFont FixedFont(int advance, int line_height) {
  return PanelFont{line_height, line_height / 4, [advance](const std::string& text) {
                     return advance * static_cast<int>(text.size());
                   }};
}

}  // namespace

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

// Fonts as the program's: the scaled ones for the window's height, then
// three fixed ones of GLUT's bitmap sizes. Letters a little wider than the
// real ones, so that the real ones fit where these do.
std::vector<PanelFont> FontsLikeTheProgram(int window_height) {
  std::vector<PanelFont> fonts;
  for (int height : ScaledLineHeights(window_height, kScaledFontAbove))
    fonts.push_back(FixedFont(height * 9 / 20, height));
  for (const auto& [advance, height] : {std::pair{10, 22}, std::pair{7, 15}, std::pair{5, 11}})
    fonts.push_back(FixedFont(advance, height));
  return fonts;
}

// The lines of one layout: inside its box and the box inside the window,
// no two on the same spot, one line height apart.
void ExpectLinesInsideTheWindow(const PanelLayout& layout, const PanelFont& font, int width,
                                int height) {
  std::set<std::pair<int, int>> spots;
  for (const PanelLine& line : layout.lines) {
    EXPECT_GE(line.x, layout.left);
    EXPECT_LE(line.x + font.width(line.text), layout.left + layout.width) << line.text;
    EXPECT_GE(line.baseline - font.descent, layout.bottom);
    EXPECT_LE(line.baseline - font.descent + font.line_height, layout.bottom + layout.height);
    EXPECT_EQ((layout.lines.front().baseline - line.baseline) % font.line_height, 0);
    EXPECT_TRUE(spots.insert({line.x, line.baseline}).second) << line.text;
  }
  EXPECT_GE(layout.left, 0);
  EXPECT_GE(layout.bottom, 0);
  EXPECT_LE(layout.left + layout.width, width);
  EXPECT_LE(layout.bottom + layout.height, height);
}

std::vector<std::string> WordsOfControls(bool heading, std::size_t count) {
  std::vector<std::string> words;
  if (heading) AppendWords(kPanelHeading, words);
  for (std::size_t i = 0; i < count; ++i) {
    AppendWords(PlayerControls()[i].keys, words);
    AppendWords(PlayerControls()[i].action, words);
  }
  return words;
}

// From the smallest window to a 4K screen: the lines stay inside the
// window, every word of every control is shown in order from 320 by 240
// up, and the letters grow with the window. Below, the smallest font shows
// the first controls whole, without the heading, and the note that there
// are more.
TEST(ControlsPanelLayout, ShowsEveryWordInsideTheWindowAtEverySize) {
  const std::size_t all = PlayerControls().size();
  std::vector<std::string> note;
  AppendWords(kPanelCutNote, note);
  for (const auto& size : {std::pair{200, 150}, std::pair{240, 180}}) {
    SCOPED_TRACE(std::to_string(size.first) + "x" + std::to_string(size.second));
    const std::vector<PanelFont> fonts = FontsLikeTheProgram(size.second);
    const PanelLayout layout = LayoutControlsPanel(kPanelHeading, PlayerControls(), fonts,
                                                   size.first, size.second, kPanelCutNote);
    ExpectLinesInsideTheWindow(layout, fonts[layout.font], size.first, size.second);
    EXPECT_EQ(layout.font, fonts.size() - 1);
    std::vector<std::string> shown = WordsShown(layout);
    ASSERT_GT(shown.size(), note.size());
    EXPECT_TRUE(std::equal(note.begin(), note.end(), shown.end() - note.size()));
    shown.resize(shown.size() - note.size());
    std::size_t count = 0;
    while (count < all && WordsOfControls(false, count + 1).size() <= shown.size()) ++count;
    EXPECT_GE(count, all / 2);
    EXPECT_EQ(shown, WordsOfControls(false, count));
  }
  const int sizes[][2] = {{320, 240},  {640, 480},   {800, 200},   {800, 600},
                          {1024, 768}, {1280, 720},  {1920, 1080}, {2560, 1440},
                          {3840, 2160}, {2160, 3840}, {3840, 600}};
  for (const auto& size : sizes) {
    const int width = size[0];
    const int height = size[1];
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    const std::vector<PanelFont> fonts = FontsLikeTheProgram(height);
    const PanelLayout layout =
        LayoutControlsPanel(kPanelHeading, PlayerControls(), fonts, width, height, kPanelCutNote);
    ExpectLinesInsideTheWindow(layout, fonts[layout.font], width, height);
    EXPECT_EQ(WordsShown(layout), WordsOfControls(true, all));
    // A thirtieth of the window's height per line, or the largest fixed
    // font where that is larger; never the smallest one but in the
    // smallest windows.
    const int line_height = fonts[layout.font].line_height;
    if (width >= 800 && height >= 600) {
      EXPECT_GE(line_height, std::min(22, height / 30 * 3 / 4));
    }
    if (height >= 1080) {
      EXPECT_GE(line_height, height / 30 * 3 / 4);
    }
  }
}

TEST(ControlsPanelLayout, ScaledSizesGrowWithTheWindowAboveTheFixedOnes) {
  EXPECT_TRUE(ScaledLineHeights(480, 22).empty());
  EXPECT_TRUE(ScaledLineHeights(0, 22).empty());
  EXPECT_TRUE(ScaledLineHeights(-100, 22).empty());
  const std::vector<int> large = ScaledLineHeights(2160, 22);
  ASSERT_FALSE(large.empty());
  EXPECT_EQ(large.front(), 72);
  for (std::size_t i = 1; i < large.size(); ++i) EXPECT_LT(large[i], large[i - 1]);
  EXPECT_GT(large.back(), 22);
}

TEST(ControlsPanelLayout, PicksTheLargestFontThatFitsAndWrapsEachColumn) {
  const std::vector<PanelFont> fonts = {FixedFont(10, 22), FixedFont(7, 15), FixedFont(5, 11)};
  const std::vector<PlayerControl> controls = {{"Keys", "one two three"}, {"F", "four"}};
  struct Case {
    int width, height;
    std::size_t font;
    std::vector<std::string> texts;  // the heading, then keys before actions
  };
  const Case cases[] = {
      // Unwrapped in the largest font.
      {400, 300, 0, {"Head", "Keys", "one two three", "F", "four"}},
      // Too narrow for "one two three" at 10 pixels a letter beside the
      // keys: wrapped, the rest indented.
      {150, 300, 0, {"Head", "Keys", "one two", "  three", "F", "four"}},
      // Too low for three rows of 22: the middle font fits.
      {400, 80, 1, {"Head", "Keys", "one two three", "F", "four"}},
      // A word wider than its column (the keys take at most half the
      // room) calls for a smaller font.
      {100, 300, 2, {"Head", "Keys", "one two", "  three", "F", "four"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    const PanelLayout layout = LayoutControlsPanel("Head", controls, fonts, c.width, c.height);
    EXPECT_EQ(layout.font, c.font);
    std::vector<std::string> texts;
    for (const PanelLine& line : layout.lines) texts.push_back(line.text);
    EXPECT_EQ(texts, c.texts);
    ExpectLinesInsideTheWindow(layout, fonts[layout.font], c.width, c.height);
  }
}

// Where not even the smallest font fits, the heading goes and whole
// controls from the top are shown as far as they fit; a window without room
// for one control, or with a word wider than its room, shows none.
TEST(ControlsPanelLayout, CutsWholeControlsWhenNothingFits) {
  const std::vector<PanelFont> fonts = {FixedFont(10, 22), FixedFont(5, 11)};
  const std::vector<PlayerControl> controls = {
      {"a", "b"}, {"c", "d e f g h i j k l m n o p q r s t"}, {"e", "f"}, {"g", "h"}};
  const PanelLayout some = LayoutControlsPanel("Head", controls, fonts, 100, 50);
  EXPECT_EQ(some.font, 1u);
  std::vector<std::string> texts;
  for (const PanelLine& line : some.lines) texts.push_back(line.text);
  // Three rows of 11 fit: without the heading, the first control, not the
  // two rows of the second.
  EXPECT_EQ(texts, (std::vector<std::string>{"a", "b"}));
  ExpectLinesInsideTheWindow(some, fonts[1], 100, 50);

  // With a note: it takes the row under the last whole control, but only
  // where a control still fits above it.
  struct Case {
    int height;
    std::vector<std::string> texts;
  };
  for (const Case& c : {Case{50, {"a", "b", "More"}}, Case{28, {"a", "b"}}}) {
    const PanelLayout noted = LayoutControlsPanel("Head", controls, fonts, 100, c.height, "More");
    texts.clear();
    for (const PanelLine& line : noted.lines) texts.push_back(line.text);
    EXPECT_EQ(texts, c.texts) << c.height;
    ExpectLinesInsideTheWindow(noted, fonts[1], 100, c.height);
    if (texts.size() == 3) {
      EXPECT_EQ(noted.lines[0].baseline - noted.lines[2].baseline, 11);
    }
  }
  // No note where everything fits.
  const PanelLayout whole = LayoutControlsPanel("Head", {{"a", "b"}}, fonts, 100, 50, "More");
  EXPECT_EQ(whole.lines.back().text, "b");

  for (const auto& size : {std::pair{0, 0}, std::pair{100, 5}, std::pair{-3, -3}, std::pair{0, 300},
                           std::pair{1920, 0}, std::pair{100, 15}, std::pair{12, 300}}) {
    EXPECT_TRUE(LayoutControlsPanel("Head", controls, fonts, size.first, size.second).lines.empty())
        << size.first << "x" << size.second;
  }
  EXPECT_TRUE(LayoutControlsPanel("Head", controls, {}, 640, 480).lines.empty());
  EXPECT_TRUE(LayoutControlsPanel("Head", {}, fonts, 640, 480).lines.empty());
}

TEST(Usage, VersionComesFromTheProject) {
  EXPECT_EQ(VersionText(), std::string("tabletop ") + TABLETOP_EXPECTED_VERSION + "\n");
}
