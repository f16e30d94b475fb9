#ifndef TABLETOP_TEXGEN_TEXEL_SAMPLING_H
#define TABLETOP_TEXGEN_TEXEL_SAMPLING_H

#include <vector>

#include "math/vector.h"

// A texel generator: the colour at texture coordinate (s, t), both 0 to 1,
// s along the width and t along the height. Carries no user data.
using TexelFunction = Color4 (*)(float s, float t);

// Samples generator at the centre of every texel into 8-bit RGBA: texel
// (i, j) is sampled at ((i + 0.5) / width, (j + 0.5) / height), each
// component clamped to 0..1 (NaN to 0) and scaled by 255 with truncation.
// Rows follow each other without gaps, the row with the smallest t first,
// which is the order in which GL takes rows from the bottom of a texture.
// Returns false, with pixels empty, when the size is not positive, the
// generator is null or the buffer cannot be allocated.
// Takes the fastest path this processor runs (FastestSamplingPath).
bool SampleTexels(int width, int height, TexelFunction generator,
                  std::vector<unsigned char>& pixels);

// The ways of sampling, each giving the same bytes: one texel at a time
// through the generator, or, for the start-up generators of texels.h, a row
// at a time with the noise on vectors of 4 (every processor), 8 (x86-64
// with AVX2) or 16 lanes (x86-64 with AVX-512). Other generators are always
// sampled one texel at a time.
enum class SamplingPath { kOneByOne, kBaseline, kAvx2, kAvx512 };

// "one by one", "baseline", "avx2", "avx512".
const char* SamplingPathName(SamplingPath path);

// The paths this build has and this processor can run, slowest first.
std::vector<SamplingPath> RunnableSamplingPaths();

// The last of RunnableSamplingPaths, decided once.
SamplingPath FastestSamplingPath();

// SampleTexels on the given path; false, with pixels empty, also when this
// processor cannot run it.
bool SampleTexelsOn(SamplingPath path, int width, int height, TexelFunction generator,
                    std::vector<unsigned char>& pixels);

#endif
