#ifndef TABLETOP_TEXGEN_NOISE_KERNELS_H
#define TABLETOP_TEXGEN_NOISE_KERNELS_H

// The noise of noise.h over lanes of four (noise_lanes.h): noise.cpp builds it
// on NativeLanes; the tests also build it on PlainLanes, the path of
// compilers without vector extensions, and compare the two.
//
// Each lane goes through the same float operations, in the same order, as the
// one-at-a-time algorithm, so the results are the same floats; only the work
// is shared. Every product that is added to something passes through Opaque,
// so that no build fuses the two into one rounding.

#include <cstdint>
#include <cstring>

#include "math/vector.h"
#include "texgen/noise.h"
#include "texgen/noise_lanes.h"

template <typename L>
struct NoiseKernels {
  typedef typename L::Floats Floats4;
  typedef typename L::Ints Ints4;
  typedef typename L::Bits Bits4;

  static Floats4 Splat(float value) { return Floats4{value, value, value, value}; }

  // Lanes of a where the mask is all ones, of b where it is zero.
  static Floats4 Select(Ints4 mask, Floats4 a, Floats4 b) {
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
  static Lattice4 Split4(Floats4 v) {
    const Floats4 size = BitCast<Floats4>(BitCast<Bits4>(v) & 0x7FFFFFFFu);
    const Ints4 in_range = size < 2147483648.0f;  // false for NaN
    const Floats4 convertible = Select(in_range, v, Splat(0.0f));
    Ints4 floor = L::ToInts(convertible);
    floor += convertible < L::ToFloats(floor);  // -1 where truncation rounded up
    const Floats4 fractions = Select(in_range, v - L::ToFloats(floor), v - v);
    return {floor & 255, fractions};
  }

  static Floats4 Fade4(Floats4 t) {
    return t * t * t * (L::Opaque(t * (L::Opaque(t * 6.0f) - 15.0f)) + 10.0f);
  }

  static float Lerp(float t, float a, float b) { return a + Opaque(t * (b - a)); }

  static Floats4 Lerp4(Floats4 t, Floats4 a, Floats4 b) { return a + L::Opaque(t * (b - a)); }

  // The gradient dot product of the improved noise, u + v, with u one of x, y
  // and v one of x, y, z chosen by the low four bits h of the hash and each
  // negated by a bit of h. The hashes are random, so the choices are masks
  // over the bit patterns and the negations flip sign bits: the same floats
  // as the choices and negations themselves, without an unpredictable branch.
  static Floats4 Grad4(Ints4 hash, Floats4 x, Floats4 y, Floats4 z) {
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

  // p[i], p[i + 1], p[i + 2], p[i + 3] of the permutation p, for i at most
  // 508. Cells and table entries are below 256, so the nested lookups below
  // never pass index 511.
  static Ints4 FourEntries(int i) {
    Ints4 entries;
    std::memcpy(&entries, &g_noise_permutation[i], sizeof entries);
    return entries;
  }

  // The permutation entries of the four corners of a cell's face z = layer:
  // p[AA], p[BA], p[AB], p[BB] in the algorithm's names.
  struct FaceHashes {
    int32_t h00, h10, h01, h11;
  };

  static FaceHashes FaceHashesAt(int cell_x, int cell_y, int layer) {
    const int32_t* const p = g_noise_permutation;
    const int a = p[cell_x] + cell_y, b = p[cell_x + 1] + cell_y;
    return {p[p[a] + layer], p[p[b] + layer], p[p[a + 1] + layer], p[p[b + 1] + layer]};
  }

  // Four octaves of noise on the plane of a whole-number z with cell `layer`,
  // one octave a lane: x and y hold each octave's coordinates. The fraction
  // of z is 0, so w = Fade(0) = 0 and the outer lerp returns its first
  // argument exactly: only the four corners of the face z = layer count, and
  // each lane equals Noise3D's result.
  static Floats4 OctavesOnLayer(Floats4 x, Floats4 y, int layer) {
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
  static Floats4 FirstLayers(float fx, float fy, float u, float v, int cell_x, int cell_y) {
    const int32_t* const p = g_noise_permutation;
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
  static Floats4 Doublings(float& x) {
    const float x2 = x * 2.0f, x4 = x2 * 2.0f, x8 = x4 * 2.0f;
    const Floats4 lanes = {x, x2, x4, x8};
    x = x8 * 2.0f;
    return lanes;
  }

  static float Noise3D(float x, float y, float z) {
    const int32_t* const p = g_noise_permutation;
    const Lattice4 lattice = Split4(Floats4{x, y, z, 0.0f});
    const int cell_x = lattice.cells[0], cell_y = lattice.cells[1], cell_z = lattice.cells[2];
    x = lattice.fractions[0];
    y = lattice.fractions[1];
    z = lattice.fractions[2];
    const Floats4 fades = Fade4(lattice.fractions);
    const float v = fades[1], w = fades[2];
    const int a = p[cell_x] + cell_y, aa = p[a] + cell_z, ab = p[a + 1] + cell_z;
    const int b = p[cell_x + 1] + cell_y, ba = p[b] + cell_z, bb = p[b + 1] + cell_z;
    // Lanes, by corner (y, z) offset: 00, 01, 10, 11; near holds the corners
    // at x offset 0, far those at x offset 1.
    // Subtracting 0 leaves a float as it is, so each lane is the same float
    // as y, y - 1, z or z - 1 computed alone.
    const Floats4 corner_y = Splat(y) - Floats4{0.0f, 0.0f, 1.0f, 1.0f};
    const Floats4 corner_z = Splat(z) - Floats4{0.0f, 1.0f, 0.0f, 1.0f};
    const Floats4 near_x = Splat(x);
    const Floats4 near = Grad4(L::TwoPairs(&p[aa], &p[ab]), near_x, corner_y, corner_z);
    const Floats4 far = Grad4(L::TwoPairs(&p[ba], &p[bb]), near_x - 1.0f, corner_y, corner_z);
    const Floats4 along_x = Lerp4(Splat(fades[0]), near, far);
    // Lanes 0 and 1: the lerps along y at z offsets 0 and 1.
    const Floats4 along_y =
        Lerp4(Splat(v), along_x, Floats4{along_x[2], along_x[3], along_x[2], along_x[3]});
    return Lerp(w, along_y[0], along_y[1]);
  }

  static float FractalNoise(float x, float y, int octaves, float persistence, float z) {
    if (octaves < 1) return 0.0f;
    float total = 0.0f, amplitude = 1.0f, weight = 0.0f;
    const Lattice4 lattice_z = Split4(Splat(z));
    if (lattice_z.fractions[0] != 0.0f) {
      for (int octave = 0; octave < octaves; ++octave) {
        total += Opaque(Noise3D(x, y, z) * amplitude);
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
        total += Opaque(noise[k] * amplitude);
        weight += amplitude;
        amplitude *= persistence;
      }
    }
    return total / weight;
  }

  static Vector3 FractalNoiseVector(float x, float y, float scale, int octaves,
                                    float persistence) {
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
        total += L::Opaque(noise * Splat(amplitude));
        weight += amplitude;
        amplitude *= persistence;
      }
    }
    return {total[0] / weight, total[1] / weight, total[2] / weight};
  }
};

#endif
