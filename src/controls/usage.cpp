/*
 * Builds the texts for --version and --help: the help joins fixed prose, the caller's range
 * wording for each value option and a table of the player controls, one control to a line with the
 * actions lined up in a column.
 */
#include "controls/usage.h"

#include <algorithm>

#include "controls/player_controls.h"

// TABLETOP_VERSION comes from the project's version in CMake.

namespace {

// The width of the keys in the help's table of controls: the widest keys
// and a space.
constexpr std::size_t kKeysColumn = 26;

}  // namespace

std::string VersionText() { return std::string("tabletop ") + TABLETOP_VERSION + "\n"; }

std::string UsageText(const UsageRanges& ranges) {
  // The adjacent literals join into one at compile time; adding the std::string ranges makes every
  // later + a string concatenation.
  std::string text =
      "usage: tabletop [--board-size N] [--house-size N] [--house-space N] [--show-controls]\n"
      "       tabletop --help | -h | --version\n"
      "\n"
      "A 3D tabletop for a four-player race board game: move the figures by hand\n"
      "with the mouse or with the keyboard alone. There are no rules and no dice.\n"
      "\n"
      "Options:\n"
      "  --board-size N    cells along each side of the board, " +
      ranges.board_size +
      "\n"
      "  --house-size N    cells along each side of a player's house, " +
      ranges.house_size +
      "\n"
      "  --house-space N   grid row and column where the track passes the houses,\n"
      "                    " +
      ranges.house_space +
      "\n"
      "  --show-controls   show the controls over the board until the first key or\n"
      "                    button press\n"
      "  -h, --help        print this help and exit\n"
      "  --version         print the version and exit\n"
      "\n"
      "Controls:\n";
  for (const PlayerControl& control : PlayerControls()) {
    std::string keys = control.keys;
    // Short keys are padded with spaces to kKeysColumn, longer ones kept whole, pushing that row's
    // action right. With the two leading spaces and one after, "f" puts its action at column 29.
    keys.resize(std::max(keys.size(), kKeysColumn), ' ');
    text += "  " + keys + " " + control.action + "\n";
  }
  text +=
      "\n"
      "A figure dropped near a field snaps onto it. Ctrl+Z during a drag puts the\n"
      "figure back where it was grabbed.\n"
      "\n"
      "The manual: man 6 tabletop\n";
  return text;
}
