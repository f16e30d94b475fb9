#include "render/dude_mesh.h"

#include <cmath>
#include <cstddef>
#include <new>

namespace {

// Indices are 16 bits wide.
constexpr int64_t kMaxVertices = 65536;

// The profile in units: x is the distance from the axis, y the height. Three
// cubic segments from the top of the head down to the base rim.
const Vector2 kHead[4] = {{0.0f, 7.0f}, {0.5522848f, 7.0f}, {1.0f, 6.5522847f}, {1.0f, 6.0f}};
const Vector2 kNeck[4] = {{1.0f, 6.0f}, {1.0f, 5.4477153f}, {0.25f, 5.0f}, {1.0f, 4.0f}};
const Vector2 kBody[4] = {{1.0f, 4.0f}, {1.75f, 3.0f}, {1.5f, 2.0f}, {1.5f, 0.0f}};

Vector2 SegmentAt(const Vector2 (&segment)[4], float t) {
  return CubicBezier2(segment[0], segment[1], segment[2], segment[3], t);
}

// Profile points from the top of the head (point 0 on the axis) down to the
// base centre (point 3n + 1, on the axis), in model units, and for each the
// normal of the profile edge that ends at it. Points on the axis take the
// pole normals.
void BuildProfile(float unit, int32_t segments, std::vector<Vector2>& points,
                  std::vector<Vector2>& normals) {
  const int32_t n = segments;
  const int32_t count = 3 * n + 2;
  const float h = 1.0f / static_cast<float>(n);
  for (int32_t j = 0; j < n; ++j) {
    const float t = static_cast<float>(j) * h;
    points[j] = SegmentAt(kHead, t);
    points[n + j] = SegmentAt(kNeck, t);
  }
  for (int32_t j = 0; j <= n; ++j) {
    points[2 * n + j] = SegmentAt(kBody, static_cast<float>(j) * h);
  }
  points[count - 1] = {0.0f, 0.0f};
  for (Vector2& p : points) p = p * unit;

  normals[0] = {0.0f, 1.0f};
  normals[count - 1] = {0.0f, -1.0f};
  for (int32_t i = 1; i < count - 1; ++i) {
    const Vector2 e = points[i] - points[i - 1];
    normals[i] = Vector2{-e.y, e.x}.Normalized();
  }
}

bool IsFinite(const ShadowCorner& c) {
  return std::isfinite(c.x) && std::isfinite(c.z) && std::isfinite(c.s) && std::isfinite(c.t);
}

}  // namespace

Vector2 CubicBezier2(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float t) {
  if (!(t > 0.0f)) {
    t = 0.0f;
  } else if (!(t < 1.0f)) {
    t = 1.0f;
  }
  const float u = 1.0f - t;
  const float b0 = u * u * u;
  const float b1 = 3.0f * u * u * t;
  const float b2 = 3.0f * u * t * t;
  const float b3 = t * t * t;
  return {b0 * p0.x + b1 * p1.x + b2 * p2.x + b3 * p3.x,
          b0 * p0.y + b1 * p1.y + b2 * p2.y + b3 * p3.y};
}

bool GenerateDudeMesh(float size, int32_t segments, int32_t slices,
                      std::vector<MeshVertex>& vertices, std::vector<uint16_t>& indices) {
  vertices.clear();
  indices.clear();
  // Bounding each factor first keeps the products below from overflowing.
  if (segments < 1 || slices < 1 || segments > kMaxVertices || slices > kMaxVertices) return false;
  const int64_t ring = 3 * static_cast<int64_t>(segments);
  const int64_t vertex_count = ring * slices + 2;
  const int64_t index_count = (2 * ring + 2) * slices;
  if (vertex_count > kMaxVertices) return false;

  const float unit = size * 0.25f;
  const int32_t m = static_cast<int32_t>(ring);
  try {
    std::vector<Vector2> points(static_cast<std::size_t>(m + 2));
    std::vector<Vector2> normals(static_cast<std::size_t>(m + 2));
    vertices.reserve(static_cast<std::size_t>(vertex_count));
    indices.reserve(static_cast<std::size_t>(index_count));
    BuildProfile(unit, segments, points, normals);

    MeshVertex bottom;
    bottom.ny = -1.0f;
    MeshVertex top;
    top.ny = 1.0f;
    top.y = points[0].y;
    vertices.push_back(bottom);
    vertices.push_back(top);

    // 6.28 rather than 2 pi: the last slice stops a little short of a full
    // turn and the strip back to slice 0 closes the gap.
    const float step = 6.28f / static_cast<float>(slices);
    for (int32_t i = 0; i < slices; ++i) {
      const float angle = static_cast<float>(i) * step;
      const float ca = std::cos(angle);
      const float sa = std::sin(angle);
      for (int32_t k = 1; k <= m; ++k) {
        const Vector2 p = points[k];
        const Vector3 normal = Vector3{ca * normals[k].x, normals[k].y, sa * normals[k].x}.Normalized();
        MeshVertex v;
        v.nx = normal.x;
        v.ny = normal.y;
        v.nz = normal.z;
        v.x = ca * p.x;
        v.y = p.y;
        v.z = sa * p.x;
        vertices.push_back(v);
      }
    }

    // One strip for the whole surface: even slices run from the base centre
    // up to the top, odd slices back down, and consecutive slices meet at a
    // repeated pole index (two degenerate triangles per join). The pair
    // order makes every real triangle clockwise seen from outside.
    for (int32_t d = 0; d < slices; ++d) {
      const int32_t base = 2 + d * m;
      const int32_t next = 2 + ((d + 1) % slices) * m;
      if (d % 2 == 0) {
        indices.push_back(0);
        for (int32_t k = m - 1; k >= 0; --k) {
          indices.push_back(static_cast<uint16_t>(next + k));
          indices.push_back(static_cast<uint16_t>(base + k));
        }
        indices.push_back(1);
      } else {
        indices.push_back(1);
        for (int32_t k = 0; k < m; ++k) {
          indices.push_back(static_cast<uint16_t>(base + k));
          indices.push_back(static_cast<uint16_t>(next + k));
        }
        indices.push_back(0);
      }
    }
  } catch (const std::bad_alloc&) {
    std::vector<MeshVertex>().swap(vertices);
    std::vector<uint16_t>().swap(indices);
    return false;
  }
  return true;
}

ShadowExtents ComputeShadowExtents(float sprite_width, float sprite_height, float ndc_x,
                                   float ndc_y) {
  const float half = (ndc_x + 1.0f) * sprite_width * 0.5f;
  ShadowExtents e;
  e.left_edge = -half;
  e.near_edge = 0.0f;
  e.right_edge = sprite_width - half;
  e.far_edge = sprite_height - (1.0f + ndc_y) * sprite_height * 0.5f;
  e.s0 = 0.0f;
  e.t0 = (1.0f + ndc_y) * 0.5f;
  e.s1 = 1.0f;
  e.t1 = 1.0f;
  return e;
}

std::array<ShadowCorner, 4> ShadowQuad(const ShadowExtents& e, float x, float z, float light_x,
                                       float light_y, float light_z) {
  // dir: the horizontal offset from the point under the light to the foot
  // point, scaled by 3 over the light's height; side: dir turned a quarter
  // in the board plane.
  Vector3 dir;
  Vector3 side;
  if (light_y > 0.0f) {
    const Vector3 d = Vector3{x - light_x, -light_y, z - light_z}.Normalized();
    const float k = 1.0f / (d.y * -0.33333334f);
    dir = {d.x * k, 0.0f, d.z * k};
    side = Vector3{-dir.z, 0.0f, dir.x}.Normalized();
  }
  const float offsets[4][2] = {{e.left_edge, e.near_edge},
                               {e.left_edge, e.far_edge},
                               {e.right_edge, e.far_edge},
                               {e.right_edge, e.near_edge}};
  const float texcoords[4][2] = {{e.s0, e.t0}, {e.s0, e.t1}, {e.s1, e.t1}, {e.s1, e.t0}};

  std::array<ShadowCorner, 4> corners;
  bool finite = true;
  for (int i = 0; i < 4; ++i) {
    const float a = offsets[i][0];
    const float b = offsets[i][1];
    corners[i] = {x + side.x * a + dir.x * b, z + side.z * a + dir.z * b, texcoords[i][0],
                  texcoords[i][1]};
    finite = finite && IsFinite(corners[i]);
  }
  if (!finite) {
    // A light almost level with the foot point stretches the shadow beyond
    // what a float holds; such a shadow is not drawn rather than sent to GL.
    for (int i = 0; i < 4; ++i) corners[i] = {x, z, texcoords[i][0], texcoords[i][1]};
  }
  return corners;
}

DudeMesh::DudeMesh(float size, int32_t segments, int32_t slices)
    : unit(size * 0.25f), sprite_width(6.0f * unit), sprite_height(12.0f * unit) {
  if (GenerateDudeMesh(size, segments, slices, vertices, indices)) {
    vertex_count = static_cast<int32_t>(vertices.size());
    index_count = static_cast<int32_t>(indices.size());
  }
}

void DudeMesh::SetShadowExtents(float ndc_x, float ndc_y) {
  const ShadowExtents e = ComputeShadowExtents(sprite_width, sprite_height, ndc_x, ndc_y);
  shadow_left = e.left_edge;
  shadow_near = e.near_edge;
  shadow_right = e.right_edge;
  shadow_far = e.far_edge;
  shadow_s0 = e.s0;
  shadow_t0 = e.t0;
  shadow_s1 = e.s1;
  shadow_t1 = e.t1;
}

ShadowExtents DudeMesh::Shadow() const {
  ShadowExtents e;
  e.left_edge = shadow_left;
  e.near_edge = shadow_near;
  e.right_edge = shadow_right;
  e.far_edge = shadow_far;
  e.s0 = shadow_s0;
  e.t0 = shadow_t0;
  e.s1 = shadow_s1;
  e.t1 = shadow_t1;
  return e;
}
