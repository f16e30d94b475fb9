/*
 * Handles mouse buttons and motion. Each button event drops the dragged figure onto the board,
 * records its move and clears the grab; MouseButtonTransition then sets the drag mode and says
 * whether to pick a figure. Motion turns the camera outside drag mode and drags the selected
 * figure, unprojecting with the camera of the last frame shown.
 */
#include "app/callbacks.h"

#include <GL/freeglut_std.h>

#include <cstddef>

#include "app/game_state.h"
#include "app/moves.h"
#include "app/scene.h"
#include "controls/controls_panel.h"
#include "interaction/dragging.h"
#include "interaction/mouse.h"
#include "interaction/pick_figure.h"
#include "interaction/snapping.h"
#include "render/camera.h"

namespace {

// (projection × modelview)^-1 of what the window shows: the last frame's
// camera, which may differ from the camera now when a key or a camera drag
// has changed it since, or before the first frame the camera as it stands.
Matrix4 ShownViewInverse() {
  if (g_frame_drawn) return InverseViewProjection({g_frame_projection, g_frame_modelview});
  return InverseViewProjection(
      ComputeCameraMatrices(CurrentCamera(), g_window_width, g_window_height));
}

}  // namespace

void OnMouse(int button, int state, int x, int y) {
  const Vector2 pointer = NormalizedPointer(x, y, g_window_width, g_window_height);
  g_last_mouse_x = pointer.x;
  g_last_mouse_y = pointer.y;

  if (state == GLUT_DOWN) {
    g_controls_panel = AfterButtonPress(g_controls_panel);
    // So the mouse and the keyboard never hold a figure at the same time.
    PutBackTakenUpFigure();
  }
  // Taken before DropSelection, so the move is recorded for the figure that was held.
  const int dropped = g_selected_figure;
  DropSelection(g_selected_figure, g_figures, g_fields, g_board_layout);
  RecordMove(dropped, g_grab_origin_x, g_grab_origin_z);
  g_drag_grab = DragGrab{};

  const MouseButtonEffect effect = MouseButtonTransition(button, state, g_drag_mode);
  g_drag_mode = effect.drag_mode;
  if (effect.pick) {
    // GLUT counts y from the top, the pick from the bottom row: y 0 in a 480-high window becomes
    // row 479.
    g_selected_figure = PickFigure(g_gl_state, CurrentScene(), x, g_window_height - y - 1);
    if (IsValidSelection(g_selected_figure, g_figures)) {
      const Figure& grabbed = g_figures[static_cast<std::size_t>(g_selected_figure)];
      g_grab_origin_x = grabbed.x;
      g_grab_origin_z = grabbed.z;
    }
  }
  glutPostRedisplay();
}

void OnMotion(int x, int y) {
  const Vector2 pointer = NormalizedPointer(x, y, g_window_width, g_window_height);
  if (!g_drag_mode) {
    TurnCamera(g_camera_yaw, g_camera_pitch, pointer.x - g_last_mouse_x,
               pointer.y - g_last_mouse_y);
  }
  if (IsValidSelection(g_selected_figure, g_figures)) {
    DragFigure(g_figures[static_cast<std::size_t>(g_selected_figure)], g_drag_grab,
               ShownViewInverse(), g_last_mouse_x, g_last_mouse_y, pointer.x, pointer.y);
  }
  // Updated only after the drag, which needs both the previous and the new pointer position.
  g_last_mouse_x = pointer.x;
  g_last_mouse_y = pointer.y;
  glutPostRedisplay();
}
