#include "render/focus_marker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>

namespace {

// The normal by the right-hand rule, which points away from the side the
// triangle is seen clockwise from.
Vector3 RightHandNormal(const Vector3& a, const Vector3& b, const Vector3& c) {
  return (b - a).Cross(c - a);
}

}  // namespace

TEST(MarkerBand, AClosedBandBetweenTheRadiiWoundClockwiseFromAbove) {
  const float x = -0.3272727f;
  const float z = 0.4090909f;
  const std::vector<Vector3> strip = MarkerBand(x, z, 0.02f, 0.03f);
  ASSERT_EQ(strip.size(), std::size_t(2 * (kMarkerSegments + 1)));
  for (std::size_t i = 0; i < strip.size(); ++i) {
    EXPECT_EQ(strip[i].y, 0.0f);
    const float radius = std::hypot(strip[i].x - x, strip[i].z - z);
    EXPECT_NEAR(radius, i % 2 == 0 ? 0.02f : 0.03f, 1e-6f) << i;
  }
  // Closed on the very vertices it started with.
  EXPECT_EQ(strip[strip.size() - 2].x, strip[0].x);
  EXPECT_EQ(strip[strip.size() - 1].z, strip[1].z);
  // A strip's first triangle sets the winding of all: clockwise seen from
  // above, so the right-hand normal points down into the board.
  EXPECT_LT(RightHandNormal(strip[0], strip[1], strip[2]).y, 0.0f);
}

TEST(MarkerDiamond, EightFacesClockwiseFromOutsideDarkAndLightInTurn) {
  const Vector3 centre{0.1f, 0.2f, -0.3f};
  const auto faces = MarkerDiamond(centre.x, centre.y, centre.z, 0.01f, 0.02f);
  int dark = 0;
  for (std::size_t i = 0; i < faces.size(); ++i) {
    const auto& f = faces[i].corners;
    const Vector3 middle{(f[0].x + f[1].x + f[2].x) / 3.0f, (f[0].y + f[1].y + f[2].y) / 3.0f,
                         (f[0].z + f[1].z + f[2].z) / 3.0f};
    // Clockwise from outside: the right-hand normal points inwards.
    EXPECT_LT(RightHandNormal(f[0], f[1], f[2]).Dot(middle - centre), 0.0f) << i;
    dark += faces[i].dark ? 1 : 0;
    // Faces that share an edge (two corners) differ in shade.
    for (std::size_t j = 0; j < i; ++j) {
      int shared = 0;
      for (const Vector3& a : f) {
        for (const Vector3& b : faces[j].corners) {
          if (a.x == b.x && a.y == b.y && a.z == b.z) ++shared;
        }
      }
      if (shared == 2) {
        EXPECT_NE(faces[i].dark, faces[j].dark) << i << " and " << j;
      }
    }
  }
  EXPECT_EQ(dark, 4);
}
