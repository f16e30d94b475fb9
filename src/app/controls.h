#ifndef TABLETOP_APP_CONTROLS_H
#define TABLETOP_APP_CONTROLS_H

#include <string>
#include <vector>

// Writes the controls to standard output, as start-up shows them once the
// window is open, and flushes it. The black-box tests compare the
// program's console against this same text. The console keeps its words
// as they have always been; the panel and --help speak for themselves
// (PlayerControls).
void PrintControls();

// The heading of the printed controls.
constexpr char kControlsHeading[] = "=== Controls ===";

// The heading of the panel over the scene.
constexpr char kPanelHeading[] = "Controls";

// The panel's last line where the window is too small for every control.
constexpr char kPanelCutNote[] = "More in fullscreen (f)";

// One control as a player looks it up: what to press or drag, and what it
// does.
struct PlayerControl {
  const char* keys;
  const char* action;
};

// Every control of the window, the mouse first, then the keyboard play, the
// view and the program: the lines of the panel and of --help.
const std::vector<PlayerControl>& PlayerControls();

// Whether the controls panel is over the scene. F1 shows and hides it;
// --show-controls shows it from the start until the first key or button
// press, whatever that press then does.
enum class ControlsPanel { HIDDEN, SHOWN, SHOWN_UNTIL_INPUT };

bool IsShown(ControlsPanel panel);
// After a key press; toggle is true for F1.
ControlsPanel AfterKeyPress(ControlsPanel panel, bool toggle);
// After a mouse button press (a wheel notch is none).
ControlsPanel AfterButtonPress(ControlsPanel panel);

#endif
