#ifndef TABLETOP_CONTROLS_USAGE_H
#define TABLETOP_CONTROLS_USAGE_H

#include <string>

// What the help says of the values each value option takes, as the command
// line has them: "LOWEST to HIGHEST (default VALUE)".
struct UsageRanges {
  std::string board_size;
  std::string house_size;
  std::string house_space;
};

// The answers to --version and --help, for standard output; each ends in a
// newline.
std::string VersionText();
std::string UsageText(const UsageRanges& ranges);

#endif
