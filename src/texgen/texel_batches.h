#ifndef TABLETOP_TEXGEN_TEXEL_BATCHES_H
#define TABLETOP_TEXGEN_TEXEL_BATCHES_H

#include <vector>

#include "math/vector.h"
#include "texgen/noise_rows.h"
#include "texgen/texel_sampling.h"
#include "texgen/texels.h"

using NoiseRowFunction = void (*)(const NoiseRow& row);

// The row noise of a sampling path, if this build has it and this processor
// runs it; null otherwise, and for the path that samples one texel at a time.
NoiseRowFunction RowNoiseOf(SamplingPath path);

// An octave sum that a texture takes at its noise coordinates (x, y):
// FractalNoise(x * scale, y * scale, octaves, persistence, z) on the planes
// z = 0 to layers - 1 (1 to 3 layers).
struct NoiseSum {
  float scale;
  int octaves;
  float persistence;
  int layers;
};

// The most layers of noise that a texture takes, all its sums together.
constexpr int kMaxTexelNoise = 4;

// The octave sums of rows of texels, by a row variant of noise_rows.h. Keeps
// its arrays from row to row, and for each sum of a texture the hashes of the
// rows before.
class TexelRowNoise {
 public:
  explicit TexelRowNoise(NoiseRowFunction noise) : noise_function_(noise) {}

  // Room for count floats, the noise coordinates of a row, until the next
  // call. May throw std::bad_alloc.
  float* Coordinates(int count);

  // The sum_count sums at (x[i], y) for i below count (at least 1), into
  // out: the layers of the first sum, then those of the next, at most
  // kMaxTexelNoise in all. The arrays last until the next call; the caller
  // may overwrite them. May throw std::bad_alloc.
  void Sums(const NoiseSum* sums, int sum_count, const float* x, int count, float y,
            float** out);

 private:
  NoiseRowFunction noise_function_;
  std::vector<float> x_, scratch_;
  std::vector<float> noise_[kMaxTexelNoise];
  std::vector<NoiseRowMemo> memos_;
};

// The textures of texels.h a row of texels at a time (the rows of
// g_texel_textures), so that every texel is the float its generator gives on
// its own. Keeps its noise arrays from row to row.
class TexelRowBatch {
 public:
  // Whether generator is one of those with a row form.
  static bool Knows(TexelFunction generator);

  // For a generator that Knows, with noise the row variant to use.
  TexelRowBatch(TexelFunction generator, NoiseRowFunction noise);

  // colours[i] = generator(s[i], t) for i below count. May throw
  // std::bad_alloc.
  void Sample(const float* s, int count, float t, Color4* colours);

 private:
  TexelRowFunction rows_;
  TexelRowNoise noise_;
};

#endif
