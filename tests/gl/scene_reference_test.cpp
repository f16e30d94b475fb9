// The default frame against the reference image in reference/ (regenerate
// with scripts/regenerate-reference after an intended change of the
// picture), compared at half size with a tolerance for rasterisation
// differences; and proof that the tolerance still sees a moved or
// recoloured figure and a missing layer.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/game_state.h"
#include "scene_frame.h"

namespace {

class SceneReference : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    started_ = StartScene();
    loaded_ = ReadPNG(TABLETOP_REFERENCE_FRAME, &reference_);
  }
  static void TearDownTestSuite() {
    if (started_) StopScene();
    started_ = false;
  }
  void SetUp() override {
    if (!SceneHasDisplay()) GTEST_SKIP() << "no X display";
    ASSERT_TRUE(started_) << "the content could not be created: " << CreationOutput().err;
    ASSERT_TRUE(loaded_) << "cannot read " << TABLETOP_REFERENCE_FRAME;
    ASSERT_TRUE(ResetScene());
  }
  void TearDown() override {
    if (started_) {
      EXPECT_EQ(FrameErrors(), "");
    }
  }

  // How far the frame drawn now lies from the reference.
  static ImageDifference FromReference() {
    const Image frame = Downscale(DrawFrame(), kReferenceScale);
    EXPECT_EQ(FrameErrors(), "");
    return CompareImages(frame, reference_, kReferenceThreshold);
  }

  static inline bool started_ = false;
  static inline bool loaded_ = false;
  static inline Image reference_;
};

TEST_F(SceneReference, DefaultFrameMatchesTheReference) {
  const Image frame = Downscale(DrawFrame(), kReferenceScale);
  EXPECT_EQ(FrameErrors(), "");
  ASSERT_EQ(frame.width, reference_.width);
  ASSERT_EQ(frame.height, reference_.height);
  const ImageDifference difference = CompareImages(frame, reference_, kReferenceThreshold);
  if (difference.pixels_over > kReferenceAllowedPixels) {
    const std::string actual = testing::TempDir() + "default_frame_actual.png";
    WritePNG(actual, frame);
    ADD_FAILURE() << difference.pixels_over << " pixels differ by more than "
                  << kReferenceThreshold << " (largest " << difference.largest
                  << "); the frame drawn is in " << actual;
  }
}

// A camera turned by a twentieth of a degree moves every edge by a fraction
// of a pixel, as rounding in another driver would: still a match.
TEST_F(SceneReference, ToleranceAbsorbsSubpixelShifts) {
  g_camera_yaw += 0.0005f;
  EXPECT_LE(FromReference().pixels_over, kReferenceAllowedPixels);
  ASSERT_TRUE(ResetScene());
  g_camera_zoom += 0.001f;
  EXPECT_LE(FromReference().pixels_over, kReferenceAllowedPixels);
}

TEST_F(SceneReference, ToleranceStillSeesEveryRealChange) {
  struct Case {
    const char* label;
    std::function<void()> change;
    std::function<void()> undo;
  };
  Texture2D* const shadow = g_tex_shadow;
  Texture2D* const neutral = g_tex_circle_neutral;
  Texture2D* const wood = g_tex_wood;
  const float field = g_board_layout.pitch_x;
  const Case cases[] = {
      {"a figure moved to the next field", [&] { g_figures[0].x += field; }, [] {}},
      {"a figure moved a quarter field", [&] { g_figures[0].x += field / 4; }, [] {}},
      {"a far figure moved a field", [&] { g_figures[15].z += field; }, [] {}},
      {"a figure of the wrong colour", [] { g_figures[5].owner = 3; }, [] {}},
      {"no shadows", [] { g_tex_shadow = nullptr; }, [&] { g_tex_shadow = shadow; }},
      {"no neutral stand circles", [] { g_tex_circle_neutral = nullptr; },
       [&] { g_tex_circle_neutral = neutral; }},
      {"no table", [] { g_tex_wood = nullptr; }, [&] { g_tex_wood = wood; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    c.change();
    EXPECT_GT(FromReference().pixels_over, kReferenceAllowedPixels);
    c.undo();
    ASSERT_TRUE(ResetScene());
  }
  EXPECT_LE(FromReference().pixels_over, kReferenceAllowedPixels);
}

}  // namespace
