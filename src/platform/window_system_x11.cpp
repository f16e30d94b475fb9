#include "platform/window_system.h"

#include <GL/glx.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/XKBlib.h>
#include <X11/keysym.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <string>
#include <thread>

namespace {

// The window of the current GL context, or false when there is none.
bool CurrentWindow(Display*& display, Window& window) {
  display = glXGetCurrentDisplay();
  window = glXGetCurrentDrawable();
  return display != nullptr && window != None;
}

// How long to wait for a window manager to take or give up the window; a
// manager that never answers costs a start no more than this, twice.
constexpr auto WINDOW_MANAGER_PATIENCE = std::chrono::seconds(2);

// Whether a window manager runs on the window's screen: it is the one
// client that redirects the root window's structure requests.
bool WindowManagerRuns(Display* display, const XWindowAttributes& attributes) {
  XWindowAttributes root;
  return XGetWindowAttributes(display, attributes.root, &root) != 0 &&
         (root.all_event_masks & SubstructureRedirectMask) != 0;
}

// The state a window manager gave the window in WM_STATE (ICCCM), or
// WithdrawnState when it gave none.
long WindowManagerState(Display* display, Window window, Atom wm_state) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, left = 0;
  unsigned char* data = nullptr;
  long state = WithdrawnState;
  if (XGetWindowProperty(display, window, wm_state, 0, 2, False, wm_state, &type, &format, &count,
                         &left, &data) == Success &&
      data != nullptr && format == 32 && count >= 1) {
    state = reinterpret_cast<long*>(data)[0];
  }
  if (data != nullptr) XFree(data);
  return state;
}

bool IsChildOfRoot(Display* display, Window window, Window root) {
  Window found_root = None, parent = None;
  Window* children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(display, window, &found_root, &parent, &children, &count) == 0) return false;
  if (children != nullptr) XFree(children);
  return parent == root;
}

// Asks the server, every few milliseconds, until done() or the patience
// is spent. Polling leaves the event queue to freeglut.
template <typename Done>
bool WaitFor(Done done) {
  const auto deadline = std::chrono::steady_clock::now() + WINDOW_MANAGER_PATIENCE;
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

void SetClassAndPid(Display* display, Window window, const char* name) {
  std::string instance = name, class_name = name;
  XClassHint hint;
  hint.res_name = instance.data();
  hint.res_class = class_name.data();
  XSetClassHint(display, window, &hint);

  const long pid = static_cast<long>(getpid());
  XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(&pid), 1);
}

}  // namespace

void NameWindowForDesktop(const char* name) {
  Display* display = nullptr;
  Window window = None;
  if (!CurrentWindow(display, window)) return;

  // A window manager reads the class when it takes the window on, so the
  // class must be there before it does (ICCCM). freeglut maps the window as
  // it creates it: under a window manager the window is withdrawn, named
  // and mapped again. Each step waits for the manager to finish the one
  // before: twm, withdrawn while still taking the window on, maps it once
  // more and then destroys its frame with the window inside.
  XWindowAttributes attributes;
  const bool managed = XGetWindowAttributes(display, window, &attributes) != 0 &&
                       attributes.map_state != IsUnmapped &&
                       WindowManagerRuns(display, attributes);
  if (!managed) {
    SetClassAndPid(display, window, name);
    XFlush(display);
    return;
  }

  const Atom wm_state = XInternAtom(display, "WM_STATE", False);
  const bool taken =
      WaitFor([&] { return WindowManagerState(display, window, wm_state) != WithdrawnState; });
  if (!taken) {
    // A manager that does not follow ICCCM: naming the window where it is
    // is the one safe step left.
    SetClassAndPid(display, window, name);
    XFlush(display);
    return;
  }

  XWithdrawWindow(display, window, XScreenNumberOfScreen(attributes.screen));
  XSync(display, False);
  WaitFor([&] {
    return WindowManagerState(display, window, wm_state) == WithdrawnState &&
           IsChildOfRoot(display, window, attributes.root);
  });
  // A manager that mapped the window again while letting it go leaves it
  // shown without a frame, where a map request would not reach it.
  XWindowAttributes now;
  if (XGetWindowAttributes(display, window, &now) != 0 && now.map_state != IsUnmapped) {
    XUnmapWindow(display, window);
  }
  SetClassAndPid(display, window, name);
  XMapWindow(display, window);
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

void TypeShiftTabAsTab() {
  Display* display = glXGetCurrentDisplay();
  if (display == nullptr) return;
  // XKB counts the Shift that chose the keysym as consumed, so the
  // bindings are for no modifiers and for the locks that may be on. The
  // locks' modifiers are looked up once first: XRebindKeysym looks them up
  // with the display locked, and libX11 hangs if that lookup has to load
  // the keyboard map, which locks the display once more.
  XkbKeysymToModifiers(display, XK_Num_Lock);
  const unsigned char tab[] = {'\t'};
  KeySym locks[][2] = {{XK_Num_Lock, NoSymbol}, {XK_Caps_Lock, NoSymbol},
                       {XK_Num_Lock, XK_Caps_Lock}};
  XRebindKeysym(display, XK_ISO_Left_Tab, nullptr, 0, tab, 1);
  XRebindKeysym(display, XK_ISO_Left_Tab, locks[0], 1, tab, 1);
  XRebindKeysym(display, XK_ISO_Left_Tab, locks[1], 1, tab, 1);
  XRebindKeysym(display, XK_ISO_Left_Tab, locks[2], 2, tab, 1);
}

bool WindowEventsWaiting() {
  Display* display = glXGetCurrentDisplay();
  return display != nullptr && XPending(display) > 0;
}
