#ifndef TABLETOP_PLATFORM_WINDOW_SYSTEM_H
#define TABLETOP_PLATFORM_WINDOW_SYSTEM_H

#include <vector>

// What the desktop learns about the window beyond GLUT's title, through the
// window system of the current GL context. On X11 that is the display and
// drawable of the GLX context; elsewhere these do nothing.

// WM_CLASS (name, name), so that docks and task switchers tie the window to
// the desktop entry's StartupWMClass, and _NET_WM_PID. Called right after
// the window is created, before its first frame: a window that is already
// mapped is unmapped for the change and mapped again.
void NameWindowForDesktop(const char* name);

// _NET_WM_ICON, in the form that MakeNetWmIcon builds (window_icon.h).
// WindowIconSupported tells whether there is a window system to take it, so
// that the icon is not made in vain.
void SetWindowIcon(const std::vector<unsigned long>& icon);
bool WindowIconSupported();

// Shift+Tab reaches the keyboard callback as Tab, with Shift among the
// modifiers, as it does on Windows. X11 gives it the keysym ISO_Left_Tab,
// which has no character and which freeglut does not pass on.
void TypeShiftTabAsTab();

// True when input or other window events wait to be handled.
bool WindowEventsWaiting();

#endif
