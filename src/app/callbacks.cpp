#include "app/callbacks.h"

#include <GL/freeglut.h>

#include <cstdlib>

#include "app/content.h"
#include "app/fullscreen.h"
#include "app/game_state.h"
#include "app/scene.h"
#include "gl/gl_headers.h"
#include "render/camera.h"
#include "render/render_scene.h"

namespace {

// The reshapes still to be checked after leaving fullscreen; g_fullscreen
// holds the rest of the fullscreen state.
ReshapeWatch g_reshape_watch;

void FollowFullscreen(const FullscreenEvent& event) {
  const FullscreenStep step = FullscreenTransition({g_fullscreen, g_reshape_watch}, event);
  g_fullscreen = step.state.fullscreen;
  g_reshape_watch = step.state.watch;
  switch (step.request) {
    case WindowRequest::FULL_SCREEN:
      glutFullScreen();
      break;
    case WindowRequest::START_SIZE:
      glutReshapeWindow(kStartWidth, kStartHeight);
      break;
    case WindowRequest::NONE:
      break;
  }
}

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
  FollowFullscreen({FullscreenEvent::RESHAPE, width, height, glutGet(GLUT_FULL_SCREEN) != 0});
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
      FollowFullscreen({FullscreenEvent::KEY});
      break;
    default:
      break;
  }
}
