/*
 * Turns the program's arguments into a CommandLine and values in BoardConfig. ParseCommandLine
 * walks argv once. A request word returns at once, and --show-controls sets a flag. A value option
 * found by FindValueOption takes the next argument, which must pass StartsWithNumber; ParseInteger
 * then reads it with saturation, and it is checked against the option's range before it is written
 * through the option's member pointer. Refusals are collected as error lines and reading goes on,
 * except after an option that has no value.
 */
#include "app/command_line.h"

#include <cctype>
#include <climits>
#include <cstring>

namespace {

std::string Format(const char* before, const char* argument, const char* after) {
  return std::string(before) + argument + after;
}

// The words that are answered instead of playing.
struct Request {
  const char* word;
  StartAction action;
};

// Checked first for each argument; a match returns at once, so no argument after it is read.
const Request kRequests[] = {
    {"--help", StartAction::SHOW_HELP},
    {"-h", StartAction::SHOW_HELP},
    {"--version", StartAction::SHOW_VERSION},
};

// Past the white space that atol skips.
const unsigned char* SkipSpace(const char* text) {
  // The cast keeps std::isspace defined for bytes above 127, which a plain negative char would not
  // be.
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  while (std::isspace(*p)) ++p;
  return p;
}

}  // namespace

const std::vector<ValueOption>& ValueOptions() {
  // The assertion keeps the highest values within int32_t, so the initializers below store them
  // unchanged; with INT32_MIN and INT32_MAX the house space accepts every 32-bit value.
  static_assert(kMaxBoardSize <= INT32_MAX && kMaxHouseSize <= INT32_MAX &&
                kMaxHouseSpace <= INT32_MAX);
  static const std::vector<ValueOption> options = {
      {"--board-size", &BoardConfig::board_size, 1, kMaxBoardSize},
      {"--house-size", &BoardConfig::house_size, 0, kMaxHouseSize},
      {"--house-space", &BoardConfig::house_space, INT32_MIN, kMaxHouseSpace},
  };
  return options;
}

const ValueOption* FindValueOption(const char* name) {
  for (const ValueOption& option : ValueOptions())
    if (std::strcmp(name, option.name) == 0) return &option;
  return nullptr;
}

std::string RangeText(const ValueOption& option) {
  return std::to_string(option.lowest) + " to " + std::to_string(option.highest);
}

bool StartsWithNumber(const char* text) {
  const unsigned char* p = SkipSpace(text);
  if (*p == '+' || *p == '-') ++p;
  return std::isdigit(*p) != 0;
}

long long ParseInteger(const char* text) {
  const unsigned char* p = SkipSpace(text);
  bool negative = false;
  if (*p == '+' || *p == '-') negative = (*p++ == '-');
  // Accumulate towards the sign so that LLONG_MIN is representable.
  long long value = 0;
  for (; std::isdigit(*p); ++p) {
    const int digit = *p - '0';
    if (negative) {
      // Worked number: reading "-9223372036854775808", value is -922337203685477580 before the
      // last digit 8, and (LLONG_MIN + 8) / 10 is that same number, so the step gives exactly
      // LLONG_MIN; one more digit saturates, and a saturated value stays saturated.
      value = (value < (LLONG_MIN + digit) / 10) ? LLONG_MIN : value * 10 - digit;
    } else {
      // Likewise "9223372036854775808" reaches LLONG_MAX + 1 on its last digit, so it saturates to
      // LLONG_MAX instead of overflowing.
      value = (value > (LLONG_MAX - digit) / 10) ? LLONG_MAX : value * 10 + digit;
    }
  }
  return value;
}

CommandLine ParseCommandLine(int argc, const char* const* argv, BoardConfig& config) {
  CommandLine result;
  std::vector<std::string>& errors = result.errors;
  for (int i = 1; i < argc; ++i) {
    const char* argument = argv[i];
    for (const Request& request : kRequests) {
      if (std::strcmp(argument, request.word) == 0) {
        result.action = request.action;
        return result;
      }
    }
    if (std::strcmp(argument, "--show-controls") == 0) {
      result.show_controls = true;
      continue;
    }
    const ValueOption* option = FindValueOption(argument);
    if (option == nullptr) {
      errors.push_back(Format("error: unknown argument '", argument, "'\n"));
      continue;
    }
    if (i + 1 >= argc) {
      errors.push_back(Format("error: argument '", argument, "' must be followed by value\n"));
      break;
    }
    // The value is consumed even when it is refused below, so a refused value is never taken for
    // an option name.
    const char* text = argv[++i];
    const std::string quoted = "error: value '" + std::string(text) + "' of argument '" + argument;
    // Rejects texts such as "abc" or "" that ParseInteger would read as 0; "12x" passes and is
    // read as 12.
    if (!StartsWithNumber(text)) {
      errors.push_back(quoted + "' is not a number\n");
      continue;
    }
    const long long value = ParseInteger(text);
    // A saturated or overlong value such as "99999999999999999999" fails here as out of range
    // rather than wrapping into the member.
    if (value < option->lowest || value > option->highest) {
      errors.push_back(quoted + "' is out of range (" + RangeText(*option) + ")\n");
      continue;
    }
    // Reached only after every check, so the cast cannot change the value.
    config.*(option->member) = static_cast<int32_t>(value);
  }
  return result;
}
