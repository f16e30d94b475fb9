// When the idle callback warms up the selection path.
#include "warmup/idle_step.h"

#include <gtest/gtest.h>

TEST(IdleStep, WarmsUpOnceAfterTheFirstFrameWhenNoEventWaits) {
  const struct {
    bool has_content, frame_drawn, events_waiting, warmed_up;
    IdleStep expected;
  } cases[] = {
      {true, true, false, false, IdleStep::WARM_UP_SELECTION},
      {true, false, false, false, IdleStep::WAIT},  // never before the first frame
      {true, true, true, false, IdleStep::WAIT},    // input goes first
      {true, false, true, false, IdleStep::WAIT},
      {true, true, false, true, IdleStep::FINISHED},  // once only
      {true, true, true, true, IdleStep::FINISHED},
      {false, true, false, false, IdleStep::FINISHED},  // no content, no pass
      {false, false, true, false, IdleStep::FINISHED},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NextIdleStep(c.has_content, c.frame_drawn, c.events_waiting, c.warmed_up),
              c.expected)
        << "content " << c.has_content << ", frame " << c.frame_drawn << ", events "
        << c.events_waiting << ", warmed up " << c.warmed_up;
  }
}
