/*
 * Prints the console's controls text: the heading, indented by four tabs and followed by a blank
 * line, then the fixed lines in order, with one flush at the end.
 */
#include "app/controls.h"

#include <cstdio>

namespace {

// Printed as they stand, spelling included, after the heading.
const char* const kPrintedControls[] = {
    "drag your right mouse button to rotate the scene\n",
    "drag your left mouse button to move arround figures\n",
    "use buttons '+' ('a') and '-' ('z', 'y') to zoom the scene\n",
    "button 'f' toggles fullscreen display\n",
    "press 'esc' to exit the game\n\n",
};

}  // namespace

void PrintControls() {
  std::printf("\t\t\t\t%s\n\n", kControlsHeading);
  for (const char* text : kPrintedControls) std::fputs(text, stdout);
  std::fflush(stdout);
}
