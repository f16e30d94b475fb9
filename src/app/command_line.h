#ifndef TABLETOP_APP_COMMAND_LINE_H
#define TABLETOP_APP_COMMAND_LINE_H

#include <cstdint>
#include <string>
#include <vector>

#include "board/board.h"

// Largest accepted values. Together they keep the field list below 2^20
// entries (12 MiB) and the figure list below 2^18 (4 MiB) whatever the other
// option holds, so no command line can overflow a count or ask for absurd
// memory.
constexpr long kMaxBoardSize = 131072;
constexpr long kMaxHouseSize = 256;
constexpr long kMaxHouseSpace = 2147483647;

// An option that takes an integer value into a member of BoardConfig, and
// the values it accepts; the range lies within the member's 32 bits.
struct ValueOption {
  const char* name;
  int32_t BoardConfig::*member;
  int32_t lowest;
  int32_t highest;
};

// --board-size, --house-size and --house-space, in this order.
const std::vector<ValueOption>& ValueOptions();
// The option of that name, or null.
const ValueOption* FindValueOption(const char* name);
// The accepted values as the range error and the help word them:
// "LOWEST to HIGHEST".
std::string RangeText(const ValueOption& option);

// What the command line asks of the program: to play, or only to answer
// --help (-h) or --version, which needs no window.
enum class StartAction { PLAY, SHOW_HELP, SHOW_VERSION };

struct CommandLine {
  StartAction action = StartAction::PLAY;
  // --show-controls: the controls panel is shown from the start.
  bool show_controls = false;
  // The lines to print on standard error, in order, each ending in a
  // newline. Meant for PLAY only: an answer is given without them.
  std::vector<std::string> errors;
};

// Reads the arguments after the program name from left to right. Each of
// --house-size, --house-space and --board-size takes the next argument as
// its integer value, whatever it looks like; a later occurrence overrides
// an earlier one. --show-controls takes no value. The first --help, -h or
// --version ends the reading with its answer. argv is not changed. No error
// is fatal: a refused value leaves the value read so far in config, an
// unknown word is skipped, and an option without a value ends the reading.
CommandLine ParseCommandLine(int argc, const char* const* argv, BoardConfig& config);

// The integer prefix of text as the C library's atol reads it (leading white
// space, a sign, decimal digits up to the first other character, 0 without
// digits), except that it is read into 64 bits on every platform (long has
// only 32 on Windows, where a value beyond them would fall inside the house
// space's range), and a value beyond those saturates instead of overflowing.
long long ParseInteger(const char* text);

// Whether text begins, after white space and a sign, with a decimal digit:
// whether ParseInteger finds a number in it at all.
bool StartsWithNumber(const char* text);

#endif
