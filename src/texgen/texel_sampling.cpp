#include "texgen/texel_sampling.h"

#include <cstddef>
#include <cstdint>
#include <new>
#include <optional>

#include "texgen/texel_batches.h"

namespace {

// Each component clamped to 0..1 (a NaN fails value >= 0 and becomes 0),
// times 255, truncated. Without branches or aliasing, so that the compiler
// converts a whole colour, or several, at once.
unsigned char ToByte(float value) {
  const float at_most_one = value > 1.0f ? 1.0f : value;
  const float clamped = value >= 0.0f ? at_most_one : 0.0f;
  return static_cast<unsigned char>(static_cast<int32_t>(clamped * 255.0f));
}

void ToBytes(const Color4* __restrict colours, std::size_t count, unsigned char* __restrict bytes) {
  for (std::size_t i = 0; i < count; ++i, bytes += 4) {
    bytes[0] = ToByte(colours[i].r);
    bytes[1] = ToByte(colours[i].g);
    bytes[2] = ToByte(colours[i].b);
    bytes[3] = ToByte(colours[i].a);
  }
}

// Whether this processor runs path, whose row variant is noise.
bool Runnable(SamplingPath path, NoiseRowFunction noise) {
  return path == SamplingPath::kOneByOne || noise != nullptr;
}

// noise is the row variant of the path, or null to sample one texel at a
// time.
void Fill(NoiseRowFunction noise, int width, int height, TexelFunction generator,
          unsigned char* out) {
  std::optional<TexelRowBatch> batch;
  if (noise != nullptr && TexelRowBatch::Knows(generator)) batch.emplace(generator, noise);
  std::vector<float> s(width);
  std::vector<Color4> colours(width);
  const float ds = 1.0f / static_cast<float>(width);
  const float dt = 1.0f / static_cast<float>(height);
  // Running sums, exact for the power-of-two sizes in use; every row has the
  // same s.
  float s_i = ds / 2.0f;
  for (float& at : s) {
    at = s_i;
    s_i += ds;
  }
  float t = dt / 2.0f;
  for (int j = 0; j < height; ++j) {
    if (batch) {
      batch->Sample(s.data(), width, t, colours.data());
    } else {
      for (int i = 0; i < width; ++i) colours[i] = generator(s[i], t);
    }
    ToBytes(colours.data(), colours.size(), out);
    out += colours.size() * 4;
    t += dt;
  }
}

}  // namespace

const char* SamplingPathName(SamplingPath path) {
  switch (path) {
    case SamplingPath::kOneByOne:
      return "one by one";
    case SamplingPath::kBaseline:
      return "baseline";
    case SamplingPath::kAvx2:
      return "avx2";
    case SamplingPath::kAvx512:
      return "avx512";
  }
  return "unknown";
}

std::vector<SamplingPath> RunnableSamplingPaths() {
  std::vector<SamplingPath> paths;
  for (SamplingPath path : {SamplingPath::kOneByOne, SamplingPath::kBaseline, SamplingPath::kAvx2,
                            SamplingPath::kAvx512}) {
    if (Runnable(path, RowNoiseOf(path))) paths.push_back(path);
  }
  return paths;
}

SamplingPath FastestSamplingPath() {
  static const SamplingPath fastest = RunnableSamplingPaths().back();
  return fastest;
}

bool SampleTexels(int width, int height, TexelFunction generator,
                  std::vector<unsigned char>& pixels) {
  return SampleTexelsOn(FastestSamplingPath(), width, height, generator, pixels);
}

bool SampleTexelsOn(SamplingPath path, int width, int height, TexelFunction generator,
                    std::vector<unsigned char>& pixels) {
  pixels.clear();
  const NoiseRowFunction noise = RowNoiseOf(path);
  if (width <= 0 || height <= 0 || generator == nullptr || !Runnable(path, noise)) return false;
  // Refused before multiplying: the byte count could wrap around size_t on
  // a 32-bit target, and beyond max_size the vector throws length_error.
  const std::size_t row_texels = static_cast<std::size_t>(width);
  if (static_cast<std::size_t>(height) > pixels.max_size() / 4 / row_texels) return false;
  const std::size_t count = row_texels * static_cast<std::size_t>(height) * 4;
  try {
    pixels.resize(count);
    Fill(noise, width, height, generator, pixels.data());
  } catch (const std::bad_alloc&) {
    pixels.clear();
    return false;
  }
  return true;
}
