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

// The start-up generators of texels.h a row of texels at a time: the noise of
// the whole row from a row variant of noise_rows.h, then each texel's colour
// from its ...FromNoise form (texel_formulas.h), so that every texel is the float the
// generator gives on its own. Keeps its scratch arrays from row to row.
class TexelRowBatch {
 public:
  // Whether generator is one of those with a row form.
  static bool Knows(TexelFunction generator);

  // colours[i] = generator(s[i], t) for i below count, for a generator that
  // Knows; noise is the row variant to use. May throw std::bad_alloc.
  void Sample(TexelFunction generator, NoiseRowFunction noise, const float* s, int count, float t,
              Color4* colours);

 private:
  // The noise of one octave sum over x (a copy of xs, padded) at y, into
  // the first `layers` arrays of noise_.
  void Noise(NoiseRowFunction noise, const std::vector<float>& xs, float y,
             const OctaveSettings& settings, int layers, int first_out);

  std::vector<float> x_, scratch_;
  std::vector<float> noise_[4];
  // One for each octave sum of a texel: the wood has two.
  std::vector<NoiseRowMemo> memos_;
};

#endif
