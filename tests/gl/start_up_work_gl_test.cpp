// The idle callback's selection pass after the first frame, through the
// program's callbacks with its real content: it changes nothing that is
// shown or held, and presses and drags around it work as before.
#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "app/callbacks.h"
#include "app/game_state.h"
#include "app/scene.h"
#include "app/start_up_work.h"
#include "gl/gl_headers.h"
#include "gl/gl_state.h"
#include "gl_test_window.h"
#include "render/render_scene.h"
#include "tabletop_session.h"
#include "window_image.h"

namespace {

BoardConfig DefaultBoard() { return BoardConfig{}; }

using StartUpWorkGL = TabletopTest<DefaultBoard>;

// Everything of the game state that a pass could disturb.
struct Held {
  std::vector<Figure> figures;
  int selected;
  DragGrab grab;
  float zoom, yaw, pitch, last_x, last_y;
  bool drag_mode, viewport_set, fullscreen, frame_drawn;
  int width, height;
  Matrix4 frame_projection, frame_modelview;
};

Held HeldNow() {
  return {g_figures,        g_selected_figure, g_drag_grab,   g_camera_zoom, g_camera_yaw,
          g_camera_pitch,   g_last_mouse_x,    g_last_mouse_y, g_drag_mode,   g_viewport_set,
          g_fullscreen,     g_frame_drawn,     g_window_width, g_window_height,
          g_frame_projection, g_frame_modelview};
}

void ExpectSameHeld(const Held& a, const Held& b) {
  ASSERT_EQ(a.figures.size(), b.figures.size());
  for (std::size_t i = 0; i < a.figures.size(); ++i) {
    EXPECT_EQ(a.figures[i].x, b.figures[i].x) << "figure " << i;
    EXPECT_EQ(a.figures[i].z, b.figures[i].z) << "figure " << i;
  }
  EXPECT_EQ(a.selected, b.selected);
  EXPECT_EQ(a.grab.fixed, b.grab.fixed);
  EXPECT_EQ(a.grab.offset_x, b.grab.offset_x);
  EXPECT_EQ(a.grab.offset_z, b.grab.offset_z);
  EXPECT_EQ(a.zoom, b.zoom);
  EXPECT_EQ(a.yaw, b.yaw);
  EXPECT_EQ(a.pitch, b.pitch);
  EXPECT_EQ(a.last_x, b.last_x);
  EXPECT_EQ(a.last_y, b.last_y);
  EXPECT_EQ(a.drag_mode, b.drag_mode);
  EXPECT_EQ(a.viewport_set, b.viewport_set);
  EXPECT_EQ(a.fullscreen, b.fullscreen);
  EXPECT_EQ(a.frame_drawn, b.frame_drawn);
  EXPECT_EQ(a.width, b.width);
  EXPECT_EQ(a.height, b.height);
  EXPECT_EQ(std::memcmp(&a.frame_projection, &b.frame_projection, sizeof(Matrix4)), 0);
  EXPECT_EQ(std::memcmp(&a.frame_modelview, &b.frame_modelview, sizeof(Matrix4)), 0);
}

// The GL state outside the cache that a selection pass sets.
struct GLHeld {
  std::array<GLfloat, 16> projection, modelview;
  std::array<GLint, 4> viewport;
  GLint matrix_mode, render_mode;
};

GLHeld GLHeldNow() {
  GLHeld held{};
  glGetFloatv(GL_PROJECTION_MATRIX, held.projection.data());
  glGetFloatv(GL_MODELVIEW_MATRIX, held.modelview.data());
  glGetIntegerv(GL_VIEWPORT, held.viewport.data());
  glGetIntegerv(GL_MATRIX_MODE, &held.matrix_mode);
  glGetIntegerv(GL_RENDER_MODE, &held.render_mode);
  return held;
}

// The frame as the display callback draws it now, read before any swap.
std::vector<unsigned char> FrameNow() {
  RenderScene(g_gl_state, CurrentScene(), false, 0, 0);
  return ReadWindowImage(GL_BACK).rgb;
}

// The idle callback as GLUT's main loop calls it: events first, then idle,
// until it has run the pass.
void RunIdleUntilWarmedUp() {
  for (int round = 0; round < 100 && !SelectionWarmedUp(); ++round) {
    PumpTestWindowEvents();
    OnIdle();
  }
  ASSERT_TRUE(SelectionWarmedUp());
}

}  // namespace

// One test, since the pass runs once a process. In the middle of a drag, so
// that a selection, a grab and a moved figure are held while it runs.
TEST_F(StartUpWorkGL, IdlePassChangesNothingShownOrHeldAndTheDragGoesOn) {
  ASSERT_FALSE(SelectionWarmedUp());
  const Figure figure = g_figures[3];
  const Pointer grab = PointerOnBody(figure);
  Press(grab);
  ASSERT_EQ(g_selected_figure, 3);
  MoveInSteps(grab, {grab.x + 40, grab.y + 10});
  ASSERT_NE(g_figures[3].x, figure.x);
  OnDisplay();
  glFinish();

  const std::vector<unsigned char> frame_before = FrameNow();
  const std::vector<unsigned char> shown_before = ReadWindowImage(GL_FRONT).rgb;
  const Held held_before = HeldNow();
  const GLHeld gl_before = GLHeldNow();
  const GLStateData cache_before = *g_gl_state_data;

  RunIdleUntilWarmedUp();
  glFinish();

  EXPECT_EQ(ReadWindowImage(GL_FRONT).rgb, shown_before) << "the window shows the same frame";
  ExpectSameHeld(held_before, HeldNow());
  const GLHeld gl_after = GLHeldNow();
  EXPECT_EQ(gl_after.projection, gl_before.projection);
  EXPECT_EQ(gl_after.modelview, gl_before.modelview);
  EXPECT_EQ(gl_after.viewport, gl_before.viewport);
  EXPECT_EQ(gl_after.matrix_mode, gl_before.matrix_mode);
  EXPECT_EQ(gl_after.render_mode, GL_RENDER);
  EXPECT_EQ(std::memcmp(&cache_before, g_gl_state_data, sizeof(GLStateData)), 0)
      << "the GL state cache holds what it held";
  EXPECT_EQ(FrameNow(), frame_before) << "the next frame is the same";
  ExpectNoGLError();

  // The drag goes on with the figure it held, and drops it.
  const Pointer at{grab.x + 40, grab.y + 10};
  const Figure moved = g_figures[3];
  MoveInSteps(at, {at.x + 30, at.y});
  EXPECT_EQ(g_selected_figure, 3);
  EXPECT_GT(g_figures[3].x, moved.x) << "the pointer went right, so does the figure";
  Release({at.x + 30, at.y});
  EXPECT_EQ(g_selected_figure, -1);

  // Later presses pick as before, and the pass does not run again.
  Press(PointerOnBody(g_figures[0]));
  EXPECT_EQ(g_selected_figure, 0);
  Release(PointerOnBody(g_figures[0]));
  const Held held = HeldNow();
  OnIdle();
  ExpectSameHeld(held, HeldNow());
}
