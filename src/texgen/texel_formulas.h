#ifndef TABLETOP_TEXGEN_TEXEL_FORMULAS_H
#define TABLETOP_TEXGEN_TEXEL_FORMULAS_H

// Each texture of texels.h written once, as a description: its noise
// coordinates, the octave sums it takes there, and the colour formula that
// follows them. Both ways of sampling take a texture from its description:
// TexelOf one texel at a time, as the generators do, and SampleRowOf a row at
// a time, with the noise of the whole row from a row variant (texel_batches.h),
// so that every texel is the same float either way.
//
// A description is a struct, whose objects may carry what tells textures of
// one kind apart (the inner colour of a stand circle). It has:
// - NoiseCoordinate(st): the noise coordinate x of s, and y of t;
// - kNoise: the octave sums at (x, y), at most kMaxTexelNoise layers in all;
// - Colours(texels, colours): the colours of texels.count texels from their
//   noise (TexelNoise). A formula in steps takes each step for all the texels
//   before the next, so that the compiler takes several texels at once where
//   it can.
//
// Inline, so that the row loops become vector code, and in an anonymous
// namespace, so that each file gets a copy of its own, built with the flags of
// that file: a copy from a file built otherwise can never take its place.
// Unlike the noise, these formulas keep their bits by the project's
// -ffp-contract=off alone (the top CMakeLists), which no file of the texgen
// library overrides. For the texgen library's own sources only.

#include <cmath>
#include <iterator>
#include <type_traits>

#include "math/vector.h"
#include "texgen/noise.h"
#include "texgen/texel_batches.h"
#include "texgen/texels.h"

namespace {

// What a colour formula reads for count texels that share their y: their
// noise coordinates x[i] and the octave sums noise[k][i], the layers of the
// sums of kNoise one after the other. A formula may keep the values of its
// own steps in place of noise it has done with.
struct TexelNoise {
  int count;
  const float* x;
  float y;
  float* noise[kMaxTexelNoise];
};

template <typename Texture>
constexpr int NoiseLayersOf() {
  int layers = 0;
  for (const NoiseSum& sum : Texture::kNoise) layers += sum.layers;
  return layers;
}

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

// Board paper: cream with an orange frame line 0.01 wide whose outer edge lies
// 0.03 in from each edge, darkened by a fine grain.
inline Color4 PaperFromNoise(float s, float t, float grain) {
  const float a = std::fabs(s - 0.5f);
  const float b = std::fabs(t - 0.5f);
  const bool on_line =
      (0.46f < a && a < 0.47f && b < 0.47f) || (0.46f < b && b < 0.47f && a < 0.47f);
  const Color4 base = on_line ? kOrange : kCream;
  return base * GrainFactor(grain);
}

struct PaperTexture {
  static float NoiseCoordinate(float st) { return st; }
  static constexpr NoiseSum kNoise[] = {{1000.0f, 3, 0.7f, 1}};  // the grain

  void Colours(const TexelNoise& texels, Color4* colours) const {
    for (int i = 0; i < texels.count; ++i) {
      colours[i] = PaperFromNoise(texels.x[i], texels.y, texels.noise[0][i]);
    }
  }
};

// Table wood, in three steps: the radius of the point (x, y) within the log,
// moved by the distortion; the rings' wave there (a sine); the colour.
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

struct WoodTexture {
  static float NoiseCoordinate(float st) { return 4.0f * st; }  // four repeats of the noise
  // The distortion of the rings, one layer for each of x, y and z; the
  // blotches.
  static constexpr NoiseSum kNoise[] = {{1.0f, 4, 0.2f, 3}, {10.0f, 5, 0.9f, 1}};

  // The radii in place of the distortion's x and the waves in place of its y.
  // Each step is a loop of its own over arrays that do not overlap, which the
  // compiler takes several texels at once (all but the sine).
  void Colours(const TexelNoise& texels, Color4* __restrict colours) const {
    const int count = texels.count;
    const float y = texels.y;
    const float* __restrict x = texels.x;
    float* __restrict radii = texels.noise[0];
    float* __restrict waves = texels.noise[1];
    const float* __restrict distortion_z = texels.noise[2];
    const float* __restrict blotches = texels.noise[3];
    for (int i = 0; i < count; ++i) {
      radii[i] = WoodRingRadius(x[i], y, {radii[i], waves[i], distortion_z[i]});
    }
    for (int i = 0; i < count; ++i) waves[i] = WoodRingWave(radii[i]);
    for (int i = 0; i < count; ++i) colours[i] = WoodFromRingWave(waves[i], blotches[i]);
  }
};

// Stand circle, at (x, y) from its centre: `inner` in the middle, a cream
// band, an orange ring ending at radius 0.47, transparent outside; all of it
// darkened by a grain.
inline Color4 StandCircleFromNoise(float x, float y, Color4 inner, float grain) {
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

struct StandCircleTexture {
  Color4 inner;

  static float NoiseCoordinate(float st) { return st - 0.5f; }  // from the centre
  static constexpr NoiseSum kNoise[] = {{125.0f, 3, 0.7f, 1}};  // the grain

  void Colours(const TexelNoise& texels, Color4* colours) const {
    for (int i = 0; i < texels.count; ++i) {
      colours[i] = StandCircleFromNoise(texels.x[i], texels.y, inner, texels.noise[0][i]);
    }
  }
};

// The texture at (s, t), its noise from noise.h.
template <typename Texture>
Color4 TexelOf(const Texture& texture, float s, float t) {
  static_assert(NoiseLayersOf<Texture>() <= kMaxTexelNoise, "too many layers of noise");
  float x = texture.NoiseCoordinate(s);
  const float y = texture.NoiseCoordinate(t);
  float noise[kMaxTexelNoise] = {};
  int layer = 0;
  // Unrolled, so that each call gets its sum's settings as constants.
#pragma GCC unroll 4
  for (const NoiseSum& sum : texture.kNoise) {
    if (sum.layers == 1) {
      noise[layer++] = FractalNoise2D(x, y, sum.scale, sum.octaves, sum.persistence);
    } else {
      const Vector3 v = FractalNoiseVector(x, y, sum.scale, sum.octaves, sum.persistence);
      const float planes[3] = {v.x, v.y, v.z};
      for (int z = 0; z < sum.layers; ++z) noise[layer++] = planes[z];
    }
  }
  TexelNoise texel{1, &x, y, {}};
  for (int k = 0; k < kMaxTexelNoise; ++k) texel.noise[k] = &noise[k];
  Color4 colour;
  texture.Colours(texel, &colour);
  return colour;
}

// colours[i] = the texture at (s[i], t) for i below count (at least 1), the
// noise of the whole row from noise: the TexelRowFunction of the texture that
// kTexture, an object with static storage, describes (texels.cpp).
template <const auto& kTexture>
void SampleRowOf(TexelRowNoise& noise, const float* s, int count, float t, Color4* colours) {
  static_assert(NoiseLayersOf<std::decay_t<decltype(kTexture)>>() <= kMaxTexelNoise,
                "too many layers of noise");
  float* const x = noise.Coordinates(count);
  for (int i = 0; i < count; ++i) x[i] = kTexture.NoiseCoordinate(s[i]);
  TexelNoise texels{count, x, kTexture.NoiseCoordinate(t), {}};
  noise.Sums(kTexture.kNoise, static_cast<int>(std::size(kTexture.kNoise)), x, count, texels.y,
             texels.noise);
  kTexture.Colours(texels, colours);
}

}  // namespace

#endif
