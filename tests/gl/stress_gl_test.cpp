// Ten thousand random events of a user through the program's callbacks on
// the default board; see stress_events.h.
#include <gtest/gtest.h>

#include "stress_events.h"
#include "tabletop_session.h"

namespace {

BoardConfig DefaultBoard() { return BoardConfig{}; }

using StressGL = TabletopTest<DefaultBoard>;

}  // namespace

TEST_F(StressGL, RandomInputKeepsTheGameSound) {
  const StressTally tally = RunStress(20240611u, 10000);
  // The run reached what it is meant to shake.
  EXPECT_GE(tally.events, 10000);
  EXPECT_GT(tally.picks, 50);
  EXPECT_GT(tally.figure_moves, 100);
  EXPECT_GE(tally.fullscreen_toggles, 4);
  EXPECT_GT(tally.glut_reshapes, 0);
}
