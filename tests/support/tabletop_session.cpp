/*
 * Drives the program's own callbacks and shared game state in the real test window for integration
 * tests. StartTabletop opens the window and creates content once per suite. ResetTabletop restores
 * the globals before each test and draws one frame, which the pointer helpers need because they
 * project through the matrices of the last frame drawn. Press, Release and Move pass pixel
 * positions to OnMouse and OnMotion as GLUT would. MoveInSteps and MoveFigureTo redraw after each
 * change so that the next projection sees it.
 */
#include "tabletop_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/callbacks.h"
#include "app/content.h"
#include "app/game_state.h"
#include "frame_projection.h"
#include "gl/gl_headers.h"
#include "gl_test_window.h"
#include "interaction/dragging.h"
#include "render/camera.h"
#include "render/dude_mesh.h"

namespace {

// Set only by StartTabletop from whether the window opened; false until then, so HasDisplay
// reports false before any start.
bool g_has_display = false;

}  // namespace

bool HasDisplay() { return g_has_display; }

bool StartTabletop(const BoardConfig& config) {
  g_has_display = OpenTestWindow(kSessionWidth, kSessionHeight);
  // Without a window nothing else is touched, so there is no content for StopTabletop to release.
  if (!g_has_display) return false;
  g_board_config = config;
  // The layout is derived from the config, so it must be recomputed after the config is replaced.
  g_board_layout = ComputeLayout(g_board_config);
  g_window_width = kSessionWidth;
  g_window_height = kSessionHeight;
  return CreateContent();
}

void StopTabletop() { ReleaseContent(); }

void ResetTabletop() {
  g_figures.clear();
  // ASSERT_TRUE returns from this function on failure, so the camera, selection and history below
  // keep whatever the last test left.
  ASSERT_TRUE(BuildFigureList(g_board_config, g_figures));
  g_camera_zoom = -1.3f;
  g_camera_yaw = 0.03f;
  g_camera_pitch = 0.85f;
  g_selected_figure = -1;
  g_focused_figure = -1;
  g_focus_taken_up = false;
  g_move_history.Clear();
  g_drag_mode = false;
  g_last_mouse_x = 0.0f;
  g_last_mouse_y = 0.0f;
  // Drains every pending error flag, so ExpectNoGLError in TearDown reports only errors raised
  // during the test itself.
  while (glGetError() != GL_NO_ERROR) {
  }
  // Fills the frame matrices that PointerAt and BoardPointUnder read, so that they match this
  // reset state.
  OnDisplay();
}

Pointer PointerAt(float x, float y, float z) {
  // Without a drawn frame the projection has no matrices to use. The test is marked failed, but a
  // pointer is still returned.
  EXPECT_TRUE(g_frame_drawn);
  Pointer pointer{0, 0};
  EXPECT_TRUE(ProjectToWindow(x, y, z, &pointer.x, &pointer.y));
  return pointer;
}

Pointer PointerAtBoard(float x, float z) { return PointerAt(x, 0.0f, z); }

Pointer PointerOnBody(const Figure& figure) {
  return PointerAt(figure.x, 3.5f * g_dude_mesh->Unit(), figure.z);
}

Pointer PointerOnFoot(const Figure& figure) { return PointerAtBoard(figure.x, figure.z); }

Vector2 FieldCentre(int column, int row) {
  return {FieldCenterX(g_board_layout, column), FieldCenterZ(g_board_layout, row)};
}

Pointer PointerOnField(int column, int row) {
  const Vector2 centre = FieldCentre(column, row);
  return PointerAtBoard(centre.x, centre.y);
}

Vector3 BoardPointUnder(Pointer pointer) {
  // Inverts the last frame's projection times modelview and casts the pointer, in normalized
  // device coordinates, onto the board. A pointer that misses the board fails the test and yields
  // a default Vector3.
  const Matrix4 inverse = InverseViewProjection({g_frame_projection, g_frame_modelview});
  const Vector2 ndc = NormalizedPointer(pointer.x, pointer.y, g_window_width, g_window_height);
  const std::optional<Vector3> point = BoardPointUnderPointer(inverse, ndc.x, ndc.y);
  EXPECT_TRUE(point.has_value()) << "no board under pixel " << pointer.x << ", " << pointer.y;
  return point.value_or(Vector3{});
}

void Press(Pointer pointer, int button) { OnMouse(button, GLUT_DOWN, pointer.x, pointer.y); }

void Release(Pointer pointer, int button) { OnMouse(button, GLUT_UP, pointer.x, pointer.y); }

void Move(Pointer pointer) { OnMotion(pointer.x, pointer.y); }

void MoveInSteps(Pointer from, Pointer to) {
  // Divides the larger pixel distance by eight, with at least one step. For example, (0,0) to
  // (100,20) gives max(1,12,2)=12 steps, and the last step lands exactly on the target because
  // i/steps reaches 1.
  const int steps = std::max({1, std::abs(to.x - from.x) / 8, std::abs(to.y - from.y) / 8});
  for (int i = 1; i <= steps; ++i) {
    Move({from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
    OnDisplay();
  }
}

void MoveFigureTo(std::size_t index, Vector2 place) {
  // Places the figure directly, bypassing drag handling, so index must be within g_figures; the
  // frame drawn afterwards lets later projections see the new place.
  g_figures[index].x = place.x;
  g_figures[index].z = place.y;
  OnDisplay();
}

void ExpectNoGLError() { EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)); }

float DistanceToPoint(const Figure& figure, Vector2 point) {
  // Measured in the board plane: the point's y is compared with the figure's z.
  return std::hypot(figure.x - point.x, figure.z - point.y);
}
