#include <GL/freeglut_std.h>

#include <chrono>
#include <future>
#include <system_error>
#include <vector>

#include "platform/window_icon.h"
#include "platform/window_system.h"

namespace {

constexpr unsigned int kPollMilliseconds = 10;

bool g_icon_started = false;
std::future<std::vector<unsigned long>> g_window_icon;

// Sets the icon on the window once the worker thread has made it.
void OnIconTimer(int) {
  if (g_window_icon.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
    SetWindowIcon(g_window_icon.get());
  else
    glutTimerFunc(kPollMilliseconds, OnIconTimer, 0);
}

}  // namespace

void StartWindowIcon() {
  if (g_icon_started || !WindowIconSupported()) return;
  g_icon_started = true;
  try {
    g_window_icon = std::async(std::launch::async, MakeNetWmIcon);
    glutTimerFunc(kPollMilliseconds, OnIconTimer, 0);
  } catch (const std::system_error&) {
    // No thread to spare: the window keeps the desktop's generic icon.
  }
}
