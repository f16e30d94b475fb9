#ifndef TABLETOP_APP_CONTROLS_H
#define TABLETOP_APP_CONTROLS_H

// Writes the controls to standard output, as start-up shows them once the
// window is open, and flushes it. The black-box tests compare the
// program's console against this same text. The console keeps its words
// as they have always been; the panel and --help speak for themselves
// (controls/player_controls.h).
void PrintControls();

// The heading of the printed controls.
constexpr char kControlsHeading[] = "=== Controls ===";

#endif
