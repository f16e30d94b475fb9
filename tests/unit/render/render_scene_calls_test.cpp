/*
 * Tests RenderScene against the fake GL, which logs each call and keeps state. The fixture builds
 * a scene of a DudeMesh, eight textures, five fields and four figures; each test draws one or two
 * frames and compares the log. The tests pin the order of a frame's layers (camera, light, table,
 * board, fields, shadows, figures, error check) and which repeated state GLState leaves out on a
 * later frame. They also cover the selection pass with its pick matrix, names and client arrays,
 * the fallback aspect, the shadow quads, and layers left out when their content is missing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fake_gl.h"
#include "gl/gl_state.h"
#include "gl/texture.h"
#include "render/dude_mesh.h"
#include "render/render_scene.h"

namespace {

using fake_gl::Call;

// A scene of real objects on the fake GL: a small mesh, one texture per
// slot (names 1 wood, 2 paper, 3 neutral circle, 4 to 7 the players'
// circles, 8 the shadow), one field per owner and one figure per player.
class RenderSceneCalls : public testing::Test {
 protected:
  void SetUp() override {
    fake_gl::Reset();
    fake_gl::SetVersion("1.4");
    state_ = std::make_unique<GLState>();
    // The textures are created in array order, so the fake GL names them 1 to 8 as the class
    // comment lists, and the scene slots below follow that order.
    for (auto& texture : textures_) texture = MakeTexture();
    // Fields are column, row and owner: column i, row 0, owner i for owners 0 to 4.
    fields_ = {{0, 0, 0}, {1, 0, 1}, {2, 0, 2}, {3, 0, 3}, {4, 0, 4}};
    // Figures are x, z, id and player; here each id equals its player, 1 to 4.
    figures_ = {{0.1f, 0.1f, 1, 1}, {0.2f, -0.1f, 2, 2}, {-0.2f, 0.3f, 3, 3},
                {-0.3f, -0.3f, 4, 4}};
    BoardConfig config;
    scene_.mesh = &mesh_;
    scene_.wood = textures_[0].get();
    scene_.paper = textures_[1].get();
    scene_.circle_neutral = textures_[2].get();
    for (int i = 0; i < 4; ++i) scene_.circle[i] = textures_[3 + i].get();
    scene_.shadow = textures_[7].get();
    scene_.fields = &fields_;
    scene_.figures = &figures_;
    scene_.layout = ComputeLayout(config);
    scene_.camera = Camera{-1.3f, 0.03f, 0.85f};
    scene_.width = 640;
    scene_.height = 480;
    // Drops the calls made while the textures were built, so tests see only the frame.
    fake_gl::ClearCalls();
  }

  void TearDown() override {
    // The textures were made with state_, so they are released first, while it still exists.
    for (auto& texture : textures_) texture.reset();
    state_.reset();
  }

  // Each texture is a 4 by 4 RGBA image with no pixel data; the tests use only its GL name.
  std::unique_ptr<Texture2D> MakeTexture() {
    return std::make_unique<Texture2D>(state_.get(), 4, 4, GL_RGBA, false, 0, GL_RGBA,
                                       GL_UNSIGNED_BYTE, nullptr);
  }

  std::unique_ptr<GLState> state_;
  std::unique_ptr<Texture2D> textures_[8];
  // 5 segments and 12 slices give 384 indices, the count FigureAt expects.
  DudeMesh mesh_{0.08f, 5, 12};
  std::vector<BoardField> fields_;
  std::vector<Figure> figures_;
  // Value-initialised, so the scene's pointers are null until SetUp fills them.
  Scene scene_{};
};

Call GL(const char* name, std::vector<double> args = {}) {
  return Call{name, std::move(args), ""};
}

// The log without the vertices, texture coordinates and normals of the
// immediate-mode surfaces: the steps of the pass.
std::vector<Call> Steps() {
  std::vector<Call> steps;
  for (const Call& call : fake_gl::Calls()) {
    if (call.name == "glVertex3f" || call.name == "glTexCoord2f" || call.name == "glNormal3f") {
      continue;
    }
    steps.push_back(call);
  }
  return steps;
}

// Steps drops the quad's texture coordinates and vertices, so one field is just a bind, a glBegin
// and a glEnd.
std::vector<Call> FieldQuad(GLuint texture) {
  return {GL("glBindTexture", {GL_TEXTURE_2D, static_cast<double>(texture)}),
          GL("glBegin", {GL_QUADS}), GL("glEnd")};
}

// The player's material calls come first; then the figure's one draw is wrapped in its own pushed
// matrix, moved to its foot point.
std::vector<Call> FigureAt(float x, float z, std::vector<Call> material) {
  material.push_back(GL("glPushMatrix"));
  material.push_back(GL("glTranslatef", {x, 0.0f, z}));
  material.push_back(GL("glDrawElements", {GL_TRIANGLE_STRIP, 384, GL_UNSIGNED_SHORT, 1}));
  material.push_back(GL("glPopMatrix"));
  return material;
}

// Prepends the face and the parameter, so the log reads glMaterialfv(GL_FRONT_AND_BACK, name, r,
// g, b, a).
Call Material(GLenum name, std::vector<double> colour) {
  colour.insert(colour.begin(), {GL_FRONT_AND_BACK, static_cast<double>(name)});
  return GL("glMaterialfv", std::move(colour));
}

void Append(std::vector<Call>& calls, const std::vector<Call>& more) {
  calls.insert(calls.end(), more.begin(), more.end());
}

// A fresh context holds depth testing and blending off and the colour
// white, so the cache sends none of those at the start of the first frame.
TEST_F(RenderSceneCalls, FirstFrameRunsEveryStepInOrder) {
  // The third argument turns picking off; the pick coordinates are then unused.
  RenderScene(state_.get(), scene_, false, 0, 0);

  // Camera: 45 degrees, aspect 640 / 480, near 0.01 and far 10. Then the board is lifted 0.1 and
  // moved 1.3 away, and turned pitch * 90 degrees about x, then yaw * 90 about y.
  std::vector<Call> expected = {
      GL("glClearColor", {0, 0, 0, 1}),
      GL("glClear", {GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT}),
      GL("glMatrixMode", {GL_PROJECTION}),
      GL("glLoadIdentity"),
      GL("gluPerspective", {45, 640.0 / 480.0, 0.01, 10}),
      GL("glMatrixMode", {GL_MODELVIEW}),
      GL("glLoadIdentity"),
      GL("glTranslatef", {0.0f, 0.1f, -1.3f}),
      GL("glRotatef", {0.85f * 90.0f, 1, 0, 0}),
      GL("glRotatef", {0.03f * 90.0f, 0, 1, 0}),
      GL("glEnable", {GL_CULL_FACE}),
      GL("glFrontFace", {GL_CW}),
      // Left on by the textures' creation.
      GL("glDisable", {GL_TEXTURE_2D}),
      GL("glEnable", {GL_LIGHTING}),
      GL("glEnable", {GL_LIGHT0}),
      // The diffuse colour of light 0 is white already.
      GL("glLightfv", {GL_LIGHT0, GL_AMBIENT, 1, 1, 1, 1}),
      GL("glLightfv", {GL_LIGHT0, GL_SPECULAR, 0.8f, 0.8f, 0.8f, 1}),
      GL("glLightfv", {GL_LIGHT0, GL_POSITION, -1, 3, -1, 1}),
      GL("glLightfv", {GL_LIGHT0, GL_SPOT_DIRECTION, 1, -3, 1}),
      GL("glLightf", {GL_LIGHT0, GL_SPOT_CUTOFF, 20}),
      GL("glLightf", {GL_LIGHT0, GL_SPOT_EXPONENT, 50}),
      // Table: the material's initial ambient is 0.2 grey already.
      Material(GL_DIFFUSE, {1, 1, 1, 1}),
      Material(GL_SPECULAR, {1, 1, 1, 1}),
      GL("glMaterialf", {GL_FRONT_AND_BACK, GL_SHININESS, 128}),
      GL("glEnable", {GL_TEXTURE_2D}),
      GL("glBindTexture", {GL_TEXTURE_2D, 1}),
      GL("glBegin", {GL_TRIANGLE_STRIP}),
      GL("glEnd"),
      // Board.
      Material(GL_SPECULAR, {0.2f, 0.2f, 0.2f, 1}),
      GL("glMaterialf", {GL_FRONT_AND_BACK, GL_SHININESS, 50}),
      GL("glBindTexture", {GL_TEXTURE_2D, 2}),
      GL("glBegin", {GL_TRIANGLE_STRIP}),
      GL("glEnd"),
      // Fields, owners 0 to 4.
      GL("glEnable", {GL_BLEND}),
      GL("glBlendFunc", {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}),
  };
  // Owner 0 takes the neutral circle, texture 3, and owners 1 to 4 take textures 4 to 7.
  for (GLuint texture = 3; texture <= 7; ++texture) Append(expected, FieldQuad(texture));
  // Shadows: glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_COLOR) scales what is already drawn by one
  // minus the sprite's colour. The alpha test drops texels of alpha 0.1 or less, and lighting is
  // off with the colour white.
  Append(expected, {
                       GL("glBlendFunc", {GL_ZERO, GL_ONE_MINUS_SRC_COLOR}),
                       GL("glEnable", {GL_ALPHA_TEST}),
                       GL("glAlphaFunc", {GL_GREATER, 0.1f}),
                       GL("glDisable", {GL_LIGHTING}),
                       GL("glColor3f", {1, 1, 1}),
                       GL("glBindTexture", {GL_TEXTURE_2D, 8}),
                   });
  // One quad per figure, four in all.
  for (int i = 0; i < 4; ++i) Append(expected, {GL("glBegin", {GL_QUADS}), GL("glEnd")});
  // Depth testing is turned on only for the figures, and they get white specular at shininess 80.
  // The mesh goes in as interleaved normal and position, 6 floats = 24 bytes per vertex.
  Append(expected, {
                       GL("glDisable", {GL_ALPHA_TEST}),
                       GL("glDisable", {GL_TEXTURE_2D}),
                       GL("glDisable", {GL_BLEND}),
                       GL("glEnable", {GL_LIGHTING}),
                       GL("glEnable", {GL_DEPTH_TEST}),
                       Material(GL_SPECULAR, {1, 1, 1, 1}),
                       GL("glMaterialf", {GL_FRONT_AND_BACK, GL_SHININESS, 80}),
                       GL("glInterleavedArrays", {GL_N3F_V3F, 24, 1}),
                   });
  Append(expected, FigureAt(0.1f, 0.1f,
                            {Material(GL_AMBIENT, {0.5f, 0.2f, 0.2f, 1}),
                             Material(GL_DIFFUSE, {1, 0.2f, 0.2f, 1})}));
  Append(expected, FigureAt(0.2f, -0.1f,
                            {Material(GL_AMBIENT, {0.2f, 0.5f, 0.2f, 1}),
                             Material(GL_DIFFUSE, {0.2f, 1, 0.2f, 1})}));
  Append(expected, FigureAt(-0.2f, 0.3f,
                            {Material(GL_AMBIENT, {0.4f, 0.4f, 0.7f, 1}),
                             Material(GL_DIFFUSE, {0.2f, 0.2f, 1, 1})}));
  Append(expected, FigureAt(-0.3f, -0.3f,
                            {Material(GL_AMBIENT, {0.5f, 0.5f, 0.1f, 1}),
                             Material(GL_DIFFUSE, {1, 1, 0.1f, 1})}));
  // The N3F_V3F arrays use only the vertex and normal arrays, so those two are turned off.
  // glGetError closes the frame.
  Append(expected, {
                       GL("glDisableClientState", {GL_VERTEX_ARRAY}),
                       GL("glDisableClientState", {GL_NORMAL_ARRAY}),
                       GL("glGetError"),
                   });
  EXPECT_EQ(Steps(), expected);
}

TEST_F(RenderSceneCalls, SecondFrameSendsOnlyWhatChangesBetweenLayers) {
  RenderScene(state_.get(), scene_, false, 0, 0);
  fake_gl::ClearCalls();
  // Only the second frame is logged; the first has left the cache in its end-of-frame state.
  RenderScene(state_.get(), scene_, false, 0, 0);

  struct Case {
    const char* name;
    double first_arg;
    int count;
  };
  // Each count covers calls with that name and first argument in the second frame alone.
  const Case cases[] = {
      // The same value at every use: sent in the first frame only.
      {"glClearColor", 0, 0},
      {"glEnable", GL_CULL_FACE, 0},
      {"glFrontFace", GL_CW, 0},
      {"glEnable", GL_LIGHT0, 0},
      {"glLightf", GL_LIGHT0, 0},
      {"glAlphaFunc", GL_GREATER, 0},
      // The direct one in the shadow layer.
      {"glColor3f", 1, 1},
      // Not cached.
      {"glClear", GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, 1},
      // Changed between layers, so sent again.
      {"glDisable", GL_DEPTH_TEST, 1},
      {"glEnable", GL_DEPTH_TEST, 1},
      {"glDisable", GL_LIGHTING, 1},
      {"glEnable", GL_LIGHTING, 1},
      {"glEnable", GL_BLEND, 1},
      {"glDisable", GL_BLEND, 1},
      {"glBlendFunc", GL_SRC_ALPHA, 1},
      {"glBlendFunc", GL_ZERO, 1},
      {"glEnable", GL_ALPHA_TEST, 1},
      {"glDisable", GL_ALPHA_TEST, 1},
      {"glEnable", GL_TEXTURE_2D, 1},
      {"glDisable", GL_TEXTURE_2D, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fake_gl::Count(c.name, c.first_arg), c.count) << c.name << " " << c.first_arg;
  }
  // Of light 0 only the position and the spot direction, every frame.
  std::vector<double> light_names;
  // args[1] is the light parameter name.
  for (const Call& call : fake_gl::CallsNamed("glLightfv")) light_names.push_back(call.args[1]);
  EXPECT_EQ(light_names, (std::vector<double>{GL_POSITION, GL_SPOT_DIRECTION}));
  // Materials: the table's ambient and diffuse, which the last figure had
  // changed (its specular is still white); the board's specular; the
  // figures' specular and colours; and the three shininesses.
  EXPECT_EQ(fake_gl::Count("glMaterialf"), 3);
  // Table ambient and diffuse (2), board specular (1), figures' specular (1), and ambient plus
  // diffuse for each of 4 figures (8): 12.
  EXPECT_EQ(fake_gl::Count("glMaterialfv"), 2 + 1 + 1 + 4 * 2);
}

TEST_F(RenderSceneCalls, PickingRestrictsTheProjectionAndNamesEveryFigureByItsId) {
  // The ids 11 to 13 differ from the players, so the names can be told apart; two figures share
  // player 2.
  figures_ = {{0.1f, 0.1f, 11, 1}, {0.2f, -0.1f, 12, 2}, {-0.2f, 0.3f, 13, 2}};
  // The fake reports this viewport for glGetIntegerv.
  fake_gl::SetState(GL_VIEWPORT, {10, 20, 300, 200});
  RenderScene(state_.get(), scene_, true, 57, 33);

  const std::vector<Call> steps = Steps();
  // Steps 0 and 1 are the clear colour and the clear; the next six set up the projection.
  const std::vector<Call> camera(steps.begin() + 2, steps.begin() + 8);
  EXPECT_EQ(camera, (std::vector<Call>{
                        GL("glMatrixMode", {GL_PROJECTION}),
                        GL("glLoadIdentity"),
                        GL("glGetIntegerv", {GL_VIEWPORT}),
                        GL("gluPickMatrix", {57, 33, 5, 5, 10, 20, 300, 200}),
                        GL("gluPerspective", {45, 640.0 / 480.0, 0.01, 10}),
                        GL("glMatrixMode", {GL_MODELVIEW}),
                    }));

  // Nothing before the first figure is named, and each figure's one draw
  // is wrapped in its own name.
  std::vector<std::string> names;
  std::vector<double> pushed;
  for (const Call& call : steps) {
    if (call.name == "glPushName") pushed.push_back(call.args[0]);
    if (call.name == "glPushName" || call.name == "glPopName" || call.name == "glDrawElements" ||
        call.name == "glDrawArrays") {
      names.push_back(call.name);
    }
  }
  // In the selection pass the planes, fields and shadows go through glDrawArrays, unnamed: 2 + 5 +
  // 3, one shadow for each of the 3 figures.
  std::vector<std::string> expected(2 + 5 + 3, "glDrawArrays");  // planes, fields, shadows
  for (int i = 0; i < 3; ++i) {
    expected.insert(expected.end(), {"glPushName", "glDrawElements", "glPopName"});
  }
  EXPECT_EQ(names, expected);
  // The names are the figure ids, not their players.
  EXPECT_EQ(pushed, (std::vector<double>{11, 12, 13}));
  EXPECT_EQ(fake_gl::Count("glLoadName"), 0);
  EXPECT_EQ(fake_gl::Count("glInitNames"), 0);
}

// The driver keeps every vertex sent in immediate mode inside selection
// mode, so the selection pass must send the frame's primitives through
// client arrays, and leave every array disabled as the next frame expects.
// Run the selection pass after the frame whose primitives are given.
void ExpectTheFramesPrimitivesThroughArrays(const std::vector<fake_gl::Primitive>& frame) {
  // Primitives gathers the geometry of immediate-mode and array draws alike, so the selection
  // frame must match the normal frame primitive for primitive.
  EXPECT_EQ(fake_gl::Primitives(), frame);
  for (const char* immediate : {"glBegin", "glTexCoord2f", "glVertex3f"}) {
    EXPECT_EQ(fake_gl::Count(immediate), 0) << immediate;
  }
  // A state of {0} means the array is disabled.
  for (GLenum array : {GL_VERTEX_ARRAY, GL_NORMAL_ARRAY, GL_TEXTURE_COORD_ARRAY, GL_COLOR_ARRAY}) {
    EXPECT_EQ(fake_gl::State(array), std::vector<double>{0}) << "array " << array;
  }
}

TEST_F(RenderSceneCalls, PickingSendsTheFramesGeometryThroughClientArrays) {
  mesh_.SetShadowExtents(0.0f, -7.0f / 12.0f);
  // The normal frame draws everything in immediate mode, which the glDrawArrays count of 0 below
  // shows.
  RenderScene(state_.get(), scene_, false, 0, 0);
  const std::vector<fake_gl::Primitive> frame = fake_gl::Primitives();
  // 2 + 5 + 4 = 11 primitives.
  ASSERT_EQ(frame.size(), 2u + 5u + 4u);  // planes, fields, shadows
  // The first primitive is the table strip. 924 is the vertex count PlaneVertices gives for a grid
  // of 20 or 21.
  EXPECT_EQ(frame.front().vertices.size(), 924u);
  EXPECT_EQ(fake_gl::Count("glDrawArrays"), 0);

  fake_gl::ClearCalls();
  RenderScene(state_.get(), scene_, true, 0, 0);
  ExpectTheFramesPrimitivesThroughArrays(frame);
}

TEST_F(RenderSceneCalls, WithoutPickingNoNameAndNoPickMatrix) {
  // With picking off, the pick coordinates 57, 33 must have no effect.
  RenderScene(state_.get(), scene_, false, 57, 33);
  EXPECT_EQ(fake_gl::Count("gluPickMatrix"), 0);
  EXPECT_EQ(fake_gl::Count("glGetIntegerv"), 0);
  EXPECT_EQ(fake_gl::Count("glPushName"), 0);
  EXPECT_EQ(fake_gl::Count("glPopName"), 0);
}

TEST_F(RenderSceneCalls, AspectIsOneForAWindowWithoutArea) {
  struct Case {
    int width;
    int height;
    double aspect;
  };
  // 800 by 200 gives 4.0 and 300 by 600 gives 0.5; any side of zero gives 1.
  for (const Case& c : {Case{640, 0, 1.0}, Case{0, 480, 1.0}, Case{0, 0, 1.0},
                        Case{800, 200, 4.0}, Case{300, 600, 0.5}}) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    fake_gl::ClearCalls();
    scene_.width = c.width;
    scene_.height = c.height;
    RenderScene(state_.get(), scene_, false, 0, 0);
    EXPECT_EQ(fake_gl::CallsNamed("gluPerspective"),
              (std::vector<Call>{GL("gluPerspective", {45, c.aspect, 0.01, 10})}));
  }
}

TEST_F(RenderSceneCalls, APendingGLErrorIsReportedOncePerFrame) {
  // Each frame calls glGetError once, at its end, and so takes one queued error. The two errors
  // cost two frames a message each, and the third frame prints nothing.
  fake_gl::QueueErrors({GL_INVALID_ENUM, GL_INVALID_VALUE});
  const char* const message = "error: OpenGL error(s) occured\n";
  for (const char* expected : {message, message, ""}) {
    fake_gl::ClearCalls();
    testing::internal::CaptureStderr();
    RenderScene(state_.get(), scene_, false, 0, 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), expected);
    EXPECT_EQ(fake_gl::Count("glGetError"), 1);
    EXPECT_EQ(fake_gl::Calls().back().name, "glGetError");
  }
}

TEST_F(RenderSceneCalls, ShadowsAreCastFromTheLightAtEachFootPoint) {
  // The shadow extents are set before the frame, because ShadowQuad below reads them through
  // mesh_.Shadow().
  mesh_.SetShadowExtents(0.0f, -7.0f / 12.0f);
  RenderScene(state_.get(), scene_, false, 0, 0);

  const std::vector<Call>& calls = fake_gl::Calls();
  const auto bind_shadow = std::find(calls.begin(), calls.end(),
                                     GL("glBindTexture", {GL_TEXTURE_2D, 8}));
  ASSERT_NE(bind_shadow, calls.end());
  std::vector<Call> expected;
  for (const Figure& figure : figures_) {
    expected.push_back(GL("glBegin", {GL_QUADS}));
    // Each shadow comes from light 0's position (-1, 3, -1), cast at the figure's foot (x, z) onto
    // y = 0.
    for (const ShadowCorner& c : ShadowQuad(mesh_.Shadow(), figure.x, figure.z, -1, 3, -1)) {
      expected.push_back(GL("glTexCoord2f", {c.s, c.t}));
      expected.push_back(GL("glVertex3f", {c.x, 0.0f, c.z}));
    }
    expected.push_back(GL("glEnd"));
  }
  // The four quads must follow the shadow texture bind directly.
  const std::vector<Call> shadows(bind_shadow + 1, bind_shadow + 1 + expected.size());
  EXPECT_EQ(shadows, expected);
}

// Layers whose content is missing are left out, in the selection pass too;
// the rest of the frame is drawn as usual.
TEST_F(RenderSceneCalls, MissingContentLeavesItsLayerOut) {
  // Zero segments leaves this mesh without geometry.
  DudeMesh empty_mesh(0.08f, 0, 12);
  ASSERT_FALSE(empty_mesh.HasGeometry());
  const std::vector<BoardField> no_fields;
  const std::vector<Figure> no_figures;
  // Owner 5 lies past the four player circles and -1 below the neutral one, so neither field is
  // drawn.
  const std::vector<BoardField> stray_fields = {{0, 0, 5}, {0, 0, -1}};

  struct Case {
    const char* label;
    std::function<void(Scene&)> change;
    int strips;  // table and board
    int quads;   // fields and shadows
    int draws;   // figures
    bool shadow_bound;
  };
  // Missing wood or paper drops one strip. Without circle[0], the owner-1 field goes. Without the
  // shadow sprite, or without mesh geometry, the shadows go. An empty figure list still binds the
  // shadow texture, but a null one does not.
  const Case cases[] = {
      {"everything", [](Scene&) {}, 2, 5 + 4, 4, true},
      {"no wood", [](Scene& s) { s.wood = nullptr; }, 1, 9, 4, true},
      {"no paper", [](Scene& s) { s.paper = nullptr; }, 1, 9, 4, true},
      {"no red circle", [](Scene& s) { s.circle[0] = nullptr; }, 2, 4 + 4, 4, true},
      {"no shadow sprite", [](Scene& s) { s.shadow = nullptr; }, 2, 5, 4, false},
      {"mesh without geometry", [&](Scene& s) { s.mesh = &empty_mesh; }, 2, 5, 0, false},
      {"no mesh", [](Scene& s) { s.mesh = nullptr; }, 2, 5, 0, false},
      {"empty lists",
       [&](Scene& s) {
         s.fields = &no_fields;
         s.figures = &no_figures;
       },
       2, 0, 0, true},
      {"no lists",
       [](Scene& s) {
         s.fields = nullptr;
         s.figures = nullptr;
       },
       2, 0, 0, false},
      {"fields of no owner", [&](Scene& s) { s.fields = &stray_fields; }, 2, 4, 4, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Each case changes its own copy, so the fixture's scene stays whole for the next case.
    Scene scene = scene_;
    c.change(scene);
    fake_gl::ClearCalls();
    RenderScene(state_.get(), scene, false, 0, 0);
    EXPECT_EQ(fake_gl::Count("glBegin", GL_TRIANGLE_STRIP), c.strips);
    EXPECT_EQ(fake_gl::Count("glBegin", GL_QUADS), c.quads);
    EXPECT_EQ(fake_gl::Count("glDrawElements"), c.draws);
    const std::vector<Call>& calls = fake_gl::Calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), GL("glBindTexture", {GL_TEXTURE_2D, 8})),
              c.shadow_bound ? 1 : 0);
    EXPECT_EQ(fake_gl::Count("glPushName"), 0);
    // Every frame still ends with the error check.
    EXPECT_EQ(fake_gl::Calls().back().name, "glGetError");

    // The selection pass of the same scene must carry the same primitives through arrays.
    const std::vector<fake_gl::Primitive> frame = fake_gl::Primitives();
    fake_gl::ClearCalls();
    RenderScene(state_.get(), scene, true, 0, 0);
    ExpectTheFramesPrimitivesThroughArrays(frame);
  }
}

TEST_F(RenderSceneCalls, FigureOfNoPlayerKeepsTheCurrentMaterial) {
  // Only player 3 is in 1 to 4. The figures of players 0 and 9 are drawn with whatever material
  // the previous figure left.
  figures_ = {{0.1f, 0.1f, 1, 3}, {0.2f, 0.2f, 2, 0}, {0.3f, 0.3f, 3, 9}};
  RenderScene(state_.get(), scene_, false, 0, 0);
  std::vector<std::string> figure_calls;
  const std::vector<Call>& calls = fake_gl::Calls();
  // The search starts at the mesh's arrays, after the figures' shared specular and shininess.
  const auto arrays = std::find_if(calls.begin(), calls.end(), [](const Call& call) {
    return call.name == "glInterleavedArrays";
  });
  ASSERT_NE(arrays, calls.end());
  for (auto it = arrays; it != calls.end(); ++it) {
    if (it->name == "glMaterialfv" || it->name == "glDrawElements") {
      figure_calls.push_back(it->name);
    }
  }
  EXPECT_EQ(figure_calls, (std::vector<std::string>{"glMaterialfv", "glMaterialfv",
                                                    "glDrawElements", "glDrawElements",
                                                    "glDrawElements"}));
}

}  // namespace
