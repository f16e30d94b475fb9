#ifndef TABLETOP_APP_START_UP_WORK_H
#define TABLETOP_APP_START_UP_WORK_H

// Work that would slow the first frame if it came before it, done once the
// frame is on screen:
//
// - The selection pass, once, with nothing shown (WarmUpSelection). It runs
//   from GLUT's idle callback, so only when no event waits, and the callback
//   is removed again after it.
// - The window's icon, made on a worker thread and set on the window when
//   it is ready (StartWindowIcon).
//
// A GLUT timer polls for the first frame and for the icon, so the main loop
// never spins while it waits.

// Arms the timer; called once, before the main loop.
void ScheduleStartUpWork();

// The idle callback that ScheduleStartUpWork registers after the first
// frame. Runs the selection pass as a left press would, at the window's
// centre, and keeps everything as it was: game state, selection, camera, GL
// matrices and matrix mode; the frame buffer is not swapped.
void OnIdle();

// True once OnIdle has run the selection pass.
bool SelectionWarmedUp();

#endif
