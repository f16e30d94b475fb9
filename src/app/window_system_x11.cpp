#include "app/window_system.h"

#include <GL/glx.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/XKBlib.h>
#include <X11/keysym.h>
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
