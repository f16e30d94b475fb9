#ifndef TABLETOP_TEXGEN_TEXEL_FORMULAS_H
#define TABLETOP_TEXGEN_TEXEL_FORMULAS_H

// The generators of texels.h split at their noise: each generator is its
// ...FromNoise form (the wood's three steps) given the octave sums of
// texels.h, taken on the plane z = 0 (z = 0, 1, 2 for the wood's distortion)
// at the generator's noise coordinates. The generators texel by texel
// (texels.cpp) and the row sampler (texel_batches.cpp) share them.
//
// Inline, so that the row sampler's loops over a row become vector code, and
// in an anonymous namespace, so that each file gets a copy of its own, built
// with the flags of that file: a copy from a file built otherwise can never
// take its place. Unlike the noise, these formulas keep their bits by the
// project's -ffp-contract=off alone (the top CMakeLists), which no file of
// the texgen library overrides. For the texgen library's own sources only.

#include <cmath>

#include "math/vector.h"
#include "texgen/texels.h"

namespace {

constexpr Color4 kCream = kCircleCream;
constexpr Color4 kOrange = Color4FromRGB(0xFF7C12);
constexpr Color4 kWoodLight = Color4FromRGB(0xF2AA44);
constexpr Color4 kWoodDark = Color4FromRGB(0xC34912);

// The log's axis: mostly along t, slightly tilted so the rings cut the
// plank at a slant.
const Vector3 kWoodAxis = Vector3{1.0f, 3.0f, 20.0f}.Normalized();

// Without branches, which the noise would mispredict; NaN stays NaN.
inline float Clamp01(float value) {
  const float at_most_one = value > 1.0f ? 1.0f : value;
  return at_most_one < 0.0f ? 0.0f : at_most_one;
}

// Darkens a texel by 0.8..1 with the noise n, about -1..1.
inline float GrainFactor(float n) { return (n + 1.0f) * 0.1f + 0.8f; }

// Paper: the grain at (s, t).
inline Color4 PaperFromNoise(float s, float t, float grain) {
  const float a = std::fabs(s - 0.5f);
  const float b = std::fabs(t - 0.5f);
  const bool on_line =
      (0.46f < a && a < 0.47f && b < 0.47f) || (0.46f < b && b < 0.47f && a < 0.47f);
  const Color4 base = on_line ? kOrange : kCream;
  return base * GrainFactor(grain);
}

// Wood, in three steps, each of which a row takes for all its texels before
// the next: the radius of the point (x, y) = (4s, 4t) within the log, moved by
// the distortion; the rings' wave there (a sine); the colour.
inline float WoodRingRadius(float x, float y, Vector3 distortion) {
  const Vector3& d = distortion;
  const Vector3 p{x + 5.0f + d.x, d.y - 1.0f, y + 2.0f + d.z};
  // The distance of p from the log's axis through the origin: the length of
  // (a . p) a - p.
  const float along = kWoodAxis.x * p.x + kWoodAxis.y * p.y + kWoodAxis.z * p.z;
  return (kWoodAxis * along - p).Length();
}

inline float WoodRingWave(float radius) { return std::sin(50.0f * radius); }

inline Color4 WoodFromRingWave(float wave, float blotches) {
  const float ring = (wave + 1.0f) * 0.5f;
  const float ring2 = ring * ring;
  // The fourth power keeps the dark rings narrow.
  const float v = Clamp01(blotches * 0.9f + ring2 * ring2);
  return kWoodLight + (kWoodDark - kWoodLight) * v;
}

// Stand circle: the grain at (s - 0.5, t - 0.5).
inline Color4 StandCircleFromNoise(float s, float t, Color4 inner, float grain) {
  const float x = s - kCircleCentre;
  const float y = t - kCircleCentre;
  const float r = std::sqrt(x * x + y * y);
  Color4 colour = kCream;
  if (0.35f < r && r < 0.47f) {
    // 32 times the distance to the nearer edge of the ring.
    const float k = r > 0.41f ? 0.47f - r : r - 0.47f + 0.12f;
    colour = kCream + (kOrange - kCream) * Clamp01(k * 32.0f);
  } else if (r < 0.29f) {
    colour = kCream + (inner - kCream) * Clamp01((0.29f - r) * 32.0f);
  }
  if (r > 0.47f) colour.a = 0.0f;
  return colour * GrainFactor(grain);
}

}  // namespace

#endif
