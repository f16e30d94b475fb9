#include "texgen/texels.h"

#include <cmath>

#include "texgen/noise.h"

namespace {

constexpr Color4 kCream = kCircleCream;
constexpr Color4 kOrange = Color4FromRGB(0xFF7C12);
constexpr Color4 kWoodLight = Color4FromRGB(0xF2AA44);
constexpr Color4 kWoodDark = Color4FromRGB(0xC34912);

// The log's axis: mostly along t, slightly tilted so the rings cut the
// plank at a slant.
const Vector3 kWoodAxis = Vector3{1.0f, 3.0f, 20.0f}.Normalized();

// Without branches, which the noise would mispredict; NaN stays NaN.
float Clamp01(float value) {
  const float at_most_one = value > 1.0f ? 1.0f : value;
  return at_most_one < 0.0f ? 0.0f : at_most_one;
}

// Darkens a texel by 0.8..1 with the noise n, about -1..1.
float GrainFactor(float n) { return (n + 1.0f) * 0.1f + 0.8f; }

float Grain(float x, float y, const OctaveSettings& settings) {
  return FractalNoise2D(x, y, settings.scale, settings.octaves, settings.persistence);
}

}  // namespace

Color4 PaperFromNoise(float s, float t, float grain) {
  const float a = std::fabs(s - 0.5f);
  const float b = std::fabs(t - 0.5f);
  const bool on_line =
      (0.46f < a && a < 0.47f && b < 0.47f) || (0.46f < b && b < 0.47f && a < 0.47f);
  const Color4 base = on_line ? kOrange : kCream;
  return base * GrainFactor(grain);
}

Color4 PaperTexel(float s, float t) { return PaperFromNoise(s, t, Grain(s, t, kPaperGrain)); }

float WoodRingRadius(float x, float y, Vector3 distortion) {
  const Vector3& d = distortion;
  const Vector3 p{x + 5.0f + d.x, d.y - 1.0f, y + 2.0f + d.z};
  // The distance of p from the log's axis through the origin: the length of
  // (a . p) a - p.
  const float along = kWoodAxis.x * p.x + kWoodAxis.y * p.y + kWoodAxis.z * p.z;
  return (kWoodAxis * along - p).Length();
}

float WoodRingWave(float radius) { return std::sin(50.0f * radius); }

Color4 WoodFromRingWave(float wave, float blotches) {
  const float ring = (wave + 1.0f) * 0.5f;
  const float ring2 = ring * ring;
  // The fourth power keeps the dark rings narrow.
  const float v = Clamp01(blotches * 0.9f + ring2 * ring2);
  return kWoodLight + (kWoodDark - kWoodLight) * v;
}

Color4 WoodTexel(float s, float t) {
  const float x = kWoodRepeats * s;
  const float y = kWoodRepeats * t;
  const OctaveSettings& d = kWoodDistortion;
  const Vector3 distortion = FractalNoiseVector(x, y, d.scale, d.octaves, d.persistence);
  return WoodFromRingWave(WoodRingWave(WoodRingRadius(x, y, distortion)),
                          Grain(x, y, kWoodBlotches));
}

Color4 StandCircleFromNoise(float s, float t, Color4 inner, float grain) {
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

Color4 StandCircleTexel(float s, float t, Color4 inner) {
  return StandCircleFromNoise(s, t, inner,
                              Grain(s - kCircleCentre, t - kCircleCentre, kCircleGrain));
}

Color4 NeutralCircleTexel(float s, float t) { return StandCircleTexel(s, t, kCircleCream); }
Color4 RedCircleTexel(float s, float t) { return StandCircleTexel(s, t, kCircleRed); }
Color4 GreenCircleTexel(float s, float t) { return StandCircleTexel(s, t, kCircleGreen); }
Color4 BlueCircleTexel(float s, float t) { return StandCircleTexel(s, t, kCircleBlue); }
Color4 YellowCircleTexel(float s, float t) { return StandCircleTexel(s, t, kCircleYellow); }
