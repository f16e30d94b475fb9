// The noise functions and the texel generators over arbitrary floats,
// infinities and NaN included: no crash, no undefined behaviour, no read
// outside the permutation table, and for finite arguments the promised
// results: finite noise of about -1 to 1 that is 0 on the lattice and
// repeats every 256; octave sums that agree with the noise and stay in its
// range; texels whose components are finite and within 0 to 1.
//
// Input: one mode byte, one byte for the octave count (a signed byte, so
// none and negative counts occur), then the float arguments in the order of
// Arguments below. An even mode reads raw floats (4 bytes each, so every bit
// pattern occurs); an odd mode reads 16-bit integers scaled by 1/1024, that
// is -32 to 32 on a fine grid, the range where the textures live. Missing
// bytes leave 0.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "texgen/noise.h"
#include "texgen/texel_batches.h"
#include "texgen/texels.h"

namespace {

struct Arguments {
  float x, y, z;
  float persistence;
  float scale;
  float s, t;
  float inner_r, inner_g, inner_b, inner_a;
};

constexpr int kFloatCount = sizeof(Arguments) / sizeof(float);

struct Input {
  int octaves = 0;
  uint32_t rgb = 0;
  Arguments a{};
};

Input ReadInput(const uint8_t* data, size_t size) {
  Input input;
  if (size < 2) return input;
  const bool scaled_integers = (data[0] & 1) != 0;
  input.octaves = static_cast<int8_t>(data[1]);
  data += 2;
  size -= 2;
  float values[kFloatCount] = {};
  for (int i = 0; i < kFloatCount; ++i) {
    if (scaled_integers) {
      if (size < 2) break;
      int16_t value;
      std::memcpy(&value, data, 2);
      values[i] = static_cast<float>(value) / 1024.0f;
      data += 2;
      size -= 2;
    } else {
      if (size < 4) break;
      std::memcpy(&values[i], data, 4);
      data += 4;
      size -= 4;
    }
  }
  std::memcpy(&input.a, values, sizeof values);
  std::memcpy(&input.rgb, &values[0], sizeof input.rgb);
  return input;
}

[[noreturn]] void Fail(const char* what, const Input& input) {
  const Arguments& a = input.a;
  std::fprintf(stderr,
               "noise_texels_fuzz: %s\n  x %.9g y %.9g z %.9g octaves %d persistence %.9g scale %.9g\n"
               "  s %.9g t %.9g inner %.9g %.9g %.9g %.9g\n",
               what, a.x, a.y, a.z, input.octaves, a.persistence, a.scale, a.s, a.t, a.inner_r,
               a.inner_g, a.inner_b, a.inner_a);
  std::abort();
}

bool Same(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// Improved noise stays a little inside -1..1; the margin is generous.
constexpr float kNoiseBound = 1.05f;

bool IsWhole(float v) { return std::floor(v) == v; }

void CheckNoise(const Input& input) {
  const Arguments& a = input.a;
  const float n = Noise3D(a.x, a.y, a.z);
  const bool finite = std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(a.z);
  if (!finite) {
    if (!std::isnan(n)) Fail("Noise3D of a non-finite coordinate is not NaN", input);
    return;
  }
  if (!(std::fabs(n) <= kNoiseBound)) Fail("Noise3D out of range for finite coordinates", input);
  if (IsWhole(a.x) && IsWhole(a.y) && IsWhole(a.z) && n != 0.0f)
    Fail("Noise3D is not 0 at a lattice point", input);
  // Period 256 in each coordinate, wherever the shift is exact in float;
  // and far out, where every float is a whole multiple of 256, cell 0.
  for (int axis = 0; axis < 3; ++axis) {
    float point[3] = {a.x, a.y, a.z};
    const float v = point[axis];
    point[axis] = v + 256.0f;
    if (std::fabs(v) < 0x1p24f && std::fabs(point[axis]) < 0x1p24f && point[axis] - 256.0f == v &&
        Noise3D(point[0], point[1], point[2]) != n)
      Fail("Noise3D does not repeat after 256", input);
    point[axis] = 0.0f;
    if (std::fabs(v) >= 0x1p31f && Noise3D(point[0], point[1], point[2]) != n)
      Fail("Noise3D beyond 2^31 does not lie on cell 0", input);
  }
}

// True when every octave's coordinates and amplitudes stay finite, so the
// octave sum has no reason to leave the range of the noise.
bool OctavesStayFinite(float x, float y, int octaves, float persistence) {
  float amplitude = 1.0f, weight = 0.0f;
  for (int octave = 0; octave < octaves; ++octave) {
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(amplitude)) return false;
    weight += amplitude;
    x *= 2.0f;
    y *= 2.0f;
    amplitude *= persistence;
  }
  return std::isfinite(weight);
}

void CheckFractalNoise(const Input& input) {
  const Arguments& a = input.a;
  const float sum = FractalNoise(a.x, a.y, input.octaves, a.persistence, a.z);
  if (input.octaves < 1) {
    if (sum != 0.0f) Fail("FractalNoise without octaves is not 0", input);
  } else if (input.octaves == 1) {
    if (!Same(sum, Noise3D(a.x, a.y, a.z))) Fail("FractalNoise of one octave is not Noise3D", input);
  } else if (std::isfinite(a.z) && a.persistence > 0.0f &&
             OctavesStayFinite(a.x, a.y, input.octaves, a.persistence)) {
    if (!(std::fabs(sum) <= kNoiseBound)) Fail("FractalNoise leaves the range of Noise3D", input);
  }

  const Vector3 v = FractalNoiseVector(a.x, a.y, a.scale, input.octaves, a.persistence);
  const float sx = a.x * a.scale, sy = a.y * a.scale;
  const float layers[3] = {v.x, v.y, v.z};
  for (int i = 0; i < 3; ++i) {
    if (!Same(layers[i], FractalNoise(sx, sy, input.octaves, a.persistence, float(i))))
      Fail("FractalNoiseVector component differs from FractalNoise on its layer", input);
  }
  if (!Same(FractalNoise2D(a.x, a.y, a.scale, input.octaves, a.persistence),
            FractalNoise(sx, sy, input.octaves, a.persistence, 0.0f)))
    Fail("FractalNoise2D differs from FractalNoise on layer 0", input);
}

// Every row variant this processor runs gives each point of a row the float
// that FractalNoise gives it alone: x and four neighbours, scale apart.
void CheckNoiseRows(const Input& input) {
  const Arguments& a = input.a;
  const int count = 5;
  std::vector<float> points(count);
  for (int i = 0; i < count; ++i) points[i] = a.x + a.scale * static_cast<float>(i);
  for (SamplingPath path : RunnableSamplingPaths()) {
    const NoiseRowFunction noise = RowNoiseOf(path);
    if (noise == nullptr) continue;
    std::vector<float> x(points);
    x.resize(count + kNoiseRowPadding, points.back());
    std::vector<float> out[3];
    NoiseRow row{x.data(), count, a.y, input.octaves, a.persistence, 3, {}, nullptr};
    for (int layer = 0; layer < 3; ++layer) {
      out[layer].resize(count + kNoiseRowPadding);
      row.out[layer] = out[layer].data();
    }
    noise(row);
    for (int layer = 0; layer < 3; ++layer) {
      for (int i = 0; i < count; ++i) {
        const float alone = FractalNoise(points[i], a.y, input.octaves, a.persistence, float(layer));
        if (!Same(out[layer][i], alone)) Fail("a row of noise differs from FractalNoise", input);
      }
    }
  }
}

// The texels are made for texture coordinates of 0 to 1. Far beyond them
// the scaled noise coordinates and the wood's squared radius overflow and a
// texel may become NaN, though never infinite; up to 2^32 (four billion
// repeats of a texture) every component is a proper colour value.
bool WithinTexelDomain(float s, float t) { return std::fabs(s) <= 0x1p32f && std::fabs(t) <= 0x1p32f; }

bool NeverInfinite(const Color4& c) {
  return !std::isinf(c.r) && !std::isinf(c.g) && !std::isinf(c.b) && !std::isinf(c.a);
}

bool InUnitRange(const Color4& c, float margin) {
  const float components[] = {c.r, c.g, c.b, c.a};
  for (float value : components)
    if (!(value >= 0.0f && value <= 1.0f + margin)) return false;
  return true;
}

void CheckTexels(const Input& input) {
  const Arguments& a = input.a;
  const Color4 inner{a.inner_r, a.inner_g, a.inner_b, a.inner_a};
  const Color4 paper = PaperTexel(a.s, a.t);
  const Color4 wood = WoodTexel(a.s, a.t);
  const Color4 circles[] = {NeutralCircleTexel(a.s, a.t), RedCircleTexel(a.s, a.t),
                            GreenCircleTexel(a.s, a.t),   BlueCircleTexel(a.s, a.t),
                            YellowCircleTexel(a.s, a.t)};
  const Color4 custom = StandCircleTexel(a.s, a.t, inner);

  const Color4 from_rgb = Color4FromRGB(input.rgb);
  if (!InUnitRange(from_rgb, 0.0f) || from_rgb.a != 1.0f) Fail("Color4FromRGB out of 0..1", input);

  if (!NeverInfinite(paper) || !NeverInfinite(wood)) Fail("an infinite texel", input);
  for (const Color4& circle : circles)
    if (!NeverInfinite(circle)) Fail("an infinite circle texel", input);

  if (!WithinTexelDomain(a.s, a.t) || !std::isfinite(a.s) || !std::isfinite(a.t)) return;
  // The grain scales by 0.8 to 1 for noise of -1 to 1; the margin allows
  // for the noise's slight overshoot.
  const float margin = 0.01f;
  if (!InUnitRange(paper, margin)) Fail("PaperTexel out of 0..1", input);
  for (const Color4& circle : circles)
    if (!InUnitRange(circle, margin)) Fail("a circle texel is out of 0..1", input);
  if (!(wood.a == 1.0f)) Fail("WoodTexel alpha is not 1", input);
  // Wood lies on the line from light (0xF2AA44) to dark (0xC34912) wood.
  const Color4 light = Color4FromRGB(0xF2AA44), dark = Color4FromRGB(0xC34912);
  const float tiny = 1e-6f;
  if (!(wood.r <= light.r + tiny && wood.r >= dark.r - tiny && wood.g <= light.g + tiny &&
        wood.g >= dark.g - tiny && wood.b <= light.b + tiny && wood.b >= dark.b - tiny))
    Fail("WoodTexel leaves the line between light and dark wood", input);

  // Any centre colour is safe; one within 0..1 keeps the texel within it.
  if (InUnitRange(inner, 0.0f) && !InUnitRange(custom, margin))
    Fail("StandCircleTexel out of 0..1 for an inner colour in 0..1", input);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Input input = ReadInput(data, size);
  CheckNoise(input);
  CheckFractalNoise(input);
  CheckNoiseRows(input);
  CheckTexels(input);
  return 0;
}
