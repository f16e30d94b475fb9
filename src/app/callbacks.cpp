#include "app/callbacks.h"

#include <GL/freeglut.h>

#include <cstdlib>

#include "app/content.h"
#include "app/fullscreen.h"
#include "app/game_state.h"
#include "app/scene.h"
#include "controls/controls_panel.h"
#include "gl/gl_headers.h"
#include "platform/resize_redraw.h"
#include "render/camera.h"
#include "render/render_scene.h"

namespace {

// The reshapes still to be checked after leaving fullscreen; g_fullscreen
// holds the rest of the fullscreen state.
ReshapeWatch g_reshape_watch;
// The frames to check after a reshape.
ResizeCheck g_resize_check;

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

void Zoom(bool towards_scene) {
  g_camera_zoom = towards_scene ? ZoomedIn(g_camera_zoom) : ZoomedOut(g_camera_zoom);
  glutPostRedisplay();
}

void FollowKeyPress(bool toggles_panel) {
  const ControlsPanel panel = AfterKeyPress(g_controls_panel, toggles_panel);
  if (panel == g_controls_panel) return;
  g_controls_panel = panel;
  glutPostRedisplay();
}

}  // namespace

void OnDisplay() {
  if (g_gl_state == nullptr) return;
  // The shadow capture at start-up left the viewport at the sprite's size.
  // So too each frame checked after a reshape: Mesa takes the window's
  // size anew when the viewport is set.
  if (!g_viewport_set || FrameToCheck(g_resize_check)) {
    g_viewport_set = true;
    glViewport(0, 0, g_window_width, g_window_height);
  }
  DrawWindowFrame();
  // Only where the frame would otherwise show part of the scene until the
  // next input does a reshape lead to a frame of its own.
  if (FrameToCheck(g_resize_check) &&
      RedrawAfterFrame(g_resize_check, FrameFitsWindow(g_window_width, g_window_height))) {
    glutPostRedisplay();
  }
  glutSwapBuffers();
}

void DrawWindowFrame() {
  const Scene scene = CurrentScene();
  RenderScene(g_gl_state, scene, false, 0, 0);
  const CameraMatrices shown = ComputeCameraMatrices(scene.camera, scene.width, scene.height);
  g_frame_projection = shown.projection;
  g_frame_modelview = shown.modelview;
  g_frame_drawn = true;
  if (IsShown(g_controls_panel)) DrawControlsPanel(g_gl_state, scene.width, scene.height);
}

void OnReshape(int width, int height) {
  g_window_width = width;
  g_window_height = height;
  glViewport(0, 0, width, height);
  ExpectNewSize(g_resize_check);
  FollowFullscreen({FullscreenEvent::RESHAPE, width, height, glutGet(GLUT_FULL_SCREEN) != 0});
}

void OnKeyboard(unsigned char key, int, int) {
  FollowKeyPress(false);
  const bool shift = ShiftMatters(key) && (glutGetModifiers() & GLUT_ACTIVE_SHIFT) != 0;
  if (OnPlayKey(key, shift)) return;
  switch (key) {
    case 27:
      ReleaseContent();
      std::exit(0);
    case '+':
    case 'a':
      Zoom(true);
      break;
    case '-':
    case 'z':
    case 'y':
      Zoom(false);
      break;
    case 'f':
      FollowFullscreen({FullscreenEvent::KEY});
      break;
    default:
      break;
  }
}

void OnSpecialKey(int key, int, int) {
  FollowKeyPress(key == GLUT_KEY_F1);
  OnArrowKey(key);
}

void OnMouseWheel(int wheel, int direction, int, int) {
  if (wheel == 0 && direction != 0) Zoom(direction > 0);
}
