/*
 * Tests DudeMesh, the figure drawn for each player. It is a surface of revolution: a ring of 3 *
 * segments profile points is repeated in each of slices turns, plus a base centre (vertex 0) and a
 * top (vertex 1), and all of it is drawn as one triangle strip of 16-bit indices. The tests check
 * the counts, the strip order of the first, odd and closing slices, the winding, the degenerate
 * joins, the profile's shape and normals, the sprite frame and the rejection of counts the index
 * type cannot hold. They also check CubicBezier2, which evaluates a cubic curve.
 */
#include "render/dude_mesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "strip_triangles.h"

namespace {

// Position and Normal split a MeshVertex into its two Vector3 parts.
Vector3 Position(const MeshVertex& v) { return {v.x, v.y, v.z}; }
Vector3 Normal(const MeshVertex& v) { return {v.nx, v.ny, v.nz}; }

// Start-up's figure at size 1: a unit of 0.25.
const DudeMesh& StartupMesh() {
  // Size 1 gives a unit of 0.25. Five segments and 12 slices give 2 + 12 * 15 = 182 vertices and
  // 12 * 32 = 384 indices. The mesh is built once and shared by the tests that read it.
  static const DudeMesh mesh(1.0f, 5, 12);
  return mesh;
}

TEST(DudeMesh, CountsFollowSegmentsAndSlices) {
  struct Case {
    int32_t segments, slices, vertices, indices;
  };
  // Vertices are 2 + 3 * segments * slices, and indices are slices * (6 * segments + 2). For
  // example, 3 segments and 7 slices give 2 + 63 = 65 and 7 * 20 = 140.
  const Case cases[] = {{5, 12, 182, 384}, {1, 1, 5, 8}, {3, 7, 65, 140}, {8, 24, 578, 1200}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.segments << " segments, " << c.slices << " slices");
    const DudeMesh mesh(1.0f, c.segments, c.slices);
    ASSERT_TRUE(mesh.HasGeometry());
    EXPECT_EQ(mesh.VertexCount(), c.vertices);
    EXPECT_EQ(mesh.IndexCount(), c.indices);
    EXPECT_EQ(mesh.Vertices().size(), static_cast<size_t>(c.vertices));
    EXPECT_EQ(mesh.Indices().size(), static_cast<size_t>(c.indices));
  }
}

TEST(DudeMesh, FirstSliceRunsFromBaseCentreToTop) {
  // Slice 0 owns ring 2 to 16, top to base rim. Its strip starts at the base centre 0 and zigzags
  // between slice 1's ring (31 down to 17) and its own ring (16 down to 2). It ends at the top, 1.
  const std::vector<uint16_t> expected = {0,  31, 16, 30, 15, 29, 14, 28, 13, 27, 12,
                                          26, 11, 25, 10, 24, 9,  23, 8,  22, 7,  21,
                                          6,  20, 5,  19, 4,  18, 3,  17, 2,  1};
  const std::vector<uint16_t>& indices = StartupMesh().Indices();
  ASSERT_GE(indices.size(), 32u);
  EXPECT_EQ(std::vector<uint16_t>(indices.begin(), indices.begin() + 32), expected);
}

TEST(DudeMesh, OddSlicesRunFromTopToBaseCentre) {
  const std::vector<uint16_t>& indices = StartupMesh().Indices();
  ASSERT_EQ(indices.size(), 384u);
  // Slice 1 runs the other way: from the top 1, between its own ring (17 upwards) and slice 2's
  // (32 upwards), ending at the base rims 31 and 46 and then the base centre 0.
  const std::vector<uint16_t> slice1_begin = {1, 17, 32, 18, 33};
  const std::vector<uint16_t> slice1_end = {31, 46, 0};
  EXPECT_EQ(std::vector<uint16_t>(indices.begin() + 32, indices.begin() + 37), slice1_begin);
  EXPECT_EQ(std::vector<uint16_t>(indices.begin() + 61, indices.begin() + 64), slice1_end);

  // The last slice closes the surface back onto slice 0 (vertices 2 to 16).
  std::vector<uint16_t> slice11 = {1};
  // Slice 11's ring starts at 2 + 11 * 15 = 167 and pairs with slice 0's ring 2 to 16. It runs top
  // to base like every odd slice.
  for (uint16_t k = 0; k < 15; ++k) {
    slice11.push_back(static_cast<uint16_t>(167 + k));
    slice11.push_back(static_cast<uint16_t>(2 + k));
  }
  slice11.push_back(0);
  EXPECT_EQ(std::vector<uint16_t>(indices.end() - 32, indices.end()), slice11);
}

TEST(DudeMesh, EveryIndexNamesAVertex) {
  const DudeMesh& mesh = StartupMesh();
  const std::vector<uint16_t>& indices = mesh.Indices();
  // 181 is the last of the 182 vertices.
  EXPECT_EQ(*std::max_element(indices.begin(), indices.end()), 181);

  // One segment gives 3 ring vertices per slice: 2 + 3 * 21844 = 65534, and the largest index
  // 65533 still fits in 16 bits.
  const DudeMesh largest(1.0f, 1, 21844);  // 65,534 vertices
  ASSERT_TRUE(largest.HasGeometry());
  EXPECT_EQ(largest.VertexCount(), 65534);
  const std::vector<uint16_t>& many = largest.Indices();
  EXPECT_EQ(*std::max_element(many.begin(), many.end()), 65533);
}

// Real triangles of the strip are wound clockwise seen from outside: their
// counter-clockwise normal points inwards, against the vertex normals.
TEST(DudeMesh, RealTrianglesAreClockwiseFromOutside) {
  struct Case {
    int32_t segments, slices;
  };
  const Case cases[] = {{5, 12}, {1, 3}, {3, 7}, {8, 24}, {2, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.segments << " segments, " << c.slices << " slices");
    const DudeMesh mesh(1.0f, c.segments, c.slices);
    ASSERT_TRUE(mesh.HasGeometry());
    const std::vector<MeshVertex>& vertices = mesh.Vertices();
    const std::vector<uint16_t>& indices = mesh.Indices();
    std::vector<Vector3> strip;
    // The strip's positions are collected in index order, so that StripTriangles sees what GL
    // would draw.
    for (uint16_t i : indices) strip.push_back(Position(vertices[i]));

    int real = 0;
    int degenerate = 0;
    for (const StripTriangle& t : StripTriangles(strip)) {
      const uint16_t i0 = indices[t.first];
      const uint16_t i1 = indices[t.first + 1];
      const uint16_t i2 = indices[t.first + 2];
      // A triangle that repeats an index is a join between slices; it is counted as degenerate and
      // skipped.
      if (i0 == i1 || i1 == i2 || i0 == i2) {
        ++degenerate;
        continue;
      }
      ++real;
      EXPECT_GT(t.Area(), 1e-6) << "triangle at " << t.first;
      // The sum of the three vertex normals stands in for the outward direction at the triangle.
      const Vector3 outward =
          Normal(vertices[i0]) + Normal(vertices[i1]) + Normal(vertices[i2]);
      EXPECT_LT(t.normal.Dot(outward), 0.0f) << "triangle at " << t.first;
    }
    // Each profile point gives two real triangles per slice. For 5 segments and 12 slices that is
    // 2 * 15 * 12 = 360, and each of the 11 joins adds 2 degenerate ones, 22.
    const int ring = 3 * c.segments;
    EXPECT_EQ(real, 2 * ring * c.slices);
    EXPECT_EQ(degenerate, 2 * (c.slices - 1));
  }
}

TEST(DudeMesh, StartupMeshHas360RealAnd22DegenerateTriangles) {
  const DudeMesh& mesh = StartupMesh();
  const std::vector<uint16_t>& indices = mesh.Indices();
  int degenerate = 0;
  // A triangle is degenerate here when two of its three indices are equal.
  for (size_t i = 0; i + 2 < indices.size(); ++i) {
    if (indices[i] == indices[i + 1] || indices[i + 1] == indices[i + 2] ||
        indices[i] == indices[i + 2]) {
      ++degenerate;
    }
  }
  // 384 indices make 384 - 2 = 382 triangles, which is 360 real plus 22 degenerate.
  EXPECT_EQ(indices.size() - 2, 382u);
  EXPECT_EQ(degenerate, 22);
}

TEST(DudeMesh, FirstRingFollowsTheProfile) {
  // Size 4 makes the unit 1, so positions read in profile units.
  const DudeMesh mesh(4.0f, 5, 12);
  ASSERT_TRUE(mesh.HasGeometry());
  const Vector2 profile[15] = {{0.316f, 6.949f}, {0.591f, 6.807f}, {0.807f, 6.591f},
                               {0.949f, 6.316f}, {1.0f, 6.0f},     {0.928f, 5.676f},
                               {0.784f, 5.345f}, {0.676f, 4.977f}, {0.712f, 4.539f},
                               {1.0f, 4.0f},     {1.34f, 3.392f},  {1.5f, 2.736f},
                               {1.54f, 1.984f},  {1.52f, 1.088f},  {1.5f, 0.0f}};
  const std::vector<MeshVertex>& v = mesh.Vertices();
  EXPECT_EQ(Position(v[0]).Length(), 0.0f);
  EXPECT_FLOAT_EQ(v[1].y, 7.0f);
  EXPECT_EQ(v[1].x, 0.0f);
  EXPECT_EQ(v[1].z, 0.0f);
  for (int k = 0; k < 15; ++k) {
    SCOPED_TRACE(testing::Message() << "profile point " << k + 1);
    EXPECT_NEAR(v[2 + k].x, profile[k].x, 1e-3);
    EXPECT_NEAR(v[2 + k].y, profile[k].y, 1e-3);
    EXPECT_EQ(v[2 + k].z, 0.0f);
  }
}

TEST(DudeMesh, StartupSizeLandmarks) {
  const std::vector<MeshVertex>& v = StartupMesh().Vertices();
  auto radius = [](const MeshVertex& m) { return std::hypot(m.x, m.z); };
  // The top is 7 units high: 7 * 0.25 = 1.75.
  EXPECT_FLOAT_EQ(v[1].y, 1.75f);
  // 1.5 units * 0.25 = 0.375.
  EXPECT_NEAR(radius(v[2 + 14]), 0.375f, 1e-6);  // base rim, profile point 15
  EXPECT_NEAR(v[2 + 14].y, 0.0f, 1e-6);
  // 0.676 units * 0.25 = 0.169.
  EXPECT_NEAR(radius(v[2 + 7]), 0.169f, 5e-4);  // narrowest neck, profile point 8
  // The neck is the narrowest ring below the head.
  for (int k = 5; k < 15; ++k) EXPECT_GE(radius(v[2 + k]), radius(v[2 + 7]) - 1e-6) << k;
}

// Slices step by 6.28 / 12 ≈ 0.52333 radians, not 2π / 12. Slice 11 therefore stands at about
// 5.75667, and the gap back to 2π is about 0.52652.
TEST(DudeMesh, SlicesStepBy628HundredthsNotAFullTurn) {
  const std::vector<MeshVertex>& v = StartupMesh().Vertices();
  for (int slice = 0; slice < 12; ++slice) {
    SCOPED_TRACE(testing::Message() << "slice " << slice);
    const MeshVertex& rim = v[2 + slice * 15 + 14];
    double angle = std::atan2(rim.z, rim.x);
    // atan2 returns angles down to -π. Adding 4 acos 0 = 2π moves the later slices into [0, 2π).
    if (angle < -1e-6) angle += 4.0 * std::acos(0.0);
    EXPECT_NEAR(angle, slice * (6.28 / 12.0), 1e-5);
    EXPECT_NEAR(std::hypot(rim.x, rim.z), 0.375, 1e-6);
  }
  // The closing gap from slice 11 back to slice 0 is 0.52652 radians.
  const MeshVertex& last = v[2 + 11 * 15];
  // Vertex 167 is the top-most point of slice 11, where atan2 gives minus the closing gap.
  EXPECT_NEAR(-std::atan2(last.z, last.x), 0.52652, 1e-5);
}

TEST(DudeMesh, EachProfilePointTakesTheNormalOfTheEdgeEndingThere) {
  // The normal is the same at each size, so it does not scale with the unit. The edge from the top
  // (0, 7) to (0.316, 6.949) runs along (0.316, -0.051); turned outwards that is (0.051, 0.316),
  // which normalises to about (0.159, 0.987).
  for (float size : {1.0f, 0.07f, 4.0f}) {
    SCOPED_TRACE(testing::Message() << "size " << size);
    const DudeMesh mesh(size, 5, 12);
    const MeshVertex& first = mesh.Vertices()[2];
    EXPECT_NEAR(first.nx, 0.1592f, 1e-4);
    EXPECT_NEAR(first.ny, 0.9872f, 1e-4);
    EXPECT_EQ(first.nz, 0.0f);
  }
  const std::vector<MeshVertex>& v = StartupMesh().Vertices();
  // The base centre faces straight down and the top straight up.
  EXPECT_EQ(Normal(v[0]).y, -1.0f);
  EXPECT_EQ(Normal(v[1]).y, 1.0f);
  // The base rim's normal is that of the last body edge, nearly horizontal,
  // not the base's downward normal.
  EXPECT_GT(v[2 + 14].nx, 0.99f);
  for (size_t i = 2; i < v.size(); ++i) {
    const Vector3 n = Normal(v[i]);
    EXPECT_NEAR(n.Length(), 1.0f, 1e-5) << i;
    // The horizontal part of each normal points the same way as the vertex lies from the axis.
    EXPECT_GT(n.x * v[i].x + n.z * v[i].z, 0.0f) << i;  // away from the axis
  }
}

TEST(DudeMesh, SizesTheSpriteFrameByUnit) {
  const DudeMesh mesh(2.0f, 5, 12);
  // Unit is size / 4 = 0.5. The sprite frame is 6 units wide and 12 units high.
  EXPECT_FLOAT_EQ(mesh.Unit(), 0.5f);
  EXPECT_FLOAT_EQ(mesh.SpriteWidth(), 3.0f);
  EXPECT_FLOAT_EQ(mesh.SpriteHeight(), 6.0f);
}

TEST(DudeMesh, InvalidArgumentsLeaveNoGeometry) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  struct Case {
    int32_t segments, slices;
  };
  // The cases are zero or negative counts, 2 + 3 * 21845 = 65537 vertices (past what 16-bit
  // indices reach), and products of int32 counts that cannot fit.
  const Case cases[] = {{0, 12},    {5, 0},       {-1, 12},        {5, -3},
                        {1, 21845} /* 65,537 vertices */, {kMax, kMax}, {5, kMax},
                        {kMax, 1}, {-kMax - 1, -kMax - 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.segments << " segments, " << c.slices << " slices");
    const DudeMesh mesh(1.0f, c.segments, c.slices);
    EXPECT_FALSE(mesh.HasGeometry());
    EXPECT_EQ(mesh.VertexCount(), 0);
    EXPECT_EQ(mesh.IndexCount(), 0);
    EXPECT_TRUE(mesh.Vertices().empty());
    EXPECT_TRUE(mesh.Indices().empty());
  }
}

TEST(DudeMesh, FailedGenerationEmptiesTheArraysItWasGiven) {
  std::vector<MeshVertex> vertices(3);
  std::vector<uint16_t> indices(7);
  // Zero segments fails, and the arrays that held 3 and 7 elements must come back empty, not with
  // their old contents.
  EXPECT_FALSE(GenerateDudeMesh(1.0f, 0, 12, vertices, indices));
  EXPECT_TRUE(vertices.empty());
  EXPECT_TRUE(indices.empty());
}

TEST(DudeMesh, ZeroSizeGivesFiniteVertices) {
  // Size 0 puts every position at the origin. Normals and positions must still all be finite.
  const DudeMesh mesh(0.0f, 5, 12);
  ASSERT_TRUE(mesh.HasGeometry());
  for (const MeshVertex& v : mesh.Vertices()) {
    for (float f : {v.nx, v.ny, v.nz, v.x, v.y, v.z}) ASSERT_TRUE(std::isfinite(f));
  }
}

TEST(CubicBezier2, ClampsTheParameter) {
  // These control points follow a quarter circle from (0, 7) to (1, 6) about (0, 6). At t = 0.5
  // they give its midpoint (0.7071, 6.7071).
  const Vector2 p0{0.0f, 7.0f}, p1{0.5522848f, 7.0f}, p2{1.0f, 6.5522847f}, p3{1.0f, 6.0f};
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float t;
    Vector2 expected;
  };
  // t outside [0, 1] is clamped, and NaN gives p0.
  const Case cases[] = {{-0.5f, p0}, {0.0f, p0}, {nan, p0},  {-inf, p0},
                        {1.0f, p3},  {2.0f, p3}, {inf, p3}, {0.5f, {0.70710677f, 6.7071068f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "t = " << c.t);
    const Vector2 p = CubicBezier2(p0, p1, p2, p3, c.t);
    EXPECT_NEAR(p.x, c.expected.x, 1e-5);
    EXPECT_NEAR(p.y, c.expected.y, 1e-5);
  }
}

TEST(CubicBezier2, WeighsTheControlPointsByBernsteinPolynomials) {
  // At t = 0.25 the weights are 27/64, 27/64, 9/64 and 1/64.
  const Vector2 p = CubicBezier2({64, 0}, {0, 64}, {0, 0}, {0, 0}, 0.25f);
  EXPECT_FLOAT_EQ(p.x, 27.0f);
  EXPECT_FLOAT_EQ(p.y, 27.0f);
  // p2 carries 9 / 64 and p3 1 / 64, so x = 9 and y = 1.
  const Vector2 q = CubicBezier2({0, 0}, {0, 0}, {64, 0}, {0, 64}, 0.25f);
  EXPECT_FLOAT_EQ(q.x, 9.0f);
  EXPECT_FLOAT_EQ(q.y, 1.0f);
}

}  // namespace
