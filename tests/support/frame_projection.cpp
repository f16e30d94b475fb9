/*
 * Maps a board point to a GLUT-style window pixel. It copies the last frame's float matrices into
 * the double arrays gluProject takes, and builds the viewport from the game state's window size.
 */
#include "frame_projection.h"

#include <cmath>

#include "app/game_state.h"
#include "gl/gl_headers.h"

// After gl_headers.h, which brings what Windows' GL headers need first.
#include <GL/glu.h>

bool ProjectToWindow(float x, float y, float z, int* column, int* row) {
  GLdouble projection[16];
  GLdouble modelview[16];
  for (int i = 0; i < 16; ++i) {
    projection[i] = g_frame_projection.m[i];
    modelview[i] = g_frame_modelview.m[i];
  }
  const GLint viewport[4] = {0, 0, g_window_width, g_window_height};
  GLdouble wx = 0;
  GLdouble wy = 0;
  GLdouble wz = 0;
  if (!gluProject(x, y, z, modelview, projection, viewport, &wx, &wy, &wz)) return false;
  *column = static_cast<int>(std::floor(wx));
  *row = g_window_height - 1 - static_cast<int>(std::floor(wy));
  return true;
}
