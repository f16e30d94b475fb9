/*
 * Puts start-up work after the first frame: a 10 ms GLUT timer re-arms itself until g_frame_drawn
 * is set, then registers OnIdle. OnIdle does nothing while NextIdleStep answers WAIT; otherwise it
 * runs the selection pass if that step is chosen, then unregisters itself and starts the window
 * icon, so it finishes once.
 */
#include "app/start_up_work.h"

#include <GL/freeglut_std.h>

#include "app/game_state.h"
#include "app/scene.h"
#include "platform/window_icon.h"
#include "platform/window_system.h"
#include "warmup/idle_step.h"
#include "warmup/warm_up_selection.h"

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

}  // namespace

void ScheduleStartUpWork() { glutTimerFunc(kPollMilliseconds, OnFirstFrameTimer, 0); }

void OnIdle() {
  switch (NextIdleStep(g_gl_state != nullptr, g_frame_drawn, WindowEventsWaiting(), g_warmed_up)) {
    case IdleStep::WAIT:
      return;
    case IdleStep::WARM_UP_SELECTION:
      WarmUpSelection(g_gl_state, CurrentScene());
      g_warmed_up = true;
      break;
    case IdleStep::FINISHED:
      break;
  }
  glutIdleFunc(nullptr);
  StartWindowIcon();
}

bool SelectionWarmedUp() { return g_warmed_up; }
