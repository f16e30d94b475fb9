#ifndef TABLETOP_PLATFORM_WINDOW_ICON_H
#define TABLETOP_PLATFORM_WINDOW_ICON_H

#include <array>
#include <vector>

// The window's icon in the form of the _NET_WM_ICON property: per image its
// width, its height, then width × height pixels, the top row first, each
// 0xAARRGGBB. Xlib hands 32-bit properties over as arrays of C long, 64
// bits on most 64-bit systems, so every value takes an unsigned long with
// the upper bits clear.

// Appends one size by size image of 8-bit RGBA pixels (as ComposeBoardIcon
// writes them) to icon. Appends nothing and returns false when size is not
// positive or rgba does not hold size × size pixels.
bool AppendNetWmIconImage(int size, const std::vector<unsigned char>& rgba,
                          std::vector<unsigned long>& icon);

// The sizes of the icon that the package installs for the desktop entry,
// smallest first: TABLETOP_ICON_SIZES of the top CMakeLists.txt. A
// constant, so that nothing the icon's worker thread reads is destroyed at
// exit while it runs.
inline constexpr std::array kWindowIconSizes{TABLETOP_ICON_SIZES};

// The program's icon in every size of kWindowIconSizes; empty when an image
// could not be made. About 0.2 s of one processor, most of it the largest
// size, so the program makes it off the GL thread after the first frame.
std::vector<unsigned long> MakeNetWmIcon();

// Starts making the icon on a worker thread (it touches neither GL nor the
// game state) and sets it on the window when it is ready; a GLUT timer polls
// for it, so the main loop never spins or waits. Only the first call starts
// it; where the window system takes no icon, or no thread is to spare, the
// window keeps the desktop's generic one.
void StartWindowIcon();

#endif
