#ifndef TABLETOP_WARMUP_IDLE_STEP_H
#define TABLETOP_WARMUP_IDLE_STEP_H

enum class IdleStep {
  WAIT,               // come back later
  WARM_UP_SELECTION,  // run the selection pass now
  FINISHED,           // remove the idle callback
};

// What the idle callback does: wait until the first frame has been drawn
// and no event waits, then warm up, once. Without content there is nothing
// to warm up.
IdleStep NextIdleStep(bool has_content, bool frame_drawn, bool events_waiting, bool warmed_up);

#endif
