#include "app/callbacks.h"

#include <GL/freeglut_std.h>
#include <GL/gl.h>

#include <cstdlib>

#include "app/content.h"
#include "app/game_state.h"

void OnDisplay() {
  if (!g_viewport_set) {
    g_viewport_set = true;
    glViewport(0, 0, g_window_width, g_window_height);
  }
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glutSwapBuffers();
}

void OnReshape(int width, int height) {
  g_window_width = width;
  g_window_height = height;
  glViewport(0, 0, width, height);
}

void OnKeyboard(unsigned char key, int, int) {
  switch (key) {
    case 27:
      ReleaseContent();
      std::exit(0);
    case '+':
    case 'a':
      g_camera_zoom += 0.03f;
      if (g_camera_zoom > -0.1f) g_camera_zoom = -0.1f;
      glutPostRedisplay();
      break;
    case '-':
    case 'z':
    case 'y':
      g_camera_zoom -= 0.03f;
      glutPostRedisplay();
      break;
    case 'f':
      if (!g_fullscreen) {
        glutFullScreen();
        g_fullscreen = true;
      } else {
        glutReshapeWindow(640, 480);
        g_fullscreen = false;
      }
      break;
    default:
      break;
  }
}
