#ifndef TABLETOP_APP_HELP_H
#define TABLETOP_APP_HELP_H

#include <string>

#include "controls/usage.h"

// The answer to --help: the usage text with the ranges and defaults of the
// command line's value options.
std::string UsageText();

#endif
