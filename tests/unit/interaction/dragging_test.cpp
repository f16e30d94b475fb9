#include "interaction/dragging.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <vector>

#include "render/camera.h"

namespace {

const Camera kDefaultCamera{-1.3f, 0.03f, 0.85f};
const Camera kFlatCamera{-1.3f, 0.03f, 0.2f};
const Camera kWideCamera{-7.0f, 0.1f, 0.95f};  // shows the whole table

// The view of the camera in a 640 by 480 window.
struct View {
  explicit View(const Camera& c)
      : matrices(ComputeCameraMatrices(c, 640, 480)),
        product(matrices.projection.Multiply(matrices.modelview)),
        inverse(product.Inverse()) {}

  // Normalised device coordinates of a point of the board plane.
  Vector3 Project(float x, float z) const {
    const Vector4 clip = product.Transform({x, 0.0f, z, 1.0f});
    return {clip.x / clip.w, clip.y / clip.w, clip.z / clip.w};
  }

  bool Shows(float x, float z) const {
    const Vector3 ndc = Project(x, z);
    return std::fabs(ndc.x) <= 1.0f && std::fabs(ndc.y) <= 1.0f && std::fabs(ndc.z) <= 1.0f;
  }

  // One motion step between the pointer positions that show two board
  // points.
  bool Drag(Figure& figure, DragGrab& grab, float from_x, float from_z, float to_x,
            float to_z) const {
    const Vector3 from = Project(from_x, from_z);
    const Vector3 to = Project(to_x, to_z);
    return DragFigure(figure, grab, inverse, from.x, from.y, to.x, to.y);
  }

  CameraMatrices matrices;
  Matrix4 product;
  Matrix4 inverse;
};

bool OnTable(const Figure& f) {
  return std::isfinite(f.x) && std::isfinite(f.z) && std::fabs(f.x) <= kTableHalfSize &&
         std::fabs(f.z) <= kTableHalfSize;
}

}  // namespace

TEST(NormalizedPointer, MapsWindowPixelsOntoMinusOneToOne) {
  const struct {
    int x, y, width, height;
    float nx, ny;
  } cases[] = {
      {0, 0, 640, 480, -1.0f, 1.0f},     {640, 480, 640, 480, 1.0f, -1.0f},
      {320, 240, 640, 480, 0.0f, 0.0f},  {160, 360, 640, 480, -0.5f, -0.5f},
      {-64, 528, 640, 480, -1.2f, -1.2f},  // a drag may leave the window
      {0, 0, 0, 0, -1.0f, 1.0f},         {3, 2, 0, 0, 5.0f, -3.0f},
  };
  for (const auto& c : cases) {
    const Vector2 n = NormalizedPointer(c.x, c.y, c.width, c.height);
    EXPECT_FLOAT_EQ(n.x, c.nx) << c.x << ", " << c.y << " in " << c.width << " x " << c.height;
    EXPECT_FLOAT_EQ(n.y, c.ny) << c.x << ", " << c.y << " in " << c.width << " x " << c.height;
  }
}

TEST(BoardPointUnderPointer, FindsTheBoardPointShownAtThePointer) {
  const Camera cameras[] = {kDefaultCamera, kFlatCamera, kWideCamera, {-1.3f, -2.6f, 1.0f},
                            {-0.1f, 0.5f, 0.6f}};
  const float points[][2] = {{0, 0},        {0.4f, -0.3f}, {-0.45f, 0.45f}, {0.05f, 0.3f},
                             {-1.5f, 1.2f}, {1.9f, -1.9f}, {0, 0.7f}};
  int checked = 0;
  for (const Camera& camera : cameras) {
    const View view(camera);
    for (const auto& p : points) {
      if (!view.Shows(p[0], p[1])) continue;
      ++checked;
      const Vector3 pointer = view.Project(p[0], p[1]);
      const std::optional<Vector3> q = BoardPointUnderPointer(view.inverse, pointer.x, pointer.y);
      ASSERT_TRUE(q.has_value()) << p[0] << ", " << p[1] << " at pitch " << camera.pitch;
      EXPECT_NEAR(q->x, p[0], 2e-4f) << "at pitch " << camera.pitch;
      EXPECT_EQ(q->y, 0.0f);
      EXPECT_NEAR(q->z, p[1], 2e-4f) << "at pitch " << camera.pitch;
    }
  }
  EXPECT_GE(checked, 15);
}

TEST(BoardPointUnderPointer, EveryPointFoundLiesInTheViewAtThePointer) {
  const Camera cameras[] = {kDefaultCamera, kFlatCamera, kWideCamera, {-8.0f, 0.3f, 0.2f},
                            {-0.1f, 0.0f, 0.2f}};
  for (const Camera& camera : cameras) {
    const View view(camera);
    int found = 0;
    int missing = 0;
    for (int i = -30; i <= 30; ++i) {
      for (int j = -30; j <= 30; ++j) {
        const float nx = i / 25.0f;  // a little beyond the window, too
        const float ny = j / 25.0f;
        const std::optional<Vector3> q = BoardPointUnderPointer(view.inverse, nx, ny);
        if (!q) {
          ++missing;
          continue;
        }
        ++found;
        ASSERT_TRUE(std::isfinite(q->x) && std::isfinite(q->z));
        const Vector3 ndc = view.Project(q->x, q->z);
        EXPECT_NEAR(ndc.x, nx, 1e-3f);
        EXPECT_NEAR(ndc.y, ny, 1e-3f);
        EXPECT_GE(ndc.z, -1.0f - 1e-4f);
        EXPECT_LE(ndc.z, 1.0f + 1e-4f);
      }
    }
    EXPECT_GT(found, 0) << "at pitch " << camera.pitch << ", zoom " << camera.zoom;
    // The flat views see the horizon.
    if (camera.pitch == 0.2f) {
      EXPECT_GT(missing, 0) << "zoom " << camera.zoom;
    }
  }
}

TEST(BoardPointUnderPointer, NothingWhereTheCameraShowsNoBoard) {
  const View flat(kFlatCamera);
  // Where the pointer's line meets the plane behind the camera.
  EXPECT_FALSE(BoardPointUnderPointer(flat.inverse, 0.0f, 1.0f));
  EXPECT_FALSE(BoardPointUnderPointer(flat.inverse, -1.0f, 1.0f));

  // Beyond the far plane: 20 units away, in front of the camera.
  const Vector3 beyond = flat.Project(0.0f, -20.0f);
  ASSERT_GT(beyond.z, 1.0f);
  ASSERT_LT(std::fabs(beyond.y), 1.0f);
  EXPECT_FALSE(BoardPointUnderPointer(flat.inverse, beyond.x, beyond.y));

  // Parallel to the board: a level camera, through the window's centre.
  const View level(Camera{-1.3f, 0.0f, 0.0f});
  EXPECT_FALSE(BoardPointUnderPointer(level.inverse, 0.0f, 0.0f));

  // Nearer than the near plane: looking straight down from 0.005 above.
  CameraMatrices close = ComputeCameraMatrices({-1.3f, 0.0f, 1.0f}, 640, 480);
  close.modelview.m[13] = 0.0f;
  close.modelview.m[14] = -0.005f;
  EXPECT_FALSE(BoardPointUnderPointer(InverseViewProjection(close), 0.0f, 0.0f));
  close.modelview.m[14] = -0.02f;
  EXPECT_TRUE(BoardPointUnderPointer(InverseViewProjection(close), 0.0f, 0.0f));

  // A singular product inverts to non-finite values.
  const Matrix4 singular = Matrix4{}.Inverse();
  EXPECT_FALSE(BoardPointUnderPointer(singular, 0.0f, 0.0f));
  EXPECT_FALSE(BoardPointUnderPointer(Matrix4{}, 0.0f, 0.0f));
}

TEST(DragFigure, KeepsTheOffsetFromWhereTheFigureWasGrabbed) {
  const View view(kDefaultCamera);
  Figure figure{0.1f, 0.2f, 1, 1};
  DragGrab grab;
  // Grabbed 0.05 left of and 0.05 behind its foot point.
  EXPECT_TRUE(view.Drag(figure, grab, 0.05f, 0.15f, -0.2f, 0.3f));
  EXPECT_TRUE(grab.fixed);
  EXPECT_NEAR(figure.x, -0.15f, 1e-4f);
  EXPECT_NEAR(figure.z, 0.35f, 1e-4f);

  // Many small steps add up without drift.
  float px = -0.2f;
  float pz = 0.3f;
  for (int i = 0; i < 100; ++i) {
    const float nx = px + 0.004f;
    const float nz = pz - 0.005f;
    view.Drag(figure, grab, px, pz, nx, nz);
    px = nx;
    pz = nz;
  }
  EXPECT_NEAR(figure.x - px, 0.05f, 1e-3f);
  EXPECT_NEAR(figure.z - pz, 0.05f, 1e-3f);

  // No pointer motion, no move.
  const Figure before = figure;
  EXPECT_FALSE(view.Drag(figure, grab, px, pz, px, pz));
  EXPECT_EQ(figure.x, before.x);
  EXPECT_EQ(figure.z, before.z);

  // Back at the grab point, it stands where it stood.
  view.Drag(figure, grab, px, pz, 0.05f, 0.15f);
  EXPECT_EQ(figure.x, 0.1f);
  EXPECT_EQ(figure.z, 0.2f);
}

// Where nothing is clamped or skipped, holding the offset is the same as
// moving the figure step by step by the motion of the board point under the
// pointer.
TEST(DragFigure, OnTheTableItMovesByTheTravelOfThePointUnderThePointer) {
  const Camera cameras[] = {kDefaultCamera, kFlatCamera, kWideCamera, {-0.6f, 2.3f, 0.5f}};
  std::mt19937 random(7);
  std::uniform_real_distribution<float> start(-0.5f, 0.5f);
  std::uniform_real_distribution<float> offset(-0.1f, 0.1f);
  std::uniform_real_distribution<float> step(-0.03f, 0.03f);
  for (const Camera& camera : cameras) {
    const View view(camera);
    for (int walk = 0; walk < 20; ++walk) {
      float px = start(random);
      float pz = start(random);
      Figure figure{px + offset(random), pz + offset(random), 1, 1};
      double step_x = figure.x;
      double step_z = figure.z;
      DragGrab grab;
      for (int i = 0; i < 200; ++i) {
        // A walk over the part of the table the camera shows.
        float nx = px + step(random);
        float nz = pz + step(random);
        if (!view.Shows(nx, nz) || std::fabs(nx) > 1.8f || std::fabs(nz) > 1.8f) {
          nx = px;
          nz = pz;
        }
        const Vector3 from = view.Project(px, pz);
        const Vector3 to = view.Project(nx, nz);
        const std::optional<Vector3> q_last = BoardPointUnderPointer(view.inverse, from.x, from.y);
        const std::optional<Vector3> q_now = BoardPointUnderPointer(view.inverse, to.x, to.y);
        ASSERT_TRUE(q_last && q_now);
        step_x += double(q_now->x) - double(q_last->x);
        step_z += double(q_now->z) - double(q_last->z);
        DragFigure(figure, grab, view.inverse, from.x, from.y, to.x, to.y);
        px = nx;
        pz = nz;
      }
      EXPECT_NEAR(figure.x, step_x, 1e-5) << "walk " << walk << " at pitch " << camera.pitch;
      EXPECT_NEAR(figure.z, step_z, 1e-5) << "walk " << walk << " at pitch " << camera.pitch;
    }
  }
}

TEST(DragFigure, StepsWithoutABoardPointLeaveTheFigure) {
  const View view(kFlatCamera);
  const Vector3 on_board = view.Project(0.1f, 0.1f);
  const Vector3 elsewhere = view.Project(0.3f, -0.2f);
  // The top of the window is above the horizon.
  const struct {
    const char* what;
    float from_x, from_y, to_x, to_y;
    bool grab_fixed;
  } steps[] = {
      {"to the top of the window", on_board.x, on_board.y, 0.0f, 1.0f, true},
      {"from there back", 0.0f, 1.0f, on_board.x, on_board.y, true},
      {"from there elsewhere", 0.0f, 1.0f, elsewhere.x, elsewhere.y, true},
      {"along the top", 0.0f, 1.0f, 0.5f, 1.0f, false},
      {"to just below the top", on_board.x, on_board.y, 0.0f, 0.99f, true},
  };
  for (const auto& s : steps) {
    Figure figure{0.1f, 0.1f, 1, 1};
    DragGrab grab;
    EXPECT_FALSE(DragFigure(figure, grab, view.inverse, s.from_x, s.from_y, s.to_x, s.to_y))
        << s.what;
    EXPECT_EQ(figure.x, 0.1f) << s.what;
    EXPECT_EQ(figure.z, 0.1f) << s.what;
    EXPECT_EQ(grab.fixed, s.grab_fixed) << s.what;
  }
}

TEST(DragFigure, AboveTheHorizonAndBackElsewhereKeepsTheOffset) {
  const View view(kFlatCamera);
  const Vector3 grab_point = view.Project(0.1f, 0.1f);
  Figure figure{0.13f, 0.08f, 1, 1};
  DragGrab grab;
  // Grabbed, dragged a little, then out over the horizon and about there.
  view.Drag(figure, grab, 0.1f, 0.1f, 0.2f, 0.0f);
  const Vector3 on_board = view.Project(0.2f, 0.0f);
  ASSERT_FALSE(BoardPointUnderPointer(view.inverse, on_board.x, 1.0f));
  DragFigure(figure, grab, view.inverse, on_board.x, on_board.y, on_board.x, 1.0f);
  DragFigure(figure, grab, view.inverse, on_board.x, 1.0f, -0.6f, 1.0f);
  EXPECT_NEAR(figure.x, 0.23f, 1e-4f);
  EXPECT_NEAR(figure.z, -0.02f, 1e-4f);

  // Back in elsewhere: under the pointer with the same offset.
  const Vector3 back = view.Project(-0.3f, 0.25f);
  EXPECT_TRUE(DragFigure(figure, grab, view.inverse, -0.6f, 1.0f, back.x, back.y));
  EXPECT_NEAR(figure.x, -0.27f, 1e-4f);
  EXPECT_NEAR(figure.z, 0.23f, 1e-4f);
  DragFigure(figure, grab, view.inverse, back.x, back.y, grab_point.x, grab_point.y);
  EXPECT_EQ(figure.x, 0.13f);
  EXPECT_EQ(figure.z, 0.08f);
}

TEST(DragFigure, StopsAtTheTablesEdge) {
  const View view(kWideCamera);
  // The figure stands at the grab point moved by (grab_dx, grab_dz).
  const struct {
    float from_x, from_z, to_x, to_z;
    float grab_dx, grab_dz;
    float edge_x, edge_z;
  } drags[] = {
      {1.5f, 0.0f, 2.5f, 0.0f, 0.0f, 0.0f, 2.0f, 0.0f},
      {-1.5f, 0.3f, -2.6f, 0.3f, 0.0f, 0.0f, -2.0f, 0.3f},
      {0.0f, 1.5f, 0.0f, 2.4f, 0.0f, 0.0f, 0.0f, 2.0f},
      {0.0f, -1.5f, 0.0f, -2.7f, 0.0f, 0.0f, 0.0f, -2.0f},
      {1.5f, 1.5f, 2.5f, 2.5f, 0.0f, 0.0f, 2.0f, 2.0f},
      // Grabbed behind its foot point, the figure still reaches the edge.
      {1.5f, 0.0f, 2.2f, 0.0f, -0.1f, 0.0f, 2.0f, 0.0f},
      {0.5f, -1.8f, 0.5f, -2.3f, 0.0f, 0.15f, 0.5f, -2.0f},
      // Grabbed ahead of it, the figure gets there first.
      {1.5f, 0.0f, 1.95f, 0.0f, 0.1f, 0.0f, 2.0f, 0.0f},
  };
  for (const auto& d : drags) {
    ASSERT_TRUE(view.Shows(d.to_x, d.to_z)) << d.to_x << ", " << d.to_z;
    Figure figure{d.from_x + d.grab_dx, d.from_z + d.grab_dz, 1, 1};
    DragGrab grab;
    EXPECT_TRUE(view.Drag(figure, grab, d.from_x, d.from_z, d.to_x, d.to_z));
    EXPECT_NEAR(figure.x, d.edge_x, 1e-4f);
    EXPECT_NEAR(figure.z, d.edge_z, 1e-4f);
    EXPECT_TRUE(OnTable(figure));
  }
}

TEST(DragFigure, OutPastTheEdgeAndBackKeepsTheOffset) {
  const View view(kWideCamera);
  // Grabbed ahead of, behind or beside its foot point, dragged out past an
  // edge in steps, and back the same way.
  const struct {
    float grab_x, grab_z, offset_x, offset_z, out_x, out_z;
  } drags[] = {
      {1.5f, 0.0f, 0.1f, 0.0f, 2.8f, 0.0f},     {1.5f, 0.0f, -0.1f, 0.05f, 2.8f, 0.2f},
      {-1.2f, 0.4f, 0.0f, -0.08f, -2.7f, 0.4f}, {0.3f, 1.6f, 0.04f, 0.12f, 0.3f, 2.6f},
      {0.0f, -1.5f, 0.0f, 0.15f, 0.6f, -2.8f},  {1.4f, 1.4f, -0.2f, 0.1f, 2.6f, 2.7f},
  };
  for (const auto& d : drags) {
    ASSERT_TRUE(view.Shows(d.out_x, d.out_z)) << d.out_x << ", " << d.out_z;
    const Figure start{d.grab_x + d.offset_x, d.grab_z + d.offset_z, 1, 1};
    Figure figure = start;
    DragGrab grab;
    float px = d.grab_x;
    float pz = d.grab_z;
    for (int k = 1; k <= 40; ++k) {
      const float t = k <= 20 ? k / 20.0f : (40 - k) / 20.0f;
      const float nx = d.grab_x + t * (d.out_x - d.grab_x);
      const float nz = d.grab_z + t * (d.out_z - d.grab_z);
      view.Drag(figure, grab, px, pz, nx, nz);
      ASSERT_TRUE(OnTable(figure));
      // Under the pointer with its offset wherever that lies on the table.
      const float x = nx + d.offset_x;
      const float z = nz + d.offset_z;
      if (std::fabs(x) < kTableHalfSize && std::fabs(z) < kTableHalfSize) {
        EXPECT_NEAR(figure.x, x, 2e-4f) << "step " << k;
        EXPECT_NEAR(figure.z, z, 2e-4f) << "step " << k;
      }
      if (k == 20) {
        EXPECT_TRUE(std::fabs(figure.x) == kTableHalfSize ||
                    std::fabs(figure.z) == kTableHalfSize);
      }
      px = nx;
      pz = nz;
    }
    EXPECT_EQ(figure.x, start.x);
    EXPECT_EQ(figure.z, start.z);
  }
}

TEST(DragFigure, FlatViewTowardsTheHorizonKeepsTheFigureOnTheTable) {
  const View view(kFlatCamera);
  Figure figure{0.0f, 0.0f, 1, 1};
  DragGrab grab;
  // Up the window in small steps from the board's centre until the pointer
  // is above the horizon, then back down the same way.
  const Vector3 start = view.Project(0.0f, 0.0f);
  std::vector<float> ys;
  for (int k = 0; start.y + 0.01f * k <= 1.0f; ++k) ys.push_back(start.y + 0.01f * k);
  ASSERT_FALSE(BoardPointUnderPointer(view.inverse, start.x, ys.back()));

  bool reached_edge = false;
  for (std::size_t k = 1; k < ys.size(); ++k) {
    DragFigure(figure, grab, view.inverse, start.x, ys[k - 1], start.x, ys[k]);
    ASSERT_TRUE(OnTable(figure)) << "pointer y " << ys[k];
    reached_edge = reached_edge || figure.z == -kTableHalfSize;
  }
  EXPECT_TRUE(reached_edge);
  EXPECT_EQ(figure.z, -kTableHalfSize);

  // On the way back it stays at the edge until the point under the pointer
  // is over the table again, then follows it.
  for (std::size_t k = ys.size() - 1; k > 0; --k) {
    DragFigure(figure, grab, view.inverse, start.x, ys[k], start.x, ys[k - 1]);
    ASSERT_TRUE(OnTable(figure)) << "pointer y " << ys[k - 1];
    const std::optional<Vector3> under = BoardPointUnderPointer(view.inverse, start.x, ys[k - 1]);
    if (under && under->z < -kTableHalfSize) {
      EXPECT_EQ(figure.z, -kTableHalfSize);
    }
  }
  EXPECT_NEAR(figure.x, 0.0f, 1e-3f);
  EXPECT_NEAR(figure.z, 0.0f, 1e-3f);
}

TEST(DragFigure, GrabbedBeyondTheTableTheFigureFollowsFromTheFirstStep) {
  // At the flattest view the head of a figure near the far edge hides a
  // board point well beyond the table.
  const View view(kFlatCamera);
  Figure figure{0.1f, -1.8f, 1, 1};
  DragGrab grab;
  const Vector3 head = view.Project(0.1f, -3.8f);
  ASSERT_TRUE(BoardPointUnderPointer(view.inverse, head.x, head.y));
  float y = head.y;
  for (int i = 0; i < 10; ++i) {
    // Towards the viewer by a pixel of a 480 pixel window at a time.
    const float next = y - 2.0f / 480.0f;
    EXPECT_TRUE(DragFigure(figure, grab, view.inverse, head.x, y, head.x, next)) << "step " << i;
    const std::optional<Vector3> under = BoardPointUnderPointer(view.inverse, head.x, next);
    ASSERT_TRUE(under);
    EXPECT_NEAR(figure.z, under->z + 2.0f, 1e-3f) << "step " << i;
    y = next;
  }
  EXPECT_GT(figure.z, -1.8f);
}

TEST(DragFigure, RandomPointerWalksNeverLoseTheFigure) {
  const Camera cameras[] = {kDefaultCamera, kFlatCamera, kWideCamera, {-9.0f, 1.7f, 0.2f},
                            {-0.1f, -0.4f, 1.0f}};
  std::mt19937 random(20240611);
  std::uniform_real_distribution<float> pointer(-1.3f, 1.3f);
  std::uniform_real_distribution<float> step(-0.2f, 0.2f);
  for (const Camera& camera : cameras) {
    const View view(camera);
    Figure figure{0.3f, -0.2f, 1, 1};
    DragGrab grab;
    float x = pointer(random);
    float y = pointer(random);
    for (int i = 0; i < 2000; ++i) {
      // Mostly small moves, now and then a jump.
      const bool jump = i % 50 == 0;
      const float nx = jump ? pointer(random) : x + step(random);
      const float ny = jump ? pointer(random) : y + step(random);
      DragFigure(figure, grab, view.inverse, x, y, nx, ny);
      ASSERT_TRUE(OnTable(figure)) << "step " << i << " at pitch " << camera.pitch;
      x = nx;
      y = ny;
    }
  }
}
