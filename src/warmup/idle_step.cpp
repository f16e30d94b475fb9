/*
 * Picks the idle callback's next step: finishing outranks waiting, and waiting outranks warming
 * up.
 */
#include "warmup/idle_step.h"

IdleStep NextIdleStep(bool has_content, bool frame_drawn, bool events_waiting, bool warmed_up) {
  if (!has_content || warmed_up) return IdleStep::FINISHED;
  if (!frame_drawn || events_waiting) return IdleStep::WAIT;
  return IdleStep::WARM_UP_SELECTION;
}
