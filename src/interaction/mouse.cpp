/*
 * Maps one GLUT button event to the next drag mode and to whether a pick happens. It starts from
 * the current mode, so unknown buttons keep that mode.
 */
#include "interaction/mouse.h"

#include <GL/freeglut_std.h>

MouseButtonEffect MouseButtonTransition(int button, int state, bool drag_mode) {
  MouseButtonEffect effect;
  effect.drag_mode = drag_mode;
  switch (button) {
    case GLUT_LEFT_BUTTON:
      effect.drag_mode = true;
      effect.pick = state == GLUT_DOWN;
      break;
    case GLUT_MIDDLE_BUTTON:
    case GLUT_RIGHT_BUTTON:
      effect.drag_mode = false;
      break;
    default:
      break;
  }
  return effect;
}
