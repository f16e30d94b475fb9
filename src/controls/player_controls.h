#ifndef TABLETOP_CONTROLS_PLAYER_CONTROLS_H
#define TABLETOP_CONTROLS_PLAYER_CONTROLS_H

#include <vector>

// One control as a player looks it up: what to press or drag, and what it
// does.
struct PlayerControl {
  const char* keys;
  const char* action;
};

// Every control of the window, the mouse first, then the keyboard play, the
// view and the program: the lines of the panel and of --help. They speak for
// themselves; the controls printed on the console keep their words as they
// have always been.
const std::vector<PlayerControl>& PlayerControls();

#endif
