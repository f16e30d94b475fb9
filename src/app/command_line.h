#ifndef TABLETOP_APP_COMMAND_LINE_H
#define TABLETOP_APP_COMMAND_LINE_H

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

// Reads --house-size, --house-space and --board-size, each followed by an
// integer, from the arguments after the program name; a later occurrence
// overrides an earlier one. argv is not changed. Returns the error lines to
// print on standard error, in order, each ending in a newline; no error is
// fatal: refused values leave the value read so far in place.
std::vector<std::string> ParseCommandLine(int argc, const char* const* argv,
                                          BoardConfig& config);

// The integer prefix of text as the C library's atol reads it (leading white
// space, a sign, decimal digits up to the first other character, 0 without
// digits), except that a value beyond the range of long saturates instead of
// overflowing.
long ParseLong(const char* text);

#endif
