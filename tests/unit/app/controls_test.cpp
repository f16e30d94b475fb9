// The controls as the shell gives them: the console's lines as they have
// always been, the help with the command line's ranges, and the players'
// texts outside the program (README, manual, the Windows README).
#include "app/controls.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "app/command_line.h"
#include "app/help.h"
#include "board/board.h"
#include "controls/player_controls.h"

namespace {

// The controls exactly as the program has always printed them.
const char kPrintedControls[] =
    "\t\t\t\t=== Controls ===\n\n"
    "drag your right mouse button to rotate the scene\n"
    "drag your left mouse button to move arround figures\n"
    "use buttons '+' ('a') and '-' ('z', 'y') to zoom the scene\n"
    "button 'f' toggles fullscreen display\n"
    "press 'esc' to exit the game\n\n";

}  // namespace

TEST(Controls, PrintedTextStaysAsItWas) {
  testing::internal::CaptureStdout();
  PrintControls();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), kPrintedControls);
}

// What a player presses, in the panel's and the help's words: every key and
// button of the window, each spelt as on the keyboard, and Backspace told
// apart from Esc. The console's own words are not among them.
TEST(Controls, PlayerControlsNameEveryKeyAndButton) {
  std::set<std::string> keys;
  std::string actions;
  for (const PlayerControl& control : PlayerControls()) {
    std::string text = control.keys;
    for (char& c : text)
      if (c == ',' || c == '(' || c == ')') c = ' ';
    std::istringstream words(text);
    for (std::string word; words >> word;) keys.insert(word);
    actions += std::string(control.action) + "\n";
  }
  for (const char* key : {"Left", "Right", "middle", "drag", "wheel", "+", "a", "-", "z", "y", "f",
                          "F1", "Esc", "Tab", "Shift+Tab", "Enter", "Space", "Arrow", "Backspace",
                          "Ctrl+Z", "Ctrl+Shift+Z", "Ctrl+Y"}) {
    EXPECT_EQ(keys.count(key), 1u) << key;
  }
  for (const char* words : {"turn and tilt", "zoom in", "zoom out", "fullscreen", "quit", "redo"})
    EXPECT_NE(actions.find(words), std::string::npos) << words;
  bool backspace_not_esc = false;
  for (const PlayerControl& control : PlayerControls())
    backspace_not_esc |= std::string(control.keys).find("Backspace (not Esc)") == 0;
  EXPECT_TRUE(backspace_not_esc);
  const std::string printed = kPrintedControls;
  for (const char* slip : {"arround", "button '", "buttons '"}) {
    EXPECT_NE(printed.find(slip), std::string::npos) << slip;
    EXPECT_EQ(actions.find(slip), std::string::npos) << slip;
  }
}

// The texts for players beside the program (the manual, the Windows
// README and the README) name every key and button of the panel: a control
// added to the program and forgotten in one of them fails here.
TEST(Controls, EveryTextForPlayersNamesEveryControl) {
  const std::string root = TABLETOP_SOURCE_DIR;
  // A cross build's tests may run where the source tree is not.
  if (!std::ifstream(root + "/README.md")) GTEST_SKIP() << "no source tree at " << root;
  for (const char* path :
       {"/packaging/tabletop.6.in", "/packaging/windows/README.txt.in", "/README.md"}) {
    std::ifstream file(root + path);
    std::ostringstream contents;
    contents << file.rdbuf();
    std::string text = contents.str();
    ASSERT_FALSE(text.empty()) << path;
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const PlayerControl& control : PlayerControls()) {
      std::string keys = control.keys;
      for (char& c : keys) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (c == ',' || c == '(' || c == ')') c = ' ';
      }
      std::istringstream words(keys);
      // Single letters and signs are found anywhere; the words that name
      // keys and buttons are what matter.
      for (std::string word; words >> word;) {
        if (word.size() < 2 || word == "or" || word == "no" || word == "not") continue;
        EXPECT_NE(text.find(word), std::string::npos) << path << " lacks " << word;
      }
    }
  }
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
  // The controls in the panel's words, each on its line, without the
  // console's heading.
  EXPECT_EQ(text.find(kControlsHeading), std::string::npos);
  EXPECT_NE(text.find("\nControls:\n"), std::string::npos);
  for (const PlayerControl& control : PlayerControls()) {
    const std::size_t keys = text.find(std::string("\n  ") + control.keys + " ");
    ASSERT_NE(keys, std::string::npos) << control.keys;
    const std::size_t end = text.find('\n', keys + 1);
    EXPECT_NE(text.substr(keys, end - keys).find(std::string(" ") + control.action),
              std::string::npos)
        << control.keys;
  }
  EXPECT_EQ(text.back(), '\n');
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) EXPECT_LE(line.size(), 90u) << line;
}
