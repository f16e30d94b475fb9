#ifndef TABLETOP_APP_FULLSCREEN_H
#define TABLETOP_APP_FULLSCREEN_H

// The 'f' key switches fullscreen on and off; leaving it always brings the
// window back at the start size, whatever size it had before.
//
// freeglut carries out window changes at the end of its event processing,
// and leaves fullscreen by restoring the size the window had before and
// dropping a resize asked for meanwhile. So the reshapes after 'f' left are
// watched: each that reports another size than the start size, or comes
// while freeglut still counts the window as fullscreen, asks for the start
// size again; a few at most, in case a window manager will not grant it.
// Normally the first reshape to the start size ends the watch. But when 'f'
// left before the reshape of going in had arrived, that reshape is still to
// come, may be followed by one to the start size that freeglut carried out
// while going in, and only then by the restored size: the watch then runs
// to its end.

constexpr int kStartWidth = 640;
constexpr int kStartHeight = 480;
constexpr int kWatchedReshapes = 5;

struct ReshapeWatch {
  int reshapes_left = 0;               // still to be checked after leaving
  bool through = false;                // all of them, not only up to the start size
  bool reshaped_in_fullscreen = false;  // a reshape has come since going in
};

struct FullscreenState {
  bool fullscreen = false;
  ReshapeWatch watch;
};

struct FullscreenEvent {
  enum Kind { KEY, RESHAPE };
  Kind kind = KEY;
  // A reshape's size, and whether freeglut still counts the window as
  // fullscreen when it comes.
  int width = 0;
  int height = 0;
  bool glut_fullscreen = false;
};

// What to ask of GLUT: glutFullScreen, or glutReshapeWindow to the start
// size.
enum class WindowRequest { NONE, FULL_SCREEN, START_SIZE };

struct FullscreenStep {
  FullscreenState state;
  WindowRequest request = WindowRequest::NONE;
};

FullscreenStep FullscreenTransition(const FullscreenState& state, const FullscreenEvent& event);

#endif
