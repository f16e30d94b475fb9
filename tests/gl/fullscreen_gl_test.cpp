// The fullscreen key on a real window, pressed faster than freeglut carries
// out the window changes: freeglut defers them to the end of its event
// processing, and the reshapes they cause arrive later still. Leaving
// fullscreen must bring the window back at 640 by 480 whatever size it had
// before, and the next press must go fullscreen again.
#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "app/callbacks.h"
#include "app/game_state.h"
#include "platform/resize_redraw.h"
#include "gl_test_window.h"

namespace {

constexpr int kStartWidth = 640;
constexpr int kStartHeight = 480;

// Lets GLUT carry out the pending window changes and deliver their
// reshapes for a while.
void PumpFor(std::chrono::milliseconds time) {
  const auto end = std::chrono::steady_clock::now() + time;
  while (std::chrono::steady_clock::now() < end) {
    glutMainLoopEvent();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

// Pumps until the window and the reshape callback both report the size,
// then a little longer, so that a late reshape would show.
bool SettlesAt(int width, int height) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (std::chrono::steady_clock::now() < deadline &&
         !(glutGet(GLUT_WINDOW_WIDTH) == width && glutGet(GLUT_WINDOW_HEIGHT) == height &&
           g_window_width == width && g_window_height == height)) {
    PumpFor(std::chrono::milliseconds(10));
  }
  PumpFor(std::chrono::milliseconds(300));
  return glutGet(GLUT_WINDOW_WIDTH) == width && glutGet(GLUT_WINDOW_HEIGHT) == height &&
         g_window_width == width && g_window_height == height;
}

std::string WindowSize() {
  return std::to_string(glutGet(GLUT_WINDOW_WIDTH)) + " x " +
         std::to_string(glutGet(GLUT_WINDOW_HEIGHT)) + ", reshape reported " +
         std::to_string(g_window_width) + " x " + std::to_string(g_window_height);
}

class FullscreenGL : public testing::Test {
 protected:
  void SetUp() override {
    if (!OpenTestWindow(kStartWidth, kStartHeight)) GTEST_SKIP() << "no X display";
    glutReshapeFunc(OnReshape);
  }
};

// Each 'f' is a key press; each '.' one round of GLUT's event processing
// between two presses; '_' a pause long enough for every change to arrive.
TEST_F(FullscreenGL, TwoQuickPressesComeBackAtTheStartSize) {
  for (const char* presses : {"ff", "f.f", "f..f", "f_f"}) {
    ASSERT_FALSE(g_fullscreen);
    // A size of the user's own, which leaving fullscreen must not restore.
    glutReshapeWindow(963, 372);
    ASSERT_TRUE(SettlesAt(963, 372)) << WindowSize();
    for (const char* c = presses; *c != '\0'; ++c) {
      if (*c == 'f') OnKeyboard('f', 0, 0);
      if (*c == '.') glutMainLoopEvent();
      if (*c == '_') PumpFor(std::chrono::milliseconds(300));
    }
    EXPECT_FALSE(g_fullscreen) << presses;
    EXPECT_TRUE(SettlesAt(kStartWidth, kStartHeight)) << presses << ": " << WindowSize();
    EXPECT_EQ(glutGet(GLUT_FULL_SCREEN), 0) << presses;

    // freeglut agrees that the window is no longer fullscreen: the next
    // press fills the screen, and the one after that returns.
    OnKeyboard('f', 0, 0);
    EXPECT_TRUE(SettlesAt(glutGet(GLUT_SCREEN_WIDTH), glutGet(GLUT_SCREEN_HEIGHT)))
        << presses << ", then f: " << WindowSize();
    OnKeyboard('f', 0, 0);
    EXPECT_TRUE(SettlesAt(kStartWidth, kStartHeight)) << presses << ", then f f: " << WindowSize();
  }
}

// What the display callback checks after a reshape: a frame in the test
// window's buffer fills a window of the buffer's size and no other.
TEST_F(FullscreenGL, AFrameFitsOnlyAWindowOfItsBuffersSize) {
  ASSERT_TRUE(SettlesAt(kStartWidth, kStartHeight)) << WindowSize();
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  const struct {
    int width, height;
    bool fits;
  } cases[] = {
      {kStartWidth, kStartHeight, true},
      {1920, 1080, false},           // gone fullscreen, the buffer still small
      {kStartWidth + 1, kStartHeight, false},
      {kStartWidth, kStartHeight + 1, false},
      {320, 240, false},             // back from fullscreen, the buffer still large
      {kStartWidth - 1, kStartHeight, false},
      {kStartWidth, kStartHeight - 1, false},
      {0, 0, true},                  // nothing to show
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FrameFitsWindow(c.width, c.height), c.fits) << c.width << " x " << c.height;
  }
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

}  // namespace
