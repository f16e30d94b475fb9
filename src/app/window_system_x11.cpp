#include "app/window_system.h"

#include <GL/glx.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <climits>
#include <string>

namespace {

// The window of the current GL context, or false when there is none.
bool CurrentWindow(Display*& display, Window& window) {
  display = glXGetCurrentDisplay();
  window = glXGetCurrentDrawable();
  return display != nullptr && window != None;
}

}  // namespace

void NameWindowForDesktop(const char* name) {
  Display* display = nullptr;
  Window window = None;
  if (!CurrentWindow(display, window)) return;

  std::string instance = name, class_name = name;
  XClassHint hint;
  hint.res_name = instance.data();
  hint.res_class = class_name.data();
  XSetClassHint(display, window, &hint);

  const long pid = static_cast<long>(getpid());
  XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(&pid), 1);
  XFlush(display);
}

void SetWindowIcon(const std::vector<unsigned long>& icon) {
  Display* display = nullptr;
  Window window = None;
  if (icon.empty() || icon.size() > INT_MAX || !CurrentWindow(display, window)) return;
  XChangeProperty(display, window, XInternAtom(display, "_NET_WM_ICON", False), XA_CARDINAL, 32,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(icon.data()),
                  static_cast<int>(icon.size()));
  XFlush(display);
}

bool WindowIconSupported() { return true; }

bool WindowEventsWaiting() {
  Display* display = glXGetCurrentDisplay();
  return display != nullptr && XPending(display) > 0;
}
