#include "texgen/texel_batches.h"

#include "texgen/texel_formulas.h"

namespace {

enum class Pattern { kPaper, kWood, kStandCircle };

}  // namespace

struct TexelRowBatch::Known {
  TexelFunction generator;
  Pattern pattern;
  Color4 inner;  // of a stand circle
};

namespace {

const TexelRowBatch::Known kKnownGenerators[] = {
    {PaperTexel, Pattern::kPaper, {}},
    {WoodTexel, Pattern::kWood, {}},
    {NeutralCircleTexel, Pattern::kStandCircle, kCircleCream},
    {RedCircleTexel, Pattern::kStandCircle, kCircleRed},
    {GreenCircleTexel, Pattern::kStandCircle, kCircleGreen},
    {BlueCircleTexel, Pattern::kStandCircle, kCircleBlue},
    {YellowCircleTexel, Pattern::kStandCircle, kCircleYellow},
};

const TexelRowBatch::Known* Find(TexelFunction generator) {
  for (const TexelRowBatch::Known& known : kKnownGenerators) {
    if (known.generator == generator) return &known;
  }
  return nullptr;
}

}  // namespace

NoiseRowFunction RowNoiseOf(SamplingPath path) {
#ifdef TABLETOP_NOISE_ROWS_X86_64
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

bool TexelRowBatch::Knows(TexelFunction generator) { return Find(generator) != nullptr; }

TexelRowBatch::TexelRowBatch(TexelFunction generator, NoiseRowFunction noise)
    : known_(*Find(generator)), noise_function_(noise), memos_(kSums) {}

void TexelRowBatch::Noise(const float* xs, int count, float y, const OctaveSettings& settings,
                          Sum sum, int layers, int first_out) {
  const std::size_t padded = static_cast<std::size_t>(count) + kNoiseRowPadding;
  scratch_.resize(padded);
  for (int i = 0; i < count; ++i) scratch_[i] = xs[i] * settings.scale;
  for (std::size_t i = count; i < padded; ++i) scratch_[i] = scratch_[count - 1];
  NoiseRow row{};
  row.x = scratch_.data();
  row.count = count;
  row.y = y * settings.scale;
  row.octaves = settings.octaves;
  row.persistence = settings.persistence;
  row.layers = layers;
  row.memo = &memos_[sum];
  for (int layer = 0; layer < layers; ++layer) {
    noise_[first_out + layer].resize(padded);
    row.out[layer] = noise_[first_out + layer].data();
  }
  noise_function_(row);
}

void TexelRowBatch::Sample(const float* s, int count, float t, Color4* colours) {
  // The padding repeats the last point, which an empty row has not.
  if (count < 1) return;
  switch (known_.pattern) {
    case Pattern::kPaper:
      Noise(s, count, t, kPaperGrain, kFirstSum, 1, 0);
      for (int i = 0; i < count; ++i) colours[i] = PaperFromNoise(s[i], t, noise_[0][i]);
      break;
    case Pattern::kWood: {
      x_.resize(count);
      for (int i = 0; i < count; ++i) x_[i] = kWoodRepeats * s[i];
      const float y = kWoodRepeats * t;
      Noise(x_.data(), count, y, kWoodDistortion, kFirstSum, 3, 0);
      Noise(x_.data(), count, y, kWoodBlotches, kBlotchSum, 1, 3);
      // The radius and the wave in place of the distortion's x and y. Each
      // step is a loop of its own over arrays that do not overlap, so that
      // the compiler takes several texels at once where it can (all but the
      // sine).
      float* __restrict radii = noise_[0].data();
      float* __restrict waves = noise_[1].data();
      const float* __restrict distortion_z = noise_[2].data();
      const float* __restrict blotches = noise_[3].data();
      const float* __restrict x = x_.data();
      for (int i = 0; i < count; ++i) {
        radii[i] = WoodRingRadius(x[i], y, {radii[i], waves[i], distortion_z[i]});
      }
      for (int i = 0; i < count; ++i) waves[i] = WoodRingWave(radii[i]);
      for (int i = 0; i < count; ++i) colours[i] = WoodFromRingWave(waves[i], blotches[i]);
      break;
    }
    case Pattern::kStandCircle:
      x_.resize(count);
      for (int i = 0; i < count; ++i) x_[i] = s[i] - kCircleCentre;
      Noise(x_.data(), count, t - kCircleCentre, kCircleGrain, kFirstSum, 1, 0);
      for (int i = 0; i < count; ++i) {
        colours[i] = StandCircleFromNoise(s[i], t, known_.inner, noise_[0][i]);
      }
      break;
  }
}
