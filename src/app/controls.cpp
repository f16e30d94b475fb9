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

const std::vector<PlayerControl>& PlayerControls() {
  // Short enough for the panel of a small window: the manual says more.
  static const std::vector<PlayerControl> controls = {
      {"Left drag", "move a figure"},
      {"Right or middle drag", "turn and tilt the view"},
      {"Mouse wheel", "zoom in and out"},
      {"+ or a, - or z or y", "zoom in, zoom out"},
      {"Tab, Shift+Tab", "mark the next, previous figure"},
      {"Enter or Space", "take it up, put it down"},
      {"Arrow keys", "carry it one field"},
      {"Backspace (not Esc)", "put it back"},
      {"Arrow keys (no figure up)", "turn and tilt the view"},
      {"Ctrl+Z", "take the last move back"},
      {"Ctrl+Shift+Z or Ctrl+Y", "redo a move taken back"},
      {"f", "fullscreen on and off"},
      {"F1", "show or hide this panel"},
      {"Esc", "quit the game"},
  };
  return controls;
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
