// The random input of stress_gl_test on a board with houses of 5 by 5
// figures: a hundred figures, crowded far beyond their houses.
#include <gtest/gtest.h>

#include "app/game_state.h"
#include "stress_events.h"
#include "tabletop_session.h"

namespace {

BoardConfig HouseSizeFive() {
  BoardConfig config;
  config.house_size = 5;
  return config;
}

using StressHouse5GL = TabletopTest<HouseSizeFive>;

}  // namespace

TEST_F(StressHouse5GL, RandomInputKeepsTheGameSound) {
  ASSERT_EQ(g_figures.size(), 100u);
  const StressTally tally = RunStress(5150u, 10000);
  EXPECT_GE(tally.events, 10000);
  EXPECT_GT(tally.picks, 50);
  EXPECT_GT(tally.figure_moves, 100);
  EXPECT_GE(tally.fullscreen_toggles, 4);
  EXPECT_GT(tally.glut_reshapes, 0);
}
