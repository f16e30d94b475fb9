/*
 * Checks the texture layer against a fake GL that logs every call in order and answers queries
 * from preset version, extension and parameter values. Capability detection runs when a
 * TextureParams is built while g_texture_caps lacks TEX_CAP_DETECTED, stores its flags in that
 * global, and decides which parameters ReadFromGL asks for and which setters reach GL. Texture2D
 * construction, deletion and binding are checked by the exact sequence of logged calls and by the
 * bindings GLState caches in g_gl_state_data. Tests clear the log after setup, so only the step
 * under test is compared.
 */
#include "gl/texture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "fake_gl.h"
#include "gl/gl_state.h"

namespace {

using fake_gl::Call;

// Builds an expected call record from a name and numeric arguments, with an empty third field, for
// comparison with what fake_gl::Calls() returns.
Call GL(const char* name, std::vector<double> args) { return Call{name, std::move(args), ""}; }

// Returns the logged calls in their original order, minus every call whose name is in skipped; the
// order of the remaining calls can then be compared without the read-back queries mixed in.
std::vector<Call> CallsWithout(std::initializer_list<const char*> skipped) {
  std::vector<Call> calls;
  for (const Call& call : fake_gl::Calls()) {
    bool skip = false;
    for (const char* name : skipped) skip = skip || call.name == name;
    if (!skip) calls.push_back(call);
  }
  return calls;
}

class TextureTest : public ::testing::Test {
 protected:
  // Zeroing g_texture_caps clears TEX_CAP_DETECTED, so the next TextureParams detects again
  // against the version this test sets instead of keeping flags from an earlier test.
  void SetUp() override {
    fake_gl::Reset();
    g_texture_caps = 0;
  }
  void TearDown() override { state_.reset(); }

  // A fake context of this version and extension list, with the state
  // captured and the log cleared.
  GLState* Context(const char* version, const char* extensions = "") {
    // The earlier state is released before a new one is made, so two GLState objects never exist
    // at the same time.
    state_.reset();
    fake_gl::SetVersion(version);
    fake_gl::SetExtensions(extensions);
    state_ = std::make_unique<GLState>();
    TextureParams detection(GL_TEXTURE_2D);  // detects the capabilities
    // Drops detection's string queries and GLState's setup calls from the log, so tests see only
    // their own calls.
    fake_gl::ClearCalls();
    return state_.get();
  }

  std::unique_ptr<Texture2D> MakeTexture(bool generate_mipmap = false) {
    // Sixty-four zero bytes: 4 by 4 texels of 4 bytes, matching the width, height, GL_RGBA and
    // GL_UNSIGNED_BYTE passed below.
    static const unsigned char pixels[4 * 4 * 4] = {};
    return std::make_unique<Texture2D>(state_.get(), 4, 4, GL_RGBA, generate_mipmap, 0, GL_RGBA,
                                       GL_UNSIGNED_BYTE, pixels);
  }

  std::unique_ptr<GLState> state_;
};

// One detection case: the strings the fake reports and the exact value g_texture_caps must hold
// afterwards.
struct CapsCase {
  const char* version;  // nullptr: unreadable
  const char* extensions;
  std::uint32_t caps;
};

TEST_F(TextureTest, CapabilityFlagsFollowVersionAndExtensions) {
  // Every flag that version 1.4 grants by itself; 1.2 grants only 3D and LOD, and anisotropy
  // always needs its extension, even at 2.1.
  const std::uint32_t gl14 = TEX_CAP_3D | TEX_CAP_LOD | TEX_CAP_LOD_BIAS | TEX_CAP_DEPTH_TEXTURE |
                             TEX_CAP_SHADOW | TEX_CAP_GENERATE_MIPMAP;
  // TEX_CAP_DETECTED is expected in every case, including the unreadable version, where only the
  // listed extensions add flags.
  const CapsCase cases[] = {
      {"1.1", "", TEX_CAP_DETECTED},
      {"1.2", "", TEX_CAP_DETECTED | TEX_CAP_3D | TEX_CAP_LOD},
      {"1.4", "", TEX_CAP_DETECTED | gl14},
      {"2.1", "GL_EXT_texture_filter_anisotropic", TEX_CAP_DETECTED | gl14 | TEX_CAP_ANISOTROPY},
      {"1.1", "GL_ARB_shadow", TEX_CAP_DETECTED | TEX_CAP_SHADOW},
      {"1.1", "GL_SGIS_texture_lod GL_EXT_texture_lod_bias GL_ARB_depth_texture",
       TEX_CAP_DETECTED | TEX_CAP_LOD | TEX_CAP_LOD_BIAS | TEX_CAP_DEPTH_TEXTURE},
      {nullptr, "GL_EXT_texture3D GL_SGIS_generate_mipmap",
       TEX_CAP_DETECTED | TEX_CAP_3D | TEX_CAP_GENERATE_MIPMAP},
  };
  for (const CapsCase& c : cases) {
    SCOPED_TRACE(std::string(c.version ? c.version : "(none)") + " \"" + c.extensions + "\"");
    fake_gl::SetVersion(c.version);
    fake_gl::SetExtensions(c.extensions);
    // Reset for each case, so the construction on the next line detects again instead of keeping
    // the flags of the previous case.
    g_texture_caps = 0;
    TextureParams params(GL_TEXTURE_2D);
    EXPECT_EQ(g_texture_caps, c.caps);
  }
}

TEST_F(TextureTest, ExtensionsAreSearchedOnlyWhereTheVersionFallsShort) {
  // The expected GL_EXTENSIONS queries match one search per flag the version does not grant: seven
  // at 1.1, five at 1.2 (which grants 3D and LOD), and only anisotropy at 1.4.
  const std::pair<const char*, int> cases[] = {{"1.1", 7}, {"1.2", 5}, {"1.4", 1}};
  for (const auto& [version, searches] : cases) {
    SCOPED_TRACE(version);
    fake_gl::SetVersion(version);
    fake_gl::ClearCalls();
    g_texture_caps = 0;
    TextureParams params(GL_TEXTURE_2D);
    // The version string is read exactly once per detection, however many flags are then searched
    // for.
    EXPECT_EQ(fake_gl::Count("glGetString", GL_VERSION), 1);
    EXPECT_EQ(fake_gl::Count("glGetString", GL_EXTENSIONS), searches);
  }
}

TEST_F(TextureTest, DetectionRunsOnlyOnce) {
  fake_gl::SetVersion("1.4");
  TextureParams first(GL_TEXTURE_2D);
  const std::uint32_t caps = g_texture_caps;
  // A different version after detection must change nothing: the cached flags stand and no string
  // is read.
  fake_gl::SetVersion("1.1");
  fake_gl::ClearCalls();
  TextureParams second(GL_TEXTURE_1D);
  EXPECT_EQ(fake_gl::Count("glGetString"), 0);
  EXPECT_EQ(g_texture_caps, caps);
  // The target still comes from the constructor, even though detection is skipped.
  EXPECT_EQ(second.target, static_cast<GLenum>(GL_TEXTURE_1D));
}

// The expected values are GL's initial texture state, for example -1000 and 1000 for the LOD
// limits and 1000 for the maximum level.
TEST_F(TextureTest, FreshParamsHoldGLsInitialValues) {
  fake_gl::SetVersion("1.1");
  TextureParams params(GL_TEXTURE_2D);
  EXPECT_EQ(params.wrap_s, GL_REPEAT);
  EXPECT_EQ(params.wrap_r, GL_REPEAT);
  EXPECT_EQ(params.min_filter, GL_NEAREST_MIPMAP_LINEAR);
  EXPECT_EQ(params.mag_filter, GL_LINEAR);
  EXPECT_EQ(params.border_color[3], 0.0f);
  EXPECT_EQ(params.priority, 1.0f);
  EXPECT_EQ(params.min_lod, -1000.0f);
  EXPECT_EQ(params.max_lod, 1000.0f);
  EXPECT_EQ(params.max_level, 1000);
  EXPECT_EQ(params.depth_texture_mode, GL_LUMINANCE);
  EXPECT_EQ(params.compare_mode, GL_NONE);
  EXPECT_EQ(params.compare_func, GL_LEQUAL);
  EXPECT_EQ(params.max_anisotropy, 1.0f);
  EXPECT_FALSE(params.generate_mipmap);
}

// With no capability flag, ReadFromGL asks only for the wrap modes for s and t, both filters,
// border colour and priority; every other member takes a fallback value.
TEST_F(TextureTest, ReadBackOnGL11AsksOnlyTheSixThingsItKnows) {
  fake_gl::SetVersion("1.1");
  fake_gl::SetTexParameter(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, {GL_CLAMP});
  fake_gl::SetTexParameter(GL_TEXTURE_2D, GL_TEXTURE_MAX_LOD, {3});
  fake_gl::SetTexParameter(GL_TEXTURE_2D, GL_TEXTURE_PRIORITY, {0.5});
  TextureParams params(GL_TEXTURE_2D);
  params.min_lod = 7;  // replaced by the fallback
  fake_gl::ClearCalls();
  params.ReadFromGL();

  const std::vector<Call> expected = {
      GL("glGetTexParameteriv", {GL_TEXTURE_2D, GL_TEXTURE_WRAP_S}),
      GL("glGetTexParameteriv", {GL_TEXTURE_2D, GL_TEXTURE_WRAP_T}),
      GL("glGetTexParameteriv", {GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER}),
      GL("glGetTexParameteriv", {GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER}),
      GL("glGetTexParameterfv", {GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR}),
      GL("glGetTexParameterfv", {GL_TEXTURE_2D, GL_TEXTURE_PRIORITY}),
  };
  // Both the order and the query kind, integer or float, are compared, not only which parameters
  // were read.
  EXPECT_EQ(fake_gl::Calls(), expected);
  EXPECT_EQ(params.wrap_t, GL_CLAMP);
  EXPECT_EQ(params.priority, 0.5f);
  // The fallback is GL's initial -1000, not the 7 stored before the read.
  EXPECT_EQ(params.min_lod, -1000.0f);
  EXPECT_EQ(params.max_lod, 1000.0f);
}

// Version 1.4 plus the anisotropy extension sets every flag, so all seventeen parameters are
// queried, in the fixed order listed below.
TEST_F(TextureTest, ReadBackWithEveryCapabilityAsksForEverything) {
  fake_gl::SetVersion("1.4");
  fake_gl::SetExtensions("GL_EXT_texture_filter_anisotropic");
  const GLenum target = GL_TEXTURE_2D;
  fake_gl::SetTexParameter(target, GL_TEXTURE_WRAP_R, {GL_CLAMP_TO_EDGE});
  fake_gl::SetTexParameter(target, GL_TEXTURE_BORDER_COLOR, {0.1, 0.2, 0.3, 0.4});
  fake_gl::SetTexParameter(target, GL_TEXTURE_MIN_LOD, {-2});
  fake_gl::SetTexParameter(target, GL_TEXTURE_MAX_LEVEL, {5});
  fake_gl::SetTexParameter(target, GL_TEXTURE_LOD_BIAS, {0.25});
  fake_gl::SetTexParameter(target, GL_DEPTH_TEXTURE_MODE, {GL_INTENSITY});
  fake_gl::SetTexParameter(target, GL_TEXTURE_COMPARE_MODE, {GL_COMPARE_R_TO_TEXTURE});
  fake_gl::SetTexParameter(target, GL_TEXTURE_COMPARE_FUNC, {GL_GEQUAL});
  fake_gl::SetTexParameter(target, GL_GENERATE_MIPMAP, {1});
  fake_gl::SetTexParameter(target, GL_TEXTURE_MAX_ANISOTROPY_EXT, {8});
  TextureParams params(target);
  fake_gl::ClearCalls();
  params.ReadFromGL();

  std::vector<GLenum> asked;
  // Keeps only the parameter name, the second argument, of each query, so the order is checked
  // whichever query function was used.
  for (const Call& call : fake_gl::Calls()) asked.push_back(static_cast<GLenum>(call.args[1]));
  const std::vector<GLenum> expected = {
      GL_TEXTURE_WRAP_S,       GL_TEXTURE_WRAP_T,      GL_TEXTURE_WRAP_R,
      GL_TEXTURE_MIN_FILTER,   GL_TEXTURE_MAG_FILTER,  GL_TEXTURE_BORDER_COLOR,
      GL_TEXTURE_PRIORITY,     GL_TEXTURE_MIN_LOD,     GL_TEXTURE_MAX_LOD,
      GL_TEXTURE_BASE_LEVEL,   GL_TEXTURE_MAX_LEVEL,   GL_TEXTURE_LOD_BIAS,
      GL_DEPTH_TEXTURE_MODE,   GL_TEXTURE_COMPARE_MODE, GL_TEXTURE_COMPARE_FUNC,
      GL_GENERATE_MIPMAP,      GL_TEXTURE_MAX_ANISOTROPY_EXT,
  };
  EXPECT_EQ(asked, expected);
  // Six float queries: border colour, priority, both LOD limits, LOD bias and maximum anisotropy;
  // the rest are read as integers.
  EXPECT_EQ(fake_gl::Count("glGetTexParameterfv", target), 6);  // the float members
  EXPECT_EQ(params.wrap_r, GL_CLAMP_TO_EDGE);
  EXPECT_EQ(params.border_color[2], 0.3f);
  EXPECT_EQ(params.min_lod, -2.0f);
  EXPECT_EQ(params.max_level, 5);
  EXPECT_EQ(params.lod_bias, 0.25f);
  EXPECT_EQ(params.depth_texture_mode, GL_INTENSITY);
  EXPECT_EQ(params.compare_mode, GL_COMPARE_R_TO_TEXTURE);
  EXPECT_EQ(params.compare_func, GL_GEQUAL);
  EXPECT_TRUE(params.generate_mipmap);
  EXPECT_EQ(params.max_anisotropy, 8.0f);

  // Only exactly 1 counts as true.
  fake_gl::SetTexParameter(target, GL_GENERATE_MIPMAP, {2});
  params.ReadFromGL();
  EXPECT_FALSE(params.generate_mipmap);
}

TEST_F(TextureTest, SetMaxAnisotropy) {
  fake_gl::SetVersion("1.4");
  fake_gl::SetExtensions("GL_EXT_texture_filter_anisotropic");
  TextureParams params(GL_TEXTURE_2D);
  fake_gl::ClearCalls();

  params.SetMaxAnisotropy(1);  // the initial value
  EXPECT_TRUE(fake_gl::Calls().empty());

  params.SetMaxAnisotropy(16);
  EXPECT_EQ(params.max_anisotropy, 16.0f);
  // Two calls with the same value yield one GL call: a value equal to the stored member is not
  // sent again, just as setting the initial 1 sent nothing above.
  params.SetMaxAnisotropy(2.5f);
  params.SetMaxAnisotropy(2.5f);
  EXPECT_EQ(params.max_anisotropy, 2.5f);
  // The value travels through glTexParameteri, so 2.5 reaches GL as 2 while the member keeps 2.5.
  const std::vector<Call> expected = {
      GL("glTexParameteri", {GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, 16}),
      GL("glTexParameteri", {GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, 2})};
  EXPECT_EQ(fake_gl::Calls(), expected);
}

TEST_F(TextureTest, SetMaxAnisotropyWithoutTheExtensionOnlyRecords) {
  fake_gl::SetVersion("2.1");
  TextureParams params(GL_TEXTURE_2D);
  fake_gl::ClearCalls();
  // Without TEX_CAP_ANISOTROPY the value is stored but no GL call is made, even at version 2.1.
  params.SetMaxAnisotropy(16);
  EXPECT_TRUE(fake_gl::Calls().empty());
  EXPECT_EQ(params.max_anisotropy, 16.0f);
}

TEST_F(TextureTest, SetMaxAnisotropyKeepsTheConversionDefined) {
  // No version is set here; the extension alone grants the anisotropy flag.
  fake_gl::SetExtensions("GL_EXT_texture_filter_anisotropic");
  TextureParams params(GL_TEXTURE_2D);
  fake_gl::ClearCalls();
  params.SetMaxAnisotropy(1e20f);
  params.SetMaxAnisotropy(std::numeric_limits<float>::quiet_NaN());
  // Converting an out-of-range float to an integer is undefined in C++, so 1e20 is expected to
  // clamp to the largest GLint and NaN to become 0.
  const std::vector<Call> expected = {
      GL("glTexParameteri",
         {GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, std::numeric_limits<GLint>::max()}),
      GL("glTexParameteri", {GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, 0})};
  EXPECT_EQ(fake_gl::Calls(), expected);
}

TEST_F(TextureTest, ConstructionWithMipmapsCreatesBindsAndFillsInOrder) {
  Context("1.4");
  fake_gl::QueueTextureNames({7});
  const unsigned char pixels[2 * 2 * 4] = {};
  Texture2D texture(state_.get(), 2, 2, GL_RGB, true, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);

  // Expected order: make the name, enable and bind through the state cache, switch on mipmap
  // generation before the upload so GL builds the levels from it, upload level 0, set both
  // filters, then check for an error once.
  const std::vector<Call> expected = {
      GL("glGenTextures", {1}),
      GL("glEnable", {GL_TEXTURE_2D}),
      GL("glBindTexture", {GL_TEXTURE_2D, 7}),
      GL("glTexParameteri", {GL_TEXTURE_2D, GL_GENERATE_MIPMAP, 1}),
      GL("glTexImage2D", {GL_TEXTURE_2D, 0, GL_RGB, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, 1}),
      GL("glTexParameteri", {GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR}),
      GL("glTexParameteri", {GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR}),
      GL("glGetError", {}),
  };
  // The read-back queries are filtered out here; their position is checked separately below.
  EXPECT_EQ(CallsWithout({"glGetTexParameteriv", "glGetTexParameterfv"}), expected);
  // The read-back comes between the last parameter and the error check.
  const auto& calls = fake_gl::Calls();
  // Finds the mag filter call, the last parameter set, in the unfiltered log.
  const auto mag_filter = std::find(calls.begin(), calls.end(), expected[6]);
  EXPECT_GT(fake_gl::IndexOf("glGetTexParameteriv"), mag_filter - calls.begin());
  EXPECT_LT(fake_gl::IndexOf("glGetTexParameteriv"), fake_gl::IndexOf("glGetError"));

  EXPECT_EQ(texture.name, 7u);
  EXPECT_EQ(texture.width, 2);
  EXPECT_EQ(texture.height, 2);
  EXPECT_EQ(texture.internal_format, GL_RGB);
  EXPECT_EQ(texture.target, static_cast<GLenum>(GL_TEXTURE_2D));
  EXPECT_EQ(texture.border, 0);
  EXPECT_TRUE(texture.params.generate_mipmap);
  EXPECT_EQ(texture.params.min_filter, GL_LINEAR_MIPMAP_LINEAR);
  EXPECT_TRUE(texture.IsValid());
  // GLState now records unit 0's 2D target as enabled and bound to 7, which later Bind and Enable
  // calls compare against.
  EXPECT_TRUE(g_gl_state_data->texture_enabled[TEXTURE_TARGET_2D][0]);
  EXPECT_EQ(g_gl_state_data->texture_binding[TEXTURE_TARGET_2D][0], 7);
}

TEST_F(TextureTest, ConstructionWithoutMipmapsFiltersLinearly) {
  Context("1.1");
  auto texture = MakeTexture(false);
  // Without mipmaps only the two filters are set, with GL_LINEAR minification because no further
  // levels exist to sample.
  EXPECT_EQ(fake_gl::Count("glTexParameteri", GL_TEXTURE_2D), 2);
  EXPECT_EQ(fake_gl::CallsNamed("glTexParameteri")[0],
            GL("glTexParameteri", {GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR}));
  EXPECT_FALSE(texture->params.generate_mipmap);
  EXPECT_EQ(texture->params.min_filter, GL_LINEAR);
}

TEST_F(TextureTest, NoNameStopsConstructionAtOnce) {
  Context("1.4");
  // A name of 0 from glGenTextures ends construction after that call: no bind, upload or error
  // check, and destruction deletes nothing.
  fake_gl::QueueTextureNames({0});
  auto texture = MakeTexture(true);
  EXPECT_EQ(texture->name, 0u);
  EXPECT_EQ(fake_gl::CallNames(), std::vector<std::string>{"glGenTextures"});
  EXPECT_FALSE(texture->IsValid());
  texture.reset();
  EXPECT_EQ(fake_gl::CallNames(), std::vector<std::string>{"glGenTextures"});
}

TEST_F(TextureTest, ErrorAtTheEndDeletesAndForgetsTheTexture) {
  struct Case {
    const char* label;
    GLenum error;
  };
  // The fake cannot tell an error raised by the upload from one that an
  // earlier call left pending: either way glGetError reports it at the end.
  for (const Case c : {Case{"upload rejected", GL_INVALID_VALUE},
                       Case{"error left pending before construction", GL_INVALID_OPERATION}}) {
    SCOPED_TRACE(c.label);
    Context("1.1");
    // Name 3 twice: once for the texture that fails and once for the next texture, which receives
    // the freed name again.
    fake_gl::QueueTextureNames({3, 3});
    // One queued error, which glGetError returns at the end of construction.
    fake_gl::QueueErrors({c.error});
    auto texture = MakeTexture();
    EXPECT_EQ(texture->name, 0u);
    EXPECT_EQ(fake_gl::CallsNamed("glDeleteTextures"),
              std::vector<Call>{GL("glDeleteTextures", {1, 3})});
    // The cached binding is cleared after the delete; otherwise the next texture named 3 would
    // look bound already and its glBindTexture would be skipped.
    EXPECT_EQ(g_gl_state_data->texture_binding[TEXTURE_TARGET_2D][0], 0);
    EXPECT_LT(fake_gl::IndexOf("glGetError"), fake_gl::IndexOf("glDeleteTextures"));

    // The next texture that gets name 3 is bound again.
    auto next = MakeTexture();
    EXPECT_EQ(next->name, 3u);
    // One bind per construction, two in all, so the second texture reached GL despite getting the
    // same name.
    EXPECT_EQ(fake_gl::Count("glBindTexture", GL_TEXTURE_2D), 2);
    texture.reset();
    EXPECT_EQ(fake_gl::Count("glDeleteTextures"), 1) << "an empty texture deletes nothing";
  }
}

TEST_F(TextureTest, DestructorDeletesTheNameAndForgetsIt) {
  Context("1.1");
  fake_gl::QueueTextureNames({5, 5});
  auto texture = MakeTexture();
  fake_gl::ClearCalls();
  texture.reset();
  // Exactly one delete, with count 1 and the texture's name.
  EXPECT_EQ(fake_gl::Calls(), std::vector<Call>{GL("glDeleteTextures", {1, 5})});
  EXPECT_EQ(g_gl_state_data->texture_binding[TEXTURE_TARGET_2D][0], 0);

  // A new texture that receives the same name still reaches GL.
  auto reused = MakeTexture();
  EXPECT_EQ(reused->name, 5u);
  // After the cache forgets 5, the new texture with that name is bound again.
  EXPECT_EQ(fake_gl::CallsNamed("glBindTexture"),
            std::vector<Call>{GL("glBindTexture", {GL_TEXTURE_2D, 5})});
  EXPECT_TRUE(reused->IsValid());
}

// IsValid caches nothing: each call asks glIsTexture, so the fake's denial shows on the second
// call.
TEST_F(TextureTest, IsValidAsksGL) {
  Context("1.1");
  auto texture = MakeTexture();
  fake_gl::ClearCalls();
  EXPECT_TRUE(texture->IsValid());
  fake_gl::DenyTexture(texture->name);
  EXPECT_FALSE(texture->IsValid());
  EXPECT_EQ(fake_gl::Count("glIsTexture", texture->name), 2);
}

TEST_F(TextureTest, Texture2DOperationsGoThroughTheCache) {
  Context("1.1");
  // Both textures share unit 0; the second was constructed last, so the cache holds it as bound
  // and enabled.
  fake_gl::QueueTextureNames({1, 2});
  auto first = MakeTexture();
  auto second = MakeTexture();
  fake_gl::ClearCalls();

  second->BindEnable(state_.get());  // already bound and enabled
  EXPECT_TRUE(fake_gl::Calls().empty());

  first->Disable(state_.get());
  first->BindEnable(state_.get());
  // Already bound by the BindEnable just above, so this Bind adds no call.
  first->Bind(state_.get());
  second->Bind(state_.get());
  const std::vector<Call> expected = {
      GL("glDisable", {GL_TEXTURE_2D}), GL("glEnable", {GL_TEXTURE_2D}),
      GL("glBindTexture", {GL_TEXTURE_2D, 1}), GL("glBindTexture", {GL_TEXTURE_2D, 2})};
  EXPECT_EQ(fake_gl::Calls(), expected);

  fake_gl::ClearCalls();
  first->Disable(state_.get());
  TextureParams* params = first->BindEnableParams(state_.get());
  EXPECT_EQ(params, &first->params);
  // The second BindEnableParams finds both the enable and the binding cached, adds no call and
  // returns the same params.
  EXPECT_EQ(first->BindEnableParams(state_.get()), params);
  EXPECT_EQ(fake_gl::CallNames(),
            (std::vector<std::string>{"glDisable", "glEnable", "glBindTexture"}));
}

TEST_F(TextureTest, GeneralTextureDispatchesOnItsTarget) {
  Context("1.3");
  // Built from an internal format and a target only: no GL name is made and the params take the
  // target.
  Texture texture(GL_RGBA, GL_TEXTURE_3D, 0);
  EXPECT_EQ(texture.name, 0u);
  EXPECT_EQ(texture.params.target, static_cast<GLenum>(GL_TEXTURE_3D));
  EXPECT_TRUE(fake_gl::Calls().empty()) << "makes no GL texture";
  fake_gl::ClearCalls();

  texture.name = 9;
  // Changing the target on the params does not move the texture: after BindEnableParams they
  // report 3D again, and every call below uses GL_TEXTURE_3D.
  texture.params.SetTarget(GL_TEXTURE_2D);
  TextureParams* params = texture.BindEnableParams(state_.get());
  EXPECT_EQ(params, &texture.params);
  EXPECT_EQ(params->target, static_cast<GLenum>(GL_TEXTURE_3D));
  texture.BindEnable(state_.get());
  texture.Disable(state_.get());
  texture.Bind(state_.get());
  // One call each: BindEnable does not repeat the bind made by BindEnableParams, and the final
  // Bind finds 3D already bound to 9.
  const std::vector<Call> expected = {GL("glBindTexture", {GL_TEXTURE_3D, 9}),
                                      GL("glEnable", {GL_TEXTURE_3D}),
                                      GL("glDisable", {GL_TEXTURE_3D})};
  EXPECT_EQ(fake_gl::Calls(), expected);

  Texture rectangle(GL_RGBA, GL_TEXTURE_RECTANGLE_ARB, 0);
  rectangle.name = 4;
  fake_gl::ClearCalls();
  rectangle.BindEnable(state_.get());
  rectangle.BindEnable(state_.get());
  // The rectangle target does not go through the cache: two BindEnable calls give two binds and
  // two enables.
  EXPECT_EQ(fake_gl::Count("glBindTexture", GL_TEXTURE_RECTANGLE_ARB), 2);
  EXPECT_EQ(fake_gl::Count("glEnable", GL_TEXTURE_RECTANGLE_ARB), 2);
}

}  // namespace
