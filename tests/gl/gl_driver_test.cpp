// The gl library on a real driver (Mesa on the test display): what a fake
// cannot show, such as the capture asking only for state the driver has and
// the driver taking the textures and their parameters.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "gl/gl_info.h"
#include "gl/gl_loader.h"
#include "gl/gl_state.h"
#include "gl/texture.h"
#include "gl/texture_builder.h"
#include "gl_test_window.h"
#include "texgen/texel_sampling.h"

namespace {

Color4 GradientTexel(float s, float t) { return Color4{s, t, 0.5f, 1.0f}; }

// Clears errors left by anything before, so that a test sees only its own.
void DrainGLErrors() {
  // Bounded at 16 reads so that a context which keeps reporting errors cannot hang SetUp; each
  // glGetError call clears only one flag, so several may be waiting.
  for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
  }
}

class GLDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A missing display fails the test rather than skipping it.
    ASSERT_TRUE(OpenTestWindow()) << "needs an X display (DISPLAY)";
    DrainGLErrors();
  }
};

TEST_F(GLDriverTest, CaptureOnAFreshContextRaisesNoError) {
  GLState state;
  ASSERT_TRUE(state.IsValid());
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

  // Constructing the GLState fills the shared record, so it is read only after the capture above.
  const GLStateData& data = *g_gl_state_data;
  GLint lights = 0;
  glGetIntegerv(GL_MAX_LIGHTS, &lights);
  // The record holds the driver's light count, cut to the size of the record's light arrays.
  EXPECT_EQ(data.light_count, std::min(lights, kGLStateMaxLights));
  EXPECT_GE(data.texture_unit_count, 1);
  EXPECT_LE(data.texture_unit_count, kGLStateMaxTextureUnits);
  EXPECT_EQ(data.active_texture_unit, 0);
  for (int target = 0; target < TEXTURE_TARGET_COUNT; ++target) {
    for (int unit = 0; unit < data.texture_unit_count; ++unit) {
      EXPECT_FALSE(data.texture_enabled[target][unit]) << target << " " << unit;
      EXPECT_EQ(data.texture_binding[target][unit], 0) << target << " " << unit;
    }
  }
  EXPECT_EQ(data.current_color[3], 1.0f);
  EXPECT_EQ(data.front_face, GL_CCW);
  EXPECT_EQ(data.alpha_test_func, GL_ALWAYS);
  // These are the fixed-function defaults of a fresh context: a material diffuse of 0.8, light 0
  // diffuse white and every other light black.
  EXPECT_EQ(data.material_diffuse[kGLStateFront][0], 0.8f);
  EXPECT_EQ(data.lights[0].diffuse[0], 1.0f);
  EXPECT_EQ(data.lights[1].diffuse[0], 0.0f);
  // Separate blend equations and separate alpha factors, two-sided stencil and shader programs are
  // core only from GL 2.0, so they are checked only on such drivers.
  if (GLVersionAtLeast(2, 0)) {
    EXPECT_EQ(data.blend_equation_rgb, GL_FUNC_ADD);
    EXPECT_EQ(data.blend_equation_alpha, GL_FUNC_ADD);
    EXPECT_EQ(data.blend_src_alpha, GL_ONE);
    EXPECT_TRUE(data.two_sided_stencil_available);
    EXPECT_EQ(data.current_program, 0);
  }
}

// Each loader returns 0 when it finds every entry point of its group; a group is checked only
// where the driver reports its version or extension.
TEST_F(GLDriverTest, LoadersFindTheGroupsOfTheDriversVersion) {
  if (GLVersionAtLeast(1, 3)) {
    EXPECT_EQ(LoadGL13(), 0);
    EXPECT_NE(glproc::glActiveTexture, nullptr);
  }
  if (GLVersionAtLeast(2, 0)) {
    EXPECT_EQ(LoadGL20(), 0);
  }
  if (HasGLExtension("GL_ARB_vertex_buffer_object")) {
    EXPECT_EQ(LoadARBVertexBufferObject(), 0);
  }
}

// After the operations the driver holds what the record says.
TEST_F(GLDriverTest, RecordAgreesWithTheDriverAfterOperations) {
  // Held by pointer so the handle can be destroyed and a new capture made in the middle of the
  // test.
  auto state = std::make_unique<GLState>();
  ASSERT_TRUE(state->IsValid());
  const float diffuse[4] = {0.25f, 0.5f, 0.75f, 1.0f};
  const float ambient[4] = {0.1f, 0.2f, 0.3f, 1.0f};
  state->EnableBlend();
  state->BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  state->AlphaFunc(GL_GREATER, 0.25f);
  state->Color3f(0.5f, 0.25f, 1.0f);
  state->FrontFace(GL_CW);
  state->EnableLight(1);
  state->LightAmbient(1, ambient);
  state->MaterialDiffuse(diffuse);
  // Every value set here differs from the context default, so a match below can only come from
  // reading the driver.
  state->LightModelColorControl(GL_SEPARATE_SPECULAR_COLOR);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

  // A new capture, once the last handle is gone, reads the values back
  // from the driver.
  state.reset();
  state = std::make_unique<GLState>();
  const GLStateData& captured = *g_gl_state_data;
  EXPECT_TRUE(captured.blend_enabled);
  EXPECT_EQ(captured.blend_src, GL_SRC_ALPHA);
  EXPECT_EQ(captured.blend_dst, GL_ONE_MINUS_SRC_ALPHA);
  EXPECT_EQ(captured.alpha_test_func, GL_GREATER);
  EXPECT_EQ(captured.alpha_test_ref, 0.25f);
  EXPECT_EQ(captured.current_color[1], 0.25f);
  EXPECT_EQ(captured.current_color[3], 1.0f);
  EXPECT_EQ(captured.front_face, GL_CW);
  EXPECT_TRUE(captured.light_enabled[1]);
  EXPECT_EQ(captured.lights[1].ambient[2], 0.3f);
  // MaterialDiffuse takes no face, and the capture must find the colour on both the back and the
  // front.
  for (int face : {kGLStateBack, kGLStateFront}) {
    EXPECT_EQ(captured.material_diffuse[face][1], 0.5f) << face;
  }
  EXPECT_EQ(captured.light_model_color_control, GL_SEPARATE_SPECULAR_COLOR);

  // Put back what later tests expect of a fresh context.
  glDisable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ZERO);
  glAlphaFunc(GL_ALWAYS, 0);
  glColor4f(1, 1, 1, 1);
  glFrontFace(GL_CCW);
  glDisable(GL_LIGHT1);
}

TEST_F(GLDriverTest, GeneratedTextureUploadsWithMipmaps) {
  GLState state;
  ASSERT_TRUE(state.IsValid());
  Texture2D* texture = GenerateTexture(&state, 32, 32, GL_RGBA, GradientTexel);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  EXPECT_TRUE(texture->IsValid());
  const GLuint name = texture->name;

  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  EXPECT_EQ(static_cast<GLuint>(bound), name);
  EXPECT_EQ(glIsEnabled(GL_TEXTURE_2D), GL_TRUE);

  // Automatic mipmap generation is core from GL 1.4 and otherwise needs the SGIS extension;
  // without it the texture must fall back to plain linear minification.
  const bool mipmaps = GLVersionAtLeast(1, 4) || HasGLExtension("GL_SGIS_generate_mipmap");
  EXPECT_EQ(texture->params.generate_mipmap, mipmaps);
  EXPECT_EQ(texture->params.min_filter, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  EXPECT_EQ(texture->params.mag_filter, GL_LINEAR);
  if (mipmaps) {
    GLint smallest = 0;
    // A 32-wide level 0 halves to 16, 8, 4, 2 and then 1, so level 5 is the last level of the
    // chain.
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 5, GL_TEXTURE_WIDTH, &smallest);
    EXPECT_EQ(smallest, 1) << "the 1 by 1 level was generated";
  }

  std::vector<unsigned char> expected;
  ASSERT_TRUE(SampleTexels(32, 32, GradientTexel, expected));
  std::vector<unsigned char> uploaded(32 * 32 * 4);
  // Packed with no row padding so the readback has the same layout as the sampled vector it is
  // compared with.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, uploaded.data());
  EXPECT_EQ(uploaded, expected);

  // Deleting the texture must free its GL name and clear the record's binding on unit 0.
  delete texture;
  EXPECT_EQ(glIsTexture(name), GL_FALSE);
  EXPECT_EQ(g_gl_state_data->texture_binding[TEXTURE_TARGET_2D][0], 0);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  // Generating the texture enabled GL_TEXTURE_2D, as checked above; the test disables it again so
  // that later tests start from the defaults.
  state.DisableTexture2D();
}

TEST_F(GLDriverTest, TextureWithoutContentsIsValid) {
  GLState state;
  // A null texel function asks only for storage, on a non-square 128 by 256 texture.
  Texture2D* texture = GenerateTexture(&state, 128, 256, GL_RGBA, nullptr);
  ASSERT_NE(texture, nullptr);
  EXPECT_TRUE(texture->IsValid());
  GLint height = 0;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
  EXPECT_EQ(height, 256);
  delete texture;
  state.DisableTexture2D();
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(GLDriverTest, AnisotropyReachesTheDriver) {
  if (!HasGLExtension("GL_EXT_texture_filter_anisotropic")) {
    GTEST_SKIP() << "the driver has no anisotropic filtering";
  }
  GLState state;
  Texture2D* texture = GenerateTexture(&state, 32, 32, GL_RGB, GradientTexel);
  ASSERT_NE(texture, nullptr);
  // When the driver has the extension, the texture capabilities must include anisotropy.
  EXPECT_NE(g_texture_caps & TEX_CAP_ANISOTROPY, 0u);
  GLfloat maximum = 0;
  glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &maximum);
  ASSERT_GE(maximum, 2.0f);

  TextureParams* params = texture->BindEnableParams(&state);
  params->SetMaxAnisotropy(maximum);
  GLfloat reached = 0;
  glGetTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, &reached);
  // The driver reports the value it was given with the fraction dropped, which is why the expected
  // maximum is truncated.
  EXPECT_EQ(reached, std::trunc(maximum));

  params->SetMaxAnisotropy(2.5f);
  glGetTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, &reached);
  // 2.5 reaches the driver as 2.0, while the parameters keep the 2.5 that was asked for.
  EXPECT_EQ(reached, 2.0f);
  EXPECT_EQ(params->max_anisotropy, 2.5f);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  delete texture;
  state.DisableTexture2D();
}

}  // namespace
