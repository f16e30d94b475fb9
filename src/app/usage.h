#ifndef TABLETOP_APP_USAGE_H
#define TABLETOP_APP_USAGE_H

#include <string>

// The answers to --version and --help, for standard output; each ends in a
// newline.
std::string VersionText();
std::string UsageText();

#endif
