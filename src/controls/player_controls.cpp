/*
 * Keeps the one list of player controls, built on the first call and shared by the on-screen panel
 * and the help text, so both take the same entries in the same order.
 */
#include "controls/player_controls.h"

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
  // The reference outlives the call, since the vector is static.
  return controls;
}
