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
  // What the row form knows of a generator (texel_batches.cpp).
  struct Known;

  // Whether generator is one of those with a row form.
  static bool Knows(TexelFunction generator);

  // For a generator that Knows, with noise the row variant to use. May throw
  // std::bad_alloc.
  TexelRowBatch(TexelFunction generator, NoiseRowFunction noise);

  // colours[i] = generator(s[i], t) for i below count. May throw
  // std::bad_alloc.
  void Sample(const float* s, int count, float t, Color4* colours);

 private:
  // The octave sums of a texel, each with the hashes it keeps from row to
  // row: the one of every generator (the wood's distortion), and the wood's
  // blotches.
  enum Sum { kFirstSum, kBlotchSum, kSums };

  // The noise of one octave sum over the count points xs (copied, padded) at
  // y, into noise_[first_out] and the layers - 1 arrays after it.
  void Noise(const float* xs, int count, float y, const OctaveSettings& settings, Sum sum,
             int layers, int first_out);

  const Known& known_;
  NoiseRowFunction noise_function_;
  std::vector<float> x_, scratch_;
  std::vector<float> noise_[4];
  std::vector<NoiseRowMemo> memos_;
};

#endif
