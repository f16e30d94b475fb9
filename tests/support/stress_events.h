#ifndef TABLETOP_TESTS_SUPPORT_STRESS_EVENTS_H
#define TABLETOP_TESTS_SUPPORT_STRESS_EVENTS_H

#include <cstdint>

// A long run of random user input through the program's own callbacks on
// the test window that StartTabletop opened: presses and releases of every
// button and of odd button values, motion anywhere in and far outside the
// window, figure drags, camera drags, the zoom and fullscreen keys, the
// keys of keyboard play with undo and redo, the arrow keys and
// others, resizes down to 1 by 1 and no height, and a frame every few
// events. After every event the game state must still be sound and no GL
// error may have been raised; the first event that breaks that fails the
// test with the events leading up to it.

struct StressTally {
  int events = 0;  // calls of the mouse, wheel, motion, keyboard and reshape callbacks
  int frames = 0;
  int picks = 0;  // left presses that selected a figure
  int figure_moves = 0;  // motion events that moved the selected figure
  int fullscreen_toggles = 0;
  int glut_reshapes = 0;  // reshapes that GLUT delivered for the real window
};

// Registers OnReshape (counted) as the test window's reshape callback, runs
// at least `events` events drawn from `seed`, and finally goes into
// fullscreen and out with 'f', expecting the window back at 640 by 480.
StressTally RunStress(uint32_t seed, int events);

#endif
