#include "app/controls.h"

#include <cstdio>
#include <iterator>

namespace {

// Printed as they stand, spelling included, after the heading.
const char* const kControls[] = {
    "drag your right mouse button to rotate the scene\n",
    "drag your left mouse button to move arround figures\n",
    "use buttons '+' ('a') and '-' ('z', 'y') to zoom the scene\n",
    "button 'f' toggles fullscreen display\n",
    "press 'esc' to exit the game\n\n",
};

// Not printed at start: the console keeps its text, and these two act on
// the window only.
const char* const kWindowControls[] = {
    "use your mouse wheel to zoom",
    "button 'F1' toggles these controls",
};

}  // namespace

void PrintControls() {
  std::printf("\t\t\t\t%s\n\n", kControlsHeading);
  for (const char* text : kControls) std::fputs(text, stdout);
  std::fflush(stdout);
}

std::vector<std::string> ControlsLines() {
  std::vector<std::string> lines = {kControlsHeading};
  for (const char* text : kControls) {
    std::string line(text);
    line.erase(line.find_last_not_of('\n') + 1);
    lines.push_back(line);
  }
  lines.insert(lines.end(), std::begin(kWindowControls), std::end(kWindowControls));
  return lines;
}

bool IsShown(ControlsPanel panel) { return panel != ControlsPanel::HIDDEN; }

ControlsPanel AfterKeyPress(ControlsPanel panel, bool toggle) {
  if (panel == ControlsPanel::SHOWN_UNTIL_INPUT) return ControlsPanel::HIDDEN;
  if (!toggle) return panel;
  return panel == ControlsPanel::HIDDEN ? ControlsPanel::SHOWN : ControlsPanel::HIDDEN;
}

ControlsPanel AfterButtonPress(ControlsPanel panel) {
  return panel == ControlsPanel::SHOWN_UNTIL_INPUT ? ControlsPanel::HIDDEN : panel;
}
