// The mouse and motion callbacks with the program's real content on the
// default board: what a user's presses, drags and releases do to the
// figures and the camera.
#include <GL/freeglut.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <optional>
#include <random>
#include <vector>

#include "app/callbacks.h"
#include "app/game_state.h"
#include "app/scene.h"
#include "gl/gl_headers.h"
#include "interaction/dragging.h"
#include "render/camera.h"
#include "render/dude_mesh.h"
#include "tabletop_session.h"

namespace {

BoardConfig DefaultBoard() { return BoardConfig{}; }

using MouseGL = TabletopTest<DefaultBoard>;

// Half a field's side with the defaults, the snapping radius.
constexpr float kHalfField = 0.0359091f;

Pointer Offset(Pointer p, int dx, int dy) { return {p.x + dx, p.y + dy}; }

// Near the top of the figure, where a press grabs it by the head.
Pointer PointerOnHead(const Figure& figure) {
  float top = 0.0f;
  for (const MeshVertex& v : g_dude_mesh->Vertices()) top = std::max(top, v.y);
  return PointerAt(figure.x, 0.9f * top, figure.z);
}

// The board point under the pointer in the last frame drawn, if any.
std::optional<Vector3> BoardPointIfAny(Pointer pointer) {
  const Matrix4 inverse = InverseViewProjection({g_frame_projection, g_frame_modelview});
  const Vector2 ndc = NormalizedPointer(pointer.x, pointer.y, g_window_width, g_window_height);
  return BoardPointUnderPointer(inverse, ndc.x, ndc.y);
}

void ExpectAt(const Figure& figure, float x, float z, const char* what) {
  EXPECT_EQ(figure.x, x) << what;
  EXPECT_EQ(figure.z, z) << what;
}

int g_display_count = 0;
void CountDisplay() { ++g_display_count; }

}  // namespace

TEST_F(MouseGL, LeftPressOnAFigurePicksIt) {
  for (std::size_t i = 0; i < g_figures.size(); ++i) {
    const Figure figure = g_figures[i];
    Press(PointerOnBody(figure));
    EXPECT_EQ(g_selected_figure, static_cast<int>(i)) << "figure id " << figure.id;
    EXPECT_TRUE(g_drag_mode);
    Release(PointerOnBody(figure));
    EXPECT_EQ(g_selected_figure, -1);
    // Dropped back on its own house field. (The turned houses are placed by
    // the turn, the field centres by their column and row: the two agree to
    // the float rounding.)
    EXPECT_NEAR(g_figures[i].x, figure.x, 1e-6f);
    EXPECT_NEAR(g_figures[i].z, figure.z, 1e-6f);
  }
}

TEST_F(MouseGL, LeftPressOnBareBoardOrTablePicksNothingAndMovesNothing) {
  const struct {
    const char* what;
    Pointer pointer;
  } places[] = {
      {"centre cell", PointerAtBoard(0.0f, 0.0f)},
      {"empty start field", PointerOnField(4, 10)},
      {"board margin", PointerAtBoard(-0.48f, 0.2f)},
      {"table", PointerAtBoard(0.8f, -0.1f)},
      {"background", {kSessionWidth / 2, 1}},
  };
  for (const auto& place : places) {
    g_selected_figure = 3;  // whatever was selected before is dropped
    g_drag_mode = false;
    Press(place.pointer);
    EXPECT_EQ(g_selected_figure, -1) << place.what;
    EXPECT_TRUE(g_drag_mode) << place.what;

    // Motion now neither turns the camera nor moves a figure.
    const std::vector<Figure> before = g_figures;
    MoveInSteps(place.pointer, Offset(place.pointer, 40, -30));
    EXPECT_EQ(g_camera_yaw, 0.03f) << place.what;
    EXPECT_EQ(g_camera_pitch, 0.85f) << place.what;
    for (std::size_t i = 0; i < before.size(); ++i) {
      EXPECT_EQ(g_figures[i].x, before[i].x) << place.what;
      EXPECT_EQ(g_figures[i].z, before[i].z) << place.what;
    }
    Release(Offset(place.pointer, 40, -30));
  }
}

TEST_F(MouseGL, OfTwoFiguresUnderThePointerTheFrontOneIsPicked) {
  // A flat view from the +z side: a figure behind another shows above its
  // shoulders, so a pixel on the front one's body sees both.
  g_camera_pitch = 0.2f;
  const struct {
    std::size_t front, back;
  } pairs[] = {{0, 13}, {13, 0}, {6, 7}};
  for (const auto& pair : pairs) {
    ResetTabletop();
    g_camera_pitch = 0.2f;
    MoveFigureTo(pair.back, {0.1f, -0.03f});
    MoveFigureTo(pair.front, {0.1f, 0.0f});
    const Pointer on_front = PointerOnBody(g_figures[pair.front]);
    Press(on_front);
    EXPECT_EQ(g_selected_figure, static_cast<int>(pair.front));
    Release(on_front);

    // The back figure is there too: without the front one it is picked.
    MoveFigureTo(pair.front, {0.1f, 0.4f});
    Press(on_front);
    EXPECT_EQ(g_selected_figure, static_cast<int>(pair.back));
    Release(on_front);
  }
}

TEST_F(MouseGL, LeftDragFromTheFootToAFieldCentreLandsExactlyOnIt) {
  const struct {
    const char* what;
    std::size_t figure;
    int column, row;
  } moves[] = {
      {"red onto its start field", 0, 0, 4},
      {"red along the track", 3, 4, 2},
      {"red into its home row", 1, 3, 5},
      {"green across the board", 5, 6, 0},
      {"blue onto a yellow house field", 9, 10, 1},
  };
  for (const auto& move : moves) {
    ResetTabletop();
    const Pointer from = PointerOnFoot(g_figures[move.figure]);
    const Pointer to = PointerOnField(move.column, move.row);
    Press(from);
    ASSERT_EQ(g_selected_figure, static_cast<int>(move.figure)) << move.what;
    MoveInSteps(from, to);
    // Before the drop it is near the centre, off by the pixel grid only.
    EXPECT_LT(DistanceToPoint(g_figures[move.figure], FieldCentre(move.column, move.row)), 0.01f)
        << move.what;
    Release(to);
    const Vector2 centre = FieldCentre(move.column, move.row);
    EXPECT_EQ(g_figures[move.figure].x, centre.x) << move.what;
    EXPECT_EQ(g_figures[move.figure].z, centre.y) << move.what;
    EXPECT_EQ(g_selected_figure, -1);
  }
}

TEST_F(MouseGL, DropSnapsOnlyWithinHalfAFieldOfACentre) {
  // Track fields (5, 0) and (0, 5) are centred on x = 0 and z = 0, so
  // offsets along that axis are not blurred by the rounding of a large
  // coordinate. Row -1 and column -1 hold no field.
  const Vector2 c50 = FieldCentre(5, 0);
  const Vector2 c05 = FieldCentre(0, 5);
  const struct {
    const char* what;
    Vector2 centre;
    Vector2 drop;
    bool snaps;
  } drops[] = {
      {"0.035 along x", c50, {c50.x + 0.035f, c50.y}, true},
      {"0.035 along -z", c50, {c50.x, c50.y - 0.035f}, true},
      {"0.035 diagonally", c50, {c50.x - 0.0247487f, c50.y - 0.0247487f}, true},
      {"0.035 along z", c05, {c05.x, c05.y + 0.035f}, true},
      {"half a field along x", c50, {c50.x + kHalfField, c50.y}, false},
      {"half a field along -x", c50, {c50.x - kHalfField, c50.y}, false},
      {"half a field along z", c05, {c05.x, c05.y + kHalfField}, false},
      {"0.05 off the board's edge", c50, {c50.x, c50.y - 0.05f}, false},
      {"midway between two centres", c50, {(FieldCentre(4, 0).x + c50.x) / 2, c50.y}, false},
  };
  for (const auto& drop : drops) {
    ResetTabletop();
    MoveFigureTo(7, drop.drop);
    const Pointer on_body = PointerOnBody(g_figures[7]);
    Press(on_body);
    ASSERT_EQ(g_selected_figure, 7) << drop.what;
    Release(on_body);
    const Vector2 expected = drop.snaps ? drop.centre : drop.drop;
    EXPECT_EQ(g_figures[7].x, expected.x) << drop.what;
    EXPECT_EQ(g_figures[7].z, expected.y) << drop.what;
  }
}

TEST_F(MouseGL, FigureDraggedOffTheBoardStaysThereAndCanBeDraggedBack) {
  const Vector2 house = FieldCentre(1, 1);
  const Pointer from = PointerOnFoot(g_figures[3]);
  const Pointer table = PointerAtBoard(-0.8f, -0.2f);
  Press(from);
  MoveInSteps(from, table);
  Release(table);
  EXPECT_NEAR(g_figures[3].x, -0.8f, 0.01f);
  EXPECT_NEAR(g_figures[3].z, -0.2f, 0.01f);

  OnDisplay();
  const Pointer back_from = PointerOnFoot(g_figures[3]);
  Press(back_from);
  ASSERT_EQ(g_selected_figure, 3);
  MoveInSteps(back_from, PointerOnField(1, 1));
  Release(PointerOnField(1, 1));
  EXPECT_EQ(g_figures[3].x, house.x);
  EXPECT_EQ(g_figures[3].z, house.y);
}

TEST_F(MouseGL, RightPressDuringALeftDragDropsAndSnapsAtOnce) {
  const Vector2 start_field = FieldCentre(0, 4);
  const Pointer from = PointerOnFoot(g_figures[0]);
  const Pointer near_start = Offset(PointerOnField(0, 4), 3, 2);
  Press(from);
  MoveInSteps(from, near_start);
  EXPECT_NE(g_figures[0].x, start_field.x);

  Press(near_start, GLUT_RIGHT_BUTTON);
  EXPECT_EQ(g_figures[0].x, start_field.x);
  EXPECT_EQ(g_figures[0].z, start_field.y);
  EXPECT_EQ(g_selected_figure, -1);
  EXPECT_FALSE(g_drag_mode);

  // From now on motion turns the camera and leaves the figure alone.
  MoveInSteps(near_start, Offset(near_start, 64, 0));
  EXPECT_NEAR(g_camera_yaw, 0.03f + 2.0f * 64 / kSessionWidth, 1e-5f);
  EXPECT_EQ(g_figures[0].x, start_field.x);
  EXPECT_EQ(g_figures[0].z, start_field.y);
  Release(Offset(near_start, 64, 0), GLUT_RIGHT_BUTTON);
  // The left button's release, which GLUT still sends, changes nothing.
  Release(Offset(near_start, 64, 0));
  EXPECT_EQ(g_figures[0].x, start_field.x);
  EXPECT_EQ(g_figures[0].z, start_field.y);
}

TEST_F(MouseGL, OtherButtonsDropAndSnapButKeepTheDragMode) {
  // Any other button value, as GLUT reports a mouse's extra buttons (the
  // wheel goes to its own callback).
  const Vector2 start_field = FieldCentre(0, 4);
  const Pointer from = PointerOnFoot(g_figures[0]);
  const Pointer near_start = Offset(PointerOnField(0, 4), -2, 3);
  Press(from);
  MoveInSteps(from, near_start);
  Press(near_start, 3);
  EXPECT_EQ(g_figures[0].x, start_field.x);
  EXPECT_EQ(g_figures[0].z, start_field.y);
  EXPECT_EQ(g_selected_figure, -1);
  EXPECT_TRUE(g_drag_mode);
}

// A notch of the wheel is one press of a zoom key: up towards the scene as
// '+', down away as '-', with the same limit.
TEST_F(MouseGL, WheelNotchZoomsAsOneZoomKeyPress) {
  const struct {
    int notches;  // up when positive
    unsigned char key;
  } cases[] = {{1, '+'}, {-1, '-'}, {7, 'a'}, {-12, 'z'}, {60, '+'}, {-300, '-'}};
  for (const auto& c : cases) {
    const int count = c.notches > 0 ? c.notches : -c.notches;
    g_camera_zoom = -1.3f;
    for (int i = 0; i < count; ++i) OnKeyboard(c.key, 0, 0);
    const float by_keys = g_camera_zoom;
    g_camera_zoom = -1.3f;
    for (int i = 0; i < count; ++i) OnMouseWheel(0, c.notches > 0 ? 1 : -1, 320, 240);
    EXPECT_EQ(g_camera_zoom, by_keys) << c.notches << " notches";
    EXPECT_LE(g_camera_zoom, kMaxCameraZoom);
  }
  // Sixty notches in stop at the limit, as the keys do.
  g_camera_zoom = -1.3f;
  for (int i = 0; i < 60; ++i) OnMouseWheel(0, 1, 320, 240);
  EXPECT_EQ(g_camera_zoom, kMaxCameraZoom);

  // Another wheel (a tilted one) leaves the view as it is.
  g_camera_zoom = -1.3f;
  OnMouseWheel(1, 1, 320, 240);
  OnMouseWheel(1, -1, 320, 240);
  EXPECT_EQ(g_camera_zoom, -1.3f);
}

// Zooming with the wheel in the middle of a left drag: the figure stays
// held, keeps under the pointer with the new view and lands where it is
// released.
TEST_F(MouseGL, WheelNotchMidDragKeepsTheFigureHeldAndFollowing) {
  const std::size_t figure = 0;
  const Pointer from = PointerOnFoot(g_figures[figure]);
  const Pointer middle = PointerOnField(2, 4);
  Press(from);
  ASSERT_EQ(g_selected_figure, static_cast<int>(figure));
  MoveInSteps(from, middle);

  const float zoom_before = g_camera_zoom;
  for (int notch = 0; notch < 3; ++notch) OnMouseWheel(0, 1, middle.x, middle.y);
  OnDisplay();
  EXPECT_LT(zoom_before, g_camera_zoom);
  EXPECT_EQ(g_selected_figure, static_cast<int>(figure));
  EXPECT_TRUE(g_drag_mode);

  // The rest of the drag, aimed with the zoomed view.
  const Pointer to = PointerOnField(4, 4);
  MoveInSteps(middle, to);
  EXPECT_LT(DistanceToPoint(g_figures[figure], FieldCentre(4, 4)), 0.01f);
  OnMouseWheel(0, -1, to.x, to.y);
  OnDisplay();
  EXPECT_EQ(g_selected_figure, static_cast<int>(figure));
  Release(to);
  const Vector2 centre = FieldCentre(4, 4);
  EXPECT_EQ(g_figures[figure].x, centre.x);
  EXPECT_EQ(g_figures[figure].z, centre.y);
  EXPECT_EQ(g_selected_figure, -1);
}

TEST_F(MouseGL, CameraDragTurnsFreelyAndTiltsWithinItsLimits) {
  const Pointer centre = {kSessionWidth / 2, kSessionHeight / 2};
  for (int button : {GLUT_RIGHT_BUTTON, GLUT_MIDDLE_BUTTON}) {
    ResetTabletop();
    Press(centre, button);
    // Up by 24 pixels, a tenth of the normalised height.
    Move(Offset(centre, 0, -24));
    EXPECT_NEAR(g_camera_pitch, 0.95f, 1e-5f);
    Move(Offset(centre, 0, -200));
    EXPECT_EQ(g_camera_pitch, 1.0f);
    // Down again: the way up beyond the limit is not owed.
    Move(Offset(centre, 0, -176));
    EXPECT_NEAR(g_camera_pitch, 0.9f, 1e-5f);
    Move(Offset(centre, 0, 400));
    EXPECT_EQ(g_camera_pitch, 0.2f);
    Release(Offset(centre, 0, 400), button);
  }

  // Three drags across the whole width turn the scene by one and a half
  // turns: six quarter turns.
  for (int i = 0; i < 3; ++i) {
    Press({0, 200}, GLUT_RIGHT_BUTTON);
    Move({kSessionWidth, 200});
    Release({kSessionWidth, 200}, GLUT_RIGHT_BUTTON);
  }
  EXPECT_NEAR(g_camera_yaw, 0.03f + 6.0f, 1e-5f);
}

TEST_F(MouseGL, MotionRightAfterAPressMovesTheFigureByThePointersTravelOnTheBoard) {
  const Figure start = g_figures[2];
  const Pointer from = PointerOnFoot(start);
  const Pointer to = Offset(from, 30, 20);
  Press(from);
  ASSERT_EQ(g_selected_figure, 2);
  // No frame since the press: GL still holds the pick pass's projection.
  Matrix4 in_gl;
  glGetFloatv(GL_PROJECTION_MATRIX, in_gl.m);
  EXPECT_NE(in_gl.m[0], g_frame_projection.m[0]);

  Move(to);
  const Vector3 travel = BoardPointUnder(to) - BoardPointUnder(from);
  EXPECT_GT(std::hypot(travel.x, travel.z), 0.05f);
  EXPECT_NEAR(g_figures[2].x, start.x + travel.x, 1e-5f);
  EXPECT_NEAR(g_figures[2].z, start.z + travel.z, 1e-5f);
}

TEST_F(MouseGL, BeforeTheFirstFrameDraggingUsesTheCamerasOwnView) {
  const Figure start = g_figures[2];
  const Pointer from = PointerOnFoot(start);
  const Pointer to = Offset(from, -25, 40);
  const CameraMatrices camera =
      ComputeCameraMatrices(CurrentCamera(), kSessionWidth, kSessionHeight);
  g_frame_drawn = false;
  g_frame_projection = Matrix4::Identity();
  g_frame_modelview = Matrix4::Identity();

  Press(from);
  ASSERT_EQ(g_selected_figure, 2);
  Move(to);
  const Matrix4 inverse = InverseViewProjection(camera);
  const Vector2 ndc_from = NormalizedPointer(from.x, from.y, kSessionWidth, kSessionHeight);
  const Vector2 ndc_to = NormalizedPointer(to.x, to.y, kSessionWidth, kSessionHeight);
  const Vector3 travel = *BoardPointUnderPointer(inverse, ndc_to.x, ndc_to.y) -
                         *BoardPointUnderPointer(inverse, ndc_from.x, ndc_from.y);
  EXPECT_NEAR(g_figures[2].x, start.x + travel.x, 1e-5f);
  EXPECT_NEAR(g_figures[2].z, start.z + travel.z, 1e-5f);
  OnDisplay();
  EXPECT_TRUE(g_frame_drawn);
}

TEST_F(MouseGL, PointerAboveTheHorizonOrFarOutsideNeverLosesTheFigure) {
  // At the flattest view the top of the window shows no board plane.
  g_camera_pitch = 0.2f;
  OnDisplay();
  const Pointer from = PointerOnFoot(g_figures[4]);
  Press(from);
  ASSERT_EQ(g_selected_figure, 4);
  const Pointer far_away[] = {{kSessionWidth / 2, 0},  {kSessionWidth / 2, -300},
                              {-5000, 100000},         {100000, -100000},
                              {kSessionWidth - 1, 60}, {0, kSessionHeight / 3}};
  for (const Pointer& p : far_away) {
    Move(p);
    OnDisplay();
    const Figure& f = g_figures[4];
    ASSERT_TRUE(std::isfinite(f.x) && std::isfinite(f.z)) << p.x << ", " << p.y;
    EXPECT_LE(std::fabs(f.x), kTableHalfSize) << p.x << ", " << p.y;
    EXPECT_LE(std::fabs(f.z), kTableHalfSize) << p.x << ", " << p.y;
  }
  // Still under control: it comes back with the pointer and drops on a field.
  MoveInSteps(far_away[std::size(far_away) - 1], PointerOnField(5, 7));
  Release(PointerOnField(5, 7));
  OnDisplay();
  const Pointer on_body = PointerOnBody(g_figures[4]);
  Press(on_body);
  EXPECT_EQ(g_selected_figure, 4);
  Release(on_body);
}

TEST_F(MouseGL, GrabbedWhereTheBoardLiesBeyondTheTableTheFigureFollowsFromTheFirstPixel) {
  // At the flattest view the head of a figure near the far edge hides a
  // board point far beyond the table.
  g_camera_pitch = 0.2f;
  MoveFigureTo(4, {0.1f, -1.8f});
  const Figure start = g_figures[4];
  const Pointer head = PointerOnHead(start);
  const Vector3 grab_point = BoardPointUnder(head);
  ASSERT_LT(grab_point.z, -kTableHalfSize - 1.0f);
  Press(head);
  ASSERT_EQ(g_selected_figure, 4);
  OnDisplay();

  // Pulled towards the viewer a pixel at a time: every pixel moves it, by
  // the travel of the board point under the pointer.
  float last_z = start.z;
  for (int pixel = 1; pixel <= 6; ++pixel) {
    const Pointer p = Offset(head, 0, pixel);
    Move(p);
    OnDisplay();
    const Vector3 under = BoardPointUnder(p);
    EXPECT_GT(g_figures[4].z, last_z) << "pixel " << pixel;
    EXPECT_NEAR(g_figures[4].x, start.x + (under.x - grab_point.x), 1e-4f) << "pixel " << pixel;
    EXPECT_NEAR(g_figures[4].z, start.z + (under.z - grab_point.z), 1e-4f) << "pixel " << pixel;
    last_z = g_figures[4].z;
  }
  Release(Offset(head, 0, 6));
}

TEST_F(MouseGL, DraggedOutPastTheEdgeAndBackTheFigureKeepsItsOffset) {
  // Far enough out to see the whole table.
  g_camera_zoom = -7.0f;
  g_camera_pitch = 0.95f;
  const struct {
    const char* what;
    std::size_t figure;
    float out_x, out_z;
  } drags[] = {
      {"out past +x", 0, 2.6f, 0.1f},
      {"out past -z", 6, -0.3f, -2.5f},
      {"out past a corner", 11, -2.7f, 2.4f},
  };
  for (const auto& drag : drags) {
    OnDisplay();
    const Figure start = g_figures[drag.figure];
    // Grabbed by the body, away from its foot point.
    const Pointer grab = PointerOnBody(start);
    const Pointer out = PointerAtBoard(drag.out_x, drag.out_z);
    ASSERT_TRUE(out.x >= 0 && out.x < kSessionWidth && out.y >= 0 && out.y < kSessionHeight)
        << drag.what;
    Press(grab);
    ASSERT_EQ(g_selected_figure, static_cast<int>(drag.figure)) << drag.what;
    MoveInSteps(grab, out);
    const Figure& figure = g_figures[drag.figure];
    EXPECT_TRUE(std::fabs(figure.x) == kTableHalfSize || std::fabs(figure.z) == kTableHalfSize)
        << drag.what << ": " << figure.x << ", " << figure.z;
    MoveInSteps(out, grab);
    ExpectAt(figure, start.x, start.z, drag.what);
    // Snapped back onto its own house field.
    Release(grab);
    EXPECT_NEAR(figure.x, start.x, 1e-6f) << drag.what;
    EXPECT_NEAR(figure.z, start.z, 1e-6f) << drag.what;
  }
}

TEST_F(MouseGL, DraggedAboveTheHorizonAndBackTheFigureKeepsItsOffset) {
  g_camera_pitch = 0.2f;
  OnDisplay();
  const Figure start = g_figures[9];
  const Pointer grab = PointerOnBody(start);
  const Vector3 grab_point = BoardPointUnder(grab);
  Press(grab);
  ASSERT_EQ(g_selected_figure, 9);
  // Up over the horizon and on along the top of the window and above it.
  const Pointer sky = {grab.x, 0};
  ASSERT_FALSE(BoardPointIfAny(sky));
  MoveInSteps(grab, sky);
  MoveInSteps(sky, {kSessionWidth - 40, -200});
  const Figure out_there = g_figures[9];

  // Back in at once elsewhere: under the pointer with its offset.
  const Pointer elsewhere = PointerAtBoard(-0.25f, 0.3f);
  Move(elsewhere);
  const Vector3 under = BoardPointUnder(elsewhere);
  EXPECT_NEAR(g_figures[9].x, start.x + (under.x - grab_point.x), 1e-4f);
  EXPECT_NEAR(g_figures[9].z, start.z + (under.z - grab_point.z), 1e-4f);
  EXPECT_NE(g_figures[9].x, out_there.x);
  OnDisplay();
  MoveInSteps(elsewhere, grab);
  ExpectAt(g_figures[9], start.x, start.z, "back at the grab point");
  Release(grab);
}

TEST_F(MouseGL, ALongRandomDragKeepsTheFigureOnTheTableAndUnderThePointer) {
  const struct {
    float zoom, pitch;
  } cameras[] = {{-1.3f, 0.85f}, {-1.3f, 0.2f}, {-4.5f, 0.6f}, {-0.4f, 1.0f}};
  std::mt19937 random(1213);
  std::uniform_int_distribution<int> step(-12, 12);
  std::uniform_int_distribution<int> jump(-3000, 3000);
  std::uniform_int_distribution<int> chance(0, 99);
  for (const auto& camera : cameras) {
    ResetTabletop();
    g_camera_zoom = camera.zoom;
    g_camera_pitch = camera.pitch;
    OnDisplay();
    const Figure start = g_figures[2];
    Pointer p = PointerOnBody(start);
    const Vector3 grab_point = BoardPointUnder(p);
    Press(p);
    ASSERT_EQ(g_selected_figure, 2);
    for (int i = 0; i < 1500; ++i) {
      const Figure before = g_figures[2];
      if (chance(random) < 3) {
        p = {p.x + jump(random), p.y + jump(random)};
      } else {
        p = {p.x + step(random), p.y + step(random)};
      }
      // Now and then back into the window.
      if (chance(random) < 2) p = {kSessionWidth / 2, kSessionHeight / 2};
      Move(p);
      if (i % 50 == 0) OnDisplay();
      const Figure& f = g_figures[2];
      ASSERT_TRUE(std::isfinite(f.x) && std::isfinite(f.z)) << "step " << i;
      ASSERT_LE(std::fabs(f.x), kTableHalfSize) << "step " << i;
      ASSERT_LE(std::fabs(f.z), kTableHalfSize) << "step " << i;
      if (const std::optional<Vector3> under = BoardPointIfAny(p)) {
        ASSERT_NEAR(f.x, std::clamp(start.x + (under->x - grab_point.x), -2.0f, 2.0f), 1e-4f)
            << "step " << i << " at pitch " << camera.pitch;
        ASSERT_NEAR(f.z, std::clamp(start.z + (under->z - grab_point.z), -2.0f, 2.0f), 1e-4f)
            << "step " << i << " at pitch " << camera.pitch;
      } else {
        ASSERT_EQ(f.x, before.x) << "step " << i;
        ASSERT_EQ(f.z, before.z) << "step " << i;
      }
    }
    Release(p);
  }
}

TEST_F(MouseGL, EveryMouseAndMotionEventRequestsARedisplay) {
  glutDisplayFunc(CountDisplay);
  for (int i = 0; i < 8; ++i) glutMainLoopEvent();
  g_display_count = 0;
  const Pointer on_body = PointerOnBody(g_figures[0]);
  const struct {
    const char* what;
    void (*event)(Pointer);
  } events[] = {
      {"left press", [](Pointer p) { Press(p); }},
      {"motion", [](Pointer p) { Move({p.x + 5, p.y}); }},
      {"left release", [](Pointer p) { Release(p); }},
      {"right press", [](Pointer p) { Press(p, GLUT_RIGHT_BUTTON); }},
      {"camera motion", [](Pointer p) { Move({p.x, p.y - 5}); }},
      {"right release", [](Pointer p) { Release(p, GLUT_RIGHT_BUTTON); }},
      {"wheel up", [](Pointer p) { OnMouseWheel(0, 1, p.x, p.y); }},
      {"wheel down", [](Pointer p) { OnMouseWheel(0, -1, p.x, p.y); }},
  };
  for (const auto& event : events) {
    event.event(on_body);
    // The redraw is due at once; a slow machine may still be mapping the
    // window, so give GLUT a few turns to deliver it.
    for (int turn = 0; turn < 50 && g_display_count == 0; ++turn) {
      glutMainLoopEvent();
      if (g_display_count == 0) usleep(10000);
    }
    EXPECT_EQ(g_display_count, 1) << event.what;
    g_display_count = 0;
  }
  glutDisplayFunc(OnDisplay);
}
