/*
 * Tests the redraw loop after a window reshape. ExpectNewSize arms a ResizeCheck, FrameToCheck
 * says whether the next frame must be checked, and RedrawAfterFrame, told whether the drawn buffer
 * fitted, says whether to draw once more. Redraws stop when a frame fits or after a limited
 * number, and each new reshape starts the count again.
 */
#include "platform/resize_redraw.h"

#include <gtest/gtest.h>

#include <string>

TEST(ResizeCheck, AFrameThatDoesNotFitAsksForAnotherAFewTimesAtMost) {
  const struct {
    const char* fits;  // one letter per frame: y fits, n does not
    const char* redraws;
  } cases[] = {
      {"y", "-"},   {"ny", "r-"}, {"nny", "rr-"}, {"nnny", "rrr-"},
      {"nnnn", "rrr-"},  // the buffer never fits: no endless redrawing
  };
  // Each case runs on a fresh ResizeCheck, so no count is carried over from the previous case.
  for (const auto& c : cases) {
    ResizeCheck check;
    // Before any reshape there is nothing to check.
    EXPECT_FALSE(FrameToCheck(check));
    ExpectNewSize(check);
    std::string redraws;
    for (const char* f = c.fits; *f != '\0'; ++f) {
      // Once the check has finished, no later frame is checked. In "nnnn" the fourth frame is
      // answered with '-' and ends the loop.
      if (!FrameToCheck(check)) break;
      redraws += RedrawAfterFrame(check, *f == 'y') ? 'r' : '-';
    }
    EXPECT_EQ(redraws, c.redraws) << c.fits;
    EXPECT_FALSE(FrameToCheck(check)) << c.fits;
  }
}

TEST(ResizeCheck, EachReshapeChecksAgain) {
  ResizeCheck check;
  ExpectNewSize(check);
  EXPECT_TRUE(RedrawAfterFrame(check, false));
  ExpectNewSize(check);  // another reshape meanwhile
  // The redraw before the second reshape does not use up the new allowance: a full kResizeRedraws
  // follow it.
  for (int i = 0; i < kResizeRedraws; ++i) EXPECT_TRUE(RedrawAfterFrame(check, false)) << i;
  EXPECT_FALSE(RedrawAfterFrame(check, false));
  EXPECT_FALSE(RedrawAfterFrame(check, false));
}
