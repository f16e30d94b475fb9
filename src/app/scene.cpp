/*
 * Copies the globals as they stand into a Camera and a Scene for drawing and picking; content and
 * the field and figure lists go in by pointer into the globals, while the rest are copied values.
 */
#include "app/scene.h"

#include "app/game_state.h"

Camera CurrentCamera() { return Camera{g_camera_zoom, g_camera_yaw, g_camera_pitch}; }

Scene CurrentScene() {
  Scene scene{};
  scene.mesh = g_dude_mesh;
  scene.wood = g_tex_wood;
  scene.paper = g_tex_paper;
  scene.circle_neutral = g_tex_circle_neutral;
  for (int i = 0; i < 4; ++i) scene.circle[i] = g_tex_circle[i];
  scene.shadow = g_tex_shadow;
  scene.fields = &g_fields;
  scene.figures = &g_figures;
  scene.layout = g_board_layout;
  scene.camera = CurrentCamera();
  scene.width = g_window_width;
  scene.height = g_window_height;
  scene.focused = g_focused_figure;
  scene.focused_taken_up = g_focus_taken_up;
  return scene;
}
