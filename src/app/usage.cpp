/*
 * Builds the --version and --help texts: the usage lines, each option's range with its default
 * taken from a default BoardConfig, and the controls lines without their heading.
 */
#include "app/usage.h"

#include <cstdint>

#include "app/command_line.h"
#include "app/controls.h"
#include "board/board.h"

// TABLETOP_VERSION comes from the project's version in CMake.

std::string VersionText() { return std::string("tabletop ") + TABLETOP_VERSION + "\n"; }

std::string UsageText() {
  // Default-constructed, so the defaults shown follow BoardConfig's member initialisers.
  const BoardConfig defaults;
  // Formats one range and ends it in a newline: range(1, kMaxBoardSize, 11) gives "1 to ", the
  // maximum, " (default 11)" and the newline.
  auto range = [](long lowest, long highest, int32_t fallback) {
    return std::to_string(lowest) + " to " + std::to_string(highest) + " (default " +
           std::to_string(fallback) + ")\n";
  };
  // One concatenated string: each range string supplies the newline that ends its option's line.
  std::string text =
      "usage: tabletop [--board-size N] [--house-size N] [--house-space N] [--show-controls]\n"
      "       tabletop --help | -h | --version\n"
      "\n"
      "A 3D tabletop for a four-player race board game: move the figures by hand\n"
      "with the mouse. There are no rules and no dice.\n"
      "\n"
      "Options:\n"
      "  --board-size N    cells along each side of the board, " +
      range(1, kMaxBoardSize, defaults.board_size) +
      "  --house-size N    cells along each side of a player's house, " +
      range(0, kMaxHouseSize, defaults.house_size) +
      "  --house-space N   grid row and column where the track passes the houses,\n"
      "                    " +
      range(INT32_MIN, kMaxHouseSpace, defaults.house_space) +
      "  --show-controls   show the controls over the board until the first key or\n"
      "                    button press\n"
      "  -h, --help        print this help and exit\n"
      "  --version         print the version and exit\n"
      "\n"
      "Controls:\n";
  const std::vector<std::string> controls = ControlsLines();
  // The first line is the panel's heading.
  for (std::size_t i = 1; i < controls.size(); ++i) text += "  " + controls[i] + "\n";
  text +=
      "\n"
      "The manual: man 6 tabletop\n";
  return text;
}
