// House size 8: 256 figures, far more than a selection buffer of 256 values
// holds records for. Stacked on one field, every one of them is under the
// pointer at once.
#include <gtest/gtest.h>

#include <cstddef>

#include "app/callbacks.h"
#include "app/game_state.h"
#include "tabletop_session.h"

namespace {

BoardConfig BigHouses() {
  BoardConfig config;
  config.house_size = 8;
  return config;
}

using StackedGL = TabletopTest<BigHouses>;

void StackAllOn(Vector2 place) {
  for (Figure& figure : g_figures) {
    figure.x = place.x;
    figure.z = place.y;
  }
  OnDisplay();
}

}  // namespace

TEST_F(StackedGL, PressOnTheStackPicksTheNearestFigure) {
  ASSERT_EQ(g_figures.size(), 256u);
  const Vector2 field = FieldCentre(4, 2);
  StackAllOn(field);
  const Pointer on_stack = PointerOnBody(g_figures[0]);

  // All at one depth: the first drawn, which is the one on top.
  Press(on_stack);
  EXPECT_EQ(g_selected_figure, 0);
  Release(on_stack);

  // One of them a little nearer the camera (the +z side).
  g_figures[200].z += 0.004f;
  OnDisplay();
  Press(on_stack);
  EXPECT_EQ(g_selected_figure, 200);
  Release(on_stack);
}

TEST_F(StackedGL, FiguresComeOffTheStackOneByOne) {
  StackAllOn(FieldCentre(4, 2));
  const Pointer on_stack = PointerOnFoot(g_figures[0]);
  const Pointer aside = PointerOnField(4, 4);
  for (std::size_t i = 0; i < 3; ++i) {
    Press(on_stack);
    ASSERT_EQ(g_selected_figure, static_cast<int>(i));
    MoveInSteps(on_stack, aside);
    Release(aside);
    EXPECT_EQ(g_figures[i].x, FieldCentre(4, 4).x);
    EXPECT_EQ(g_figures[i].z, FieldCentre(4, 4).y);
    OnDisplay();
  }
}
