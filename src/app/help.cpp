/*
 * Builds the --help text by pairing each board value option's range with its default, read from a
 * default BoardConfig through the option's member pointer.
 */
#include "app/help.h"

#include "app/command_line.h"
#include "board/board.h"

std::string UsageText() {
  auto range = [](const char* name) {
    const ValueOption& option = *FindValueOption(name);
    return RangeText(option) + " (default " + std::to_string(BoardConfig{}.*option.member) + ")";
  };
  return UsageText({range("--board-size"), range("--house-size"), range("--house-space")});
}
