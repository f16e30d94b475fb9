/*
 * Counts checked frames after a reshape: the first frame plus kResizeRedraws more, stopping early
 * once a frame fits.
 */
#include "platform/resize_redraw.h"

void ExpectNewSize(ResizeCheck& check) { check.frames_left = 1 + kResizeRedraws; }

bool FrameToCheck(const ResizeCheck& check) { return check.frames_left > 0; }

bool RedrawAfterFrame(ResizeCheck& check, bool frame_fits_window) {
  if (check.frames_left <= 0) return false;
  --check.frames_left;
  // A fitting frame ends the check, so no further redraw is asked.
  if (frame_fits_window) check.frames_left = 0;
  return check.frames_left > 0;
}
