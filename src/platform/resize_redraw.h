#ifndef TABLETOP_PLATFORM_RESIZE_REDRAW_H
#define TABLETOP_PLATFORM_RESIZE_REDRAW_H

// After the window's size changes, the frames that follow are checked
// until one fills the window. The driver may draw the first frame after a
// reshape into a buffer that still has the old size (Mesa does so now and
// then when the window goes fullscreen without a window manager, which
// sends no further events), so that frame shows only part of the scene.
// Such a frame asks for one more, up to a few times, in case a buffer never
// comes to fit.

constexpr int kResizeRedraws = 3;

struct ResizeCheck {
  int frames_left = 0;  // frames still to check since the last reshape
};

// A reshape: the next frames are checked.
void ExpectNewSize(ResizeCheck& check);
bool FrameToCheck(const ResizeCheck& check);
// After a checked frame: whether to draw once more.
bool RedrawAfterFrame(ResizeCheck& check, bool frame_fits_window);

// Whether the frame just drawn into the back buffer filled a window of
// width by height pixels: the buffer reaches the window's top right pixel
// and no further. Needs the GL context; reads two by two pixels.
bool FrameFitsWindow(int width, int height);

#endif
