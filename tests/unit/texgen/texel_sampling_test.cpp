/*
 * Tests for SampleTexels: how each colour component becomes a byte, where and in what order the
 * generator is sampled, and which inputs are refused. RecordingTexel appends each coordinate to
 * g_sampled and returns s and t as red and green, so a test can match each call to its bytes;
 * tests that read g_sampled clear it first.
 */
#include "texgen/texel_sampling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// Records every coordinate the sampler asks for; a TexelFunction carries no
// user data, so the record is file-level.
std::vector<Vector2> g_sampled;

Color4 RecordingTexel(float s, float t) {
  g_sampled.push_back({s, t});
  return {s, t, 0.0f, 1.0f};
}

Color4 OutOfRangeTexel(float, float) { return {1.0f, 0.5f, -0.2f, 2.0f}; }

Color4 NaNTexel(float, float) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  return {nan, 0.999f, nan, 0.0f};
}

}  // namespace

TEST(SampleTexels, ClampsAndTruncatesEachComponent) {
  std::vector<unsigned char> pixels;
  ASSERT_TRUE(SampleTexels(2, 2, OutOfRangeTexel, pixels));
  ASSERT_EQ(pixels.size(), 16u);
  for (int texel = 0; texel < 4; ++texel) {
    EXPECT_EQ(pixels[texel * 4 + 0], 255);
    EXPECT_EQ(pixels[texel * 4 + 1], 127);
    EXPECT_EQ(pixels[texel * 4 + 2], 0);
    EXPECT_EQ(pixels[texel * 4 + 3], 255);
  }
}

// The green of 0.999 × 255 = 254.745 truncates to 254, while each NaN component becomes 0.
TEST(SampleTexels, NotANumberBecomesZero) {
  std::vector<unsigned char> pixels;
  ASSERT_TRUE(SampleTexels(1, 1, NaNTexel, pixels));
  ASSERT_EQ(pixels.size(), 4u);
  EXPECT_EQ(pixels[0], 0);
  EXPECT_EQ(pixels[1], 254);
  EXPECT_EQ(pixels[2], 0);
  EXPECT_EQ(pixels[3], 0);
}

TEST(SampleTexels, SamplesEveryTexelCentreRowByRowFromSmallestT) {
  const struct { int width, height; } sizes[] = {{32, 32}, {256, 256}, {128, 256}, {4, 1}, {1, 8}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(testing::Message() << size.width << " by " << size.height);
    g_sampled.clear();
    std::vector<unsigned char> pixels;
    ASSERT_TRUE(SampleTexels(size.width, size.height, RecordingTexel, pixels));
    // Four bytes per texel and one generator call per texel, with no extra or skipped samples.
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(size.width * size.height * 4));
    ASSERT_EQ(g_sampled.size(), static_cast<std::size_t>(size.width * size.height));
    for (int j = 0; j < size.height; ++j) {
      for (int i = 0; i < size.width; ++i) {
        const Vector2 at = g_sampled[j * size.width + i];
        ASSERT_EQ(at.x, (i + 0.5f) / size.width) << "column " << i << ", row " << j;
        ASSERT_EQ(at.y, (j + 0.5f) / size.height) << "column " << i << ", row " << j;
        // The texel's bytes sit at the same place in the buffer.
        const unsigned char* texel = &pixels[(j * size.width + i) * 4];
        // RecordingTexel returns s as red and t as green, so these bytes show that the nth call
        // fills the nth texel of the buffer.
        ASSERT_EQ(texel[0], static_cast<unsigned char>(at.x * 255.0f));
        ASSERT_EQ(texel[1], static_cast<unsigned char>(at.y * 255.0f));
      }
    }
  }
}

TEST(SampleTexels, FirstAndLastTexelOf32By32) {
  g_sampled.clear();
  std::vector<unsigned char> pixels;
  ASSERT_TRUE(SampleTexels(32, 32, RecordingTexel, pixels));
  // For 32 texels the first centre is 0.5 / 32 = 1/64 and the last is 31.5 / 32 = 63/64.
  EXPECT_EQ(g_sampled.front().x, 1.0f / 64.0f);
  EXPECT_EQ(g_sampled.front().y, 1.0f / 64.0f);
  EXPECT_EQ(g_sampled.back().x, 63.0f / 64.0f);
  EXPECT_EQ(g_sampled.back().y, 63.0f / 64.0f);
}

TEST(SampleTexels, RefusesInvalidSizesAndAMissingGenerator) {
  const struct {
    int width, height;
    TexelFunction generator;
  } cases[] = {
      {0, 32, OutOfRangeTexel},
      {32, 0, OutOfRangeTexel},
      {-1, 32, OutOfRangeTexel},
      {32, -32, OutOfRangeTexel},
      {32, 32, nullptr},
      // More bytes than a vector can hold.
      {std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), OutOfRangeTexel},
  };
  for (const auto& c : cases) {
    // The buffer starts non-empty, so each refusal is seen to clear it.
    std::vector<unsigned char> pixels(12, 7);
    EXPECT_FALSE(SampleTexels(c.width, c.height, c.generator, pixels))
        << c.width << " by " << c.height;
    EXPECT_TRUE(pixels.empty());
  }
}
