/*
 * Tests GenerateTexture, which samples a texel function at each texel centre, packs the colours
 * into RGBA bytes, uploads them as a 2D texture through a GLState, and returns a Texture2D, or
 * null when any step fails. The fixture resets the fake and the global g_texture_caps, clears the
 * recorded samples, and builds a state for a given version and extension string before clearing
 * the log. Success tests check the uploaded bytes, the sampling order, the mipmap parameters and
 * the binding left in place. Failure tests inject failed allocations, texture name 0, queued GL
 * errors and rejected names, and check that null is returned and that any name already made is
 * deleted.
 */
#include "gl/texture_builder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "allocation_failure.h"
#include "fake_gl.h"
#include "gl/gl_state.h"

namespace {

using fake_gl::Call;

// Builds an expected log entry from a name and numeric arguments, with an empty third field.
Call GL(const char* name, std::vector<double> args) { return Call{name, std::move(args), ""}; }

// Every (s, t) passed to RecordingTexel, in call order; cleared in SetUp.
std::vector<std::pair<float, float>> g_samples;

// Returns s and t as red and green, so the uploaded bytes show where each sample landed.
Color4 RecordingTexel(float s, float t) {
  g_samples.emplace_back(s, t);
  return Color4{s, t, 0.0f, 1.0f};
}

// Components outside [0, 1], which the upload turns into the bytes 255, 127, 0 and 255.
Color4 ClampedTexel(float, float) { return Color4{1.0f, 0.5f, -0.2f, 2.0f}; }

// NaN in red and blue becomes byte 0, and 0.999 becomes 254, since 0.999 × 255 = 254.7, truncated.
Color4 NaNTexel(float, float) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  return Color4{nan, 0.999f, nan, 1.0f};
}

class TextureBuilderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fake_gl::Reset();
    g_texture_caps = 0;
    g_samples.clear();
    Context("1.1");
  }
  void TearDown() override { state_.reset(); }

  // Replaces the state with one for this version and extension string, then clears the log so
  // tests see only the calls of GenerateTexture.
  void Context(const char* version, const char* extensions = "") {
    state_.reset();
    fake_gl::SetVersion(version);
    fake_gl::SetExtensions(extensions);
    state_ = std::make_unique<GLState>();
    // Constructed before the log is cleared, so any calls it makes are not counted.
    TextureParams detection(GL_TEXTURE_2D);
    fake_gl::ClearCalls();
  }

  // Takes ownership of the pointer GenerateTexture returns, which is null on failure.
  std::unique_ptr<Texture2D> Generate(int width, int height, GLint internal_format,
                                      TexelFunction generator) {
    return std::unique_ptr<Texture2D>(
        GenerateTexture(state_.get(), width, height, internal_format, generator));
  }

  std::unique_ptr<GLState> state_;
};

TEST_F(TextureBuilderTest, UploadsTheSampledColoursAsBytes) {
  auto texture = Generate(2, 2, GL_RGBA, ClampedTexel);
  ASSERT_NE(texture, nullptr);
  // All four texels of the 2×2 texture get ClampedTexel's bytes; 0.5 × 255 = 127.5 truncates to
  // 127.
  const std::vector<unsigned char> expected = {255, 127, 0, 255, 255, 127, 0, 255,
                                               255, 127, 0, 255, 255, 127, 0, 255};
  EXPECT_EQ(fake_gl::LastTexImage(), expected);

  auto nan_texture = Generate(1, 1, GL_RGBA, NaNTexel);
  ASSERT_NE(nan_texture, nullptr);
  EXPECT_EQ(fake_gl::LastTexImage(), (std::vector<unsigned char>{0, 254, 0, 255}));
}

// On a 32×32 texture, texel i is sampled at (2i + 1) / 64: the first sample is at 1/64, the next
// along s is at 3/64, index 32 starts the second row at t = 3/64, and the last is at 63/64.
TEST_F(TextureBuilderTest, SamplesEveryTexelCentreRowByRowFromTheBottom) {
  auto texture = Generate(32, 32, GL_RGBA, RecordingTexel);
  ASSERT_NE(texture, nullptr);
  ASSERT_EQ(g_samples.size(), 32u * 32u);
  EXPECT_EQ(g_samples.front(), std::make_pair(1.0f / 64, 1.0f / 64));
  EXPECT_EQ(g_samples[1], std::make_pair(3.0f / 64, 1.0f / 64));
  EXPECT_EQ(g_samples[32], std::make_pair(1.0f / 64, 3.0f / 64));
  EXPECT_EQ(g_samples.back(), std::make_pair(63.0f / 64, 63.0f / 64));
  // The texel sampled at (s, t) is uploaded in column s and row t.
  const std::vector<unsigned char>& image = fake_gl::LastTexImage();
  ASSERT_EQ(image.size(), 32u * 32u * 4u);
  // Row 31 is the last row in the buffer. Its first texel has green 63/64 × 255 and red 1/64 ×
  // 255, both truncated, so t = 63/64 lands in the last uploaded row.
  EXPECT_EQ(image[(31 * 32 + 0) * 4 + 1], static_cast<unsigned char>(63.0f / 64 * 255));
  EXPECT_EQ(image[(31 * 32 + 0) * 4 + 0], static_cast<unsigned char>(1.0f / 64 * 255));
}

// The texture keeps its size and the queued name 12. glTexImage2D gets GL_RGB as the internal
// format but GL_RGBA bytes, and a last argument of 1 shows a non-null pixel pointer. The record
// shows the texture bound and enabled on unit 0, and no glDeleteTextures is sent.
TEST_F(TextureBuilderTest, SuccessLeavesTheTextureBoundAndEnabled) {
  fake_gl::QueueTextureNames({12});
  auto texture = Generate(256, 128, GL_RGB, ClampedTexel);
  ASSERT_NE(texture, nullptr);
  EXPECT_TRUE(texture->IsValid());
  EXPECT_EQ(texture->width, 256);
  EXPECT_EQ(texture->height, 128);
  EXPECT_EQ(fake_gl::CallsNamed("glTexImage2D"),
            std::vector<Call>{GL("glTexImage2D", {GL_TEXTURE_2D, 0, GL_RGB, 256, 128, 0, GL_RGBA,
                                                  GL_UNSIGNED_BYTE, 1})});
  EXPECT_TRUE(g_gl_state_data->texture_enabled[TEXTURE_TARGET_2D][0]);
  EXPECT_EQ(g_gl_state_data->texture_binding[TEXTURE_TARGET_2D][0], 12);
  EXPECT_EQ(fake_gl::Count("glDeleteTextures"), 0);
}

struct MipmapCase {
  const char* version;
  const char* extensions;
  bool mipmaps;
};

// Mipmaps are used at 1.4 or with the exact extension name GL_SGIS_generate_mipmap; a longer name
// that contains it does not count. With mipmaps, three glTexParameteri calls are sent and the min
// filter is GL_LINEAR_MIPMAP_LINEAR; without them, two calls and GL_LINEAR. Both results hold with
// and without a generator.
TEST_F(TextureBuilderTest, MipmapsWhereverGLOffersThem) {
  const MipmapCase cases[] = {
      {"1.1", "", false},
      {"1.3", "GL_SGIS_generate_mipmap_x", false},
      {"1.1", "GL_SGIS_generate_mipmap", true},
      {"1.4", "", true},
  };
  for (const MipmapCase& c : cases) {
    for (TexelFunction generator : {static_cast<TexelFunction>(ClampedTexel),
                                    static_cast<TexelFunction>(nullptr)}) {
      SCOPED_TRACE(std::string(c.version) + " \"" + c.extensions + "\"" +
                   (generator ? " with generator" : " without generator"));
      // Cleared before each case so that capabilities found for the previous context are not
      // reused.
      g_texture_caps = 0;
      Context(c.version, c.extensions);
      auto texture = Generate(8, 8, GL_RGBA, generator);
      ASSERT_NE(texture, nullptr);
      EXPECT_EQ(fake_gl::Count("glTexParameteri", GL_TEXTURE_2D), c.mipmaps ? 3 : 2);
      EXPECT_EQ(texture->params.min_filter, c.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
      EXPECT_EQ(texture->params.generate_mipmap, c.mipmaps);
    }
  }
}

// With a null generator no pixel buffer is allocated, so the injected failure at that size never
// triggers, and glTexImage2D is sent with a null pixel pointer.
TEST_F(TextureBuilderTest, WithoutAGeneratorStorageGetsNoContents) {
  allocation_failure::Scope scope;
  // A pixel buffer for this size would fail; none is made.
  allocation_failure::FailNewFrom(128 * 256 * 4);
  auto texture = Generate(128, 256, GL_RGBA, nullptr);
  ASSERT_NE(texture, nullptr);
  ASSERT_EQ(fake_gl::Count("glTexImage2D"), 1);
  EXPECT_EQ(fake_gl::CallsNamed("glTexImage2D")[0].args.back(), 0.0) << "pixels must be null";
}

// One test per row of the failure table: each returns null and frees what it
// made on the way (the leak checkers of the sanitizer and valgrind runs see
// the memory).

TEST_F(TextureBuilderTest, PixelBufferThatCannotBeAllocatedMakesNothing) {
  if (!allocation_failure::Available()) GTEST_SKIP() << "allocation failures cannot be injected here (valgrind?)";
  allocation_failure::Scope scope;
  // When the pixel buffer fails, no GL call is made at all, not even glGenTextures.
  allocation_failure::FailNewFrom(64 * 64 * 4);
  EXPECT_EQ(Generate(64, 64, GL_RGBA, ClampedTexel), nullptr);
  EXPECT_TRUE(fake_gl::Calls().empty());
}

TEST_F(TextureBuilderTest, TextureObjectThatCannotBeAllocated) {
  if (!allocation_failure::Available()) GTEST_SKIP() << "allocation failures cannot be injected here (valgrind?)";
  allocation_failure::Scope scope;
  // When the nothrow allocation of the texture object fails, generation stops before a name is
  // generated or any image is uploaded.
  allocation_failure::FailNothrowNew(true);
  EXPECT_EQ(Generate(64, 64, GL_RGBA, ClampedTexel), nullptr);
  EXPECT_EQ(fake_gl::Count("glGenTextures"), 0);
  EXPECT_EQ(fake_gl::Count("glTexImage2D"), 0);
}

// A texture name of 0 from glGenTextures counts as failure; with no name there is nothing to
// upload, check with glIsTexture or delete.
TEST_F(TextureBuilderTest, NoTextureNameFromGL) {
  fake_gl::QueueTextureNames({0});
  EXPECT_EQ(Generate(4, 4, GL_RGBA, ClampedTexel), nullptr);
  EXPECT_EQ(fake_gl::Count("glTexImage2D"), 0);
  EXPECT_EQ(fake_gl::Count("glDeleteTextures"), 0);
  EXPECT_EQ(fake_gl::Count("glIsTexture"), 0);
}

// A GL error reported during creation makes generation fail. The name is deleted with
// glDeleteTextures(1, 6), and the recorded 2D binding returns to 0, so the record no longer holds
// the deleted name.
TEST_F(TextureBuilderTest, GLErrorDuringCreation) {
  for (GLenum error : {GL_INVALID_VALUE, GL_OUT_OF_MEMORY}) {
    SCOPED_TRACE(error);
    fake_gl::ClearCalls();
    fake_gl::QueueTextureNames({6});
    fake_gl::QueueErrors({error});
    EXPECT_EQ(Generate(4, 4, GL_RGBA, ClampedTexel), nullptr);
    EXPECT_EQ(fake_gl::CallsNamed("glDeleteTextures"),
              std::vector<Call>{GL("glDeleteTextures", {1, 6})});
    EXPECT_EQ(g_gl_state_data->texture_binding[TEXTURE_TARGET_2D][0], 0);
  }
}

// An error already pending before generation is still read during it and counts as failure, so the
// new name is deleted.
TEST_F(TextureBuilderTest, ErrorLeftPendingBeforeTheBuilderFailsIt) {
  fake_gl::QueueErrors({GL_INVALID_ENUM});  // from some earlier call
  fake_gl::QueueTextureNames({6});
  EXPECT_EQ(Generate(4, 4, GL_RGBA, nullptr), nullptr);
  EXPECT_EQ(fake_gl::Count("glDeleteTextures"), 1);
}

// When glIsTexture rejects the name, the name is deleted after that check and the recorded binding
// is set to 0.
TEST_F(TextureBuilderTest, TextureThatGLDoesNotKnow) {
  fake_gl::QueueTextureNames({8});
  fake_gl::DenyTexture(8);
  EXPECT_EQ(Generate(4, 4, GL_RGBA, ClampedTexel), nullptr);
  EXPECT_EQ(fake_gl::Count("glIsTexture", 8), 1);
  EXPECT_EQ(fake_gl::CallsNamed("glDeleteTextures"),
            std::vector<Call>{GL("glDeleteTextures", {1, 8})});
  EXPECT_LT(fake_gl::IndexOf("glIsTexture"), fake_gl::IndexOf("glDeleteTextures"));
  EXPECT_EQ(g_gl_state_data->texture_binding[TEXTURE_TARGET_2D][0], 0);
}

// A zero or negative size returns null before any GL call.
TEST_F(TextureBuilderTest, SizeThatCannotBeSampled) {
  EXPECT_EQ(Generate(0, 4, GL_RGBA, ClampedTexel), nullptr);
  EXPECT_EQ(Generate(4, -1, GL_RGBA, ClampedTexel), nullptr);
  EXPECT_TRUE(fake_gl::Calls().empty());
}

}  // namespace
