#ifndef TABLETOP_RENDER_DUDE_MESH_H
#define TABLETOP_RENDER_DUDE_MESH_H

#include <array>
#include <cstdint>
#include <vector>

#include "math/vector.h"
#include "render/board_surfaces.h"

// The figure: a surface of revolution about +y with its base centre at the
// origin, 7 units tall (a unit is a quarter of the mesh size), drawn as one
// indexed triangle strip whose real triangles are wound clockwise as seen
// from outside.

// Normal then position: the GL_N3F_V3F interleaved layout.
struct MeshVertex {
  float nx = 0.0f;
  float ny = 0.0f;
  float nz = 0.0f;
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
};
static_assert(sizeof(MeshVertex) == 24, "MeshVertex must match GL_N3F_V3F");

// Point of the cubic Bezier curve at t, with t clamped to [0, 1] (a NaN
// counts as 0).
Vector2 CubicBezier2(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float t);

// Vertex 0 is the base centre, vertex 1 the top of the head, then one ring of
// 3 * segments vertices per slice. Fills both arrays and returns true, or
// returns false with both empty when the arguments are out of range
// (segments or slices below 1, more than 65,536 vertices for the 16-bit
// indices) or the memory is not available.
bool GenerateDudeMesh(float size, int32_t segments, int32_t slices,
                      std::vector<MeshVertex>& vertices, std::vector<uint16_t>& indices);

// Where the captured figure sits in the shadow sprite: offsets in model units
// from the foot point, across (left, right) and along (near, far) the shadow
// direction, and the sprite coordinates at those edges. (No fields named
// near or far: Windows headers define those as macros.)
struct ShadowExtents {
  float left_edge = 0.0f;
  float near_edge = 0.0f;
  float right_edge = 0.0f;
  float far_edge = 0.0f;
  float s0 = 0.0f;
  float t0 = 0.0f;
  float s1 = 1.0f;
  float t1 = 1.0f;
};

// From the base centre of the captured figure in normalised device
// coordinates and the size of the captured frame in model units.
ShadowExtents ComputeShadowExtents(float sprite_width, float sprite_height, float ndc_x,
                                   float ndc_y);

// One corner of a shadow quad in the plane y = 0.
struct ShadowCorner {
  float x = 0.0f;
  float z = 0.0f;
  float s = 0.0f;
  float t = 0.0f;
};

// The four corners, clockwise as seen from above, of the shadow that a light
// at (light_x, light_y, light_z) casts from a figure standing at (x, 0, z).
// A light that is not above the board (light_y <= 0), or one so close to it
// that the shadow would reach infinity, casts no shadow: all four corners
// then lie on the foot point.
std::array<ShadowCorner, 4> ShadowQuad(const ShadowExtents& extents, float x, float z,
                                       float light_x, float light_y, float light_z);

class DudeMesh {
 public:
  // Start-up passes the field width, 5 and 12. Invalid arguments or missing
  // memory leave the mesh without geometry (HasGeometry() false); such a
  // mesh draws nothing.
  DudeMesh(float size, int32_t segments, int32_t slices);

  DudeMesh(const DudeMesh&) = delete;
  DudeMesh& operator=(const DudeMesh&) = delete;

  bool HasGeometry() const { return !vertices.empty() && !indices.empty(); }

  float Unit() const { return unit; }
  float SpriteWidth() const { return sprite_width; }
  float SpriteHeight() const { return sprite_height; }

  // Both 0 when the mesh has no geometry.
  int32_t VertexCount() const { return vertex_count; }
  int32_t IndexCount() const { return index_count; }
  const std::vector<MeshVertex>& Vertices() const { return vertices; }
  const std::vector<uint16_t>& Indices() const { return indices; }

  // BeginArrays, then any number of Draw or DrawAt, then EndArrays. They
  // change only the client arrays and, inside DrawAt, the modelview matrix,
  // which DrawAt restores.
  void BeginArrays() const;
  void Draw() const;
  void DrawAt(float x, float z) const;
  void EndArrays() const;

  // Records where the figure's base centre landed in the captured sprite.
  void SetShadowExtents(float ndc_x, float ndc_y);
  ShadowExtents Shadow() const;
  // Draws the shadow quad; the caller binds the sprite and sets blending.
  void DrawShadow(float x, float z, float light_x, float light_y, float light_z,
                  VertexPath path = VertexPath::kImmediate) const;

 private:
  int32_t vertex_count = 0;
  int32_t index_count = 0;
  std::vector<MeshVertex> vertices;
  std::vector<uint16_t> indices;
  float unit = 0.0f;
  float sprite_width = 0.0f;
  float sprite_height = 0.0f;
  float shadow_left = 0.0f;
  float shadow_near = 0.0f;
  float shadow_right = 0.0f;
  float shadow_far = 0.0f;
  float shadow_s0 = 0.0f;
  float shadow_t0 = 0.0f;
  float shadow_s1 = 1.0f;
  float shadow_t1 = 1.0f;
};

#endif
