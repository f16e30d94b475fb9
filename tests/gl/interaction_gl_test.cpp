// Checks the hit-record walk against the selection buffer that a real GL
// driver fills.
#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "gl_test_window.h"
#include "interaction/picking.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

class InteractionGL : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!OpenTestWindow(kWidth, kHeight)) GTEST_SKIP() << "no X display";
    glViewport(0, 0, kWidth, kHeight);
  }

  // A square across the line of sight through the window's centre, the
  // given distance in front of the eye.
  static void DrawSquareAt(float distance) {
    glBegin(GL_QUADS);
    glVertex3f(-0.5f, -0.5f, -distance);
    glVertex3f(0.5f, -0.5f, -distance);
    glVertex3f(0.5f, 0.5f, -distance);
    glVertex3f(-0.5f, 0.5f, -distance);
    glEnd();
  }

  // Draws in selection mode: an unnamed square at board_distance, then one
  // named square per entry of figure_distances, named 1, 2, ... in order.
  // Returns the hit count; the buffer has the given size.
  static int Select(std::vector<GLuint>& buffer, float board_distance,
                    const std::vector<float>& figure_distances) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    gluPickMatrix(kWidth / 2, kHeight / 2, 5, 5, viewport);
    gluPerspective(45, double(kWidth) / double(kHeight), 0.01, 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();

    glSelectBuffer(static_cast<GLsizei>(buffer.size()), buffer.data());
    glRenderMode(GL_SELECT);
    glInitNames();
    DrawSquareAt(board_distance);
    for (std::size_t i = 0; i < figure_distances.size(); ++i) {
      glPushName(static_cast<GLuint>(i + 1));
      DrawSquareAt(figure_distances[i]);
      glPopName();
    }
    return glRenderMode(GL_RENDER);
  }
};

}  // namespace

static_assert(sizeof(GLuint) == sizeof(uint32_t), "the selection buffer holds 32-bit values");

TEST_F(InteractionGL, NearestHitNamesTheFrontFigure) {
  std::vector<GLuint> buffer(SelectionBufferSize(4));
  // Figure 3 is in front; the board lies behind all of them.
  int hits = Select(buffer, 5.0f, {2.0f, 3.0f, 1.0f, 1.5f});
  ASSERT_EQ(hits, 5);
  EXPECT_EQ(NearestHitName(buffer.data(), buffer.size(), hits), std::optional<uint32_t>(3));

  // The board in front of every figure hides them.
  hits = Select(buffer, 0.5f, {2.0f, 3.0f, 1.0f, 1.5f});
  ASSERT_EQ(hits, 5);
  EXPECT_EQ(NearestHitName(buffer.data(), buffer.size(), hits), std::nullopt);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(InteractionGL, SizedBufferHoldsManyFiguresUnderThePointer) {
  // 100 figures in a row under the pointer, the nearest in the middle.
  std::vector<float> distances;
  for (int i = 0; i < 100; ++i) distances.push_back(i == 57 ? 0.5f : 1.0f + 0.05f * i);

  std::vector<GLuint> fixed(256);
  EXPECT_LT(Select(fixed, 9.0f, distances), 0);  // GL reports the overflow

  std::vector<GLuint> sized(SelectionBufferSize(distances.size()));
  const int hits = Select(sized, 9.0f, distances);
  ASSERT_EQ(hits, 101);
  EXPECT_EQ(NearestHitName(sized.data(), sized.size(), hits), std::optional<uint32_t>(58));
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}
