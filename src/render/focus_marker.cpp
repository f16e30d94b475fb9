/*
 * Builds the focus mark's geometry without calling GL: a flat closed band as strip vertices and
 * the diamond as eight coloured triangles.
 */
#include "render/focus_marker.h"

#include <cmath>

namespace {

constexpr double kTwoPi = 6.28318530717958647692;

}  // namespace

std::vector<Vector3> MarkerBand(float x, float z, float inner, float outer) {
  std::vector<Vector3> strip;
  // With 32 segments this is 33 pairs, 66 vertices: one pair per angle plus the closing pair.
  strip.reserve(2 * (kMarkerSegments + 1));
  for (int i = 0; i <= kMarkerSegments; ++i) {
    // The last pair repeats the first exactly, so the band closes.
    const double angle = kTwoPi * (i % kMarkerSegments) / kMarkerSegments;
    const float c = float(std::cos(angle));
    const float s = float(std::sin(angle));
    strip.push_back({x + inner * c, 0.0f, z + inner * s});
    strip.push_back({x + outer * c, 0.0f, z + outer * s});
  }
  return strip;
}

std::array<MarkerFace, 8> MarkerDiamond(float x, float centre_y, float z,
                                                    float half_width, float half_height) {
  const Vector3 top{x, centre_y + half_height, z};
  const Vector3 bottom{x, centre_y - half_height, z};
  // Around the centre in the order +x, +z, -x, -z.
  const Vector3 around[4] = {{x + half_width, centre_y, z},
                             {x, centre_y, z + half_width},
                             {x - half_width, centre_y, z},
                             {x, centre_y, z - half_width}};
  std::array<MarkerFace, 8> faces;
  for (int k = 0; k < 4; ++k) {
    const Vector3& here = around[k];
    const Vector3& next = around[(k + 1) % 4];
    // The lower face lists its corners in the reverse order because it faces the other way. The
    // colour rule makes top face k and bottom face k, which share the edge from here to next,
    // differ, as do neighbouring faces around the diamond.
    faces[2 * k] = {{top, here, next}, k % 2 == 0};
    faces[2 * k + 1] = {{bottom, next, here}, k % 2 != 0};
  }
  return faces;
}
