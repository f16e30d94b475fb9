/*
 * Checks DudeMesh's shadow extents and the ShadowQuad built from them. SetShadowExtents takes the
 * captured figure's base in normalized device coordinates and yields the sprite's edges on the
 * board and the texture rectangle above the base. ShadowQuad then lays that rectangle on the
 * board, stretched away from a point light. Most tests share the start-up extents from
 * StartupExtents, and ExpectCorners compares the four corners within float tolerance.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "render/dude_mesh.h"

namespace {

// The base centre of the captured figure lands 7/12 below the frame centre.
constexpr float kCapturedBaseNdcY = -7.0f / 12.0f;

ShadowExtents StartupExtents() {
  DudeMesh mesh(1.0f, 5, 12);
  mesh.SetShadowExtents(0.0f, kCapturedBaseNdcY);
  return mesh.Shadow();
}

TEST(SetShadowExtents, PlacesTheBaseInTheSprite) {
  const ShadowExtents e = StartupExtents();
  EXPECT_FLOAT_EQ(e.left_edge, -0.75f);
  EXPECT_FLOAT_EQ(e.near_edge, 0.0f);
  EXPECT_FLOAT_EQ(e.right_edge, 0.75f);
  // These fit a sprite 1.5 wide and 3 tall. t0 = (y + 1) / 2 = 5/24 for y = -7/12, far_edge = (1 -
  // t0) * 3 = 2.375, and with x = 0 the base is centred, so the edges lie at -0.75 and 0.75.
  EXPECT_FLOAT_EQ(e.far_edge, 2.375f);
  EXPECT_FLOAT_EQ(e.s0, 0.0f);
  EXPECT_NEAR(e.t0, 0.20833f, 1e-5);
  EXPECT_FLOAT_EQ(e.s1, 1.0f);
  EXPECT_FLOAT_EQ(e.t1, 1.0f);
}

TEST(SetShadowExtents, FrameEdges) {
  DudeMesh mesh(1.0f, 5, 12);
  // With the base on the frame's bottom, the whole sprite height casts and the texture starts at t
  // = 0.
  mesh.SetShadowExtents(0.0f, -1.0f);
  EXPECT_FLOAT_EQ(mesh.Shadow().far_edge, mesh.SpriteHeight());
  EXPECT_FLOAT_EQ(mesh.Shadow().t0, 0.0f);
  // x = -1 puts the base on the frame's left edge whatever y is, so the quad runs from 0 to the
  // full width.
  for (float y : {-1.0f, 0.0f, 0.5f}) {
    mesh.SetShadowExtents(-1.0f, y);
    EXPECT_FLOAT_EQ(mesh.Shadow().left_edge, 0.0f);
    EXPECT_FLOAT_EQ(mesh.Shadow().right_edge, mesh.SpriteWidth());
  }
}

struct Corner {
  float x, z, s, t;
};

// Board positions may differ by 1e-4, texture coordinates only by 1e-5.
void ExpectCorners(const std::array<ShadowCorner, 4>& corners, const Corner (&expected)[4]) {
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(testing::Message() << "corner " << i);
    EXPECT_NEAR(corners[i].x, expected[i].x, 1e-4);
    EXPECT_NEAR(corners[i].z, expected[i].z, 1e-4);
    EXPECT_NEAR(corners[i].s, expected[i].s, 1e-5);
    EXPECT_NEAR(corners[i].t, expected[i].t, 1e-5);
  }
}

TEST(ShadowQuad, PointsAwayFromTheLight) {
  const std::array<ShadowCorner, 4> corners =
      ShadowQuad(StartupExtents(), 0.0f, 0.0f, -1.0f, 3.0f, -1.0f);
  // The light at height 3 sits one unit back on both axes, so dir = 3 * (1, 1) / 3 = (1, 1). The
  // far edge's midpoint lands at 2.375 * (1, 1), and corners 0 and 3 lie 0.75 across the diagonal,
  // that is 0.75 / sqrt(2), about 0.5303, on each axis.
  const Corner expected[4] = {{0.5303f, -0.5303f, 0, 0.20833f},
                              {2.9053f, 1.8447f, 0, 1},
                              {1.8447f, 2.9053f, 1, 1},
                              {-0.5303f, 0.5303f, 1, 0.20833f}};
  ExpectCorners(corners, expected);
}

TEST(ShadowQuad, LengthGrowsWithDistanceAndShrinksWithLightHeight) {
  const ShadowExtents e = StartupExtents();
  // dir = 3 * (offset from the point under the light) / light height.
  struct Case {
    float x, z, light_y;
    float dir_x, dir_z;
  };
  // First case: 3 * 1 / 6 = 0.5. Second: 3 * -2 / 3 = -2. Third: 3 * 0.5 / 1.5 = 1 on each axis.
  const Case cases[] = {{1.0f, 0.0f, 6.0f, 0.5f, 0.0f},
                        {0.0f, -2.0f, 3.0f, 0.0f, -2.0f},
                        {0.5f, 0.5f, 1.5f, 1.0f, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "figure (" << c.x << ", " << c.z << ")");
    const std::array<ShadowCorner, 4> q = ShadowQuad(e, c.x, c.z, 0.0f, c.light_y, 0.0f);
    // The far edge's midpoint lies far_edge * dir from the foot point.
    EXPECT_NEAR((q[1].x + q[2].x) / 2 - c.x, e.far_edge * c.dir_x, 1e-4);
    EXPECT_NEAR((q[1].z + q[2].z) / 2 - c.z, e.far_edge * c.dir_z, 1e-4);
    // Across, the quad always spans the sprite width.
    EXPECT_NEAR(std::hypot(q[3].x - q[0].x, q[3].z - q[0].z), e.right_edge - e.left_edge, 1e-5);
  }
}

TEST(ShadowQuad, IsClockwiseFromAbove) {
  const ShadowExtents e = StartupExtents();
  const float positions[][2] = {{0, 0}, {0.4f, -0.3f}, {-0.45f, 0.45f}, {-0.9f, -1.2f}};
  for (const auto& p : positions) {
    SCOPED_TRACE(testing::Message() << "figure (" << p[0] << ", " << p[1] << ")");
    const std::array<ShadowCorner, 4> q = ShadowQuad(e, p[0], p[1], -1.0f, 3.0f, -1.0f);
    // Counter-clockwise normals of both halves of the quad point down.
    for (int third : {2, 3}) {
      const Vector3 a{q[0].x, 0, q[0].z};
      const Vector3 b{q[third - 1].x, 0, q[third - 1].z};
      const Vector3 c{q[third].x, 0, q[third].z};
      EXPECT_LT((b - a).Cross(c - a).y, 0.0f);
    }
  }
}

// Under the light the shadow shrinks to the foot point; a light level with
// or below the board, or so low that the quad would not fit in a float,
// casts none. The corners keep their texture coordinates and stay finite.
TEST(ShadowQuad, CollapsesToTheFootPointWhenThereIsNoShadow) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    float x, z, light_x, light_y, light_z;
  };
  // In order: the light straight above the figure twice, the light at height 0, below the board,
  // at the denormal 1e-40, and at NaN, then a figure 1e30 away.
  const Case cases[] = {{-1.0f, -1.0f, -1.0f, 3.0f, -1.0f}, {0.3f, 0.2f, 0.3f, 3.0f, 0.2f},
                        {0.5f, 0.0f, -1.0f, 0.0f, -1.0f},   {0.5f, 0.0f, -1.0f, -2.0f, -1.0f},
                        {-1.0f, -1.0f, -1.0f, 0.0f, -1.0f}, {0.5f, 0.0f, -1.0f, 1e-40f, -1.0f},
                        {0.5f, 0.0f, -1.0f, nan, -1.0f},    {1e30f, 0.0f, -1.0f, 3.0f, -1.0f}};
  const ShadowExtents e = StartupExtents();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "figure (" << c.x << ", " << c.z << "), light ("
                                    << c.light_x << ", " << c.light_y << ", " << c.light_z
                                    << ")");
    const std::array<ShadowCorner, 4> q = ShadowQuad(e, c.x, c.z, c.light_x, c.light_y, c.light_z);
    // Every corner is the foot point, in the corner order seen above: (s0, t0), (s0, t1), (s1,
    // t1), (s1, t0).
    const Corner expected[4] = {{c.x, c.z, e.s0, e.t0},
                                {c.x, c.z, e.s0, e.t1},
                                {c.x, c.z, e.s1, e.t1},
                                {c.x, c.z, e.s1, e.t0}};
    ExpectCorners(q, expected);
    for (const ShadowCorner& corner : q) {
      EXPECT_TRUE(std::isfinite(corner.x));
      EXPECT_TRUE(std::isfinite(corner.z));
    }
  }
}

}  // namespace
