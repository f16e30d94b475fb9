#ifndef TABLETOP_TEXGEN_NOISE_H
#define TABLETOP_TEXGEN_NOISE_H

#include <cstdint>

#include "math/vector.h"

// Ken Perlin's improved gradient noise (2002) in three dimensions over his
// reference permutation, and octave sums built on it. Pure functions of
// their arguments: no state, no allocation.

// The reference permutation of 0..255, then the same 256 entries again so
// that the nested lookups, whose indices reach 511, never wrap.
extern const int32_t g_noise_permutation[512];

// Noise at (x, y, z), about -1 to 1, 0 at every lattice point, periodic with
// period 256 in each coordinate. Defined for every float: a coordinate of
// 2^31 or more in size is a whole multiple of 256 and lies on cell 0; an
// infinite or NaN coordinate gives NaN.
float Noise3D(float x, float y, float z);

// The amplitude-weighted mean of `octaves` noise samples at (x, y, z),
// doubling x and y (never z) and multiplying the amplitude by `persistence`
// from one octave to the next. With a positive persistence the result stays
// within the range of Noise3D. With no octaves (octaves < 1) there is no
// noise to average and the result is 0.
float FractalNoise(float x, float y, int octaves, float persistence, float z);

// FractalNoise(x * scale, y * scale, octaves, persistence, 0).
float FractalNoise2D(float x, float y, float scale, int octaves, float persistence);

// Three unrelated noise fields over the same (x, y): component i (x, y, z)
// is FractalNoise(x * scale, y * scale, octaves, persistence, i).
Vector3 FractalNoiseVector(float x, float y, float scale, int octaves, float persistence);

#endif
