/*
 * Checks GLState, a handle whose construction captures GL state into one GLStateData record shared
 * through g_gl_state_data. The record is reference-counted across handles and released when the
 * last handle goes. The capture chooses each step by GL version and extensions, loads the
 * entry-point groups a step needs, and queries that state only when those groups loaded
 * completely. Otherwise the step leaves a fallback: -1, zero, a GL default, or the front face's
 * stencil values copied to the back. Tests set the fake version and extensions, clear the call
 * log, build a handle, and compare the logged calls and the record's fields.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "allocation_failure.h"
#include "fake_gl.h"
#include "gl/gl_loader.h"
#include "gl/gl_state.h"

namespace {

using fake_gl::Call;

// This builds the Call the fake logs for a query: the function name, its enum arguments as
// doubles, and empty text. Lookups carry their name in the text field instead.
Call Query(const char* name, GLenum pname) { return Call{name, {static_cast<double>(pname)}, ""}; }

Call Query(const char* name, GLenum first, GLenum second) {
  return Call{name, {static_cast<double>(first), static_cast<double>(second)}, ""};
}

// The calls that read state, without the version and extension tests and
// the entry-point lookups.
std::vector<Call> StateQueries() {
  std::vector<Call> queries;
  for (const Call& call : fake_gl::Calls()) {
    if (call.name != "glGetString" && call.name != fake_gl::kEntryPointLookup) queries.push_back(call);
  }
  return queries;
}

// A loader counts as having run when any name of its group was looked up.
bool LookedUp(const std::string& name) {
  const std::vector<std::string> lookups = fake_gl::Lookups();
  return std::find(lookups.begin(), lookups.end(), name) != lookups.end();
}

// Returns an index into fake_gl::Calls(), comparable with fake_gl::IndexOf, or -1 if the name was
// never looked up.
int FirstLookup(const std::string& name) {
  const auto& calls = fake_gl::Calls();
  for (int i = 0; i < static_cast<int>(calls.size()); ++i) {
    if (calls[i].name == fake_gl::kEntryPointLookup && calls[i].text == name) return i;
  }
  return -1;
}

// A shared name can be looked up by several loaders. Scanning from the end finds the lookup of the
// load that ran last.
int LastLookup(const std::string& name) {
  const auto& calls = fake_gl::Calls();
  for (int i = static_cast<int>(calls.size()) - 1; i >= 0; --i) {
    if (calls[i].name == fake_gl::kEntryPointLookup && calls[i].text == name) return i;
  }
  return -1;
}

class GLStateCaptureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A surviving handle would make the next GLState share its old record instead of capturing, so
    // every test must release its handle.
    ASSERT_EQ(g_gl_state_data, nullptr) << "a handle outlived its test";
    fake_gl::Reset();
  }
  // Tests also call this mid-test before a second Capture. state_ = make_unique builds the new
  // handle before the old one dies, so without this the new handle would join the old record and
  // never capture.
  void TearDown() override { state_.reset(); }

  // The log is cleared after the strings are set, so it holds only this capture's calls. The
  // returned reference is good only while state_ holds the handle.
  const GLStateData& Capture(const char* version, const char* extensions = "") {
    fake_gl::SetVersion(version);
    fake_gl::SetExtensions(extensions);
    fake_gl::ClearCalls();
    state_ = std::make_unique<GLState>();
    EXPECT_TRUE(state_->IsValid());
    return *g_gl_state_data;
  }

  std::unique_ptr<GLState> state_;
};

// On GL 1.1 with no extensions, every optional step takes its fallback. There is one texture unit,
// 3D and cube map textures read as off, the blend equations and alpha factors are -1, the colour
// control is GL_SINGLE_COLOR, and the back stencil fields copy the front ones read from the
// single-sided queries.
TEST_F(GLStateCaptureTest, GL11WithoutExtensionsTakesEveryFallback) {
  fake_gl::SetState(GL_STENCIL_FUNC, {GL_LESS});
  fake_gl::SetState(GL_STENCIL_REF, {3});
  fake_gl::SetState(GL_STENCIL_VALUE_MASK, {0x0F});
  fake_gl::SetState(GL_STENCIL_FAIL, {GL_ZERO});
  fake_gl::SetState(GL_STENCIL_PASS_DEPTH_FAIL, {GL_INCR});
  fake_gl::SetState(GL_STENCIL_PASS_DEPTH_PASS, {GL_REPLACE});
  fake_gl::SetState(GL_STENCIL_WRITEMASK, {0x7});
  const GLStateData& data = Capture("1.1");

  EXPECT_EQ(data.reference_count, 1);
  EXPECT_EQ(data.texture_unit_count, 1);
  EXPECT_EQ(data.active_texture_unit, 0);
  EXPECT_FALSE(data.texture_enabled[TEXTURE_TARGET_3D][0]);
  EXPECT_FALSE(data.texture_enabled[TEXTURE_TARGET_CUBE_MAP][0]);
  EXPECT_EQ(data.texture_binding[TEXTURE_TARGET_3D][0], 0);
  EXPECT_EQ(data.texture_binding[TEXTURE_TARGET_CUBE_MAP][0], 0);
  EXPECT_EQ(data.blend_equation_rgb, -1);
  EXPECT_EQ(data.blend_equation_alpha, -1);
  EXPECT_EQ(data.blend_src_alpha, -1);
  EXPECT_EQ(data.blend_dst_alpha, -1);
  EXPECT_EQ(data.light_model_color_control, GL_SINGLE_COLOR);

  EXPECT_FALSE(data.two_sided_stencil_available);
  // kGLStateBack and kGLStateFront index the per-face arrays of the record.
  const int back = kGLStateBack;
  const int front = kGLStateFront;
  EXPECT_EQ(data.stencil_func[front], GL_LESS);
  EXPECT_EQ(data.stencil_func[back], GL_LESS);
  EXPECT_EQ(data.stencil_ref[back], 3);
  EXPECT_EQ(data.stencil_value_mask[back], 0x0F);
  EXPECT_EQ(data.stencil_fail[back], GL_ZERO);
  EXPECT_EQ(data.stencil_pass_depth_fail[back], GL_INCR);
  EXPECT_EQ(data.stencil_pass_depth_pass[back], GL_REPLACE);
  EXPECT_EQ(data.stencil_write_mask[front], 0x7);
  EXPECT_EQ(data.stencil_write_mask[back], 0x7);

  EXPECT_FALSE(data.arb_vertex_program_available);
  EXPECT_FALSE(data.arb_fragment_program_available);
  EXPECT_FALSE(data.vertex_program_enabled);
  EXPECT_FALSE(data.fragment_program_enabled);
  EXPECT_EQ(data.vertex_program, 0);
  EXPECT_EQ(data.fragment_program, 0);
  EXPECT_FALSE(data.arb_shader_objects_available);
  EXPECT_FALSE(data.gl20_shading_available);
  EXPECT_EQ(data.current_program, 0);
  EXPECT_FALSE(data.vertex_buffer_objects_available);
  EXPECT_FALSE(data.pixel_buffer_objects_available);
  EXPECT_EQ(data.array_buffer_binding, 0);
  EXPECT_EQ(data.element_array_buffer_binding, 0);
  EXPECT_EQ(data.pixel_pack_buffer_binding, 0);
  EXPECT_EQ(data.pixel_unpack_buffer_binding, 0);
  EXPECT_TRUE(data.gl11_available);

  // Only the unconditional GL 2.0 lookups, and never a multitexture call.
  const GLEntryPointGroup& gl20 = GLEntryPointGroups()[3];
  ASSERT_STREQ(gl20.loader, "LoadGL20");
  EXPECT_EQ(fake_gl::Lookups().size(), static_cast<std::size_t>(gl20.end - gl20.begin));
  EXPECT_EQ(fake_gl::Count("glActiveTexture"), 0);
  EXPECT_TRUE(fake_gl::UnknownQueries().empty());
}

// The whole read-back of a GL 1.1 with one light and one clip plane, in the
// order of the capture's steps.
TEST_F(GLStateCaptureTest, GL11ReadsEveryStepInOrder) {
  // One light and one clip plane make each per-light and per-plane loop run once, keeping the list
  // short. The list fixes the capture's step order, so any added, dropped or moved query on GL 1.1
  // breaks it.
  fake_gl::SetState(GL_MAX_LIGHTS, {1});
  fake_gl::SetState(GL_MAX_CLIP_PLANES, {1});
  Capture("1.1");

  std::vector<Call> expected = {
      Query("glGetFloatv", GL_CURRENT_COLOR),
      Query("glIsEnabled", GL_BLEND),
      Query("glGetIntegerv", GL_BLEND_SRC),
      Query("glGetIntegerv", GL_BLEND_DST),
      Query("glGetIntegerv", GL_FRONT_FACE),
      Query("glIsEnabled", GL_CULL_FACE),
      Query("glGetIntegerv", GL_CULL_FACE_MODE),
      Query("glGetBooleanv", GL_DEPTH_WRITEMASK),
      Query("glGetBooleanv", GL_COLOR_WRITEMASK),
      Query("glGetIntegerv", GL_STENCIL_WRITEMASK),
      Query("glGetFloatv", GL_COLOR_CLEAR_VALUE),
      Query("glGetDoublev", GL_DEPTH_CLEAR_VALUE),
      Query("glGetIntegerv", GL_STENCIL_CLEAR_VALUE),
      Query("glIsEnabled", GL_ALPHA_TEST),
      Query("glGetIntegerv", GL_ALPHA_TEST_FUNC),
      Query("glGetFloatv", GL_ALPHA_TEST_REF),
      Query("glIsEnabled", GL_DEPTH_TEST),
      Query("glGetIntegerv", GL_DEPTH_FUNC),
      Query("glIsEnabled", GL_STENCIL_TEST),
      Query("glGetIntegerv", GL_STENCIL_FUNC),
      Query("glGetIntegerv", GL_STENCIL_REF),
      Query("glGetIntegerv", GL_STENCIL_VALUE_MASK),
      Query("glGetIntegerv", GL_STENCIL_FAIL),
      Query("glGetIntegerv", GL_STENCIL_PASS_DEPTH_FAIL),
      Query("glGetIntegerv", GL_STENCIL_PASS_DEPTH_PASS),
      Query("glIsEnabled", GL_TEXTURE_1D),
      Query("glIsEnabled", GL_TEXTURE_2D),
      Query("glGetIntegerv", GL_TEXTURE_BINDING_1D),
      Query("glGetIntegerv", GL_TEXTURE_BINDING_2D),
      Query("glIsEnabled", GL_LIGHTING),
      Query("glGetIntegerv", GL_MAX_LIGHTS),
      Query("glIsEnabled", GL_LIGHT0),
  };
  // Each light is read as eight parameters in this order.
  for (GLenum pname : {GL_AMBIENT, GL_DIFFUSE, GL_SPECULAR, GL_SPOT_EXPONENT, GL_SPOT_CUTOFF,
                       GL_CONSTANT_ATTENUATION, GL_LINEAR_ATTENUATION,
                       GL_QUADRATIC_ATTENUATION}) {
    expected.push_back(Query("glGetLightfv", GL_LIGHT0, pname));
  }
  expected.push_back(Query("glGetFloatv", GL_LIGHT_MODEL_AMBIENT));
  expected.push_back(Query("glGetBooleanv", GL_LIGHT_MODEL_LOCAL_VIEWER));
  expected.push_back(Query("glGetBooleanv", GL_LIGHT_MODEL_TWO_SIDE));
  // Materials are read for the back face first, five parameters each.
  for (GLenum face : {GL_BACK, GL_FRONT}) {
    for (GLenum pname : {GL_AMBIENT, GL_DIFFUSE, GL_SPECULAR, GL_EMISSION, GL_SHININESS}) {
      expected.push_back(Query("glGetMaterialfv", face, pname));
    }
  }
  for (const Call& call : {
           Query("glIsEnabled", GL_FOG),
           Query("glGetIntegerv", GL_FOG_MODE),
           Query("glGetFloatv", GL_FOG_COLOR),
           Query("glGetFloatv", GL_FOG_START),
           Query("glGetFloatv", GL_FOG_DENSITY),
           Query("glGetFloatv", GL_FOG_END),
           Query("glGetIntegerv", GL_SHADE_MODEL),
           Query("glGetIntegerv", GL_POLYGON_MODE),
           Query("glGetFloatv", GL_LINE_WIDTH),
           Query("glGetFloatv", GL_POINT_SIZE),
       }) {
    expected.push_back(call);
  }
  // Adding c walks S, T, R and Q, using the consecutive GL_TEXTURE_GEN_S.. and GL_S.. enums.
  for (GLenum c = 0; c < 4; ++c) {
    expected.push_back(Query("glIsEnabled", GL_TEXTURE_GEN_S + c));
    expected.push_back(Query("glGetTexGeniv", GL_S + c, GL_TEXTURE_GEN_MODE));
    expected.push_back(Query("glGetTexGenfv", GL_S + c, GL_OBJECT_PLANE));
  }
  expected.push_back(Query("glGetIntegerv", GL_MAX_CLIP_PLANES));
  expected.push_back(Query("glIsEnabled", GL_CLIP_PLANE0));
  expected.push_back(Query("glIsEnabled", GL_POLYGON_OFFSET_FILL));
  expected.push_back(Query("glIsEnabled", GL_POLYGON_OFFSET_LINE));
  expected.push_back(Query("glIsEnabled", GL_POLYGON_OFFSET_POINT));

  EXPECT_EQ(StateQueries(), expected);
}

// Values set in the fake land in their fields, and unset ones carry the fake's defaults. That
// gives blend_dst GL_ZERO, alpha function GL_ALWAYS, light 0 diffuse 1, spot cutoff 180, eight
// lights and six clip planes.
TEST_F(GLStateCaptureTest, CapturedValuesLandInTheirFields) {
  fake_gl::SetState(GL_CURRENT_COLOR, {0.25, 0.5, 0.75, 0.5});
  fake_gl::SetState(GL_COLOR_CLEAR_VALUE, {0.1, 0.2, 0.3, 0.4});
  fake_gl::SetState(GL_DEPTH_CLEAR_VALUE, {0.75});
  fake_gl::SetState(GL_BLEND, {1});
  fake_gl::SetState(GL_BLEND_SRC, {GL_SRC_ALPHA});
  fake_gl::SetState(GL_COLOR_WRITEMASK, {1, 0, 1, 0});
  fake_gl::SetState(GL_DEPTH_WRITEMASK, {0});
  fake_gl::SetState(GL_ALPHA_TEST_REF, {0.5});
  fake_gl::SetState(GL_POLYGON_MODE, {GL_LINE, GL_POINT});
  fake_gl::SetState(GL_LIGHT2, {1});
  fake_gl::SetLight(GL_LIGHT2, GL_DIFFUSE, {0.1, 0.2, 0.3, 0.4});
  fake_gl::SetLight(GL_LIGHT2, GL_QUADRATIC_ATTENUATION, {0.125});
  fake_gl::SetState(GL_LIGHT_MODEL_TWO_SIDE, {1});
  fake_gl::SetState(GL_CLIP_PLANE5, {1});
  fake_gl::SetTexGen(0, GL_R, GL_TEXTURE_GEN_MODE, {GL_SPHERE_MAP});
  fake_gl::SetTexGen(0, GL_Q, GL_OBJECT_PLANE, {1, 2, 3, 4});
  const GLStateData& data = Capture("1.1");

  EXPECT_EQ(data.current_color[2], 0.75f);
  EXPECT_EQ(data.current_color[3], 0.5f);
  EXPECT_EQ(data.clear_color[3], 0.4f);
  EXPECT_EQ(data.depth_clear_value, 0.75);
  EXPECT_TRUE(data.blend_enabled);
  EXPECT_EQ(data.blend_src, GL_SRC_ALPHA);
  EXPECT_EQ(data.blend_dst, GL_ZERO);
  EXPECT_TRUE(data.color_write_mask[0]);
  EXPECT_FALSE(data.color_write_mask[1]);
  EXPECT_FALSE(data.depth_write_mask);
  EXPECT_EQ(data.alpha_test_func, GL_ALWAYS);
  EXPECT_EQ(data.alpha_test_ref, 0.5f);
  // polygon_mode holds the two values the query returned, in the order returned.
  EXPECT_EQ(data.polygon_mode[0], GL_LINE);
  EXPECT_EQ(data.polygon_mode[1], GL_POINT);
  EXPECT_EQ(data.light_count, 8);
  EXPECT_TRUE(data.light_enabled[2]);
  EXPECT_FALSE(data.light_enabled[1]);
  EXPECT_EQ(data.lights[2].diffuse[3], 0.4f);
  EXPECT_EQ(data.lights[2].quadratic_attenuation, 0.125f);
  EXPECT_EQ(data.lights[0].diffuse[0], 1.0f);
  EXPECT_EQ(data.lights[1].spot_cutoff, 180.0f);
  EXPECT_TRUE(data.light_model_two_side);
  EXPECT_EQ(data.clip_plane_count, 6);
  EXPECT_TRUE(data.clip_plane_enabled[5]);
  // texgen_mode is indexed [unit][coord], so [0][2] is unit 0's R. texgen_object_plane adds a
  // component index, so [0][3][3] is Q's fourth value, 4. S keeps its default plane, whose first
  // value is 1.
  EXPECT_EQ(data.texgen_mode[0][2], GL_SPHERE_MAP);
  EXPECT_EQ(data.texgen_object_plane[0][3][3], 4.0f);
  EXPECT_EQ(data.texgen_object_plane[0][0][0], 1.0f);
  EXPECT_EQ(data.polygon_offset[0], 0.0f);
}

// The back face is queried before the front, and each face's values stay in their own slot.
TEST_F(GLStateCaptureTest, MaterialsAreReadBackFaceFirst) {
  fake_gl::SetMaterial(GL_BACK, GL_DIFFUSE, {0.1, 0.1, 0.1, 1});
  fake_gl::SetMaterial(GL_FRONT, GL_DIFFUSE, {0.9, 0.9, 0.9, 1});
  fake_gl::SetMaterial(GL_BACK, GL_SHININESS, {5});
  fake_gl::SetMaterial(GL_FRONT, GL_SHININESS, {50});
  const GLStateData& data = Capture("1.1");
  EXPECT_EQ(data.material_diffuse[kGLStateBack][0], 0.1f);
  EXPECT_EQ(data.material_diffuse[kGLStateFront][0], 0.9f);
  EXPECT_EQ(data.material_shininess[kGLStateBack], 5.0f);
  EXPECT_EQ(data.material_shininess[kGLStateFront], 50.0f);
  EXPECT_LT(fake_gl::IndexOf("glGetMaterialfv", GL_BACK),
            fake_gl::IndexOf("glGetMaterialfv", GL_FRONT));
}

// GL 2.0 or later reads the RGB and alpha equations separately, once each, without running
// LoadGL12 or LoadEXTBlendEquation. Two-sided stencil is on, and the fake's default of four
// texture units is used.
TEST_F(GLStateCaptureTest, GL20WithCompleteLoadersReadsSeparateEquations) {
  fake_gl::SetState(GL_BLEND_EQUATION_RGB, {GL_FUNC_SUBTRACT});
  fake_gl::SetState(GL_BLEND_EQUATION_ALPHA, {GL_MAX});
  fake_gl::SetState(GL_BLEND_SRC_ALPHA, {GL_SRC_ALPHA});
  const GLStateData& data = Capture("2.1", "GL_EXT_blend_minmax GL_EXT_blend_subtract");
  EXPECT_EQ(data.blend_equation_rgb, GL_FUNC_SUBTRACT);
  EXPECT_EQ(data.blend_equation_alpha, GL_MAX);
  EXPECT_EQ(data.blend_src_alpha, GL_SRC_ALPHA);
  EXPECT_EQ(data.blend_dst_alpha, GL_ZERO);
  EXPECT_EQ(fake_gl::Count("glGetIntegerv", GL_BLEND_EQUATION_RGB), 1);
  EXPECT_EQ(fake_gl::Count("glGetIntegerv", GL_BLEND_EQUATION_ALPHA), 1);
  EXPECT_FALSE(LookedUp("glBlendColor")) << "LoadGL12 was called";
  EXPECT_FALSE(LookedUp("glBlendEquationEXT")) << "LoadEXTBlendEquation was called";
  EXPECT_TRUE(data.two_sided_stencil_available);
  EXPECT_EQ(data.texture_unit_count, 4);
}

// When glBlendEquationEXT cannot be found, the capture falls back to loading GL 1.2. It reads
// GL_BLEND_EQUATION once, only after that load's last lookup, copies it into both fields, and
// never reads the alpha equation.
TEST_F(GLStateCaptureTest, BlendEquationFallsThroughToGL12) {
  fake_gl::SetProcMissing("glBlendEquationEXT");
  fake_gl::SetState(GL_BLEND_EQUATION, {GL_MIN});
  const GLStateData& data = Capture("1.2", "GL_EXT_blend_minmax");
  EXPECT_EQ(data.blend_equation_rgb, GL_MIN);
  EXPECT_EQ(data.blend_equation_alpha, GL_MIN);
  EXPECT_EQ(fake_gl::Count("glGetIntegerv", GL_BLEND_EQUATION), 1);
  EXPECT_EQ(fake_gl::Count("glGetIntegerv", GL_BLEND_EQUATION_ALPHA), 0);
  const int extension_lookup = LastLookup("glBlendEquationEXT");
  const int gl12_done = LastLookup("glCopyTexSubImage3D");
  ASSERT_NE(extension_lookup, -1);
  ASSERT_NE(gl12_done, -1);
  EXPECT_LT(extension_lookup, gl12_done);
  EXPECT_LT(gl12_done, fake_gl::IndexOf("glGetIntegerv", GL_BLEND_EQUATION));
}

struct BlendEquationCase {
  const char* version;
  const char* extensions;
  const char* missing;  // entry point the implementation lacks, or ""
  bool read;            // GL_BLEND_EQUATION read once into both fields
  // This is whether LoadGL12 ran, detected by a lookup of glBlendColor.
  bool gl12_loaded;
};

TEST_F(GLStateCaptureTest, BlendEquationCases) {
  // Case by case: the EXT loader alone suffices on 1.1, and no other path exists there. On 1.3, an
  // incomplete GL 1.2 group blocks the read. On 2.0, an incomplete GL 2.0 group still reads
  // through GL 1.2. 1.1 without the blend extensions reads nothing.
  const BlendEquationCase cases[] = {
      {"1.1", "GL_EXT_blend_subtract", "", true, false},
      {"1.1", "GL_EXT_blend_minmax", "glBlendEquationEXT", false, false},
      {"1.3", "", "", true, true},
      {"1.3", "", "glHistogram", false, true},
      {"2.0", "", "glUniform1f", true, true},
      {"1.1", "", "", false, false},
  };
  for (const BlendEquationCase& c : cases) {
    SCOPED_TRACE(std::string(c.version) + " \"" + c.extensions + "\" missing " + c.missing);
    // Each case drops the previous record and clears the missing names before it captures.
    TearDown();
    fake_gl::Reset();
    if (*c.missing != '\0') fake_gl::SetProcMissing(c.missing);
    fake_gl::SetState(GL_BLEND_EQUATION, {GL_FUNC_REVERSE_SUBTRACT});
    const GLStateData& data = Capture(c.version, c.extensions);
    const GLint expected = c.read ? GL_FUNC_REVERSE_SUBTRACT : -1;
    EXPECT_EQ(data.blend_equation_rgb, expected);
    EXPECT_EQ(data.blend_equation_alpha, expected);
    EXPECT_EQ(fake_gl::Count("glGetIntegerv", GL_BLEND_EQUATION), c.read ? 1 : 0);
    EXPECT_EQ(LookedUp("glBlendColor"), c.gl12_loaded);
  }
}

// Alpha blend factors need the whole GL 1.4 group. Losing only its last entry, glWindowPos3sv,
// skips the query and leaves both fields at -1.
TEST_F(GLStateCaptureTest, AlphaFactorsNeedACompleteGL14) {
  fake_gl::SetState(GL_BLEND_SRC_ALPHA, {GL_DST_ALPHA});
  const GLStateData& complete = Capture("1.4");
  EXPECT_EQ(complete.blend_src_alpha, GL_DST_ALPHA);
  EXPECT_EQ(complete.blend_dst_alpha, GL_ZERO);

  // No Reset here, so the fake's state from the first capture stays, and the missing name is added
  // on top of it.
  TearDown();
  fake_gl::SetProcMissing("glWindowPos3sv");
  const GLStateData& incomplete = Capture("1.4");
  EXPECT_EQ(incomplete.blend_src_alpha, -1);
  EXPECT_EQ(incomplete.blend_dst_alpha, -1);
  EXPECT_EQ(fake_gl::Count("glGetIntegerv", GL_BLEND_SRC_ALPHA), 0);
}

// The blend colour is read only with GL_ARB_imaging. Without it, no query is made and the field
// keeps the zero the record starts with.
TEST_F(GLStateCaptureTest, BlendColourNeedsTheImagingExtension) {
  fake_gl::SetState(GL_BLEND_COLOR, {0.5, 0.25, 0.125, 1});
  const GLStateData& without = Capture("1.4");
  EXPECT_EQ(without.blend_color[0], 0.0f) << "a zeroed record keeps its value";
  EXPECT_EQ(fake_gl::Count("glGetFloatv", GL_BLEND_COLOR), 0);

  TearDown();
  const GLStateData& with = Capture("1.4", "GL_ARB_imaging");
  EXPECT_EQ(with.blend_color[0], 0.5f);
  EXPECT_EQ(with.blend_color[3], 1.0f);
}

// The back stencil state is read separately only on GL 2.0 with all three separate entry points.
// The front function keeps its GL default, GL_ALWAYS.
TEST_F(GLStateCaptureTest, TwoSidedStencilNeedsGL20AndTheThreeSeparateEntryPoints) {
  fake_gl::SetState(GL_STENCIL_BACK_FUNC, {GL_NEVER});
  fake_gl::SetState(GL_STENCIL_BACK_WRITEMASK, {0x3});
  const GLStateData& with = Capture("2.0");
  EXPECT_TRUE(with.two_sided_stencil_available);
  EXPECT_EQ(with.stencil_func[kGLStateBack], GL_NEVER);
  EXPECT_EQ(with.stencil_func[kGLStateFront], GL_ALWAYS);
  EXPECT_EQ(with.stencil_write_mask[kGLStateBack], 0x3);

  for (const char* missing : {"glStencilFuncSeparate", "glStencilOpSeparate",
                              "glStencilMaskSeparate"}) {
    SCOPED_TRACE(missing);
    TearDown();
    fake_gl::Reset();
    fake_gl::SetState(GL_STENCIL_BACK_FUNC, {GL_NEVER});
    fake_gl::SetProcMissing(missing);
    // Losing any one of the three turns the feature off, and the back face copies the front's
    // GL_ALWAYS instead of querying.
    const GLStateData& without = Capture("2.0");
    EXPECT_FALSE(without.two_sided_stencil_available);
    EXPECT_EQ(without.stencil_func[kGLStateBack], GL_ALWAYS);
    EXPECT_EQ(fake_gl::Count("glGetIntegerv", GL_STENCIL_BACK_FUNC), 0);
  }
}

// Three units with unit 2 active. Per-unit state lands under the unit index, for example
// texgen_enabled[unit][coord] and the default texgen mode GL_EYE_LINEAR.
TEST_F(GLStateCaptureTest, WalksEveryTextureUnitAndRestoresTheActiveOne) {
  fake_gl::SetState(GL_MAX_TEXTURE_UNITS, {3});
  fake_gl::SetActiveUnit(2);
  fake_gl::SetUnitState(1, GL_TEXTURE_2D, {1});
  fake_gl::SetUnitState(1, GL_TEXTURE_BINDING_2D, {7});
  fake_gl::SetUnitState(2, GL_TEXTURE_CUBE_MAP, {1});
  fake_gl::SetUnitState(2, GL_TEXTURE_BINDING_3D, {9});
  fake_gl::SetUnitState(2, GL_TEXTURE_GEN_T, {1});
  fake_gl::SetTexGen(1, GL_S, GL_TEXTURE_GEN_MODE, {GL_OBJECT_LINEAR});
  const GLStateData& data = Capture("1.3");

  EXPECT_EQ(data.texture_unit_count, 3);
  EXPECT_EQ(data.active_texture_unit, 2);
  EXPECT_TRUE(data.texture_enabled[TEXTURE_TARGET_2D][1]);
  EXPECT_FALSE(data.texture_enabled[TEXTURE_TARGET_2D][0]);
  EXPECT_EQ(data.texture_binding[TEXTURE_TARGET_2D][1], 7);
  EXPECT_TRUE(data.texture_enabled[TEXTURE_TARGET_CUBE_MAP][2]);
  EXPECT_EQ(data.texture_binding[TEXTURE_TARGET_3D][2], 9);
  EXPECT_TRUE(data.texgen_enabled[2][1]);
  EXPECT_FALSE(data.texgen_enabled[1][1]);
  EXPECT_EQ(data.texgen_mode[1][0], GL_OBJECT_LINEAR);
  EXPECT_EQ(data.texgen_mode[0][0], GL_EYE_LINEAR);

  // Two walks over units 0..2, each followed by a return to unit 2.
  std::vector<Call> selections = fake_gl::CallsNamed("glActiveTexture");
  std::vector<Call> expected;
  // Each walk selects units 0, 1 and 2 and then unit 2 again, eight glActiveTexture calls in all.
  // Afterwards the fake's active unit is still 2. GL_TEXTURE_3D is queried once per unit, three
  // times.
  for (int walk = 0; walk < 2; ++walk) {
    for (GLenum unit : {GL_TEXTURE0, GL_TEXTURE1, GL_TEXTURE2, GL_TEXTURE2}) {
      expected.push_back(Query("glActiveTexture", unit));
    }
  }
  EXPECT_EQ(selections, expected);
  EXPECT_EQ(fake_gl::ActiveUnit(), 2);
  EXPECT_EQ(fake_gl::Count("glIsEnabled", GL_TEXTURE_3D), 3);
}

// Below GL 1.2, the 3D target follows GL_EXT_texture3D, and without the cube map extension the
// cube map target is never queried.
TEST_F(GLStateCaptureTest, Texture3DAndCubeMapFollowTheirExtensionsOnOlderGL) {
  fake_gl::SetState(GL_TEXTURE_3D, {1});
  fake_gl::SetState(GL_TEXTURE_CUBE_MAP, {1});
  const GLStateData& with3d = Capture("1.1", "GL_EXT_texture3D");
  EXPECT_TRUE(with3d.texture_enabled[TEXTURE_TARGET_3D][0]);
  EXPECT_FALSE(with3d.texture_enabled[TEXTURE_TARGET_CUBE_MAP][0]);
  EXPECT_EQ(fake_gl::Count("glIsEnabled", GL_TEXTURE_CUBE_MAP), 0);

  TearDown();
  // On 1.2 the cube map extension enables that target, but the capture still uses a single texture
  // unit.
  const GLStateData& with_cube = Capture("1.2", "GL_ARB_texture_cube_map");
  EXPECT_TRUE(with_cube.texture_enabled[TEXTURE_TARGET_CUBE_MAP][0]);
  EXPECT_EQ(with_cube.texture_unit_count, 1);
}

// A count of 40 is held to 32, the room in the record. That gives 2 * (32 + 1) = 66 unit
// selections, and lights and clip planes 0 to 31 are queried while index 32 is not.
TEST_F(GLStateCaptureTest, CountsAboveTheRecordsRoomAreLimitedTo32) {
  fake_gl::SetState(GL_MAX_TEXTURE_UNITS, {40});
  fake_gl::SetState(GL_MAX_LIGHTS, {40});
  fake_gl::SetState(GL_MAX_CLIP_PLANES, {40});
  const GLStateData& data = Capture("1.3");
  EXPECT_EQ(data.texture_unit_count, 32);
  EXPECT_EQ(data.light_count, 32);
  EXPECT_EQ(data.clip_plane_count, 32);
  EXPECT_EQ(fake_gl::Count("glActiveTexture"), 2 * (32 + 1));
  EXPECT_EQ(fake_gl::Count("glIsEnabled", GL_LIGHT0 + 31), 1);
  EXPECT_EQ(fake_gl::Count("glIsEnabled", GL_LIGHT0 + 32), 0);
  EXPECT_EQ(fake_gl::Count("glIsEnabled", GL_CLIP_PLANE0 + 31), 1);
  EXPECT_EQ(fake_gl::Count("glIsEnabled", GL_CLIP_PLANE0 + 32), 0);
}

// The colour control is read either with GL_EXT_separate_specular_color or on GL 1.2.
TEST_F(GLStateCaptureTest, ColourControlWithSeparateSpecularOrGL12) {
  fake_gl::SetState(GL_LIGHT_MODEL_COLOR_CONTROL, {GL_SEPARATE_SPECULAR_COLOR});
  EXPECT_EQ(Capture("1.1", "GL_EXT_separate_specular_color").light_model_color_control,
            GL_SEPARATE_SPECULAR_COLOR);
  TearDown();
  EXPECT_EQ(Capture("1.2").light_model_color_control, GL_SEPARATE_SPECULAR_COLOR);
}

// With both program extensions and complete groups, both are available and their enable state is
// read.
TEST_F(GLStateCaptureTest, ProgramsNeedTheirExtensionAndCompleteGroups) {
  fake_gl::SetState(GL_VERTEX_PROGRAM_ARB, {1});
  fake_gl::SetState(GL_FRAGMENT_PROGRAM_ARB, {1});
  const GLStateData& both = Capture("1.5", "GL_ARB_vertex_program GL_ARB_fragment_program");
  EXPECT_TRUE(both.arb_fragment_program_available);
  EXPECT_TRUE(both.arb_vertex_program_available);
  EXPECT_TRUE(both.vertex_program_enabled);
  EXPECT_EQ(both.vertex_program, 1);
  EXPECT_TRUE(both.fragment_program_enabled);
  // The fragment program group is loaded before the vertex program group.
  EXPECT_LT(FirstLookup("glProgramStringARB"), FirstLookup("glVertexAttrib1sARB"));

  TearDown();
  // glGetProgramivARB is an entry the two groups share. Its absence leaves both groups incomplete,
  // so neither program's state is queried.
  fake_gl::SetProcMissing("glGetProgramivARB");
  const GLStateData& incomplete = Capture("1.5", "GL_ARB_vertex_program GL_ARB_fragment_program");
  EXPECT_FALSE(incomplete.arb_fragment_program_available);
  EXPECT_FALSE(incomplete.arb_vertex_program_available);
  EXPECT_FALSE(incomplete.vertex_program_enabled);
  EXPECT_EQ(incomplete.vertex_program, 0);
  EXPECT_EQ(fake_gl::Count("glIsEnabled", GL_VERTEX_PROGRAM_ARB), 0);
  EXPECT_EQ(fake_gl::Count("glGetIntegerv", GL_FRAGMENT_PROGRAM_ARB), 0);
}

// With GL_ARB_vertex_shader and no fragment shader extension, LoadARBVertexShader runs, detected
// by glBindAttribLocationARB. The current program is then read once through
// glGetHandleARB(GL_PROGRAM_OBJECT_ARB).
TEST_F(GLStateCaptureTest, ShaderObjectsThroughTheVertexShaderGroup) {
  fake_gl::SetState(GL_PROGRAM_OBJECT_ARB, {9});
  const GLStateData& data = Capture(
      "1.5", "GL_ARB_vertex_shader GL_ARB_shader_objects GL_ARB_shading_language_100");
  EXPECT_TRUE(LookedUp("glBindAttribLocationARB")) << "LoadARBVertexShader was not called";
  EXPECT_TRUE(data.arb_shader_objects_available);
  EXPECT_FALSE(data.gl20_shading_available);
  EXPECT_EQ(data.current_program, 9);
  EXPECT_EQ(fake_gl::CallsNamed("glGetHandleARB"),
            std::vector<Call>{Query("glGetHandleARB", GL_PROGRAM_OBJECT_ARB)});
}

// GL_ARB_fragment_shader is enough for shader objects, and the vertex shader group is not loaded.
TEST_F(GLStateCaptureTest, FragmentShaderSkipsTheVertexShaderGroup) {
  const GLStateData& data =
      Capture("1.5",
              "GL_ARB_vertex_shader GL_ARB_fragment_shader GL_ARB_shader_objects "
              "GL_ARB_shading_language_100");
  EXPECT_FALSE(LookedUp("glBindAttribLocationARB"));
  EXPECT_TRUE(data.arb_shader_objects_available);
}

TEST_F(GLStateCaptureTest, ShaderObjectsNeedEveryExtensionAndACompleteGroup) {
  // The first three cases each lack one of the required extensions. The fourth lacks an entry of
  // the shader object group. The fifth takes the vertex shader path and lacks an entry of that
  // group.
  const std::pair<const char*, const char*> cases[] = {
      {"GL_ARB_fragment_shader GL_ARB_shader_objects", ""},
      {"GL_ARB_fragment_shader GL_ARB_shading_language_100", ""},
      {"GL_ARB_shader_objects GL_ARB_shading_language_100", ""},
      {"GL_ARB_fragment_shader GL_ARB_shader_objects GL_ARB_shading_language_100",
       "glGetHandleARB"},
      {"GL_ARB_vertex_shader GL_ARB_shader_objects GL_ARB_shading_language_100",
       "glGetActiveAttribARB"},
  };
  for (const auto& [extensions, missing] : cases) {
    SCOPED_TRACE(std::string(extensions) + ", missing " + missing);
    TearDown();
    fake_gl::Reset();
    if (*missing != '\0') fake_gl::SetProcMissing(missing);
    const GLStateData& data = Capture("1.5", extensions);
    // Each case leaves shader objects off, current_program at 0, and glGetHandleARB never called.
    EXPECT_FALSE(data.arb_shader_objects_available);
    EXPECT_EQ(data.current_program, 0);
    EXPECT_EQ(fake_gl::Count("glGetHandleARB"), 0);
  }
}

// GL 2.0 with the shader extensions reads GL_CURRENT_PROGRAM through an integer query instead of
// glGetHandleARB.
TEST_F(GLStateCaptureTest, GL20ShadingReadsTheCurrentProgram) {
  fake_gl::SetState(GL_CURRENT_PROGRAM, {4});
  const GLStateData& data = Capture(
      "2.0", "GL_ARB_vertex_shader GL_ARB_shader_objects GL_ARB_shading_language_100");
  EXPECT_TRUE(data.gl20_shading_available);
  EXPECT_TRUE(data.arb_shader_objects_available);
  EXPECT_EQ(data.current_program, 4);
  EXPECT_EQ(fake_gl::Count("glGetHandleARB"), 0);

  TearDown();
  // Without the shading language extension, GL 2.0 shading stays off and no program is read.
  const GLStateData& without_language = Capture("2.0", "GL_ARB_vertex_shader");
  EXPECT_FALSE(without_language.gl20_shading_available);
  EXPECT_EQ(without_language.current_program, 0);
}

// Vertex buffer bindings need GL_ARB_vertex_buffer_object. Pixel pack and unpack bindings are read
// only when GL_ARB_pixel_buffer_object is also present.
TEST_F(GLStateCaptureTest, BufferBindingsNeedTheBufferExtensions) {
  fake_gl::SetState(GL_ARRAY_BUFFER_BINDING_ARB, {1});
  fake_gl::SetState(GL_ELEMENT_ARRAY_BUFFER_BINDING_ARB, {2});
  fake_gl::SetState(GL_PIXEL_PACK_BUFFER_BINDING_ARB, {3});
  fake_gl::SetState(GL_PIXEL_UNPACK_BUFFER_BINDING_ARB, {4});
  const GLStateData& vbo = Capture("1.5", "GL_ARB_vertex_buffer_object");
  EXPECT_TRUE(vbo.vertex_buffer_objects_available);
  EXPECT_FALSE(vbo.pixel_buffer_objects_available);
  EXPECT_EQ(vbo.array_buffer_binding, 1);
  EXPECT_EQ(vbo.element_array_buffer_binding, 2);
  EXPECT_EQ(vbo.pixel_pack_buffer_binding, 0);
  EXPECT_EQ(fake_gl::Count("glGetIntegerv", GL_PIXEL_PACK_BUFFER_BINDING_ARB), 0);

  TearDown();
  const GLStateData& pbo =
      Capture("1.5", "GL_ARB_vertex_buffer_object GL_ARB_pixel_buffer_object");
  EXPECT_TRUE(pbo.pixel_buffer_objects_available);
  EXPECT_EQ(pbo.pixel_pack_buffer_binding, 3);
  EXPECT_EQ(pbo.pixel_unpack_buffer_binding, 4);

  TearDown();
  // A missing glMapBufferARB leaves the buffer group incomplete, which turns off both vertex and
  // pixel buffer objects.
  fake_gl::SetProcMissing("glMapBufferARB");
  const GLStateData& incomplete =
      Capture("1.5", "GL_ARB_vertex_buffer_object GL_ARB_pixel_buffer_object");
  EXPECT_FALSE(incomplete.vertex_buffer_objects_available);
  EXPECT_FALSE(incomplete.pixel_buffer_objects_available);
  EXPECT_EQ(incomplete.array_buffer_binding, 0);
}

// On a fresh fake context, every target on every counted unit reads as disabled and unbound.
TEST_F(GLStateCaptureTest, FreshContextHasNoTextureBoundOrEnabled) {
  const GLStateData& data = Capture("1.3");
  for (int target = 0; target < TEXTURE_TARGET_COUNT; ++target) {
    for (int unit = 0; unit < data.texture_unit_count; ++unit) {
      EXPECT_FALSE(data.texture_enabled[target][unit]) << target << " " << unit;
      EXPECT_EQ(data.texture_binding[target][unit], 0) << target << " " << unit;
    }
  }
}

class GLStateHandleTest : public GLStateCaptureTest {};

// The second handle joins the first one's record. Its reference count goes to 2 and
// GL_CURRENT_COLOR is read only once, so no second capture happens. Releasing the last handle
// clears g_gl_state_data.
TEST_F(GLStateHandleTest, HandlesShareOneRecordCapturedOnce) {
  fake_gl::SetVersion("1.1");
  auto first = std::make_unique<GLState>();
  GLStateData* record = g_gl_state_data;
  ASSERT_NE(record, nullptr);
  auto second = std::make_unique<GLState>();
  EXPECT_EQ(g_gl_state_data, record);
  EXPECT_EQ(record->reference_count, 2);
  EXPECT_EQ(fake_gl::Count("glGetFloatv", GL_CURRENT_COLOR), 1);

  first.reset();
  EXPECT_EQ(g_gl_state_data, record);
  EXPECT_EQ(record->reference_count, 1);
  second.reset();
  EXPECT_EQ(g_gl_state_data, nullptr);

  // A handle after the last one starts over with a new capture.
  GLState third;
  EXPECT_TRUE(third.IsValid());
  EXPECT_EQ(fake_gl::Count("glGetFloatv", GL_CURRENT_COLOR), 2);
}

// Only the handle's construction runs inside the block that injects nothrow new failures. A failed
// record allocation happens before any GL call, so the log stays empty and the handle reports
// invalid.
TEST_F(GLStateHandleTest, FailedAllocationLeavesAnInvalidHandleAndNoCapture) {
  if (!allocation_failure::Available()) GTEST_SKIP() << "allocation failures cannot be injected here (valgrind?)";
  std::unique_ptr<GLState> state;
  {
    allocation_failure::Scope scope;
    allocation_failure::FailNothrowNew(true);
    state = std::make_unique<GLState>();
  }
  EXPECT_FALSE(state->IsValid());
  EXPECT_EQ(g_gl_state_data, nullptr);
  EXPECT_TRUE(fake_gl::Calls().empty());
  state.reset();  // destroying a handle without a record does nothing
  EXPECT_EQ(g_gl_state_data, nullptr);
  EXPECT_TRUE(fake_gl::Calls().empty());
}

// With two lights, light 5 lies past the count, and with one texture unit, unit 7 lies past it as
// well.
TEST_F(GLStateHandleTest, RecordStartsZeroed) {
  // A GL 1.1 leaves the blend colour and the entries past the counts
  // unwritten; they read as zero rather than as leftovers.
  fake_gl::SetState(GL_MAX_LIGHTS, {2});
  const GLStateData& data = Capture("1.1");
  EXPECT_EQ(data.blend_color[0], 0.0f);
  EXPECT_EQ(data.blend_color[3], 0.0f);
  EXPECT_FALSE(data.light_enabled[5]);
  EXPECT_EQ(data.lights[5].diffuse[0], 0.0f);
  EXPECT_EQ(data.texture_binding[TEXTURE_TARGET_2D][7], 0);
}

}  // namespace
