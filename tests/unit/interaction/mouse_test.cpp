/*
 * Checks MouseButtonTransition against GLUT codes. The left button turns drag mode on when pressed
 * or released, and asks for a pick only when pressed. Middle and right turn drag mode off. Any
 * other code keeps the drag mode it had.
 */
#include "interaction/mouse.h"

#include <gtest/gtest.h>

TEST(MouseButtonTransition, FollowsTheButtonTable) {
  // GLUT's values: left 0, middle 1, right 2; down 0, up 1.
  const struct {
    int button, state;
    bool drag_mode_before;
    bool drag_mode, pick;
  } cases[] = {
      {0, 0, false, true, true},    {0, 0, true, true, true},     {0, 1, false, true, false},
      {0, 1, true, true, false},    {1, 0, true, false, false},   {1, 1, true, false, false},
      {2, 0, true, false, false},   {2, 1, false, false, false},  {3, 0, true, true, false},
      {3, 0, false, false, false},  {4, 1, true, true, false},    {-1, 0, false, false, false},
  };
  for (const auto& c : cases) {
    const MouseButtonEffect effect = MouseButtonTransition(c.button, c.state, c.drag_mode_before);
    EXPECT_EQ(effect.drag_mode, c.drag_mode) << c.button << ", " << c.state;
    EXPECT_EQ(effect.pick, c.pick) << c.button << ", " << c.state;
  }
}
