/*
 * Creates at most one GLUT window for tests, kept in g_test_window. It then pumps events so the
 * window is mapped and sized before anything draws; without a DISPLAY it opens nothing.
 */
#include "gl_test_window.h"

#include <GL/freeglut.h>

#include <cstdlib>

namespace {

int g_test_window = 0;

void IgnoreDisplay() {}

}  // namespace

bool OpenTestWindow(int width, int height) {
  // A later call keeps the first window and ignores the new size.
  if (g_test_window != 0) return true;
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0') return false;
  int argc = 1;
  char name[] = "tabletop-test";
  char* argv[] = {name, nullptr};
  glutInit(&argc, argv);
  glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE | GLUT_DEPTH);
  glutInitWindowSize(width, height);
  g_test_window = glutCreateWindow("tabletop test");
  glutDisplayFunc(IgnoreDisplay);
  glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_CONTINUE_EXECUTION);
  PumpTestWindowEvents();
  return g_test_window != 0;
}

void PumpTestWindowEvents() {
  for (int i = 0; i < 4; ++i) glutMainLoopEvent();
}
