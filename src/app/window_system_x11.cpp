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

  // A window manager may read the class as soon as the window is mapped,
  // so it must be there before the window leaves the Withdrawn state
  // (ICCCM). freeglut maps the window as it creates it: a mapped window is
  // withdrawn, named and mapped again, before its first frame.
  XWindowAttributes attributes;
  const bool mapped = XGetWindowAttributes(display, window, &attributes) != 0 &&
                      attributes.map_state != IsUnmapped;
  if (mapped) XWithdrawWindow(display, window, XScreenNumberOfScreen(attributes.screen));

  std::string instance = name, class_name = name;
  XClassHint hint;
  hint.res_name = instance.data();
  hint.res_class = class_name.data();
  XSetClassHint(display, window, &hint);

  const long pid = static_cast<long>(getpid());
  XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(&pid), 1);
  if (mapped) XMapWindow(display, window);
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
