/*
 * Computes the vertices of the flat surfaces without GL; the GL file only sends them.
 */
#include "render/board_surfaces.h"

#include <cstddef>
#include <new>

std::vector<PlaneVertex> PlaneVertices(int32_t grid, float size) {
  // Grid 4 is even, so n = 5 strips, p = 6 vertex pairs per strip, and 60 vertices.
  int64_t n = grid < 0 ? 0 : grid;
  if (n % 2 == 0) ++n;
  const int64_t p = n + 1;
  // In 64 bits even the largest grid, 2(2^31 - 1)·2^31, stays below 2^63.
  const int64_t count = 2 * n * p;

  std::vector<PlaneVertex> vertices;
  // Checked before reserving so that a huge count yields an empty plane instead of an exception.
  if (static_cast<uint64_t>(count) > vertices.max_size()) return {};
  try {
    vertices.reserve(static_cast<std::size_t>(count));
  } catch (const std::bad_alloc&) {
    return {};
  }
  const float nf = static_cast<float>(n);
  for (int64_t i = 0; i < count; ++i) {
    // d is the strip (2p vertices each), k the pair within it.
    const int64_t d = i / (2 * p);
    const int64_t k = (i / 2) % p;
    const float f = static_cast<float>(k) / nf;
    // (d + i) % 2 puts each pair's first vertex on row d in even strips and row d + 1 in odd ones,
    // so at each turn three vertices on the +x edge line up into the two degenerate triangles.
    const float e = static_cast<float>(d + (d + i) % 2) / nf;
    PlaneVertex v;
    v.x = (f - 0.5f) * size;
    v.z = (0.5f - e) * size;
    v.s = f;
    v.t = e;
    // Odd strips run back from +x to -x so that the strips join.
    if (d % 2 == 1) {
      v.x = -v.x;
      v.s = 1.0f - f;
    }
    vertices.push_back(v);
  }
  return vertices;
}

std::array<PlaneVertex, 4> FieldQuadCorners(const BoardField& field, const BoardLayout& layout) {
  const float x0 = static_cast<float>(field.column) * layout.pitch_x + layout.origin_x;
  const float z0 = static_cast<float>(field.row) * layout.pitch_z + layout.origin_z;
  const float x1 = x0 + layout.field_size_x;
  const float z1 = z0 + layout.field_size_z;
  // Each brace holds s, t, x, y, z in PlaneVertex order.
  return {{{0.0f, 0.0f, x0, 0.0f, z0},
           {1.0f, 0.0f, x1, 0.0f, z0},
           {1.0f, 1.0f, x1, 0.0f, z1},
           {0.0f, 1.0f, x0, 0.0f, z1}}};
}
