#include "app/callbacks.h"

#include <GL/freeglut.h>
#include <GL/gl.h>

#include <cstdlib>

#include "app/content.h"
#include "app/game_state.h"
#include "app/scene.h"
#include "render/render_scene.h"

namespace {

// The start size, which leaving fullscreen restores.
constexpr int kStartWidth = 640;
constexpr int kStartHeight = 480;

// How many more times the start size may be asked for after 'f' left
// fullscreen. freeglut carries out window changes at the end of its event
// processing and leaves fullscreen by restoring the size the window had
// before, dropping a resize asked for meanwhile; two quick presses of 'f'
// can even leave it counting a 640 by 480 window as fullscreen. So until a
// reshape reports the start size with freeglut out of fullscreen, every
// reshape asks for the start size again; a few times at most, in case a
// window manager will not grant it.
constexpr int kStartSizeRequests = 4;
int g_start_size_requests = 0;

}  // namespace

void OnDisplay() {
  if (g_gl_state == nullptr) return;
  // The shadow capture at start-up left the viewport at the sprite's size.
  if (!g_viewport_set) {
    g_viewport_set = true;
    glViewport(0, 0, g_window_width, g_window_height);
  }
  RenderScene(g_gl_state, CurrentScene(), false, 0, 0);
  // Kept for dragging, which must not see a later picking pass's matrices.
  glGetFloatv(GL_PROJECTION_MATRIX, g_frame_projection.m);
  glGetFloatv(GL_MODELVIEW_MATRIX, g_frame_modelview.m);
  g_frame_drawn = true;
  glutSwapBuffers();
}

void OnReshape(int width, int height) {
  g_window_width = width;
  g_window_height = height;
  glViewport(0, 0, width, height);
  if (g_start_size_requests > 0) {
    if (width == kStartWidth && height == kStartHeight && glutGet(GLUT_FULL_SCREEN) == 0) {
      g_start_size_requests = 0;
    } else {
      --g_start_size_requests;
      glutReshapeWindow(kStartWidth, kStartHeight);
    }
  }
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
        g_start_size_requests = 0;
        g_fullscreen = true;
      } else {
        glutReshapeWindow(kStartWidth, kStartHeight);
        g_start_size_requests = kStartSizeRequests;
        g_fullscreen = false;
      }
      break;
    default:
      break;
  }
}
