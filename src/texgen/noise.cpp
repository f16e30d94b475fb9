#include "texgen/noise.h"

#include <cmath>
#include <cstring>

// Ken Perlin's reference permutation of 0..255, sixteen entries a line.
// clang-format off
#define TABLETOP_REFERENCE_PERMUTATION \
    151, 160, 137, 91, 90, 15, 131, 13, 201, 95, 96, 53, 194, 233, 7, 225, \
    140, 36, 103, 30, 69, 142, 8, 99, 37, 240, 21, 10, 23, 190, 6, 148, \
    247, 120, 234, 75, 0, 26, 197, 62, 94, 252, 219, 203, 117, 35, 11, 32, \
    57, 177, 33, 88, 237, 149, 56, 87, 174, 20, 125, 136, 171, 168, 68, 175, \
    74, 165, 71, 134, 139, 48, 27, 166, 77, 146, 158, 231, 83, 111, 229, 122, \
    60, 211, 133, 230, 220, 105, 92, 41, 55, 46, 245, 40, 244, 102, 143, 54, \
    65, 25, 63, 161, 1, 216, 80, 73, 209, 76, 132, 187, 208, 89, 18, 169, \
    200, 196, 135, 130, 116, 188, 159, 86, 164, 100, 109, 198, 173, 186, 3, 64, \
    52, 217, 226, 250, 124, 123, 5, 202, 38, 147, 118, 126, 255, 82, 85, 212, \
    207, 206, 59, 227, 47, 16, 58, 17, 182, 189, 28, 42, 223, 183, 170, 213, \
    119, 248, 152, 2, 44, 154, 163, 70, 221, 153, 101, 155, 167, 43, 172, 9, \
    129, 22, 39, 253, 19, 98, 108, 110, 79, 113, 224, 232, 178, 185, 112, 104, \
    218, 246, 97, 228, 251, 34, 242, 193, 238, 210, 144, 12, 191, 179, 162, 241, \
    81, 51, 145, 235, 249, 14, 239, 107, 49, 192, 214, 31, 181, 199, 106, 157, \
    184, 84, 204, 176, 115, 121, 50, 45, 127, 4, 150, 254, 138, 236, 205, 93, \
    222, 114, 67, 29, 24, 72, 243, 141, 128, 195, 78, 66, 215, 61, 156, 180,

const int32_t g_noise_permutation[512] = {
    TABLETOP_REFERENCE_PERMUTATION
    TABLETOP_REFERENCE_PERMUTATION
};

#undef TABLETOP_REFERENCE_PERMUTATION
// clang-format on

namespace {

// Four values are computed side by side in the lanes of these vectors: the
// vector extensions of GCC and Clang, which map to SSE2 on x86-64, to NEON
// on ARM and to plain scalar code elsewhere. Each lane goes through the same
// float operations, in the same order, as the one-at-a-time algorithm, so
// the results are the same floats; only the work is shared.
typedef float Floats4 __attribute__((vector_size(16)));
typedef uint32_t Bits4 __attribute__((vector_size(16)));
typedef int32_t Ints4 __attribute__((vector_size(16)));

template <typename To, typename From>
inline To BitCast(From from) {
  static_assert(sizeof(To) == sizeof(From), "same size");
  To to;
  std::memcpy(&to, &from, sizeof to);
  return to;
}

inline Floats4 Splat(float value) { return Floats4{value, value, value, value}; }

// Lanes of a where the mask is all ones, of b where it is zero.
inline Floats4 Select(Ints4 mask, Floats4 a, Floats4 b) {
  const Bits4 m = BitCast<Bits4>(mask);
  return BitCast<Floats4>((BitCast<Bits4>(a) & m) | (BitCast<Bits4>(b) & ~m));
}

// Coordinates split into lattice cells (the floor, of which only the low
// eight bits count) and fractions.
struct Lattice4 {
  Ints4 cells;
  Floats4 fractions;
};

// The floor comes from integer conversion, far cheaper than floorf on
// baseline x86-64. The conversion is only defined below 2^31 in size, so
// other lanes are converted as 0: every float beyond that is a whole
// multiple of 256, so cell 0 and fraction 0 are exact there, and an
// infinite or NaN coordinate gets cell 0 and a NaN fraction (inf - inf),
// which makes the noise NaN without any table read out of bounds.
inline Lattice4 Split4(Floats4 v) {
  const Floats4 size = BitCast<Floats4>(BitCast<Bits4>(v) & 0x7FFFFFFFu);
  const Ints4 in_range = size < 2147483648.0f;  // false for NaN
  const Floats4 convertible = Select(in_range, v, Splat(0.0f));
  Ints4 floor = __builtin_convertvector(convertible, Ints4);
  floor += convertible < __builtin_convertvector(floor, Floats4);  // -1 where truncation rounded up
  const Floats4 fractions = Select(in_range, v - __builtin_convertvector(floor, Floats4), v - v);
  return {floor & 255, fractions};
}

// Split4 for one coordinate; in Noise3D, scalar conversions are cheaper than
// moving the cells out of a vector.
inline void Split(float v, int& cell, float& fraction) {
  if (std::fabs(v) < 2147483648.0f) {
    int floor = static_cast<int>(v);
    floor -= v < static_cast<float>(floor);
    cell = floor & 255;
    fraction = v - static_cast<float>(floor);
  } else {
    cell = 0;
    fraction = v - v;
  }
}

inline Floats4 Fade4(Floats4 t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

inline float Lerp(float t, float a, float b) { return a + t * (b - a); }

inline Floats4 Lerp4(Floats4 t, Floats4 a, Floats4 b) { return a + t * (b - a); }

// The gradient dot product of the improved noise, u + v, with u one of x, y
// and v one of x, y, z chosen by the low four bits h of the hash and each
// negated by a bit of h. The hashes are random, so the choices are masks
// over the bit patterns and the negations flip sign bits: the same floats
// as the choices and negations themselves, without an unpredictable branch.
inline Floats4 Grad4(Ints4 hash, Floats4 x, Floats4 y, Floats4 z) {
  const Ints4 h = hash & 15;
  // Masks by "greater than", the one comparison SSE2 has.
  const Ints4 u_is_y = h > 7;
  const Ints4 v_is_not_y = h > 3;
  const Ints4 v_is_x = (h | 2) == 14;  // h is 12 or 14
  const Floats4 u = Select(u_is_y, y, x);
  const Floats4 v = Select(v_is_not_y, Select(v_is_x, x, z), y);
  const Bits4 bits = BitCast<Bits4>(h);
  return BitCast<Floats4>(BitCast<Bits4>(u) ^ (bits << 31)) +
         BitCast<Floats4>(BitCast<Bits4>(v) ^ ((bits & 2u) << 30));
}

// The permutation under its customary name. Cells and table entries are
// below 256, so the nested lookups below never pass index 511.
const int32_t* const p = g_noise_permutation;

// p[i], p[i + 1], p[i + 2], p[i + 3], for i at most 508.
inline Ints4 FourEntries(int i) {
  Ints4 entries;
  std::memcpy(&entries, &p[i], sizeof entries);
  return entries;
}

// The permutation entries of the four corners of a cell's face z = layer:
// p[AA], p[BA], p[AB], p[BB] in the algorithm's names.
struct FaceHashes {
  int32_t h00, h10, h01, h11;
};

inline FaceHashes FaceHashesAt(int cell_x, int cell_y, int layer) {
  const int a = p[cell_x] + cell_y, b = p[cell_x + 1] + cell_y;
  return {p[p[a] + layer], p[p[b] + layer], p[p[a + 1] + layer], p[p[b + 1] + layer]};
}

// Four octaves of noise on the plane of a whole-number z with cell `layer`,
// one octave a lane: x and y hold each octave's coordinates. The fraction
// of z is 0, so w = Fade(0) = 0 and the outer lerp returns its first
// argument exactly: only the four corners of the face z = layer count, and
// each lane equals Noise3D's result.
inline Floats4 OctavesOnLayer(Floats4 x, Floats4 y, int layer) {
  const Lattice4 lx = Split4(x), ly = Split4(y);
  // All four lanes, used or not: the vectors are built in registers, where
  // lane-by-lane stores would stall the vector loads that follow them.
  const FaceHashes f0 = FaceHashesAt(lx.cells[0], ly.cells[0], layer);
  const FaceHashes f1 = FaceHashesAt(lx.cells[1], ly.cells[1], layer);
  const FaceHashes f2 = FaceHashesAt(lx.cells[2], ly.cells[2], layer);
  const FaceHashes f3 = FaceHashesAt(lx.cells[3], ly.cells[3], layer);
  const Floats4 fx = lx.fractions, fy = ly.fractions, zero = Splat(0.0f);
  const Floats4 u = Fade4(fx), v = Fade4(fy);
  const Floats4 c00 = Grad4(Ints4{f0.h00, f1.h00, f2.h00, f3.h00}, fx, fy, zero);
  const Floats4 c10 = Grad4(Ints4{f0.h10, f1.h10, f2.h10, f3.h10}, fx - 1, fy, zero);
  const Floats4 c01 = Grad4(Ints4{f0.h01, f1.h01, f2.h01, f3.h01}, fx, fy - 1, zero);
  const Floats4 c11 = Grad4(Ints4{f0.h11, f1.h11, f2.h11, f3.h11}, fx - 1, fy - 1, zero);
  return Lerp4(v, Lerp4(u, c00, c10), Lerp4(u, c01, c11));
}

// The noise on the planes z = 0, 1, 2 (and 3), one a lane, at one point:
// as OctavesOnLayer, but the permutation entries of consecutive planes are
// consecutive and come with one load per corner.
inline Floats4 FirstLayers(float fx, float fy, float u, float v, int cell_x, int cell_y) {
  const int a = p[cell_x] + cell_y, b = p[cell_x + 1] + cell_y;
  const Floats4 x = Splat(fx), y = Splat(fy), x1 = Splat(fx - 1), y1 = Splat(fy - 1);
  const Floats4 zero = Splat(0.0f), su = Splat(u);
  const Floats4 c00 = Grad4(FourEntries(p[a]), x, y, zero);
  const Floats4 c10 = Grad4(FourEntries(p[b]), x1, y, zero);
  const Floats4 c01 = Grad4(FourEntries(p[a + 1]), x, y1, zero);
  const Floats4 c11 = Grad4(FourEntries(p[b + 1]), x1, y1, zero);
  return Lerp4(Splat(v), Lerp4(su, c00, c10), Lerp4(su, c01, c11));
}

// The coordinates of the next four octaves, doubling from x; x moves on to
// the octave after them.
inline Floats4 Doublings(float& x) {
  const float x2 = x * 2.0f, x4 = x2 * 2.0f, x8 = x4 * 2.0f;
  const Floats4 lanes = {x, x2, x4, x8};
  x = x8 * 2.0f;
  return lanes;
}

}  // namespace

float Noise3D(float x, float y, float z) {
  int cell_x, cell_y, cell_z;
  Split(x, cell_x, x);
  Split(y, cell_y, y);
  Split(z, cell_z, z);
  const Floats4 fades = Fade4(Floats4{x, y, z, 0.0f});
  const float v = fades[1], w = fades[2];
  const int a = p[cell_x] + cell_y, aa = p[a] + cell_z, ab = p[a + 1] + cell_z;
  const int b = p[cell_x + 1] + cell_y, ba = p[b] + cell_z, bb = p[b + 1] + cell_z;
  // Lanes, by corner (y, z) offset: 00, 01, 10, 11; near holds the corners
  // at x offset 0, far those at x offset 1.
  const Floats4 corner_y = {y, y, y - 1, y - 1};
  const Floats4 corner_z = {z, z - 1, z, z - 1};
  const Floats4 near =
      Grad4(Ints4{p[aa], p[aa + 1], p[ab], p[ab + 1]}, Splat(x), corner_y, corner_z);
  const Floats4 far =
      Grad4(Ints4{p[ba], p[ba + 1], p[bb], p[bb + 1]}, Splat(x - 1), corner_y, corner_z);
  const Floats4 along_x = Lerp4(Splat(fades[0]), near, far);
  // Lanes 0 and 1: the lerps along y at z offsets 0 and 1.
  const Floats4 along_y =
      Lerp4(Splat(v), along_x, Floats4{along_x[2], along_x[3], along_x[2], along_x[3]});
  return Lerp(w, along_y[0], along_y[1]);
}

float FractalNoise(float x, float y, int octaves, float persistence, float z) {
  if (octaves < 1) return 0.0f;
  float total = 0.0f, amplitude = 1.0f, weight = 0.0f;
  const Lattice4 lattice_z = Split4(Splat(z));
  if (lattice_z.fractions[0] != 0.0f) {
    for (int octave = 0; octave < octaves; ++octave) {
      total += Noise3D(x, y, z) * amplitude;
      weight += amplitude;
      x *= 2.0f;
      y *= 2.0f;
      amplitude *= persistence;
    }
    return total / weight;
  }
  // A whole-number z, as in every call of the textures: four octaves a step.
  for (int remaining = octaves; remaining > 0; remaining -= 4) {
    const int count = remaining < 4 ? remaining : 4;
    const Floats4 xs = Doublings(x), ys = Doublings(y);
    const Floats4 noise = OctavesOnLayer(xs, ys, lattice_z.cells[0]);
    for (int k = 0; k < count; ++k) {
      total += noise[k] * amplitude;
      weight += amplitude;
      amplitude *= persistence;
    }
  }
  return total / weight;
}

float FractalNoise2D(float x, float y, float scale, int octaves, float persistence) {
  return FractalNoise(x * scale, y * scale, octaves, persistence, 0.0f);
}

Vector3 FractalNoiseVector(float x, float y, float scale, int octaves, float persistence) {
  if (octaves < 1) return {};
  x *= scale;
  y *= scale;
  // The layers z = 0, 1 and 2 share each octave's x and y work.
  Floats4 total = Splat(0.0f);
  float amplitude = 1.0f, weight = 0.0f;
  for (int remaining = octaves; remaining > 0; remaining -= 4) {
    const int count = remaining < 4 ? remaining : 4;
    const Lattice4 lx = Split4(Doublings(x)), ly = Split4(Doublings(y));
    const Floats4 u = Fade4(lx.fractions), v = Fade4(ly.fractions);
    for (int k = 0; k < count; ++k) {
      const Floats4 noise =
          FirstLayers(lx.fractions[k], ly.fractions[k], u[k], v[k], lx.cells[k], ly.cells[k]);
      total += noise * Splat(amplitude);
      weight += amplitude;
      amplitude *= persistence;
    }
  }
  return {total[0] / weight, total[1] / weight, total[2] / weight};
}
