#ifndef TABLETOP_APP_CONTROLS_H
#define TABLETOP_APP_CONTROLS_H

#include <string>
#include <vector>

// Writes the controls to standard output, as start-up shows them once the
// window is open, and flushes it. The black-box tests compare the
// program's console against this same text.
void PrintControls();

// The heading of the printed controls and of the panel; --help has its own.
constexpr char kControlsHeading[] = "=== Controls ===";

// The controls as the panel over the scene and --help show them: the
// printed lines in the same words, without their tabs and blank lines (the
// heading first), then the two controls that only the window offers, the
// mouse wheel and F1.
std::vector<std::string> ControlsLines();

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
