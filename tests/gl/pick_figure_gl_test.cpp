// PickFigure against Mesa's selection mode, on a scene of the default board
// drawn without textures: what a press at a pixel selects.
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "board/board.h"
#include "gl/gl_headers.h"
#include "gl/gl_state.h"
#include "gl_test_window.h"
#include "interaction/pick_figure.h"
#include "render/dude_mesh.h"
#include "render/render_scene.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

// A pixel in GL window coordinates (origin at the lower left).
struct WindowPixel {
  int x;
  int y;
};

class PickFigureGL : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!OpenTestWindow(kWidth, kHeight)) return;
    state_ = new GLState();
    mesh_ = new DudeMesh(ComputeLayout(BoardConfig{}).field_size_x, 5, 12);
  }

  static void TearDownTestSuite() {
    delete mesh_;
    delete state_;
    mesh_ = nullptr;
    state_ = nullptr;
  }

  void SetUp() override {
    if (state_ == nullptr) GTEST_SKIP() << "no X display";
    const BoardConfig config;
    ASSERT_TRUE(BuildFieldList(config, fields_));
    ASSERT_TRUE(BuildFigureList(config, figures_));
    scene_ = Scene{};
    scene_.mesh = mesh_;
    scene_.fields = &fields_;
    scene_.figures = &figures_;
    scene_.layout = ComputeLayout(config);
    scene_.camera = Camera{-1.3f, 0.03f, 0.85f};
    scene_.width = kWidth;
    scene_.height = kHeight;
    glViewport(0, 0, kWidth, kHeight);
    while (glGetError() != GL_NO_ERROR) {
    }
  }

  void TearDown() override {
    if (state_ != nullptr) {
      EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }
  }

  // Draws the frame and projects a point of board space with its matrices.
  WindowPixel PixelOf(float x, float y, float z) {
    RenderScene(state_, scene_, false, 0, 0);
    GLdouble projection[16];
    GLdouble modelview[16];
    GLint viewport[4];
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
    glGetIntegerv(GL_VIEWPORT, viewport);
    GLdouble wx = 0;
    GLdouble wy = 0;
    GLdouble wz = 0;
    EXPECT_TRUE(gluProject(x, y, z, modelview, projection, viewport, &wx, &wy, &wz));
    return {static_cast<int>(wx), static_cast<int>(wy)};
  }

  // Half way up the figure's body.
  WindowPixel BodyPixel(std::size_t index) {
    const Figure& f = figures_[index];
    return PixelOf(f.x, 3.5f * mesh_->Unit(), f.z);
  }

  int Pick(WindowPixel pixel) { return PickFigure(state_, scene_, pixel.x, pixel.y); }

  static GLState* state_;
  static DudeMesh* mesh_;
  std::vector<BoardField> fields_;
  std::vector<Figure> figures_;
  Scene scene_{};
};

GLState* PickFigureGL::state_ = nullptr;
DudeMesh* PickFigureGL::mesh_ = nullptr;

}  // namespace

TEST_F(PickFigureGL, PicksTheFigureUnderThePixel) {
  for (std::size_t i = 0; i < figures_.size(); ++i) {
    EXPECT_EQ(Pick(BodyPixel(i)), static_cast<int>(i)) << "figure id " << figures_[i].id;
  }
}

TEST_F(PickFigureGL, BareBoardTableAndBackgroundPickNothing) {
  const struct {
    const char* what;
    float x, z;
  } places[] = {
      {"centre cell", 0.0f, 0.0f},
      {"track field", FieldCenterX(scene_.layout, 4), FieldCenterZ(scene_.layout, 2)},
      {"board margin", 0.48f, 0.1f},
      {"table", -0.9f, 0.3f},
  };
  for (const auto& place : places) {
    EXPECT_EQ(Pick(PixelOf(place.x, 0.0f, place.z)), -1) << place.what;
  }
  // Above the far edge of the table only the clear colour shows.
  EXPECT_EQ(Pick({kWidth / 2, kHeight - 3}), -1) << "background";
}

TEST_F(PickFigureGL, FrontFigureWinsWhateverTheListOrder) {
  // A flat view from the +z side: a figure behind another shows above its
  // waist, so a pixel on the front figure's body sees both.
  scene_.camera.pitch = 0.2f;
  const struct {
    std::size_t front, back;
  } orders[] = {{2, 9}, {9, 2}};
  for (const auto& order : orders) {
    ASSERT_TRUE(BuildFigureList(BoardConfig{}, figures_ = {}));
    figures_[order.front].x = 0.0f;
    figures_[order.front].z = 0.0f;
    figures_[order.back].x = 0.0f;
    figures_[order.back].z = -0.03f;
    const WindowPixel on_front = BodyPixel(order.front);

    // The back figure alone is seen at that pixel.
    figures_[order.front].x = 1.5f;
    EXPECT_EQ(Pick(on_front), static_cast<int>(order.back));
    figures_[order.front].x = 0.0f;
    EXPECT_EQ(Pick(on_front), static_cast<int>(order.front));
  }
}

TEST_F(PickFigureGL, StackOfMoreFiguresThanAFixedBufferHoldsStillPicksTheNearest) {
  // 100 figures under the pointer need 404 values of selection buffer.
  figures_.clear();
  for (int i = 0; i < 100; ++i) figures_.push_back({0.1f, 0.0f, i + 1, 1 + i % 4});
  const WindowPixel on_stack = BodyPixel(0);

  // Identical depths: the earlier record, the figure drawn (and seen) first.
  EXPECT_EQ(Pick(on_stack), 0);

  // One figure a little nearer the camera.
  figures_[73].z = 0.004f;
  EXPECT_EQ(Pick(on_stack), 73);
}

TEST_F(PickFigureGL, SetsTheWholeWindowViewportAndLeavesRenderMode) {
  const WindowPixel on_figure = BodyPixel(5);
  // What the shadow capture leaves behind at start-up.
  glViewport(0, 0, 128, 256);
  EXPECT_EQ(Pick(on_figure), 5);

  GLint mode = 0;
  GLint viewport[4] = {};
  glGetIntegerv(GL_RENDER_MODE, &mode);
  glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ(mode, GL_RENDER);
  EXPECT_EQ(viewport[0], 0);
  EXPECT_EQ(viewport[1], 0);
  EXPECT_EQ(viewport[2], kWidth);
  EXPECT_EQ(viewport[3], kHeight);
}

TEST_F(PickFigureGL, NothingWithoutStateOrFigures) {
  const WindowPixel on_figure = BodyPixel(0);
  EXPECT_EQ(PickFigure(nullptr, scene_, on_figure.x, on_figure.y), -1);
  GLint mode = 0;
  glGetIntegerv(GL_RENDER_MODE, &mode);
  EXPECT_EQ(mode, GL_RENDER);

  scene_.figures = nullptr;
  EXPECT_EQ(Pick(on_figure), -1);
  figures_.clear();
  scene_.figures = &figures_;
  EXPECT_EQ(Pick(on_figure), -1);
}
