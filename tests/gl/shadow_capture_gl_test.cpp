// The shadow capture in a window of TEST_WINDOW_WIDTH x TEST_WINDOW_HEIGHT:
// the start-up size, one too small for the 128 x 256 sprite, and one with
// no room at all. Each size is its own executable, since a process keeps
// its one test window.
#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "board/board.h"
#include "gl/gl_headers.h"
#include "gl/gl_state.h"
#include "gl/texture.h"
#include "gl/texture_builder.h"
#include "gl_test_window.h"
#include "render/dude_mesh.h"
#include "render/shadow_sprite.h"

namespace {

constexpr int kSpriteWidth = 128;
constexpr int kSpriteHeight = 256;
// Sprite texels per model unit: the frame is 6 x 12 units.
constexpr float kTexelsPerUnit = kSpriteWidth / 6.0f;
// The base lies 2.5 units above the frame's bottom edge.
constexpr float kBaseRow = 2.5f * kTexelsPerUnit;

class ShadowCapture : public testing::Test {
 protected:
  void SetUp() override {
    if (!OpenTestWindow(TEST_WINDOW_WIDTH, TEST_WINDOW_HEIGHT)) GTEST_SKIP() << "no X display";
    ASSERT_EQ(glutGet(GLUT_WINDOW_WIDTH), TEST_WINDOW_WIDTH);
    ASSERT_EQ(glutGet(GLUT_WINDOW_HEIGHT), TEST_WINDOW_HEIGHT);
    while (glGetError() != GL_NO_ERROR) {
    }
    state_ = std::make_unique<GLState>();
    ASSERT_TRUE(state_->IsValid());
    mesh_ = std::make_unique<DudeMesh>(ComputeLayout(BoardConfig{}).field_size_x, 5, 12);
    ASSERT_TRUE(mesh_->HasGeometry());
    shadow_.reset(GenerateTexture(state_.get(), kSpriteWidth, kSpriteHeight, GL_RGBA, nullptr));
    ASSERT_NE(shadow_, nullptr);
  }

  void TearDown() override {
    shadow_.reset();
    state_.reset();
  }

  // Level 0 of the sprite, RGBA rows from the bottom.
  std::vector<unsigned char> Sprite() {
    std::vector<unsigned char> texels(kSpriteWidth * kSpriteHeight * 4);
    shadow_->BindEnable(state_.get());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    return texels;
  }

  static const unsigned char* Texel(const std::vector<unsigned char>& sprite, int s, int t) {
    return &sprite[(t * kSpriteWidth + s) * 4];
  }

  // Texels of the row covered by the silhouette.
  static int Width(const std::vector<unsigned char>& sprite, int t) {
    int covered = 0;
    for (int s = 0; s < kSpriteWidth; ++s) covered += Texel(sprite, s, t)[0] > 32 ? 1 : 0;
    return covered;
  }

  static int RowAtHeight(float units) {
    return static_cast<int>(kBaseRow + units * kTexelsPerUnit);
  }

  std::unique_ptr<GLState> state_;
  std::unique_ptr<DudeMesh> mesh_;
  std::unique_ptr<Texture2D> shadow_;
};

// Whatever the window, the base lands 7/12 below the frame's centre.
TEST_F(ShadowCapture, RecordsWhereTheBaseLiesInTheSprite) {
  CaptureShadowSprite(state_.get(), *mesh_, *shadow_);
  const float unit = mesh_->Unit();
  const ShadowExtents e = mesh_->Shadow();
  EXPECT_NEAR(e.left_edge, -3.0f * unit, 1e-5f);
  EXPECT_NEAR(e.right_edge, 3.0f * unit, 1e-5f);
  EXPECT_FLOAT_EQ(e.near_edge, 0.0f);
  EXPECT_NEAR(e.far_edge, 9.5f * unit, 1e-5f);
  EXPECT_NEAR(e.t0, 5.0f / 24.0f, 1e-5f);
  EXPECT_FLOAT_EQ(e.s0, 0.0f);
  EXPECT_FLOAT_EQ(e.s1, 1.0f);
  EXPECT_FLOAT_EQ(e.t1, 1.0f);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(ShadowCapture, LeavesTheViewportOnTheCapturedArea) {
  CaptureShadowSprite(state_.get(), *mesh_, *shadow_);
  const CaptureArea area =
      SpriteCaptureArea(TEST_WINDOW_WIDTH, TEST_WINDOW_HEIGHT, kSpriteWidth, kSpriteHeight);
  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ(std::vector<GLint>(viewport, viewport + 4),
            (std::vector<GLint>{0, 0, area.width, area.height}));
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(ShadowCapture, SpriteHoldsTheGreySilhouetteOnBlack) {
  CaptureShadowSprite(state_.get(), *mesh_, *shadow_);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  const std::vector<unsigned char> sprite = Sprite();
  const CaptureArea area =
      SpriteCaptureArea(TEST_WINDOW_WIDTH, TEST_WINDOW_HEIGHT, kSpriteWidth, kSpriteHeight);
  if (area.width == 0) {
    // No room in the window: an empty sprite, so no shadows at all.
    EXPECT_TRUE(std::all_of(sprite.begin(), sprite.end(), [](unsigned char v) { return v == 0; }));
    return;
  }
  // A scaled-up capture blurs the outline by up to the scale.
  const int slack = area.width == kSpriteWidth ? 2 : 2 + kSpriteWidth / area.width * 2;
  const int centre = kSpriteWidth / 2;

  // Along the axis: grey from the base to the top of the head (7 units).
  // The capture looks at the figure's mid-height in perspective, so the
  // front of the base shows below the base row, down to about 1.2 units
  // lower; black beyond.
  for (int t = static_cast<int>(kBaseRow) + slack; t < RowAtHeight(7.0f) - slack; ++t) {
    const unsigned char* texel = Texel(sprite, centre, t);
    EXPECT_NEAR(texel[0], 64, 2) << "row " << t;
    EXPECT_EQ(texel[0], texel[1]);
    EXPECT_EQ(texel[0], texel[2]);
    // Opaque enough to pass the render pass's alpha test.
    EXPECT_GT(texel[3], 26) << "row " << t;
  }
  for (int t : {0, RowAtHeight(-2.0f) - slack, RowAtHeight(7.5f) + slack, kSpriteHeight - 1}) {
    EXPECT_EQ(Texel(sprite, centre, t)[0], 0) << "row " << t;
  }
  EXPECT_EQ(Texel(sprite, 0, 0)[0], 0);
  EXPECT_EQ(Texel(sprite, kSpriteWidth - 1, kSpriteHeight - 1)[0], 0);

  // Across: the body about 2 units up is 3.08 units wide, the narrowest of
  // the neck (4.977 units up) 1.35.
  EXPECT_NEAR(Width(sprite, RowAtHeight(1.984f)), 3.08f * kTexelsPerUnit, slack + 2);
  EXPECT_NEAR(Width(sprite, RowAtHeight(4.977f)), 1.35f * kTexelsPerUnit, slack + 2);
}

}  // namespace
