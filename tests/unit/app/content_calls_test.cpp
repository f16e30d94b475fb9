// Content creation, the optional features and release on the recording
// fake GL: what is made in which order, what is printed, what a failure
// leaves for release, and what release destroys in which order.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "allocation_failure.h"
#include "app/content.h"
#include "app/game_state.h"
#include "fake_gl.h"
#include "gl/gl_state.h"
#include "gl/texture.h"
#include "gl/texture_params.h"
#include "render/dude_mesh.h"

namespace {

// The window size that the shadow capture asks GLUT for.
int g_window_size[2] = {640, 480};

}  // namespace

// This executable's glutGet answers the window width and height from g_window_size and 0 for any
// other query.
int FGAPIENTRY glutGet(GLenum query) {
  if (query == GLUT_WINDOW_WIDTH) return g_window_size[0];
  if (query == GLUT_WINDOW_HEIGHT) return g_window_size[1];
  return 0;
}

namespace {

using fake_gl::Call;

// Builds an expected call record with an empty last field.
Call GL(const char* name, std::vector<double> args = {}) {
  return Call{name, std::move(args), ""};
}

// The whole standard output of a successful creation; failing cases compare against prefixes of
// it.
constexpr char kProgress[] =
    "generating dude mesh ...\n"
    "generating textures ...\n"
    "\tboard paper\n"
    "\twood plank\n"
    "\tstand circles\n";

// What one creation returned and printed, kept so that output can be checked after the capture
// ends.
struct Console {
  bool created = false;
  std::string out;
  std::string err;
};

class ContentCalls : public testing::Test {
 protected:
  // Each test, and each loop case that calls SetUp again, starts from a fresh fake at version 1.4,
  // a 640 by 480 window and the default board.
  void SetUp() override {
    fake_gl::Reset();
    fake_gl::SetVersion("1.4");
    // Detected again for each fake context.
    g_texture_caps = 0;
    g_window_size[0] = 640;
    g_window_size[1] = 480;
    g_board_config = BoardConfig{};
    g_board_layout = ComputeLayout(g_board_config);
  }

  // Release after every test leaves nothing for the next one; a repeated release is shown below to
  // do no harm.
  void TearDown() override { ReleaseContent(); }

  static Console Create() {
    Console console;
    // Both streams are captured around CreateContent alone, so progress and error lines are
    // compared exactly.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    console.created = CreateContent();
    console.out = testing::internal::GetCapturedStdout();
    console.err = testing::internal::GetCapturedStderr();
    return console;
  }

  static std::vector<Texture2D*> Textures() {
    // Listed in creation order, so in a full creation index i holds texture name i + 1.
    return {g_tex_paper,     g_tex_wood,      g_tex_circle_neutral, g_tex_circle[0],
            g_tex_circle[1], g_tex_circle[2], g_tex_circle[3],      g_tex_shadow};
  }

  static void ExpectNoContent() {
    // The state after release: every texture pointer, the mesh and both state-cache pointers are
    // null.
    for (Texture2D* texture : Textures()) EXPECT_EQ(texture, nullptr);
    EXPECT_EQ(g_dude_mesh, nullptr);
    EXPECT_EQ(g_gl_state, nullptr);
    EXPECT_EQ(g_gl_state_data, nullptr);
  }
};

TEST_F(ContentCalls, MakesEverythingInOrderAndPrintsOnlyItsProgress) {
  const Console console = Create();
  ASSERT_TRUE(console.created);
  EXPECT_EQ(console.out, kProgress);
  EXPECT_EQ(console.err, "");

  // Paper, wood, the five circles and the shadow, named in that order.
  struct Made {
    double width;
    double height;
    double internal_format;
  };
  // The 128 by 256 shadow sprite is the only texture that is not square; only paper and wood are
  // RGB.
  const Made made[] = {{256, 256, GL_RGB}, {512, 512, GL_RGB},  {32, 32, GL_RGBA},
                       {32, 32, GL_RGBA},  {32, 32, GL_RGBA},   {32, 32, GL_RGBA},
                       {32, 32, GL_RGBA},  {128, 256, GL_RGBA}};
  const std::vector<Call> images = fake_gl::CallsNamed("glTexImage2D");
  ASSERT_EQ(images.size(), 8u);
  for (std::size_t i = 0; i < images.size(); ++i) {
    SCOPED_TRACE(i);
    // glTexImage2D takes target, level, internal format, width, height and more, so indices 3, 4
    // and 2 are width, height and format.
    EXPECT_EQ(images[i].args[3], made[i].width);
    EXPECT_EQ(images[i].args[4], made[i].height);
    EXPECT_EQ(images[i].args[2], made[i].internal_format);
    ASSERT_NE(Textures()[i], nullptr);
    // Names are handed out from 1 in creation order.
    EXPECT_EQ(Textures()[i]->name, i + 1);
  }
  // The shadow sprite has no contents until the capture fills it.
  EXPECT_EQ(images.back().args.back(), 0);

  ASSERT_NE(g_dude_mesh, nullptr);
  // The mesh unit is a quarter of a field's x size.
  EXPECT_FLOAT_EQ(g_dude_mesh->Unit(), g_board_layout.field_size_x * 0.25f);
  EXPECT_EQ(g_dude_mesh->VertexCount(), 182);
  EXPECT_EQ(g_figures.size(), 16u);
  EXPECT_FALSE(g_fields.empty());
}

TEST_F(ContentCalls, CapturesTheSpriteAfterMakingItsTexture) {
  ASSERT_TRUE(Create().created);
  // Positions in the call log: the sprite's texture is made before the viewport is set, and the
  // projection and silhouette draw come before the copy into it.
  const int viewport = fake_gl::IndexOf("glViewport");
  const int projection = fake_gl::IndexOf("gluPerspective");
  const int silhouette = fake_gl::IndexOf("glDrawElements");
  const int copy = fake_gl::IndexOf("glCopyTexSubImage2D");
  EXPECT_LT(fake_gl::IndexOf("glTexImage2D", GL_TEXTURE_2D), viewport);
  EXPECT_LT(viewport, projection);
  EXPECT_LT(projection, silhouette);
  EXPECT_LT(silhouette, copy);
  EXPECT_EQ(fake_gl::CallsNamed("gluPerspective"),
            (std::vector<Call>{GL("gluPerspective", {90, 0.5, 0.01, 10})}));
  EXPECT_EQ(fake_gl::CallsNamed("glColor3f"),
            (std::vector<Call>{GL("glColor3f", {0.25f, 0.25f, 0.25f})}));
  // The sprite (name 8) is the texture bound when the frame is copied.
  EXPECT_EQ(fake_gl::State(GL_TEXTURE_BINDING_2D), (std::vector<double>{8}));
}

// A window too small for the sprite is never read outside: the silhouette
// is drawn into the largest area of the sprite's shape that fits, read back
// and scaled up; a window without area gives an empty sprite.
TEST_F(ContentCalls, WindowSizeDecidesHowTheSpriteIsCaptured) {
  struct Case {
    int width;
    int height;
    std::vector<double> viewport;
    int copies;
    int reads;
  };
  // The sprite's 1 to 2 shape fits 100 by 100 as 50 by 100, and 127 by 1000 as 127 by 254. At 1 by
  // 1 half the width rounds down to 0, so nothing is drawn or read.
  const Case cases[] = {
      {640, 480, {0, 0, 128, 256}, 1, 0}, {128, 256, {0, 0, 128, 256}, 1, 0},
      {100, 100, {0, 0, 50, 100}, 0, 1},  {127, 1000, {0, 0, 127, 254}, 0, 1},
      {1, 1, {0, 0, 0, 0}, 0, 0},         {0, 0, {0, 0, 0, 0}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    // The loop runs inside one test, so each case releases and calls SetUp by hand before changing
    // the window size.
    ReleaseContent();
    SetUp();
    g_window_size[0] = c.width;
    g_window_size[1] = c.height;
    ASSERT_TRUE(Create().created);
    std::vector<double> viewport = c.viewport;
    EXPECT_EQ(fake_gl::CallsNamed("glViewport"), (std::vector<Call>{GL("glViewport", viewport)}));
    EXPECT_EQ(fake_gl::Count("glCopyTexSubImage2D"), c.copies);
    // A window of at least 128 by 256 lets the frame be copied straight into the sprite, with no
    // read back.
    if (c.copies == 1) {
      EXPECT_EQ(fake_gl::CallsNamed("glCopyTexSubImage2D"),
                (std::vector<Call>{GL("glCopyTexSubImage2D", {GL_TEXTURE_2D, 0, 0, 0, 0, 0, 128,
                                                              256})}));
      EXPECT_EQ(fake_gl::Count("glTexSubImage2D"), 0);
      continue;
    }
    EXPECT_EQ(fake_gl::Count("glReadPixels"), c.reads);
    if (c.reads == 1) {
      EXPECT_EQ(fake_gl::CallsNamed("glReadPixels"),
                (std::vector<Call>{GL("glReadPixels", {0, 0, viewport[2], viewport[3], GL_RGBA,
                                                       GL_UNSIGNED_BYTE, 1})}));
    }
    // The whole sprite is given, scaled up or empty.
    EXPECT_EQ(fake_gl::CallsNamed("glTexSubImage2D"),
              (std::vector<Call>{GL("glTexSubImage2D", {GL_TEXTURE_2D, 0, 0, 0, 128, 256, GL_RGBA,
                                                        GL_UNSIGNED_BYTE, 1})}));
  }
}

TEST_F(ContentCalls, FailedTextureStopsCreationAndLeavesWhatWasMadeForRelease) {
  // The wood texture gets no name.
  fake_gl::QueueTextureNames({1, 0});
  const Console console = Create();
  EXPECT_FALSE(console.created);
  EXPECT_EQ(console.out,
            "generating dude mesh ...\n"
            "generating textures ...\n"
            "\tboard paper\n"
            "\twood plank\n");
  EXPECT_EQ(console.err, "");
  // Paper and the mesh, made before the failure, stay for release; no figures are built.
  EXPECT_NE(g_tex_paper, nullptr);
  for (Texture2D* texture : {g_tex_wood, g_tex_circle_neutral, g_tex_circle[0], g_tex_circle[1],
                             g_tex_circle[2], g_tex_circle[3], g_tex_shadow}) {
    EXPECT_EQ(texture, nullptr);
  }
  EXPECT_NE(g_dude_mesh, nullptr);
  EXPECT_TRUE(g_figures.empty());

  fake_gl::ClearCalls();
  ReleaseContent();
  // One call deletes name 1, the paper, because the failed wood texture has nothing to delete.
  EXPECT_EQ(fake_gl::CallsNamed("glDeleteTextures"),
            (std::vector<Call>{GL("glDeleteTextures", {1, 1})}));
  ExpectNoContent();
}

TEST_F(ContentCalls, ReleaseDestroysTheTexturesInOrderAndTheStateCacheLast) {
  ASSERT_TRUE(Create().created);
  fake_gl::ClearCalls();
  ReleaseContent();
  std::vector<Call> expected;
  // Names 1 to 8 in creation order: paper, wood, the five circles, and the shadow last.
  for (int name = 1; name <= 8; ++name) {
    expected.push_back(GL("glDeleteTextures", {1, static_cast<double>(name)}));
  }
  EXPECT_EQ(fake_gl::CallsNamed("glDeleteTextures"), expected);
  ExpectNoContent();
  // Twice is harmless.
  ReleaseContent();
  ExpectNoContent();
}

TEST_F(ContentCalls, NoMemoryForTheStateCache) {
  Console console;
  {
    allocation_failure::Scope scope;
    allocation_failure::FailNothrowNew(true);
    console = Create();
  }
  EXPECT_FALSE(console.created);
  EXPECT_EQ(console.out, "");
  // Only the error line appears, because the failure comes before the mesh's progress line is
  // printed.
  EXPECT_EQ(console.err, "error: not enough memory\n");
  ReleaseContent();
  ExpectNoContent();
}

TEST_F(ContentCalls, NoMemoryForTheMeshArrays) {
  // Captured beforehand, so that the capture's own allocations (and the
  // fake's log) cannot fail: creation's handle then shares this record.
  auto captured = std::make_unique<GLState>();
  Console console;
  {
    allocation_failure::Scope scope;
    // The mesh's 182 vertices take 4368 bytes.
    allocation_failure::FailNewFrom(4000);
    console = Create();
  }
  captured.reset();
  EXPECT_FALSE(console.created);
  EXPECT_EQ(console.out, "generating dude mesh ...\n");
  EXPECT_EQ(console.err, "error: not enough memory\n");
  // No texture name is requested, so creation stops as soon as the mesh fails.
  EXPECT_EQ(fake_gl::Count("glGenTextures"), 0);
  ReleaseContent();
  ExpectNoContent();
}

// With houses of 256 by 256 figures, the field list (6.3 MB) and
// the figure list (4.2 MB) are the only requests of 4 MB or more: the
// first fails, or the first goes through and the second fails.
TEST_F(ContentCalls, NoMemoryForAListFailsQuietlyAfterTheTextures) {
  struct Case {
    const char* list;
    int served;
    bool fields_made;
  };
  for (const Case& c : {Case{"fields", 0, false}, Case{"figures", 1, true}}) {
    SCOPED_TRACE(c.list);
    ReleaseContent();
    SetUp();
    // Houses of 256 by 256 make both lists large enough to reach the 4 MB threshold below.
    g_board_config.house_size = 256;
    g_board_layout = ComputeLayout(g_board_config);
    Console console;
    {
      allocation_failure::Scope scope;
      // With 0 served the field list fails; with 1 the field list goes through and the figure list
      // fails.
      allocation_failure::FailNewFrom(4000000, c.served);
      console = Create();
    }
    EXPECT_FALSE(console.created);
    EXPECT_EQ(console.out, kProgress);
    EXPECT_EQ(console.err, "");
    // Both lists are built after all eight textures and the mesh, which remain for release.
    for (Texture2D* texture : Textures()) EXPECT_NE(texture, nullptr);
    EXPECT_NE(g_dude_mesh, nullptr);
    EXPECT_EQ(g_fields.empty(), !c.fields_made);
    EXPECT_TRUE(g_figures.empty());

    fake_gl::ClearCalls();
    ReleaseContent();
    // All eight textures are deleted even though creation failed.
    EXPECT_EQ(fake_gl::Count("glDeleteTextures"), 8);
    ExpectNoContent();
  }
}

TEST_F(ContentCalls, OptionalFeaturesFollowTheVersionAndTheExtensions) {
  struct Case {
    const char* version;
    const char* extensions;
    bool separate_specular;
    bool anisotropy;
    const char* warnings;
  };
  const Case cases[] = {
      {"1.1", "", false, false,
       "warning: GL_EXT_separate_specular_color not supported\n"
       "warning: GL_EXT_texture_filter_anisotropic not supported\n"},
      {"1.1", "GL_EXT_separate_specular_color", true, false,
       "warning: GL_EXT_texture_filter_anisotropic not supported\n"},
      {"1.2", "", true, false, "warning: GL_EXT_texture_filter_anisotropic not supported\n"},
      {"1.1", "GL_EXT_texture_filter_anisotropic", false, true,
       "warning: GL_EXT_separate_specular_color not supported\n"},
      {"2.1", "GL_EXT_separate_specular_color GL_EXT_texture_filter_anisotropic", true, true,
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.version << " [" << c.extensions << "]");
    ReleaseContent();
    SetUp();
    fake_gl::SetVersion(c.version);
    fake_gl::SetExtensions(c.extensions);
    // The fake reports 16 as the largest anisotropy, and every anisotropy call below must pass
    // exactly that.
    fake_gl::SetState(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, {16});
    ASSERT_TRUE(Create().created);
    fake_gl::ClearCalls();
    testing::internal::CaptureStderr();
    // Called on its own after creation, with the log cleared, so only its own calls and warnings
    // are seen.
    EnableOptionalGLFeatures();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.warnings);

    // Separate specular is set from version 1.2 up or with its extension; anisotropy needs its
    // extension at any version.
    EXPECT_EQ(fake_gl::CallsNamed("glLightModeli"),
              c.separate_specular ? std::vector<Call>{GL("glLightModeli",
                                                         {GL_LIGHT_MODEL_COLOR_CONTROL,
                                                          GL_SEPARATE_SPECULAR_COLOR})}
                                  : std::vector<Call>{});
    // Seven textures get the driver's largest anisotropy: every one but
    // the shadow sprite, the neutral circle first.
    std::vector<Call> anisotropy;
    // Binds are kept along with the anisotropy calls, so each parameter is tied to the texture
    // bound just before it.
    for (const Call& call : fake_gl::Calls()) {
      if (call.name == "glBindTexture" ||
          (call.name == "glTexParameteri" && call.args[1] == GL_TEXTURE_MAX_ANISOTROPY_EXT)) {
        anisotropy.push_back(call);
      }
    }
    std::vector<Call> expected;
    if (c.anisotropy) {
      // Name 3 is the neutral circle, then paper and wood as 1 and 2, then the four coloured
      // circles; name 8, the shadow, is left out.
      for (double name : {3, 1, 2, 4, 5, 6, 7}) {
        expected.push_back(GL("glBindTexture", {GL_TEXTURE_2D, name}));
        expected.push_back(
            GL("glTexParameteri", {GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, 16}));
      }
    }
    EXPECT_EQ(anisotropy, expected);
  }
}

// The version is asked only when the separate specular extension is
// missing.
TEST_F(ContentCalls, VersionIsAskedOnlyWithoutTheSpecularExtension) {
  // With the extension listed, the count below shows that the version query is skipped entirely.
  fake_gl::SetExtensions("GL_EXT_separate_specular_color");
  ASSERT_TRUE(Create().created);
  fake_gl::ClearCalls();
  testing::internal::CaptureStderr();
  EnableOptionalGLFeatures();
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(fake_gl::Count("glGetString", GL_VERSION), 0);
}

}  // namespace
