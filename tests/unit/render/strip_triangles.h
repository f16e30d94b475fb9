#ifndef TABLETOP_TESTS_UNIT_RENDER_STRIP_TRIANGLES_H
#define TABLETOP_TESTS_UNIT_RENDER_STRIP_TRIANGLES_H

#include <cstddef>
#include <vector>

#include "math/vector.h"

// The triangles of a GL triangle strip over the given points, each with the
// vertex order GL uses for its winding: every odd triangle of the strip has
// its first two vertices swapped. `normal` is the geometric normal
// (b - a) x (c - a), which points to the side from which the triangle is
// seen counter-clockwise; its length is twice the area.
struct StripTriangle {
  size_t first = 0;  // position of the triangle's first vertex in the strip
  Vector3 a, b, c;
  Vector3 normal;
  double Area() const { return 0.5 * normal.Length(); }
};

inline std::vector<StripTriangle> StripTriangles(const std::vector<Vector3>& strip) {
  std::vector<StripTriangle> triangles;
  for (size_t i = 0; i + 2 < strip.size(); ++i) {
    StripTriangle t;
    t.first = i;
    t.a = strip[i % 2 == 0 ? i : i + 1];
    t.b = strip[i % 2 == 0 ? i + 1 : i];
    t.c = strip[i + 2];
    t.normal = (t.b - t.a).Cross(t.c - t.a);
    triangles.push_back(t);
  }
  return triangles;
}

#endif
