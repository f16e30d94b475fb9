// The controls panel over the program's real frame in the test window:
// shown and hidden by F1 and by the first input after --show-controls,
// drawn over the scene without changing anything else in the frame.
#include <GL/freeglut.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/callbacks.h"
#include "app/game_state.h"
#include "controls/controls_panel.h"
#include "controls/player_controls.h"
#include "gl/gl_headers.h"
#include "gl/gl_state.h"
#include "panel_words.h"
#include "tabletop_session.h"
#include "window_image.h"

namespace {

BoardConfig DefaultBoard() { return BoardConfig{}; }

class ControlsPanelGL : public TabletopTest<DefaultBoard> {
 protected:
  void TearDown() override {
    g_controls_panel = ControlsPanel::HIDDEN;
    TabletopTest<DefaultBoard>::TearDown();
  }
};

// What OnDisplay shows, read from the back buffer before any swap.
Image DrawAndRead() {
  DrawWindowFrame();
  return ReadWindowImage(GL_BACK);
}

// Everything the state cache knows, byte for byte.
std::vector<unsigned char> CachedState() {
  std::vector<unsigned char> bytes(sizeof(GLStateData));
  std::memcpy(bytes.data(), g_gl_state_data, sizeof(GLStateData));
  return bytes;
}

struct Matrices {
  float projection[16];
  float modelview[16];
  bool operator==(const Matrices& o) const {
    return std::memcmp(this, &o, sizeof(Matrices)) == 0;
  }
};

Matrices CurrentMatrices() {
  Matrices m;
  glGetFloatv(GL_PROJECTION_MATRIX, m.projection);
  glGetFloatv(GL_MODELVIEW_MATRIX, m.modelview);
  return m;
}

bool Inside(const PanelLayout& box, int x, int y) {
  return x >= box.left && x < box.left + box.width && y >= box.bottom &&
         y < box.bottom + box.height;
}

}  // namespace

TEST_F(ControlsPanelGL, PanelCoversItsBoxOnlyWhileShownAndChangesNothingElse) {
  ASSERT_EQ(g_controls_panel, ControlsPanel::HIDDEN);
  const Image plain = DrawAndRead();
  const std::vector<unsigned char> plain_state = CachedState();
  const Matrices plain_matrices = CurrentMatrices();

  OnSpecialKey(GLUT_KEY_F1, 0, 0);
  ASSERT_EQ(g_controls_panel, ControlsPanel::SHOWN);
  const Image shown = DrawAndRead();
  EXPECT_EQ(CachedState(), plain_state) << "the panel left state in the cache changed";
  EXPECT_TRUE(CurrentMatrices() == plain_matrices) << "the panel left the matrices changed";
  ExpectNoGLError();

  const PanelLayout box = LayoutControlsPanelInWindow(kSessionWidth, kSessionHeight);
  ASSERT_FALSE(box.lines.empty());
  int outside_changed = 0, inside = 0, darkened = 0, text = 0;
  for (int y = 0; y < kSessionHeight; ++y) {
    for (int x = 0; x < kSessionWidth; ++x) {
      const unsigned char* before = plain.AtFromBottom(x, y);
      const unsigned char* after = shown.AtFromBottom(x, y);
      if (!Inside(box, x, y)) {
        outside_changed += std::memcmp(before, after, 3) != 0;
        continue;
      }
      ++inside;
      bool dark = true;
      for (int c = 0; c < 3; ++c) dark &= after[c] <= before[c] * 0.3 + 1.0;
      darkened += dark;
      text += after[0] >= 200 && after[1] >= 200 && after[2] >= 200;
    }
  }
  EXPECT_EQ(outside_changed, 0);
  // The backing darkens the scene; white letters stand on it.
  EXPECT_GT(darkened + text, inside * 99 / 100);
  EXPECT_GT(text, inside / 50);
  EXPECT_GT(darkened, inside / 2);

  OnSpecialKey(GLUT_KEY_F1, 0, 0);
  EXPECT_EQ(g_controls_panel, ControlsPanel::HIDDEN);
  const Image hidden = DrawAndRead();
  EXPECT_TRUE(hidden.rgb == plain.rgb) << "the frame after the panel differs from before";
  ExpectNoGLError();
}

// The panel's state after each kind of input: F1 toggles it, and the start
// panel of --show-controls goes at the first key or button press of any
// kind, but not at a release, a wheel notch or motion. F1AsksForAFrame
// checks the frame that F1 asks for.
TEST_F(ControlsPanelGL, OnlyF1TogglesAndTheStartPanelGoesAtTheFirstPress) {
  const Pointer table = PointerAtBoard(0.8f, -0.1f);
  const struct {
    const char* what;
    ControlsPanel before;
    void (*event)(Pointer);
    ControlsPanel after;
  } cases[] = {
      {"F1 shows", ControlsPanel::HIDDEN, [](Pointer) { OnSpecialKey(GLUT_KEY_F1, 0, 0); },
       ControlsPanel::SHOWN},
      {"F2 does nothing", ControlsPanel::HIDDEN,
       [](Pointer) { OnSpecialKey(GLUT_KEY_F2, 0, 0); }, ControlsPanel::HIDDEN},
      {"a key leaves the F1 panel", ControlsPanel::SHOWN, [](Pointer) { OnKeyboard('x', 0, 0); },
       ControlsPanel::SHOWN},
      {"a press leaves the F1 panel", ControlsPanel::SHOWN, [](Pointer p) { Press(p); },
       ControlsPanel::SHOWN},
      {"a key ends the start panel", ControlsPanel::SHOWN_UNTIL_INPUT,
       [](Pointer) { OnKeyboard('x', 0, 0); }, ControlsPanel::HIDDEN},
      {"a zoom key ends it", ControlsPanel::SHOWN_UNTIL_INPUT,
       [](Pointer) { OnKeyboard('+', 0, 0); }, ControlsPanel::HIDDEN},
      {"an arrow key ends it", ControlsPanel::SHOWN_UNTIL_INPUT,
       [](Pointer) { OnSpecialKey(GLUT_KEY_LEFT, 0, 0); }, ControlsPanel::HIDDEN},
      {"F1 ends it", ControlsPanel::SHOWN_UNTIL_INPUT,
       [](Pointer) { OnSpecialKey(GLUT_KEY_F1, 0, 0); }, ControlsPanel::HIDDEN},
      {"a left press ends it", ControlsPanel::SHOWN_UNTIL_INPUT, [](Pointer p) { Press(p); },
       ControlsPanel::HIDDEN},
      {"a right press ends it", ControlsPanel::SHOWN_UNTIL_INPUT,
       [](Pointer p) { Press(p, GLUT_RIGHT_BUTTON); }, ControlsPanel::HIDDEN},
      {"a release does not", ControlsPanel::SHOWN_UNTIL_INPUT, [](Pointer p) { Release(p); },
       ControlsPanel::SHOWN_UNTIL_INPUT},
      {"a wheel notch does not", ControlsPanel::SHOWN_UNTIL_INPUT,
       [](Pointer) { OnMouseWheel(0, 1, 0, 0); }, ControlsPanel::SHOWN_UNTIL_INPUT},
      {"motion does not", ControlsPanel::SHOWN_UNTIL_INPUT, [](Pointer p) { Move(p); },
       ControlsPanel::SHOWN_UNTIL_INPUT},
  };
  for (const auto& c : cases) {
    ResetTabletop();
    g_controls_panel = c.before;
    c.event(table);
    EXPECT_EQ(g_controls_panel, c.after) << c.what;
    Release(table);
  }
}

TEST_F(ControlsPanelGL, F1AsksForAFrame) {
  static int frames = 0;
  glutDisplayFunc([] { ++frames; });
  for (int i = 0; i < 8; ++i) glutMainLoopEvent();
  for (int press = 0; press < 2; ++press) {
    frames = 0;
    OnSpecialKey(GLUT_KEY_F1, 0, 0);
    for (int turn = 0; turn < 50 && frames == 0; ++turn) {
      glutMainLoopEvent();
      if (frames == 0) usleep(10000);
    }
    EXPECT_EQ(frames, 1) << "press " << press;
  }
  glutDisplayFunc(OnDisplay);
}

// With the real fonts: every word of the controls fits from 320 by 240 to a
// 4K screen, and the letters grow with the window. (Smaller windows show
// the first controls: SmallWindowDrawsThePanelAndRestoresTheFrame.)
TEST_F(ControlsPanelGL, EveryWordShowsAtEveryWindowSize) {
  std::vector<std::string> words;
  AppendWords(kPanelHeading, words);
  for (const PlayerControl& control : PlayerControls()) {
    AppendWords(control.keys, words);
    AppendWords(control.action, words);
  }
  const int sizes[][2] = {{320, 240}, {400, 300},   {640, 480},  {1024, 768},
                          {1920, 1080}, {2560, 1440}, {3840, 2160}, {1080, 1920}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(std::to_string(size[0]) + "x" + std::to_string(size[1]));
    const PanelLayout layout = LayoutControlsPanelInWindow(size[0], size[1]);
    EXPECT_EQ(WordsShown(layout), words);
    EXPECT_GE(layout.bottom, 0);
    EXPECT_LE(layout.left + layout.width, size[0]);
    const int line_height = ControlsPanelFonts(size[1])[layout.font].line_height;
    if (size[1] >= 1080) {
      EXPECT_GE(line_height, size[1] / 40);
    }
  }
  // The start window keeps the largest bitmap font.
  EXPECT_EQ(ControlsPanelFonts(480)[LayoutControlsPanelInWindow(640, 480).font].line_height, 22);
}

// A small window: the panel is drawn within it and the frame after it is
// the one before.
TEST_F(ControlsPanelGL, SmallWindowDrawsThePanelAndRestoresTheFrame) {
  g_window_width = 200;
  g_window_height = 150;
  glViewport(0, 0, 200, 150);
  const Image plain = DrawAndRead();
  g_controls_panel = ControlsPanel::SHOWN;
  const Image shown = DrawAndRead();
  g_controls_panel = ControlsPanel::HIDDEN;
  const Image after = DrawAndRead();
  g_window_width = kSessionWidth;
  g_window_height = kSessionHeight;
  glViewport(0, 0, kSessionWidth, kSessionHeight);

  const PanelLayout box = LayoutControlsPanelInWindow(200, 150);
  int text = 0, outside_changed = 0;
  for (int y = 0; y < 150; ++y) {
    for (int x = 0; x < 200; ++x) {
      const unsigned char* p = shown.AtFromBottom(x, y);
      if (Inside(box, x, y)) {
        text += p[0] >= 200 && p[1] >= 200 && p[2] >= 200;
      } else {
        outside_changed += std::memcmp(p, plain.AtFromBottom(x, y), 3) != 0;
      }
    }
  }
  EXPECT_GT(text, 200);
  EXPECT_EQ(outside_changed, 0);
  EXPECT_TRUE(after.rgb == plain.rgb);
  ExpectNoGLError();
}

// The letters of a large window, GLUT's stroke font in wide lines: drawn
// (here the large window's panel squeezed into the test window) without a
// GL error, and with the line width, like everything else, as it was.
TEST_F(ControlsPanelGL, ScaledLettersLeaveNoErrorAndNoStateBehind) {
  const int width = 1280, height = 1440;
  const PanelLayout layout = LayoutControlsPanelInWindow(width, height);
  ASSERT_FALSE(layout.lines.empty());
  ASSERT_GT(ControlsPanelFonts(height)[layout.font].line_height, kScaledFontAbove)
      << "not the stroke font";
  const Image plain = DrawAndRead();
  const std::vector<unsigned char> plain_state = CachedState();
  const Matrices plain_matrices = CurrentMatrices();

  DrawWindowFrame();
  DrawControlsPanel(g_gl_state, width, height);
  const Image shown = ReadWindowImage(GL_BACK);
  EXPECT_EQ(CachedState(), plain_state);
  EXPECT_TRUE(CurrentMatrices() == plain_matrices);
  float line_width = 0.0f;
  glGetFloatv(GL_LINE_WIDTH, &line_width);
  EXPECT_EQ(line_width, g_gl_state_data->line_width);
  ExpectNoGLError();

  int text = 0;
  for (int y = 0; y < kSessionHeight; ++y) {
    for (int x = 0; x < kSessionWidth; ++x) {
      const unsigned char* p = shown.AtFromBottom(x, y);
      text += p[0] >= 200 && p[1] >= 200 && p[2] >= 200;
    }
  }
  EXPECT_GT(text, 1000);
  EXPECT_TRUE(DrawAndRead().rgb == plain.rgb);
}
