#include "app/command_line.h"

#include <cctype>
#include <climits>
#include <cstring>

namespace {

std::string Format(const char* before, const char* argument, const char* after) {
  return std::string(before) + argument + after;
}

struct Option {
  const char* name;
  int32_t BoardConfig::*member;
  long minimum;
  long maximum;
};

const Option kOptions[] = {
    {"--house-size", &BoardConfig::house_size, 0, kMaxHouseSize},
    {"--house-space", &BoardConfig::house_space, LONG_MIN, kMaxHouseSpace},
    {"--board-size", &BoardConfig::board_size, 1, kMaxBoardSize},
};

// The words that are answered instead of playing.
struct Request {
  const char* word;
  StartAction action;
};

const Request kRequests[] = {
    {"--help", StartAction::SHOW_HELP},
    {"-h", StartAction::SHOW_HELP},
    {"--version", StartAction::SHOW_VERSION},
};

// Past the white space that atol skips.
const unsigned char* SkipSpace(const char* text) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  while (std::isspace(*p)) ++p;
  return p;
}

}  // namespace

bool StartsWithNumber(const char* text) {
  const unsigned char* p = SkipSpace(text);
  if (*p == '+' || *p == '-') ++p;
  return std::isdigit(*p) != 0;
}

long ParseLong(const char* text) {
  const unsigned char* p = SkipSpace(text);
  bool negative = false;
  if (*p == '+' || *p == '-') negative = (*p++ == '-');
  // Accumulate towards the sign so that LONG_MIN is representable.
  long value = 0;
  for (; std::isdigit(*p); ++p) {
    const int digit = *p - '0';
    if (negative) {
      value = (value < (LONG_MIN + digit) / 10) ? LONG_MIN : value * 10 - digit;
    } else {
      value = (value > (LONG_MAX - digit) / 10) ? LONG_MAX : value * 10 + digit;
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
    const Option* option = nullptr;
    for (const Option& candidate : kOptions)
      if (std::strcmp(argument, candidate.name) == 0) option = &candidate;

    if (option == nullptr) {
      errors.push_back(Format("error: unknown argument '", argument, "'\n"));
      continue;
    }
    if (i + 1 >= argc) {
      errors.push_back(Format("error: argument '", argument, "' must be followed by value\n"));
      break;
    }
    const char* text = argv[++i];
    const std::string quoted = "error: value '" + std::string(text) + "' of argument '" + argument;
    if (!StartsWithNumber(text)) {
      errors.push_back(quoted + "' is not a number\n");
      continue;
    }
    const long value = ParseLong(text);
    const long lowest = option->minimum < INT32_MIN ? INT32_MIN : option->minimum;
    const long highest = option->maximum > INT32_MAX ? INT32_MAX : option->maximum;
    if (value < lowest || value > highest) {
      errors.push_back(quoted + "' is out of range (" + std::to_string(lowest) + " to " +
                       std::to_string(highest) + ")\n");
      continue;
    }
    config.*(option->member) = static_cast<int32_t>(value);
  }
  return result;
}
