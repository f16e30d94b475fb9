#include <GL/freeglut_std.h>

#include "app/callbacks.h"
#include "app/game_state.h"

void OnMouse(int, int, int, int) { glutPostRedisplay(); }

void OnMotion(int, int) { glutPostRedisplay(); }
