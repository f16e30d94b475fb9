#include "app/start_up_work.h"

#include <GL/freeglut_std.h>

#include "app/game_state.h"
#include "app/scene.h"
#include "gl/gl_headers.h"
#include "interaction/pick_figure.h"
#include "platform/window_icon.h"
#include "platform/window_system.h"

namespace {

constexpr unsigned int kPollMilliseconds = 10;

bool g_warmed_up = false;

// Registers the idle callback once the first frame is on screen.
void OnFirstFrameTimer(int) {
  if (g_frame_drawn)
    glutIdleFunc(OnIdle);
  else
    glutTimerFunc(kPollMilliseconds, OnFirstFrameTimer, 0);
}

void WarmUpSelection() {
  GLint matrix_mode = GL_MODELVIEW;
  glGetIntegerv(GL_MATRIX_MODE, &matrix_mode);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();

  const Scene scene = CurrentScene();
  PickFigure(g_gl_state, scene, scene.width / 2, scene.height / 2);

  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  glMatrixMode(static_cast<GLenum>(matrix_mode));
}

}  // namespace

void ScheduleStartUpWork() { glutTimerFunc(kPollMilliseconds, OnFirstFrameTimer, 0); }

void OnIdle() {
  switch (NextIdleStep(g_gl_state != nullptr, g_frame_drawn, WindowEventsWaiting(), g_warmed_up)) {
    case IdleStep::WAIT:
      return;
    case IdleStep::WARM_UP_SELECTION:
      WarmUpSelection();
      g_warmed_up = true;
      break;
    case IdleStep::FINISHED:
      break;
  }
  glutIdleFunc(nullptr);
  StartWindowIcon();
}

bool SelectionWarmedUp() { return g_warmed_up; }
