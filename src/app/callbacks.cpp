#include "app/callbacks.h"

#include <GL/freeglut.h>
#include <GL/gl.h>

#include <cstdlib>

#include "app/content.h"
#include "app/game_state.h"
#include "app/scene.h"
#include "render/camera.h"
#include "render/render_scene.h"

namespace {

// The start size, which leaving fullscreen restores.
constexpr int kStartWidth = 640;
constexpr int kStartHeight = 480;

// Leaving fullscreen. freeglut carries out window changes at the end of its
// event processing, and leaves fullscreen by restoring the size the window
// had before and dropping a resize asked for meanwhile. So the reshapes
// after 'f' left are watched: each that reports another size than the start
// size, or comes while freeglut still counts the window as fullscreen, asks
// for the start size again. A few at most, in case a window manager will
// not grant it.
//
// Normally the first reshape to the start size ends the watch. But when 'f'
// left before the reshape of going in had arrived, that reshape is still to
// come, may be followed by one to the start size that freeglut carried out
// while going in, and only then by the restored size: the watch then runs
// to its end.
constexpr int kWatchedReshapes = 5;
int g_reshapes_to_watch = 0;
bool g_watch_through = false;
bool g_reshaped_since_going_in = false;

}  // namespace

void OnDisplay() {
  if (g_gl_state == nullptr) return;
  // The shadow capture at start-up left the viewport at the sprite's size.
  if (!g_viewport_set) {
    g_viewport_set = true;
    glViewport(0, 0, g_window_width, g_window_height);
  }
  const Scene scene = CurrentScene();
  RenderScene(g_gl_state, scene, false, 0, 0);
  const CameraMatrices shown = ComputeCameraMatrices(scene.camera, scene.width, scene.height);
  g_frame_projection = shown.projection;
  g_frame_modelview = shown.modelview;
  g_frame_drawn = true;
  glutSwapBuffers();
}

void OnReshape(int width, int height) {
  g_window_width = width;
  g_window_height = height;
  glViewport(0, 0, width, height);
  if (g_fullscreen) g_reshaped_since_going_in = true;
  if (g_reshapes_to_watch > 0) {
    --g_reshapes_to_watch;
    if (width != kStartWidth || height != kStartHeight || glutGet(GLUT_FULL_SCREEN) != 0) {
      glutReshapeWindow(kStartWidth, kStartHeight);
    } else if (!g_watch_through) {
      g_reshapes_to_watch = 0;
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
      g_camera_zoom = ZoomedIn(g_camera_zoom);
      glutPostRedisplay();
      break;
    case '-':
    case 'z':
    case 'y':
      g_camera_zoom = ZoomedOut(g_camera_zoom);
      glutPostRedisplay();
      break;
    case 'f':
      if (!g_fullscreen) {
        glutFullScreen();
        g_reshapes_to_watch = 0;
        g_reshaped_since_going_in = false;
        g_fullscreen = true;
      } else {
        glutReshapeWindow(kStartWidth, kStartHeight);
        g_reshapes_to_watch = kWatchedReshapes;
        g_watch_through = !g_reshaped_since_going_in;
        g_fullscreen = false;
      }
      break;
    default:
      break;
  }
}
