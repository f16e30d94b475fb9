// The program's default frame with its real content, drawn by the display
// callback in the test window: what a user sees, probed at board points
// projected with the frame's own matrices; and the window and keyboard
// callbacks around it.
#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <array>
#include <cmath>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/callbacks.h"
#include "app/game_state.h"
#include "app/scene.h"
#include "gl/gl_state.h"
#include "math/matrix.h"
#include "render/board_surfaces.h"
#include "render/dude_mesh.h"
#include "render/render_scene.h"
#include "scene_frame.h"

namespace {

class SceneGL : public testing::Test {
 protected:
  static void SetUpTestSuite() { started_ = StartScene(); }
  static void TearDownTestSuite() {
    if (started_) StopScene();
    started_ = false;
  }
  void SetUp() override {
    if (!SceneHasDisplay()) GTEST_SKIP() << "no X display";
    ASSERT_TRUE(started_) << "the content could not be created: " << CreationOutput().err;
    ASSERT_TRUE(ResetScene());
  }
  void TearDown() override {
    if (started_) {
      EXPECT_EQ(FrameErrors(), "");
      EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }
  }

  static inline bool started_ = false;
};

struct Rgb {
  int r;
  int g;
  int b;
};

std::ostream& operator<<(std::ostream& out, const Rgb& c) {
  return out << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// The colour of the pixel that shows board point (x, y, z) in the frame.
Rgb ColourAt(const Image& frame, float x, float y, float z) {
  int column = 0;
  int row = 0;
  EXPECT_TRUE(PixelOf(x, y, z, &column, &row)) << x << ", " << y << ", " << z << " not shown";
  column = std::clamp(column, 0, frame.width - 1);
  row = std::clamp(row, 0, frame.height - 1);
  const unsigned char* p = frame.At(column, row);
  return {p[0], p[1], p[2]};
}

// Lit table wood: clearly brown, red over green over blue.
bool IsWood(Rgb c) { return c.r > c.g && c.g > c.b && c.b < c.r * 3 / 4 && c.r - c.b > 40; }

// Lit board paper: light cream, nearly grey with a little less blue.
bool IsPaper(Rgb c) {
  return c.r > 150 && std::abs(c.r - c.g) < 12 && c.b < c.r && c.b > c.r * 4 / 5;
}

// The figure colours by owner, lit or in the spotlight's fall-off.
bool HasOwnersColour(Rgb c, int owner) {
  switch (owner) {
    case 1:  // red
      return c.r > 2 * c.g && c.r > 2 * c.b && c.r > 60;
    case 2:  // green
      return c.g > 2 * c.r && c.g > 2 * c.b && c.g > 60;
    case 3:  // blue, greyish where the spotlight fades: its ambient is (0.4, 0.4, 0.7)
      return c.b > c.r * 3 / 2 && c.b > c.g * 3 / 2 && std::abs(c.r - c.g) < 20 && c.b > 60;
    case 4:  // yellow
      return c.r > 3 * c.b && c.g > 3 * c.b && std::abs(c.r - c.g) < 20 && c.r > 60;
    default:
      return false;
  }
}

// Inside the convex quad (either winding); a degenerate quad holds nothing.
template <typename Corner>
bool InsideQuad(const std::array<Corner, 4>& corners, float x, float z) {
  int positive = 0;
  int negative = 0;
  for (int i = 0; i < 4; ++i) {
    const Corner& a = corners[i];
    const Corner& b = corners[(i + 1) % 4];
    const float cross = (b.x - a.x) * (z - a.z) - (b.z - a.z) * (x - a.x);
    if (cross > 0) ++positive;
    if (cross < 0) ++negative;
  }
  return positive == 4 || negative == 4;
}

// Paper with nothing on it: off every field, out of reach of every
// figure's image and, when shadows count, out of every figure's shadow quad
// but that of the figure named. Seen from the default camera a figure hides
// at most about three units of the board around its foot (body radius 1.54,
// the head leaning 1.7 towards the eye).
enum class Shadows { kCount, kIgnore };

bool IsBarePaper(float x, float z, Shadows shadows, int shadow_of_id = 0) {
  const float half = 0.5f - g_board_config.board_margin;
  if (std::fabs(x) > half || std::fabs(z) > half) return false;
  for (const BoardField& field : g_fields) {
    if (InsideQuad(FieldQuadCorners(field, g_board_layout), x, z)) return false;
  }
  const float unit = g_dude_mesh->Unit();
  for (const Figure& figure : g_figures) {
    if (std::hypot(x - figure.x, z - figure.z) < 3.5f * unit) return false;
    if (shadows == Shadows::kIgnore || figure.id == shadow_of_id) continue;
    if (InsideQuad(ShadowQuad(g_dude_mesh->Shadow(), figure.x, figure.z, -1.0f, 3.0f, -1.0f), x,
                   z)) {
      return false;
    }
  }
  return true;
}

TEST_F(SceneGL, CreationPrintsItsProgressAndNothingElse) {
  EXPECT_EQ(CreationOutput().out,
            "generating dude mesh ...\n"
            "generating textures ...\n"
            "\tboard paper\n"
            "\twood plank\n"
            "\tstand circles\n");
  // Mesa offers both optional features: no warning.
  EXPECT_EQ(CreationOutput().err, "");
}

TEST_F(SceneGL, TableIsWoodAndTheBoardPaper) {
  const Image frame = DrawFrame();
  EXPECT_EQ(FrameErrors(), "");
  for (const auto& [x, z] : {std::pair{-0.6f, 0.0f}, {0.6f, 0.0f}, {0.0f, 0.55f}}) {
    EXPECT_TRUE(IsWood(ColourAt(frame, x, 0.0f, z))) << x << ", " << z << ": "
                                                     << ColourAt(frame, x, 0.0f, z);
  }
  const std::pair<int, int> bare_cells[] = {{3, 2}, {7, 2}, {3, 8}, {7, 8}, {3, 3}, {7, 7}};
  for (const auto& [column, row] : bare_cells) {
    const float x = FieldCenterX(g_board_layout, column);
    const float z = FieldCenterZ(g_board_layout, row);
    ASSERT_TRUE(IsBarePaper(x, z, Shadows::kCount)) << "cell " << column << ", " << row;
    EXPECT_TRUE(IsPaper(ColourAt(frame, x, 0.0f, z)))
        << "cell " << column << ", " << row << ": " << ColourAt(frame, x, 0.0f, z);
  }
}

TEST_F(SceneGL, EveryFigureShowsItsOwnersColour) {
  const Image frame = DrawFrame();
  ASSERT_EQ(g_figures.size(), 16u);
  const float body = g_dude_mesh->Unit();  // a quarter of a field up the body
  for (const Figure& figure : g_figures) {
    const Rgb colour = ColourAt(frame, figure.x, body, figure.z);
    EXPECT_TRUE(HasOwnersColour(colour, figure.owner))
        << "figure " << figure.id << " of player " << figure.owner << ": " << colour;
  }
}

TEST_F(SceneGL, FigureColoursFollowTheOwner) {
  g_figures[0].owner = 3;
  const Image frame = DrawFrame();
  const Rgb colour = ColourAt(frame, g_figures[0].x, g_dude_mesh->Unit(), g_figures[0].z);
  EXPECT_TRUE(HasOwnersColour(colour, 3)) << colour;
}

// Four units up the silhouette, on the shadow's centre line: the light at
// height 3 stretches the sprite by the figure's horizontal distance from it.
struct ShadowProbe {
  float x;
  float z;
  float beside_x[2];
  float beside_z[2];
};

ShadowProbe ProbeShadowOf(const Figure& figure) {
  const float unit = g_dude_mesh->Unit();
  const float dx = figure.x + 1.0f;
  const float dz = figure.z + 1.0f;
  const float length = std::hypot(dx, dz);
  ShadowProbe p;
  p.x = figure.x + dx * 4.0f * unit;
  p.z = figure.z + dz * 4.0f * unit;
  // 2.6 units across: outside the silhouette (at most 1.54 wide) and inside
  // the quad (3 wide), where the sprite is black and changes nothing.
  for (int side = 0; side < 2; ++side) {
    const float sign = side == 0 ? 1.0f : -1.0f;
    p.beside_x[side] = p.x - sign * dz / length * 2.6f * unit;
    p.beside_z[side] = p.z + sign * dx / length * 2.6f * unit;
  }
  return p;
}

TEST_F(SceneGL, ShadowsDarkenTheBoardBesideNothing) {
  const Image frame = DrawFrame();
  Texture2D* const sprite = g_tex_shadow;
  g_tex_shadow = nullptr;
  const Image unshadowed = DrawFrame();
  g_tex_shadow = sprite;

  int on_bare_paper = 0;
  for (const Figure& figure : g_figures) {
    SCOPED_TRACE(testing::Message() << "figure " << figure.id);
    const ShadowProbe p = ProbeShadowOf(figure);
    const Rgb shadowed = ColourAt(frame, p.x, 0.0f, p.z);
    const Rgb plain = ColourAt(unshadowed, p.x, 0.0f, p.z);
    // Wherever it falls, a shadow never lightens.
    EXPECT_LE(shadowed.r, plain.r + 1);
    EXPECT_LE(shadowed.g, plain.g + 1);
    EXPECT_LE(shadowed.b, plain.b + 1);

    if (!IsBarePaper(p.x, p.z, Shadows::kCount, figure.id) ||
        !IsBarePaper(p.beside_x[0], p.beside_z[0], Shadows::kIgnore) ||
        !IsBarePaper(p.beside_x[1], p.beside_z[1], Shadows::kIgnore)) {
      continue;
    }
    ++on_bare_paper;
    // The silhouette multiplies the board by 0.75 ...
    EXPECT_NEAR(shadowed.r, plain.r * 0.75, 4) << shadowed << " over " << plain;
    EXPECT_NEAR(shadowed.g, plain.g * 0.75, 4) << shadowed << " over " << plain;
    EXPECT_NEAR(shadowed.b, plain.b * 0.75, 4) << shadowed << " over " << plain;
    for (int side = 0; side < 2; ++side) {
      // ... and the black around it leaves the board as it was.
      const Rgb beside = ColourAt(frame, p.beside_x[side], 0.0f, p.beside_z[side]);
      const Rgb beside_plain = ColourAt(unshadowed, p.beside_x[side], 0.0f, p.beside_z[side]);
      EXPECT_TRUE(IsPaper(beside)) << beside;
      EXPECT_NEAR(beside.r, beside_plain.r, 2) << beside << " over " << beside_plain;
      EXPECT_NEAR(beside.g, beside_plain.g, 2) << beside << " over " << beside_plain;
      EXPECT_NEAR(beside.b, beside_plain.b, 2) << beside << " over " << beside_plain;
      EXPECT_LT(shadowed.r, beside.r * 0.85) << shadowed << " beside " << beside;
      EXPECT_LT(shadowed.g, beside.g * 0.85) << shadowed << " beside " << beside;
      EXPECT_LT(shadowed.b, beside.b * 0.85) << shadowed << " beside " << beside;
    }
  }
  // The red figures' shadows fall short, onto the bare board beside their
  // house.
  EXPECT_GE(on_bare_paper, 1);
}

// gluPerspective's matrix as the frame sets it: 45 degrees, near 0.01, far 10.
Matrix4 FramePerspective(double aspect) {
  return PerspectiveMatrix(45.0, aspect, 0.01, 10.0);
}

void ExpectMatrixNear(const Matrix4& actual, const Matrix4& expected) {
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(actual.m[i], expected.m[i], 1e-5) << "element " << i;
}

TEST_F(SceneGL, DisplayCallbackKeepsTheMatricesOfTheFrameItDrew) {
  g_frame_drawn = false;
  DrawFrame();
  EXPECT_TRUE(g_frame_drawn);
  // The default camera: up 0.1 and back 1.3, tipped 76.5 degrees about x
  // after turning 2.7 degrees about the vertical.
  ExpectMatrixNear(g_frame_modelview,
                   TranslationMatrix(0.0, 0.1, -1.3)
                       .Multiply(RotationMatrix(76.5, 1.0, 0.0, 0.0))
                       .Multiply(RotationMatrix(2.7, 0.0, 1.0, 0.0)));
  ExpectMatrixNear(g_frame_projection, FramePerspective(640.0 / 480.0));
}

TEST_F(SceneGL, APickingPassLeavesTheFrameMatricesAlone) {
  DrawFrame();
  const Matrix4 projection = g_frame_projection;
  GLuint buffer[256];
  glSelectBuffer(256, buffer);
  glRenderMode(GL_SELECT);
  glInitNames();
  RenderScene(g_gl_state, CurrentScene(), true, 320, 240);
  EXPECT_GT(glRenderMode(GL_RENDER), 0);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(g_frame_projection.m[i], projection.m[i]);
  Matrix4 picked;
  glGetFloatv(GL_PROJECTION_MATRIX, picked.m);
  EXPECT_NE(picked.m[0], projection.m[0]) << "the pick matrix should narrow the projection";
}

TEST_F(SceneGL, FirstFrameSetsTheWindowsViewportOnce) {
  GLint viewport[4] = {};
  // As the shadow capture leaves it.
  glViewport(0, 0, 128, 256);
  g_viewport_set = false;
  DrawFrame();
  EXPECT_TRUE(g_viewport_set);
  glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ(std::vector<GLint>(viewport, viewport + 4), (std::vector<GLint>{0, 0, 640, 480}));

  glViewport(0, 0, 320, 240);
  DrawFrame();
  glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ(std::vector<GLint>(viewport, viewport + 4), (std::vector<GLint>{0, 0, 320, 240}));
}

TEST_F(SceneGL, NoFrameWithoutContent) {
  GLState* const state = g_gl_state;
  g_gl_state = nullptr;
  g_frame_drawn = false;
  OnDisplay();
  g_gl_state = state;
  EXPECT_FALSE(g_frame_drawn);
}

// A reshape stores the size that the next frame's viewport and projection
// use; a window without height or width gets the aspect 1 and no error.
TEST_F(SceneGL, FrameFollowsTheSizeOfTheLastReshape) {
  struct Case {
    int width;
    int height;
    double aspect;
  };
  for (const Case& c : {Case{400, 200, 2.0}, Case{300, 600, 0.5}, Case{640, 0, 1.0},
                        Case{0, 480, 1.0}, Case{640, 480, 640.0 / 480.0}}) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    OnReshape(c.width, c.height);
    EXPECT_EQ(g_window_width, c.width);
    EXPECT_EQ(g_window_height, c.height);
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(std::vector<GLint>(viewport, viewport + 4),
              (std::vector<GLint>{0, 0, c.width, c.height}));
    testing::internal::CaptureStderr();
    OnDisplay();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ExpectMatrixNear(g_frame_projection, FramePerspective(c.aspect));
  }
}

int g_redisplays = 0;
void CountRedisplay() { ++g_redisplays; }

// Runs GLUT's pending events: a redisplay request calls CountRedisplay.
int RedisplaysAfter(unsigned char key) {
  glutDisplayFunc(CountRedisplay);
  glutMainLoopEvent();
  g_redisplays = 0;
  OnKeyboard(key, 0, 0);
  glutMainLoopEvent();
  return g_redisplays;
}

TEST_F(SceneGL, ZoomInStopsAtMinusOneTenth) {
  for (int i = 0; i < 40; ++i) OnKeyboard('+', 0, 0);
  // Forty single-precision steps of 0.03 from -1.3 stop just short.
  EXPECT_NEAR(g_camera_zoom, -0.1000007f, 2e-7f);
  EXPECT_LT(g_camera_zoom, -0.1f);
  OnKeyboard('+', 0, 0);
  EXPECT_EQ(g_camera_zoom, -0.1f);
  OnKeyboard('a', 0, 0);
  EXPECT_EQ(g_camera_zoom, -0.1f);
}

TEST_F(SceneGL, ZoomOutHasNoLimit) {
  for (unsigned char key : {'-', 'z', 'y'}) {
    const float before = g_camera_zoom;
    OnKeyboard(key, 0, 0);
    EXPECT_FLOAT_EQ(g_camera_zoom, before - 0.03f) << key;
  }
  for (int i = 0; i < 1000; ++i) OnKeyboard('-', 0, 0);
  EXPECT_LT(g_camera_zoom, -30.0f);
  testing::internal::CaptureStderr();
  OnDisplay();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(SceneGL, OnlyTheZoomKeysAskForAFrame) {
  struct Case {
    unsigned char key;
    int redisplays;
  };
  for (const Case& c : {Case{'+', 1}, Case{'a', 1}, Case{'-', 1}, Case{'z', 1}, Case{'y', 1},
                        Case{'A', 0}, Case{'Z', 0}, Case{'Y', 0}, Case{'F', 0}, Case{'q', 0},
                        Case{' ', 0}, Case{0, 0}, Case{255, 0}}) {
    const float zoom = g_camera_zoom;
    EXPECT_EQ(RedisplaysAfter(c.key), c.redisplays) << "key " << int{c.key};
    if (c.redisplays == 0) {
      EXPECT_EQ(g_camera_zoom, zoom) << "key " << int{c.key};
    }
  }
  glutDisplayFunc(OnDisplay);
}

// GLUT reports the window's size through the reshape callback, a few events
// after the request.
bool WaitForWindowSize(int width, int height) {
  for (int i = 0; i < 300 && (g_window_width != width || g_window_height != height); ++i) {
    glutMainLoopEvent();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return g_window_width == width && g_window_height == height;
}

TEST_F(SceneGL, FullscreenKeyTwiceReturnsToTheStartSize) {
  glutReshapeFunc(OnReshape);
  glutDisplayFunc(OnDisplay);
  glutReshapeWindow(500, 300);
  ASSERT_TRUE(WaitForWindowSize(500, 300));

  OnKeyboard('f', 0, 0);
  EXPECT_TRUE(g_fullscreen);
  // Xvfb has no window manager: freeglut itself makes the window as large
  // as the screen.
  EXPECT_TRUE(WaitForWindowSize(glutGet(GLUT_SCREEN_WIDTH), glutGet(GLUT_SCREEN_HEIGHT)));
  OnKeyboard('f', 0, 0);
  EXPECT_FALSE(g_fullscreen);
  EXPECT_TRUE(WaitForWindowSize(640, 480))
      << "window " << g_window_width << " x " << g_window_height;
  EXPECT_EQ(glutGet(GLUT_WINDOW_WIDTH), 640);
  EXPECT_EQ(glutGet(GLUT_WINDOW_HEIGHT), 480);
}

}  // namespace
