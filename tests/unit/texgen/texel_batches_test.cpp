#include "texgen/texel_batches.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <memory>
#include <vector>

#include "texgen/noise.h"
#include "texgen/texel_sampling.h"
#include "texgen/texels.h"

namespace {

// FNV-1a, 64 bits: enough to tell any change of a texture's bytes.
uint64_t Fingerprint(const std::vector<unsigned char>& bytes) {
  uint64_t hash = 14695981039346656037u;
  for (unsigned char byte : bytes) {
    hash ^= byte;
    hash *= 1099511628211u;
  }
  return hash;
}

// The fingerprints of the RGBA bytes of the start-up textures
// (g_texel_textures) as the program has always made them (x86-64, arm64 and
// Windows alike).
const struct Recorded {
  const char* name;
  uint64_t fingerprint;
} kRecorded[] = {
    {"paper", 0x81a76d5a3a65752fu},          {"wood", 0xbb51b685cbf5a403u},
    {"circle-neutral", 0xa0e7b0b43ba0d894u}, {"circle-red", 0xec980dde8cc767c0u},
    {"circle-green", 0x6469d2cf4ac7210au},   {"circle-blue", 0x5ba69562ba74e21eu},
    {"circle-yellow", 0x6fc37f0e05c7ec48u},
};

// The row paths, those that work the noise out a row at a time.
std::vector<SamplingPath> RowPaths() {
  std::vector<SamplingPath> paths = RunnableSamplingPaths();
  paths.erase(std::remove(paths.begin(), paths.end(), SamplingPath::kOneByOne), paths.end());
  return paths;
}

uint32_t Bits(float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// The same float, bit for bit; any NaN stands for any other, as a NaN's
// payload is not ours to keep.
bool SameFloat(float a, float b) { return (std::isnan(a) && std::isnan(b)) || Bits(a) == Bits(b); }

}  // namespace

TEST(StartupTextures, KeepTheirRecordedBytesOnEveryPath) {
  ASSERT_EQ(std::size(g_texel_textures), std::size(kRecorded));
  for (std::size_t i = 0; i < std::size(kRecorded); ++i) {
    const TexelTexture& texture = g_texel_textures[i];
    ASSERT_STREQ(texture.name, kRecorded[i].name);
    for (SamplingPath path : RunnableSamplingPaths()) {
      std::vector<unsigned char> pixels;
      ASSERT_TRUE(SampleTexelsOn(path, texture.width, texture.height, texture.generator, pixels));
      EXPECT_EQ(Fingerprint(pixels), kRecorded[i].fingerprint)
          << texture.name << " on the path " << SamplingPathName(path);
    }
  }
  std::vector<unsigned char> pixels;
  ASSERT_TRUE(SampleTexels(512, 512, WoodTexel, pixels));
  EXPECT_EQ(Fingerprint(pixels), kRecorded[1].fingerprint) << "the default path";
}

// Sizes whose widths are not whole vectors of 4, 8 or 16 lanes, single rows
// and columns, and rows of up to two lattice cells a texel.
TEST(SamplingPaths, EveryPathGivesTheBytesOfOneTexelAtATime) {
  const struct {
    int width, height;
  } sizes[] = {{1, 1}, {3, 5}, {17, 9}, {31, 2}, {1, 40}, {45, 3}, {600, 2}, {64, 64}};
  for (const auto& size : sizes) {
    for (const TexelTexture& texture : g_texel_textures) {
      const TexelFunction generator = texture.generator;
      ASSERT_TRUE(TexelRowBatch::Knows(generator)) << texture.name;
      std::vector<unsigned char> expected;
      ASSERT_TRUE(
          SampleTexelsOn(SamplingPath::kOneByOne, size.width, size.height, generator, expected));
      for (SamplingPath path : RowPaths()) {
        std::vector<unsigned char> pixels;
        ASSERT_TRUE(SampleTexelsOn(path, size.width, size.height, generator, pixels));
        ASSERT_EQ(pixels.size(), expected.size());
        const auto mismatch = std::mismatch(pixels.begin(), pixels.end(), expected.begin());
        EXPECT_TRUE(mismatch.first == pixels.end())
            << SamplingPathName(path) << ", " << size.width << " by " << size.height << ", "
            << texture.name << ": first different byte "
            << (mismatch.first - pixels.begin());
      }
    }
  }
}

TEST(SamplingPaths, OneByOneFirstAndTheFastestLast) {
  const std::vector<SamplingPath> paths = RunnableSamplingPaths();
  ASSERT_FALSE(paths.empty());
  EXPECT_EQ(paths.front(), SamplingPath::kOneByOne);
  EXPECT_EQ(FastestSamplingPath(), paths.back());
  for (SamplingPath path : paths) {
    EXPECT_EQ(RowNoiseOf(path) != nullptr, path != SamplingPath::kOneByOne)
        << SamplingPathName(path);
  }
}

// A path this processor cannot run is refused, not tried; so is a value
// beyond the known paths, which every processor sees.
TEST(SamplingPaths, PathsThisProcessorCannotRunAreRefused) {
  const std::vector<SamplingPath> runnable = RunnableSamplingPaths();
  std::vector<SamplingPath> refused = {static_cast<SamplingPath>(4), static_cast<SamplingPath>(-1)};
  for (SamplingPath path : {SamplingPath::kOneByOne, SamplingPath::kBaseline, SamplingPath::kAvx2,
                            SamplingPath::kAvx512}) {
    if (std::find(runnable.begin(), runnable.end(), path) == runnable.end()) {
      refused.push_back(path);
    }
  }
  for (SamplingPath path : refused) {
    SCOPED_TRACE(testing::Message() << SamplingPathName(path) << " (" << static_cast<int>(path)
                                    << ")");
    std::vector<unsigned char> pixels(8, 1);
    EXPECT_FALSE(SampleTexelsOn(path, 4, 4, PaperTexel, pixels));
    EXPECT_TRUE(pixels.empty());
    EXPECT_EQ(RowNoiseOf(path), nullptr);
  }
}

// An empty row reads and writes nothing, and the batch goes on as before.
TEST(TexelRowBatch, AnEmptyRowIsNoWork) {
  const Color4 untouched{-1.0f, -2.0f, -3.0f, -4.0f};
  for (SamplingPath path : RowPaths()) {
    for (const TexelTexture& texture : g_texel_textures) {
      const TexelFunction generator = texture.generator;
      TexelRowBatch batch(generator, RowNoiseOf(path));
      const float s = 0.25f;
      Color4 colour = untouched;
      batch.Sample(&s, 0, 0.75f, &colour);
      EXPECT_EQ(std::memcmp(&colour, &untouched, sizeof colour), 0)
          << SamplingPathName(path) << ", " << texture.name;
      batch.Sample(&s, 1, 0.75f, &colour);
      const Color4 alone = generator(s, 0.75f);
      EXPECT_EQ(std::memcmp(&colour, &alone, sizeof colour), 0)
          << SamplingPathName(path) << ", " << texture.name;
    }
  }
}

namespace {

std::vector<Vector2> g_sampled;

Color4 RecordingTexel(float s, float t) {
  g_sampled.push_back({s, t});
  return {s, t, 0.0f, 1.0f};
}

}  // namespace

// Generators without a row form go through every path one texel at a time.
TEST(SamplingPaths, OtherGeneratorsAreCalledForEveryTexelInOrder) {
  for (SamplingPath path : RunnableSamplingPaths()) {
    g_sampled.clear();
    std::vector<unsigned char> pixels;
    ASSERT_TRUE(SampleTexelsOn(path, 4, 2, RecordingTexel, pixels));
    ASSERT_EQ(g_sampled.size(), 8u) << SamplingPathName(path);
    for (int j = 0; j < 2; ++j) {
      for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(g_sampled[j * 4 + i].x, (i + 0.5f) / 4) << SamplingPathName(path);
        EXPECT_EQ(g_sampled[j * 4 + i].y, (j + 0.5f) / 2) << SamplingPathName(path);
      }
    }
  }
}

namespace {

const float kInf = std::numeric_limits<float>::infinity();
const float kNaN = std::numeric_limits<float>::quiet_NaN();

// A row's points: count of them from first on by step, or the given list.
struct RowCase {
  const char* name;
  std::vector<float> x;
  float y;
};

std::vector<float> Ramp(float first, float step, int count) {
  std::vector<float> x(count);
  for (int i = 0; i < count; ++i) x[i] = first + step * static_cast<float>(i);
  return x;
}

std::vector<RowCase> RowCases() {
  return {
      {"one point", {0.3f}, 0.6f},
      {"one cell, 40 points", Ramp(3.01f, 0.02f, 40), 1.5f},
      {"two points a cell, 17", Ramp(-2.3f, 0.5f, 17), -0.75f},
      // Every cell of a lattice row, so every hash at every corner, on the
      // lattice and between.
      {"all 256 cells, on a lattice row", Ramp(-0.3f, 0.61f, 430), 3.0f},
      {"all 256 cells", Ramp(0.2f, 0.61f, 430), -41.7f},
      {"across the wrap at 256", Ramp(250.0f, 0.9f, 21), 255.5f},
      {"negative, a cell and more apart", Ramp(-700.0f, 3.7f, 33), -13.2f},
      {"falling", Ramp(10.0f, -0.3f, 19), 0.125f},
      {"on the lattice", Ramp(-4.0f, 1.0f, 9), 7.0f},
      {"signed zeros", {0.0f, -0.0f, 0.0f, -0.0f, 1.0f}, -0.0f},
      {"large and huge",
       {1.0e6f, 1.6e7f, 2147483520.0f, 2147483648.0f, -2147483648.0f, 3.0e9f, -1.0e20f, 3.0e38f},
       2.5f},
      {"infinities and NaN", {kInf, 0.5f, -kInf, kNaN, 1.5f, 2.5f}, 0.5f},
      {"row of NaN", Ramp(0.1f, 0.1f, 6), kNaN},
      {"row beyond 2^31", Ramp(0.1f, 0.7f, 6), 5.0e9f},
      {"denormals", {1.0e-40f, -1.0e-40f, 1.0e-45f}, 1.0e-40f},
  };
}

// The noise of the row c through noise, on the layers below layers.
struct RowSum {
  int octaves;
  float persistence;
};

std::vector<std::vector<float>> RowNoise(NoiseRowFunction noise, const RowCase& c, RowSum sum,
                                         int layers, NoiseRowMemo* memo) {
  const int count = static_cast<int>(c.x.size());
  std::vector<float> x(c.x);
  x.resize(count + kNoiseRowPadding, c.x.back());
  std::vector<std::vector<float>> out(layers);
  NoiseRow row{x.data(), count, c.y, sum.octaves, sum.persistence, layers, {}, memo};
  for (int layer = 0; layer < layers; ++layer) {
    out[layer].assign(count + kNoiseRowPadding, 42.0f);
    row.out[layer] = out[layer].data();
  }
  noise(row);
  return out;
}

// Whether every point of out is FractalNoise at that point, bit for bit.
testing::AssertionResult IsFractalNoise(const std::vector<std::vector<float>>& out,
                                        const RowCase& c, RowSum sum) {
  for (std::size_t layer = 0; layer < out.size(); ++layer) {
    for (std::size_t i = 0; i < c.x.size(); ++i) {
      const float expected =
          FractalNoise(c.x[i], c.y, sum.octaves, sum.persistence, static_cast<float>(layer));
      if (!SameFloat(out[layer][i], expected)) {
        return testing::AssertionFailure()
               << c.name << ", point " << i << " (x " << c.x[i] << "), octaves " << sum.octaves
               << ", layer " << layer << " of " << out.size() << ": " << out[layer][i]
               << " against " << expected;
      }
    }
  }
  return testing::AssertionSuccess();
}

}  // namespace

// Each point of a row is FractalNoise at that point, bit for bit, on every
// layer, for octave counts and persistences beyond those of the textures;
// also with the hashes kept from the rows before, which here lie elsewhere.
TEST(NoiseRows, EveryPointIsTheFractalNoiseOfThatPoint) {
  const RowSum sums[] = {{0, 0.7f}, {1, 0.7f}, {3, 0.7f}, {4, 0.2f},
                         {5, 0.9f}, {9, 1.5f}, {-2, 0.5f}};
  for (SamplingPath path : RowPaths()) {
    const NoiseRowFunction noise = RowNoiseOf(path);
    std::unique_ptr<NoiseRowMemo> kept(new NoiseRowMemo);
    for (NoiseRowMemo* memo : {static_cast<NoiseRowMemo*>(nullptr), kept.get()}) {
      for (const RowCase& c : RowCases()) {
        for (const RowSum& sum : sums) {
          for (int layers = 1; layers <= 3; ++layers) {
            ASSERT_TRUE(IsFractalNoise(RowNoise(noise, c, sum, layers, memo), c, sum))
                << SamplingPathName(path) << (memo ? ", hashes kept" : "");
          }
        }
      }
    }
  }
}

// The variants keep their hashes in forms of their own: one memo taken by
// every path in turn, there and back, for the same rows.
TEST(NoiseRows, HashesKeptOnOnePathServeEveryOther) {
  const std::vector<SamplingPath> paths = RowPaths();
  std::vector<SamplingPath> order = paths;
  for (std::size_t i = paths.size(); i-- > 1;) order.push_back(paths[i - 1]);
  const RowSum sum{4, 0.5f};
  for (const RowCase& c : RowCases()) {
    std::unique_ptr<NoiseRowMemo> kept(new NoiseRowMemo);
    for (std::size_t step = 0; step < order.size(); ++step) {
      ASSERT_TRUE(IsFractalNoise(RowNoise(RowNoiseOf(order[step]), c, sum, 3, kept.get()), c, sum))
          << SamplingPathName(order[step]) << ", step " << step << " through one memo";
    }
  }
}
