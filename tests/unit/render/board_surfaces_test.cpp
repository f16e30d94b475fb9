/*
 * Tests the board's flat surfaces. PlaneVertices builds a square of side size, centred on the
 * origin in the y = 0 plane, as one triangle strip over a grid that runs row by row and turns at
 * the edges. FieldQuadCorners places one field's quad from a BoardLayout. The helpers reduce
 * vertices to positions for StripTriangles and compare a vertex with expected s, t, x and z. An
 * even grid rounds up to odd, a grid of one or less gives a single quad, and a grid too large for
 * memory gives nothing.
 */
#include "render/board_surfaces.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "strip_triangles.h"

namespace {

// Drops the texture coordinates, because StripTriangles works on positions only.
std::vector<Vector3> Positions(const std::vector<PlaneVertex>& vertices) {
  std::vector<Vector3> positions;
  for (const PlaneVertex& v : vertices) positions.push_back({v.x, v.y, v.z});
  return positions;
}

struct Expected {
  float s, t, x, z;
};

// Every plane vertex must lie exactly at y = 0; the other four values get a 1e-4 tolerance.
void ExpectVertex(const PlaneVertex& v, const Expected& e) {
  EXPECT_NEAR(v.s, e.s, 1e-4);
  EXPECT_NEAR(v.t, e.t, 1e-4);
  EXPECT_NEAR(v.x, e.x, 1e-4);
  EXPECT_EQ(v.y, 0.0f);
  EXPECT_NEAR(v.z, e.z, 1e-4);
}

TEST(PlaneVertices, GridZeroAndOneGiveOneQuad) {
  const Expected quad[4] = {
      {0, 0, -0.5f, 0.5f}, {0, 1, -0.5f, -0.5f}, {1, 0, 0.5f, 0.5f}, {1, 1, 0.5f, -0.5f}};
  // Grids 0 and 1 both give the same four corners in strip order.
  for (int32_t grid : {0, 1}) {
    SCOPED_TRACE(testing::Message() << "grid " << grid);
    const std::vector<PlaneVertex> vertices = PlaneVertices(grid, 1.0f);
    ASSERT_EQ(vertices.size(), 4u);
    for (int i = 0; i < 4; ++i) ExpectVertex(vertices[i], quad[i]);
  }
}

// Grid 2 rounds up to 3, so both have 3 rows of 8 vertices and must match value for value.
TEST(PlaneVertices, EvenGridRoundsUpToOdd) {
  const std::vector<PlaneVertex> two = PlaneVertices(2, 1.0f);
  const std::vector<PlaneVertex> three = PlaneVertices(3, 1.0f);
  ASSERT_EQ(two.size(), 24u);
  ASSERT_EQ(three.size(), 24u);
  for (size_t i = 0; i < two.size(); ++i) {
    EXPECT_EQ(two[i].x, three[i].x);
    EXPECT_EQ(two[i].z, three[i].z);
    EXPECT_EQ(two[i].s, three[i].s);
    EXPECT_EQ(two[i].t, three[i].t);
  }
  // The turn from strip 0 to strip 1 at the +x edge.
  const float third = 1.0f / 3.0f;
  // Vertex 7 ends row 0 on the +x edge, vertex 8 starts row 1 a third further in -z on that edge,
  // and vertex 9 repeats 7. The triangles at the turn therefore have no area.
  ExpectVertex(two[7], {1, third, 0.5f, 0.5f - third});
  ExpectVertex(two[8], {1, 2 * third, 0.5f, 0.5f - 2 * third});
  ExpectVertex(two[9], {1, third, 0.5f, 0.5f - third});
  ExpectVertex(two[10], {2 * third, 2 * third, 0.5f - third, 0.5f - 2 * third});
}

TEST(PlaneVertices, NegativeGridDrawsOneQuad) {
  // Every negative grid, INT32_MIN included, must give the same 4-vertex quad as grid 0.
  for (int32_t grid : {-1, -2, -3, std::numeric_limits<int32_t>::min()}) {
    EXPECT_EQ(PlaneVertices(grid, 1.0f).size(), 4u) << grid;
  }
}

TEST(PlaneVertices, GridTooLargeForMemoryGivesNothing) {
  // Both round up to odd, and 2n(n + 1) vertices for n near 2^30 is about 2^61, so the result must
  // be empty.
  EXPECT_TRUE(PlaneVertices(std::numeric_limits<int32_t>::max(), 1.0f).empty());
  EXPECT_TRUE(PlaneVertices(1 << 30, 1.0f).empty());
}

// Every cell is two real triangles, clockwise seen from above; each turn
// adds two degenerate ones; the real ones tile the square exactly.
TEST(PlaneVertices, OneStripTilesTheSquareClockwiseFromAbove) {
  struct Case {
    int32_t grid;
    float size;
    size_t vertices;
    int real, degenerate;
  };
  // With n the grid rounded up to odd (20 becomes 21), there are n rows of 2(n + 1) vertices: 21 *
  // 44 = 924. The real triangles number 2n² = 882, and the n - 1 turns add 2 each, 40, which gives
  // the 922 = 924 - 2 triangles of the strip.
  const Case cases[] = {{20, 4.0f, 924, 882, 40},
                        {10, 1.0f, 264, 242, 20},
                        {0, 2.0f, 4, 2, 0},
                        {3, 1.0f, 24, 18, 4},
                        {7, 0.5f, 112, 98, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "grid " << c.grid << ", size " << c.size);
    const std::vector<PlaneVertex> vertices = PlaneVertices(c.grid, c.size);
    ASSERT_EQ(vertices.size(), c.vertices);

    int real = 0;
    int degenerate = 0;
    double area = 0.0;
    // Area of one real triangle. A triangle under a thousandth of it counts as degenerate, which
    // allows for float error at the turns.
    const float cell = c.size * c.size / static_cast<float>(c.real);
    for (const StripTriangle& t : StripTriangles(Positions(vertices))) {
      if (t.Area() < 1e-3 * cell) {
        ++degenerate;
        continue;
      }
      ++real;
      area += t.Area();
      // Seen from above, a clockwise triangle has its right-hand normal pointing down, to -y.
      EXPECT_LT(t.normal.y, 0.0f) << "triangle at " << t.first;
    }
    EXPECT_EQ(real, c.real);
    EXPECT_EQ(degenerate, c.degenerate);
    EXPECT_NEAR(area, c.size * c.size, 1e-4 * c.size * c.size);

    // No vertex may leave the square, whatever the grid.
    const float half = c.size / 2.0f;
    for (const PlaneVertex& v : vertices) {
      EXPECT_GE(v.x, -half);
      EXPECT_LE(v.x, half);
      EXPECT_GE(v.z, -half);
      EXPECT_LE(v.z, half);
      // The texture is stretched once over the square whatever the grid.
      EXPECT_NEAR(v.s, v.x / c.size + 0.5f, 1e-5);
      // t runs against z: the far edge z = +half gets t = 0.
      EXPECT_NEAR(v.t, 0.5f - v.z / c.size, 1e-5);
    }
    // The strip starts at the -x, +z corner, where s and t are both 0.
    EXPECT_FLOAT_EQ(vertices.front().x, -half);
    EXPECT_FLOAT_EQ(vertices.front().z, half);
  }
}

TEST(FieldQuadCorners, StartsAtTheCellOriginAndRunsClockwiseFromAbove) {
  // A default BoardConfig gives the layout; the expected corners are computed from its origin,
  // pitch and field size.
  const BoardLayout layout = ComputeLayout(BoardConfig{});
  struct Case {
    int32_t column, row;
  };
  for (const Case& c : {Case{0, 0}, Case{3, 7}, Case{10, 10}}) {
    SCOPED_TRACE(testing::Message() << "field (" << c.column << ", " << c.row << ")");
    BoardField field;
    field.column = c.column;
    field.row = c.row;
    field.owner = 3;
    const std::array<PlaneVertex, 4> q = FieldQuadCorners(field, layout);
    // A field's origin is the layout origin plus column and row times the pitch; the quad spans
    // one field size from there.
    const float x0 = layout.origin_x + c.column * layout.pitch_x;
    const float z0 = layout.origin_z + c.row * layout.pitch_z;
    const float x1 = x0 + layout.field_size_x;
    const float z1 = z0 + layout.field_size_z;
    ExpectVertex(q[0], {0, 0, x0, z0});
    ExpectVertex(q[1], {1, 0, x1, z0});
    ExpectVertex(q[2], {1, 1, x1, z1});
    ExpectVertex(q[3], {0, 1, x0, z1});
    const Vector3 a{q[0].x, 0, q[0].z}, b{q[1].x, 0, q[1].z}, d{q[2].x, 0, q[2].z};
    // With b - a = (w, 0, 0) and d - a = (w, 0, h), the cross product has y = -w * h, below zero
    // for a clockwise quad seen from above.
    EXPECT_LT((b - a).Cross(d - a).y, 0.0f);
  }
  // A default BoardField sits at column 0, row 0, so its first corner is the layout origin itself.
  BoardField first;
  const std::array<PlaneVertex, 4> q = FieldQuadCorners(first, layout);
  EXPECT_EQ(q[0].x, layout.origin_x);
  EXPECT_EQ(q[0].z, layout.origin_z);
}

}  // namespace
