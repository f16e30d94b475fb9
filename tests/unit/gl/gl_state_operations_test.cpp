/*
 * Checks that GLState operations send a GL call only when the requested value differs from what
 * the state holds in its record. Each test builds a state through Capture, which sets the fake
 * context version, constructs a GLState that reads the fake's current values into g_gl_state_data,
 * and then clears the fake's call log, so Calls() afterwards holds only what the operations sent.
 * Tests repeat operations, often twice in a row, and either compare the log with a list built by
 * GL or count calls by name and first argument. Any fake state a test needs must be set before
 * Capture for the capture to see it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "fake_gl.h"
#include "gl/gl_state.h"

namespace {

using fake_gl::Call;

// Builds an expected log entry from a function name and its arguments as doubles, so enums, ints
// and floats fit one list; the third field is always an empty string.
Call GL(const char* name, std::vector<double> args) { return Call{name, std::move(args), ""}; }

// A state captured from a fake context; the log is cleared after the
// capture so that it holds only what the operations send.
class GLStateOperationsTest : public ::testing::Test {
 protected:
  // Every test starts from a freshly reset fake.
  void SetUp() override { fake_gl::Reset(); }
  // Drops the state at the end of each test so the next test does not start with a record left
  // over from this one.
  void TearDown() override { state_.reset(); }

  // Destroys any earlier state, sets the version, captures a new state from the fake and clears
  // the log. The default is 1.1; the blend tests show that at 1.1 the alpha blend factors cannot
  // be read, and tests needing them pass a later version.
  GLState& Capture(const char* version = "1.1") {
    // The old state goes first, so the new one is never built while an earlier state is still
    // alive.
    state_.reset();
    fake_gl::SetVersion(version);
    state_ = std::make_unique<GLState>();
    fake_gl::ClearCalls();
    return *state_;
  }

  // The shared record behind the captured state; it is dereferenced without a check, and it is
  // null when no state exists, so call it only after Capture.
  GLStateData& Data() { return *g_gl_state_data; }

  std::unique_ptr<GLState> state_;
};

// One capability that can be toggled: its enable and disable member functions and the enum
// expected as the argument of glEnable and glDisable.
struct FlagCase {
  const char* label;
  void (GLState::*enable)();
  void (GLState::*disable)();
  GLenum capability;
};

// The fake reports every capability in the table as off, so the first disable sends nothing; after
// that, enable, enable, disable, disable, enable must send exactly three calls, one for each
// change.
TEST_F(GLStateOperationsTest, FlagsReachGLOnlyOnAChange) {
  const FlagCase cases[] = {
      {"lighting", &GLState::EnableLighting, &GLState::DisableLighting, GL_LIGHTING},
      {"blend", &GLState::EnableBlend, &GLState::DisableBlend, GL_BLEND},
      {"depth test", &GLState::EnableDepthTest, &GLState::DisableDepthTest, GL_DEPTH_TEST},
      {"alpha test", &GLState::EnableAlphaTest, &GLState::DisableAlphaTest, GL_ALPHA_TEST},
      {"1D", &GLState::EnableTexture1D, &GLState::DisableTexture1D, GL_TEXTURE_1D},
      {"2D", &GLState::EnableTexture2D, &GLState::DisableTexture2D, GL_TEXTURE_2D},
      {"3D", &GLState::EnableTexture3D, &GLState::DisableTexture3D, GL_TEXTURE_3D},
      {"cube map", &GLState::EnableTextureCubeMap, &GLState::DisableTextureCubeMap,
       GL_TEXTURE_CUBE_MAP},
  };
  for (const FlagCase& c : cases) {
    SCOPED_TRACE(c.label);
    // A fresh capture for each case, so one case's calls never appear in the next case's log.
    GLState& state = Capture("1.3");
    (state.*c.disable)();  // off since the capture
    EXPECT_TRUE(fake_gl::Calls().empty());
    (state.*c.enable)();
    (state.*c.enable)();
    (state.*c.disable)();
    (state.*c.disable)();
    (state.*c.enable)();
    const std::vector<Call> expected = {GL("glEnable", {static_cast<double>(c.capability)}),
                                        GL("glDisable", {static_cast<double>(c.capability)}),
                                        GL("glEnable", {static_cast<double>(c.capability)})};
    EXPECT_EQ(fake_gl::Calls(), expected);
  }
}

// Lights and face culling have only enable operations here. Light 1 is on in the fake before
// capture, so enabling it sends nothing, while light 3 and culling each send one glEnable although
// each is enabled twice.
TEST_F(GLStateOperationsTest, EnableOnlyFlags) {
  fake_gl::SetState(GL_LIGHT1, {1});
  GLState& state = Capture();
  state.EnableLight(1);  // already on at capture
  state.EnableLight(3);
  state.EnableLight(3);
  state.EnableCullFace();
  state.EnableCullFace();
  const std::vector<Call> expected = {GL("glEnable", {GL_LIGHT3}), GL("glEnable", {GL_CULL_FACE})};
  EXPECT_EQ(fake_gl::Calls(), expected);
}

// At 1.4 all four blend factors are captured. BlendFunc with two arguments sets both the colour
// pair and the alpha pair, and the record's alpha fields confirm this after the call.
TEST_F(GLStateOperationsTest, BlendFuncComparesColourAndAlphaFactors) {
  GLState& state = Capture("1.4");
  state.BlendFunc(GL_ONE, GL_ZERO);  // GL's initial factors, all four read back
  EXPECT_TRUE(fake_gl::Calls().empty());
  state.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  state.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  EXPECT_EQ(fake_gl::Calls(),
            std::vector<Call>{GL("glBlendFunc", {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA})});
  EXPECT_EQ(Data().blend_src_alpha, GL_SRC_ALPHA);
  EXPECT_EQ(Data().blend_dst_alpha, GL_ONE_MINUS_SRC_ALPHA);
}

// At 1.1 the fake holds matching colour factors but the alpha factors cannot be read. The first
// BlendFunc therefore still reaches GL, and the second is dropped, for one call in all.
TEST_F(GLStateOperationsTest, FirstBlendFuncReachesGLWhenAlphaFactorsWereUnreadable) {
  fake_gl::SetState(GL_BLEND_SRC, {GL_SRC_ALPHA});
  fake_gl::SetState(GL_BLEND_DST, {GL_ONE_MINUS_SRC_ALPHA});
  GLState& state = Capture("1.1");
  state.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  state.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  EXPECT_EQ(fake_gl::Count("glBlendFunc"), 1);
}

// Color3f compares all four recorded components with (r, g, b, 1). With a captured alpha of 1 the
// call sends nothing. With a captured alpha of 0.5 the same rgb still differs, so it is sent, and
// the record's alpha then becomes 1, so the repeat is dropped.
TEST_F(GLStateOperationsTest, Color3fCountsTheCachedAlpha) {
  GLState& state = Capture();  // current colour (1, 1, 1, 1)
  state.Color3f(1, 1, 1);
  EXPECT_TRUE(fake_gl::Calls().empty());

  // A second capture replaces the first, this time with half alpha in the current colour.
  fake_gl::SetState(GL_CURRENT_COLOR, {1, 1, 1, 0.5});
  GLState& half_alpha = Capture();
  half_alpha.Color3f(1, 1, 1);
  half_alpha.Color3f(1, 1, 1);
  EXPECT_EQ(fake_gl::Calls(), std::vector<Call>{GL("glColor3f", {1, 1, 1})});
  EXPECT_EQ(Data().current_color[3], 1.0f);

  // Changing red alone is a change, so it is sent, for two glColor3f calls in all.
  half_alpha.Color3f(0.5f, 1, 1);
  EXPECT_EQ(fake_gl::Count("glColor3f"), 2);
}

// ClearColor compares all four components as values. (0, 0, 0, 0) matches the capture, the alpha
// change to 1 is sent once, and every later call matches.
TEST_F(GLStateOperationsTest, ClearColorComparesAllFour) {
  GLState& state = Capture();  // clear colour (0, 0, 0, 0)
  state.ClearColor(0, 0, 0, 0);
  state.ClearColor(0, 0, 0, 1);
  state.ClearColor(0, 0, 0, 1);
  state.ClearColor(-0.0f, 0, 0, 1);  // equal as a value
  EXPECT_EQ(fake_gl::Calls(), std::vector<Call>{GL("glClearColor", {0, 0, 0, 1})});
}

// Light colours are compared bit by bit, not as values. -0.0 differs from 0.0 in its sign bit, so
// switching to negative_zero sends a second glLightfv, while each repeat sends nothing. ClearColor
// above treats the same pair as equal.
TEST_F(GLStateOperationsTest, LightColoursCompareBits) {
  using Operation = void (GLState::*)(int, const float*);
  const std::pair<Operation, GLenum> operations[] = {
      {&GLState::LightAmbient, GL_AMBIENT},
      {&GLState::LightDiffuse, GL_DIFFUSE},
      {&GLState::LightSpecular, GL_SPECULAR},
  };
  for (const auto& [operation, pname] : operations) {
    SCOPED_TRACE(pname);
    GLState& state = Capture();
    const float colour[4] = {0.25f, 0.5f, 0.0f, 1.0f};
    const float negative_zero[4] = {0.25f, 0.5f, -0.0f, 1.0f};
    (state.*operation)(0, colour);
    (state.*operation)(0, colour);
    (state.*operation)(0, negative_zero);
    (state.*operation)(0, negative_zero);
    const std::vector<Call> expected = {
        GL("glLightfv", {GL_LIGHT0, static_cast<double>(pname), 0.25, 0.5, 0.0, 1.0}),
        GL("glLightfv", {GL_LIGHT0, static_cast<double>(pname), 0.25, 0.5, -0.0, 1.0})};
    EXPECT_EQ(fake_gl::Calls(), expected);
  }
}

// Because the comparison is by bits, a NaN component with identical bits matches the recorded
// copy, and the repeat sends nothing.
TEST_F(GLStateOperationsTest, SameNaNBitsCountAsTheSameColour) {
  GLState& state = Capture();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float colour[4] = {nan, 0, 0, 1};
  state.LightAmbient(2, colour);
  state.LightAmbient(2, colour);
  EXPECT_EQ(fake_gl::Count("glLightfv"), 1);
}

TEST_F(GLStateOperationsTest, LightColourMatchingTheCaptureMakesNoCall) {
  fake_gl::SetLight(GL_LIGHT1, GL_DIFFUSE, {0.5, 0.5, 0.5, 1});
  GLState& state = Capture();
  const float colour[4] = {0.5f, 0.5f, 0.5f, 1.0f};
  state.LightDiffuse(1, colour);
  state.LightDiffuse(0, colour);  // light 0 starts white
  EXPECT_EQ(fake_gl::Calls(),
            std::vector<Call>{GL("glLightfv", {GL_LIGHT0, GL_DIFFUSE, 0.5, 0.5, 0.5, 1})});
}

// Single-float parameters are compared with ==, where NaN never equals itself, so every NaN call
// reaches GL. For the same reason -0.0 equals the captured exponent 0 and sends nothing.
TEST_F(GLStateOperationsTest, SingleFloatsCompareAsValuesSoNaNAlwaysReachesGL) {
  GLState& state = Capture();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  state.LightSpotExponent(0, nan);
  state.LightSpotExponent(0, nan);
  EXPECT_EQ(fake_gl::Count("glLightf", GL_LIGHT0), 2);

  fake_gl::ClearCalls();
  state.LightSpotCutoff(0, 180);  // GL's initial cutoff
  state.LightSpotCutoff(0, 45);
  state.LightSpotCutoff(0, 45);
  state.LightSpotExponent(1, 0);  // initial exponent
  state.LightSpotExponent(1, -0.0f);
  // Only the change to 45 reaches GL: 180 matches the capture, the second 45 matches the record,
  // and both exponent calls equal the initial 0.
  EXPECT_EQ(fake_gl::Calls(), std::vector<Call>{GL("glLightf", {GL_LIGHT0, GL_SPOT_CUTOFF, 45})});

  fake_gl::ClearCalls();
  // The alpha reference and the material shininess are single floats too, so every NaN call is
  // sent.
  state.AlphaFunc(GL_GREATER, nan);
  state.AlphaFunc(GL_GREATER, nan);
  state.MaterialShininess(nan);
  state.MaterialShininess(nan);
  EXPECT_EQ(fake_gl::Count("glAlphaFunc"), 2);
  EXPECT_EQ(fake_gl::Count("glMaterialf"), 2);
}

// The function and the reference are compared as a pair, so a change in either one alone sends a
// call.
TEST_F(GLStateOperationsTest, AlphaFuncComparesFunctionAndReference) {
  GLState& state = Capture();  // GL_ALWAYS, 0
  state.AlphaFunc(GL_ALWAYS, 0);
  EXPECT_TRUE(fake_gl::Calls().empty());
  state.AlphaFunc(GL_GREATER, 0.1f);
  state.AlphaFunc(GL_GREATER, 0.1f);
  state.AlphaFunc(GL_GREATER, 0.2f);
  state.AlphaFunc(GL_LESS, 0.2f);
  const std::vector<Call> expected = {GL("glAlphaFunc", {GL_GREATER, 0.1f}),
                                      GL("glAlphaFunc", {GL_GREATER, 0.2f}),
                                      GL("glAlphaFunc", {GL_LESS, 0.2f})};
  EXPECT_EQ(fake_gl::Calls(), expected);
}

// Enum parameters follow the same rule: the captured value sends nothing, the first change sends
// one call, and its repeat sends none.
TEST_F(GLStateOperationsTest, EnumValues) {
  GLState& state = Capture();  // GL_CCW, GL_SINGLE_COLOR
  state.FrontFace(GL_CCW);
  state.FrontFace(GL_CW);
  state.FrontFace(GL_CW);
  state.LightModelColorControl(GL_SINGLE_COLOR);
  // The colour control reaches GL as glLightModeli with GL_LIGHT_MODEL_COLOR_CONTROL as the
  // parameter name.
  state.LightModelColorControl(GL_SEPARATE_SPECULAR_COLOR);
  state.LightModelColorControl(GL_SEPARATE_SPECULAR_COLOR);
  const std::vector<Call> expected = {
      GL("glFrontFace", {GL_CW}),
      GL("glLightModeli", {GL_LIGHT_MODEL_COLOR_CONTROL, GL_SEPARATE_SPECULAR_COLOR})};
  EXPECT_EQ(fake_gl::Calls(), expected);
}

// Going back to the captured width 1 after 3.5 is a change, so it is sent, and the record ends at
// 1.
TEST_F(GLStateOperationsTest, LineWidthReachesGLOnlyOnAChange) {
  GLState& state = Capture();  // 1
  state.LineWidth(1);
  state.LineWidth(3.5f);
  state.LineWidth(3.5f);
  state.LineWidth(1);
  const std::vector<Call> expected = {GL("glLineWidth", {3.5f}), GL("glLineWidth", {1})};
  EXPECT_EQ(fake_gl::Calls(), expected);
  EXPECT_EQ(Data().line_width, 1.0f);
}

// Materials are recorded per face but always set on GL_FRONT_AND_BACK. A colour that matches the
// back face but not the front still differs on one face, so one call is sent, and both faces'
// records hold the colour afterwards.
TEST_F(GLStateOperationsTest, MaterialsSetBothFacesFromEitherDifference) {
  fake_gl::SetMaterial(GL_BACK, GL_DIFFUSE, {0.1, 0.1, 0.1, 1});
  fake_gl::SetMaterial(GL_FRONT, GL_DIFFUSE, {0.9, 0.9, 0.9, 1});
  GLState& state = Capture();
  const float back_colour[4] = {0.1f, 0.1f, 0.1f, 1.0f};
  state.MaterialDiffuse(back_colour);
  state.MaterialDiffuse(back_colour);
  EXPECT_EQ(fake_gl::Calls(), std::vector<Call>{GL("glMaterialfv", {GL_FRONT_AND_BACK, GL_DIFFUSE,
                                                                    0.1f, 0.1f, 0.1f, 1})});
  // kGLStateBack and kGLStateFront index the per-face arrays of the record.
  for (int face : {kGLStateBack, kGLStateFront}) {
    EXPECT_EQ(Data().material_diffuse[face][0], 0.1f) << face;
  }

  // The front ambient still matches the colour passed below, but the back was set to 0.3 before
  // capture, so the difference on the back alone makes the call.
  fake_gl::SetMaterial(GL_BACK, GL_AMBIENT, {0.3, 0.3, 0.3, 1});
  GLState& other = Capture();
  const float front_colour[4] = {0.2f, 0.2f, 0.2f, 1.0f};  // the initial front ambient
  other.MaterialAmbient(front_colour);
  EXPECT_EQ(fake_gl::Count("glMaterialfv"), 1);
}

// The initial specular (0, 0, 0, 1) and shininess 0 of both faces send nothing. White specular and
// shininess 32 are each sent once, for both faces.
TEST_F(GLStateOperationsTest, MaterialOperations) {
  GLState& state = Capture();
  const float specular[4] = {0, 0, 0, 1};  // initial specular of both faces
  state.MaterialSpecular(specular);
  state.MaterialShininess(0);
  EXPECT_TRUE(fake_gl::Calls().empty());
  const float white[4] = {1, 1, 1, 1};
  state.MaterialSpecular(white);
  state.MaterialSpecular(white);
  state.MaterialShininess(32);
  state.MaterialShininess(32);
  const std::vector<Call> expected = {
      GL("glMaterialfv", {GL_FRONT_AND_BACK, GL_SPECULAR, 1, 1, 1, 1}),
      GL("glMaterialf", {GL_FRONT_AND_BACK, GL_SHININESS, 32})};
  EXPECT_EQ(fake_gl::Calls(), expected);
}

// Position and spot direction are sent on every call, so two rounds give four glLightfv calls for
// light 0.
TEST_F(GLStateOperationsTest, LightPositionAndDirectionAreNeverCached) {
  GLState& state = Capture();
  const float position[4] = {1, 2, 3, 1};
  const float direction[3] = {0, -1, 0};
  for (int i = 0; i < 2; ++i) {
    state.LightPosition(0, position);
    state.LightSpotDirection(0, direction);
  }
  EXPECT_EQ(fake_gl::Count("glLightfv", GL_LIGHT0), 4);
  // Entry 1 is the first direction call; it carries three components where the colour calls carry
  // four.
  EXPECT_EQ(fake_gl::Calls()[1], GL("glLightfv", {GL_LIGHT0, GL_SPOT_DIRECTION, 0, -1, 0}));
}

// Each target has its own recorded binding, so binding 5 to 1D, 3D and the cube map after 2D sends
// one call for each target. BindTexture with a target enum matches the record of the named
// operation for that target, so it sends nothing here.
TEST_F(GLStateOperationsTest, BindingsAreCachedPerTarget) {
  GLState& state = Capture("1.3");
  state.BindTexture2D(5);
  state.BindTexture2D(5);
  state.BindTexture(GL_TEXTURE_2D, 5);
  state.BindTexture1D(5);
  state.BindTexture3D(5);
  state.BindTextureCubeMap(5);
  state.BindTexture(GL_TEXTURE_CUBE_MAP, 5);
  // Going back to 0 is a change for the 2D target, so it is sent.
  state.BindTexture2D(0);
  const std::vector<Call> expected = {
      GL("glBindTexture", {GL_TEXTURE_2D, 5}), GL("glBindTexture", {GL_TEXTURE_1D, 5}),
      GL("glBindTexture", {GL_TEXTURE_3D, 5}), GL("glBindTexture", {GL_TEXTURE_CUBE_MAP, 5}),
      GL("glBindTexture", {GL_TEXTURE_2D, 0})};
  EXPECT_EQ(fake_gl::Calls(), expected);
}

// BindTexture, EnableTexture and DisableTexture with a target enum share the record of the named
// operation for that target, so mixing the two forms sends each change once.
TEST_F(GLStateOperationsTest, DispatchByTarget) {
  GLState& state = Capture("1.3");
  state.BindTexture(GL_TEXTURE_2D, 5);
  state.BindTexture(GL_TEXTURE_2D, 5);
  state.BindTexture2D(5);
  state.EnableTexture(GL_TEXTURE_3D);
  state.EnableTexture3D();
  state.DisableTexture(GL_TEXTURE_3D);
  state.DisableTexture3D();
  const std::vector<Call> expected = {GL("glBindTexture", {GL_TEXTURE_2D, 5}),
                                      GL("glEnable", {GL_TEXTURE_3D}),
                                      GL("glDisable", {GL_TEXTURE_3D})};
  EXPECT_EQ(fake_gl::Calls(), expected);
}

// A target with no slot in the record, here the rectangle target, is sent on every call. Binding
// it leaves the 2D binding in the record at 0.
TEST_F(GLStateOperationsTest, OtherTargetsGoToGLUncached) {
  GLState& state = Capture("1.3");
  for (int i = 0; i < 2; ++i) {
    state.EnableTexture(GL_TEXTURE_RECTANGLE_ARB);
    state.DisableTexture(GL_TEXTURE_RECTANGLE_ARB);
    state.BindTexture(GL_TEXTURE_RECTANGLE_ARB, 3);
  }
  EXPECT_EQ(fake_gl::Count("glEnable", GL_TEXTURE_RECTANGLE_ARB), 2);
  EXPECT_EQ(fake_gl::Count("glDisable", GL_TEXTURE_RECTANGLE_ARB), 2);
  EXPECT_EQ(fake_gl::Count("glBindTexture", GL_TEXTURE_RECTANGLE_ARB), 2);
  EXPECT_EQ(Data().texture_binding[TEXTURE_TARGET_2D][0], 0);
}

// ForgetTexture is static. It sets to 0 every recorded binding equal to the name, across all
// targets and across the units below the captured count of 2, and it makes no GL call.
TEST_F(GLStateOperationsTest, ForgetTextureClearsEveryBindingOfTheName) {
  fake_gl::SetState(GL_MAX_TEXTURE_UNITS, {2});
  fake_gl::SetUnitState(1, GL_TEXTURE_BINDING_3D, {5});
  fake_gl::SetUnitState(1, GL_TEXTURE_BINDING_2D, {6});
  GLState& state = Capture("1.3");
  GLStateData& data = Data();
  data.texture_binding[TEXTURE_TARGET_2D][2] = 5;  // past the unit count: not touched
  state.BindTexture2D(5);
  state.BindTextureCubeMap(5);
  fake_gl::ClearCalls();

  GLState::ForgetTexture(5);
  EXPECT_TRUE(fake_gl::Calls().empty());
  EXPECT_EQ(data.texture_binding[TEXTURE_TARGET_2D][0], 0);
  EXPECT_EQ(data.texture_binding[TEXTURE_TARGET_CUBE_MAP][0], 0);
  EXPECT_EQ(data.texture_binding[TEXTURE_TARGET_3D][1], 0);
  // Unit 1's 2D binding holds a different name, 6, so it stays.
  EXPECT_EQ(data.texture_binding[TEXTURE_TARGET_2D][1], 6);
  EXPECT_EQ(data.texture_binding[TEXTURE_TARGET_2D][2], 5);

  // The record no longer holds 5 for 2D, so binding 5 again reaches GL.
  state.BindTexture2D(5);
  EXPECT_EQ(fake_gl::Calls(), std::vector<Call>{GL("glBindTexture", {GL_TEXTURE_2D, 5})});
}

// With no GLState alive the record is null, and ForgetTexture returns without any GL call.
TEST_F(GLStateOperationsTest, ForgetTextureWithoutARecordDoesNothing) {
  ASSERT_EQ(g_gl_state_data, nullptr);
  GLState::ForgetTexture(5);
  EXPECT_TRUE(fake_gl::Calls().empty());
}

// With the fake's active unit set to 1 before capture, enable and bind write unit 1's slots and
// leave unit 0 alone. No glActiveTexture is sent to choose a unit.
TEST_F(GLStateOperationsTest, TextureOperationsUseTheActiveUnit) {
  fake_gl::SetActiveUnit(1);
  GLState& state = Capture("1.3");
  state.EnableTexture2D();
  state.BindTexture2D(4);
  EXPECT_TRUE(Data().texture_enabled[TEXTURE_TARGET_2D][1]);
  EXPECT_EQ(Data().texture_binding[TEXTURE_TARGET_2D][1], 4);
  EXPECT_FALSE(Data().texture_enabled[TEXTURE_TARGET_2D][0]);
  EXPECT_EQ(fake_gl::Count("glActiveTexture"), 0);
}

// At 2.0, ten operations that each differ from the capture send exactly ten calls. None of them is
// a glGet or glIsEnabled query, so the operations decide from the record alone.
TEST_F(GLStateOperationsTest, OperationsNeverQueryGL) {
  GLState& state = Capture("2.0");
  const float colour[4] = {0.5f, 0.5f, 0.5f, 1.0f};
  state.EnableLighting();
  state.EnableLight(0);
  state.LightAmbient(0, colour);
  state.LightSpotCutoff(0, 30);
  state.MaterialDiffuse(colour);
  state.BlendFunc(GL_SRC_ALPHA, GL_ONE);
  state.Color3f(0.5f, 0.5f, 0.5f);
  state.ClearColor(0.5f, 0.5f, 0.5f, 1);
  state.EnableTexture2D();
  state.BindTexture2D(1);
  for (const Call& call : fake_gl::Calls()) {
    // rfind starting at position 0 succeeds only when the name begins with glGet.
    EXPECT_EQ(call.name.rfind("glGet", 0), std::string::npos) << call.name;
    EXPECT_NE(call.name, "glIsEnabled");
  }
  EXPECT_EQ(fake_gl::Calls().size(), 10u);
}

// Indices the record does not hold still reach GL, on every call, and
// nothing is written outside the record.
TEST_F(GLStateOperationsTest, LightIndicesOutsideTheRecordAreNotCached) {
  GLState& state = Capture();  // 8 lights
  const float colour[4] = {1, 0, 0, 1};
  // None of these indices has a slot with 8 captured lights: 8 and above are past the count and -1
  // is negative. Every call for each index reaches GL, two of each kind.
  for (int index : {8, 31, 32, -1}) {
    SCOPED_TRACE(index);
    fake_gl::ClearCalls();
    for (int i = 0; i < 2; ++i) {
      state.EnableLight(index);
      state.LightAmbient(index, colour);
      state.LightSpotExponent(index, 2);
    }
    EXPECT_EQ(fake_gl::Count("glEnable", GL_LIGHT0 + index), 2);
    EXPECT_EQ(fake_gl::Count("glLightfv", GL_LIGHT0 + index), 2);
    EXPECT_EQ(fake_gl::Count("glLightf", GL_LIGHT0 + index), 2);
  }
}

// With GL reporting 40 lights, light 31 has a slot, so its repeat is dropped, while light 32 is
// sent both times. The record's light count therefore stops at 32.
TEST_F(GLStateOperationsTest, LightsUpToTheLimitedCountAreCached) {
  fake_gl::SetState(GL_MAX_LIGHTS, {40});
  GLState& state = Capture();
  state.EnableLight(31);
  state.EnableLight(31);
  state.EnableLight(32);
  state.EnableLight(32);
  EXPECT_EQ(fake_gl::Count("glEnable", GL_LIGHT0 + 31), 1);
  EXPECT_EQ(fake_gl::Count("glEnable", GL_LIGHT0 + 32), 2);
}

// Active unit 40 lies beyond the 8 captured units. It is recorded as the active unit but has no
// slots, so every enable, bind and disable on it is sent.
TEST_F(GLStateOperationsTest, ActiveUnitOutsideTheRecordIsNotCached) {
  fake_gl::SetState(GL_MAX_TEXTURE_UNITS, {8});
  fake_gl::SetActiveUnit(40);
  GLState& state = Capture("1.3");
  EXPECT_EQ(Data().active_texture_unit, 40);
  for (int i = 0; i < 2; ++i) {
    state.EnableTexture2D();
    state.BindTexture2D(3);
    state.DisableTexture2D();
  }
  EXPECT_EQ(fake_gl::Count("glEnable", GL_TEXTURE_2D), 2);
  EXPECT_EQ(fake_gl::Count("glBindTexture", GL_TEXTURE_2D), 2);
  EXPECT_EQ(fake_gl::Count("glDisable", GL_TEXTURE_2D), 2);
}

}  // namespace
