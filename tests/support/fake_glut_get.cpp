// glutGet for programs that run the content on the recording fake GL,
// without a GLUT window: the shadow capture asks for the window's size,
// which is then the one the game state holds.
#include <GL/freeglut.h>

#include "app/game_state.h"

int FGAPIENTRY glutGet(GLenum query) {
  if (query == GLUT_WINDOW_WIDTH) return g_window_width;
  if (query == GLUT_WINDOW_HEIGHT) return g_window_height;
  return 0;
}
