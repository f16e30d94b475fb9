/*
 * Picks the row noise for a sampling path and drives it for rows of texels. RowNoiseOf checks the
 * processor at run time and returns null for a path this build or processor lacks. TexelRowBatch
 * finds its generator's row form in g_texel_textures and passes it a TexelRowNoise. That row form
 * fills Coordinates, then calls Sums, which scales the row for each octave sum, pads it and fills
 * one array per layer through the chosen variant.
 */
#include "texgen/texel_batches.h"

namespace {

// A linear search over the table; null when the generator is not listed.
const TexelTexture* Find(TexelFunction generator) {
  for (const TexelTexture& texture : g_texel_textures) {
    if (texture.generator == generator) return &texture;
  }
  return nullptr;
}

}  // namespace

NoiseRowFunction RowNoiseOf(SamplingPath path) {
#ifdef TABLETOP_NOISE_ROWS_X86_64
  // Sets up the processor data that __builtin_cpu_supports reads, so the checks below hold even
  // before static constructors have run.
  __builtin_cpu_init();
#endif
  switch (path) {
#ifdef TABLETOP_NOISE_ROWS
    case SamplingPath::kBaseline:
      return FractalNoiseRowBaseline;
#endif
#ifdef TABLETOP_NOISE_ROWS_X86_64
    case SamplingPath::kAvx2:
      return __builtin_cpu_supports("avx2") ? FractalNoiseRowAvx2 : nullptr;
    case SamplingPath::kAvx512:
      return __builtin_cpu_supports("avx512f") ? FractalNoiseRowAvx512 : nullptr;
#endif
    default:
      return nullptr;
  }
}

float* TexelRowNoise::Coordinates(int count) {
  x_.resize(count);
  return x_.data();
}

void TexelRowNoise::Sums(const NoiseSum* sums, int sum_count, const float* x, int count,
                         float y, float** out) {
  // One memo a sum: the rows of a texture take its sums in the same order.
  if (memos_.size() < static_cast<std::size_t>(sum_count)) memos_.resize(sum_count);
  const std::size_t padded = static_cast<std::size_t>(count) + kNoiseRowPadding;
  scratch_.resize(padded);
  int array = 0;
  for (int k = 0; k < sum_count; ++k) {
    const NoiseSum& sum = sums[k];
    for (int i = 0; i < count; ++i) scratch_[i] = x[i] * sum.scale;
    // The lanes past count repeat the last scaled coordinate, so a vector reading up to padded
    // sees real points. This needs count of at least 1. For example, with count 5, every entry
    // from index 5 on equals scratch_[4].
    for (std::size_t i = count; i < padded; ++i) scratch_[i] = scratch_[count - 1];
    NoiseRow row{};
    row.x = scratch_.data();
    row.count = count;
    row.y = y * sum.scale;
    row.octaves = sum.octaves;
    row.persistence = sum.persistence;
    row.layers = sum.layers;
    // The memo is indexed by the sum's position, so sum k of every row of a texture reuses the
    // same memo.
    row.memo = &memos_[k];
    // array runs on across sums. Wood's sums of 3 and 1 layers fill arrays 0 to 2, then 3.
    for (int layer = 0; layer < sum.layers; ++layer, ++array) {
      noise_[array].resize(padded);
      out[array] = row.out[layer] = noise_[array].data();
    }
    noise_function_(row);
  }
}

bool TexelRowBatch::Knows(TexelFunction generator) { return Find(generator) != nullptr; }

// Find's result is used unchecked, so generator must be one that Knows.
TexelRowBatch::TexelRowBatch(TexelFunction generator, NoiseRowFunction noise)
    : rows_(Find(generator)->rows), noise_(noise) {}

void TexelRowBatch::Sample(const float* s, int count, float t, Color4* colours) {
  // The padding repeats the last point, which an empty row has not.
  if (count < 1) return;
  rows_(noise_, s, count, t, colours);
}
