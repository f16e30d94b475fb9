/*
 * Checks the small helpers the render scene uses. These are the owner-to-material and
 * owner-to-stand-circle lookups, the capture area that keeps a 128 by 256 sprite's one-to-two
 * shape inside the framebuffer, and ScaleRGBA's resampling of RGBA buffers. Inputs are plain
 * values, mostly grey images built by Grey, so every expected output can be worked out by hand and
 * no GL context is needed.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdlib>
#include <optional>
#include <vector>

#include "render/render_scene.h"
#include "render/shadow_sprite.h"

namespace {

TEST(FigureMaterialOf, PlayerColoursByOwner) {
  struct Case {
    int owner;
    std::array<float, 4> ambient;
    std::array<float, 4> diffuse;
  };
  const Case cases[] = {
      {1, {0.5f, 0.2f, 0.2f, 1.0f}, {1.0f, 0.2f, 0.2f, 1.0f}},
      {2, {0.2f, 0.5f, 0.2f, 1.0f}, {0.2f, 1.0f, 0.2f, 1.0f}},
      // Blue's ambient is lighter than its diffuse suggests.
      {3, {0.4f, 0.4f, 0.7f, 1.0f}, {0.2f, 0.2f, 1.0f, 1.0f}},
      {4, {0.5f, 0.5f, 0.1f, 1.0f}, {1.0f, 1.0f, 0.1f, 1.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.owner);
    const std::optional<FigureMaterial> material = FigureMaterialOf(c.owner);
    ASSERT_TRUE(material.has_value());
    EXPECT_EQ(material->ambient, c.ambient);
    EXPECT_EQ(material->diffuse, c.diffuse);
  }
}

// Only owners 1 to 4 have a material: zero, the next owner, negatives and the int extremes give
// none.
TEST(FigureMaterialOf, NoneOutsideThePlayers) {
  for (int owner : {0, 5, -1, INT_MIN, INT_MAX}) {
    EXPECT_FALSE(FigureMaterialOf(owner).has_value()) << owner;
  }
}

TEST(StandCircleOf, NeutralForOwnerZeroAndThePlayersByOwnerMinusOne) {
  // Only compared, never used: the textures need no GL here.
  int storage[5] = {};
  // The five ints give five distinct addresses, so each pointer names one slot without any texture
  // behind it.
  auto texture = [&](int i) { return reinterpret_cast<Texture2D*>(&storage[i]); };
  Scene scene{};
  scene.circle_neutral = texture(0);
  for (int i = 0; i < 4; ++i) scene.circle[i] = texture(i + 1);

  EXPECT_EQ(StandCircleOf(scene, 0), texture(0));
  EXPECT_EQ(StandCircleOf(scene, 1), texture(1));
  EXPECT_EQ(StandCircleOf(scene, 3), texture(3));
  EXPECT_EQ(StandCircleOf(scene, 4), texture(4));
  // Any owner outside 0 to 4 has no circle and yields null.
  for (int owner : {-1, 5, INT_MIN, INT_MAX}) {
    EXPECT_EQ(StandCircleOf(scene, owner), nullptr) << owner;
  }
}

TEST(SpriteCaptureArea, LargestAreaOfTheSpritesShapeThatFits) {
  struct Case {
    int framebuffer_width;
    int framebuffer_height;
    int width;
    int height;
  };
  // Cases, worked: at 100 by 100, a one-to-two area 100 tall is 50 wide, which fits. At 100 by
  // 300, width 100 needs height 200. At 1 by 1, width 1 would need 2 rows, so the area is 0.
  const Case cases[] = {
      {640, 480, 128, 256},  // the start-up window
      {128, 256, 128, 256},  {INT_MAX, INT_MAX, 128, 256},
      {100, 100, 50, 100},   // too low: the height decides
      {100, 300, 100, 200},  // too narrow: the width decides
      {127, 1000, 127, 254}, {1000, 255, 127, 254}, {1, 2, 1, 2},
      {1, 1, 0, 0},  // no room for even one column of two rows
      {640, 0, 0, 0},        {0, 480, 0, 0},        {-5, 480, 0, 0},  {640, -1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.framebuffer_width << " x " << c.framebuffer_height);
    const CaptureArea area = SpriteCaptureArea(c.framebuffer_width, c.framebuffer_height, 128, 256);
    EXPECT_EQ(area.width, c.width);
    EXPECT_EQ(area.height, c.height);
    // A negative framebuffer side bounds the area by 0, not by the negative number.
    EXPECT_LE(area.width, c.framebuffer_width < 0 ? 0 : c.framebuffer_width);
    EXPECT_LE(area.height, c.framebuffer_height < 0 ? 0 : c.framebuffer_height);
  }
}

TEST(SpriteCaptureArea, EmptyForASpriteWithoutArea) {
  EXPECT_EQ(SpriteCaptureArea(640, 480, 0, 256).width, 0);
  EXPECT_EQ(SpriteCaptureArea(640, 480, 128, -1).height, 0);
}

// Each value becomes one opaque pixel with equal red, green and blue, four bytes per value.
std::vector<unsigned char> Grey(std::vector<int> values) {
  std::vector<unsigned char> rgba;
  for (int v : values) {
    for (int c = 0; c < 3; ++c) rgba.push_back(static_cast<unsigned char>(v));
    rgba.push_back(255);
  }
  return rgba;
}

TEST(ScaleRGBA, SameSizeIsACopy) {
  const std::vector<unsigned char> image = Grey({0, 10, 200, 255, 64, 7});
  EXPECT_EQ(ScaleRGBA(image, 3, 2, 3, 2), image);
}

TEST(ScaleRGBA, UpscalingInterpolatesBetweenPixelCentresAndHoldsTheEdges) {
  // Output centres map to source positions -0.25, 0.25, 0.75 and 1.25. These clamp at both ends
  // and give 0, 63.75, 191.25 and 255, rounded to 0, 64, 191 and 255.
  EXPECT_EQ(ScaleRGBA(Grey({0, 255}), 2, 1, 4, 1), Grey({0, 64, 191, 255}));
  EXPECT_EQ(ScaleRGBA(Grey({0, 255}), 1, 2, 1, 4), Grey({0, 64, 191, 255}));
  EXPECT_EQ(ScaleRGBA(Grey({77}), 1, 1, 3, 2), Grey({77, 77, 77, 77, 77, 77}));
}

TEST(ScaleRGBA, DownscalingByTwoAveragesPairs) {
  // (0 + 100) / 2 = 50 and (200 + 255) / 2 = 227.5, which rounds up to 228.
  EXPECT_EQ(ScaleRGBA(Grey({0, 100, 200, 255}), 4, 1, 2, 1), Grey({50, 228}));
}

TEST(ScaleRGBA, EveryChannelOnItsOwn) {
  const std::vector<unsigned char> image = {255, 0, 0, 0, 0, 255, 0, 255};
  // Red falls 255, 191, 64, 0 while blue and alpha rise 0, 64, 191, 255, so alpha is interpolated
  // like any colour.
  const std::vector<unsigned char> expected = {255, 0,   0, 0,   191, 64,  0, 64,
                                               64,  191, 0, 191, 0,   255, 0, 255};
  EXPECT_EQ(ScaleRGBA(image, 2, 1, 4, 1), expected);
}

TEST(ScaleRGBA, EmptyWhenAnImageHasNoAreaOrTheSourceIsShort) {
  const std::vector<unsigned char> image = Grey({1, 2, 3, 4});
  EXPECT_TRUE(ScaleRGBA(image, 0, 4, 8, 8).empty());
  EXPECT_TRUE(ScaleRGBA(image, 4, 1, 0, 8).empty());
  EXPECT_TRUE(ScaleRGBA(image, 4, 1, 8, -1).empty());
  // A 4 by 2 source needs 32 bytes but the image holds 16.
  EXPECT_TRUE(ScaleRGBA(image, 4, 2, 8, 8).empty());
  EXPECT_TRUE(ScaleRGBA({}, 1, 1, 2, 2).empty());
}

// The small-window capture scales a half-size silhouette back up: its
// outline must land where the full-size one would, within a pixel.
TEST(ScaleRGBA, HalfSizeSilhouetteKeepsItsOutline) {
  auto silhouette = [](int width, int height) {
    std::vector<int> values;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        // The box halves exactly from 128 by 256 to 64 by 128, so scaled edges should fall on the
        // full-size ones.
        const bool inside = x >= width / 4 && x < 3 * width / 4 && y >= height / 8 &&
                            y < 3 * height / 4;
        values.push_back(inside ? 64 : 0);
      }
    return Grey(values);
  };
  const std::vector<unsigned char> scaled = ScaleRGBA(silhouette(64, 128), 64, 128, 128, 256);
  const std::vector<unsigned char> full = silhouette(128, 256);
  ASSERT_EQ(scaled.size(), full.size());
  int far_off = 0;
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 128; ++x) {
      // Grey pixels have equal channels, so red alone stands for each pixel.
      const int a = scaled[(y * 128 + x) * 4];
      const int b = full[(y * 128 + x) * 4];
      // Only the blurred border may differ, by at most half the step.
      if (std::abs(a - b) > 32) ++far_off;
    }
  EXPECT_EQ(far_off, 0);
}

}  // namespace
