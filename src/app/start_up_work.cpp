#include "app/start_up_work.h"

#include <GL/freeglut_std.h>

#include <chrono>
#include <future>
#include <system_error>
#include <vector>

#include "app/game_state.h"
#include "app/scene.h"
#include "app/window_icon.h"
#include "app/window_system.h"
#include "gl/gl_headers.h"
#include "interaction/pick_figure.h"

namespace {

constexpr unsigned int kPollMilliseconds = 10;

bool g_warmed_up = false;
bool g_icon_started = false;
std::future<std::vector<unsigned long>> g_window_icon;

// Registers the idle callback once the first frame is on screen.
void OnFirstFrameTimer(int) {
  if (g_frame_drawn)
    glutIdleFunc(OnIdle);
  else
    glutTimerFunc(kPollMilliseconds, OnFirstFrameTimer, 0);
}

// Sets the icon on the window once the worker thread has made it.
void OnIconTimer(int) {
  if (g_window_icon.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
    SetWindowIcon(g_window_icon.get());
  else
    glutTimerFunc(kPollMilliseconds, OnIconTimer, 0);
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
  if (g_icon_started || !WindowIconSupported()) return;
  g_icon_started = true;
  try {
    g_window_icon = std::async(std::launch::async, MakeNetWmIcon);
    glutTimerFunc(kPollMilliseconds, OnIconTimer, 0);
  } catch (const std::system_error&) {
    // No thread to spare: the window keeps the desktop's generic icon.
  }
}

bool SelectionWarmedUp() { return g_warmed_up; }
