// With house size 0 there are no figures: no press anywhere picks one.
#include <gtest/gtest.h>

#include "app/callbacks.h"
#include "app/game_state.h"
#include "tabletop_session.h"

namespace {

BoardConfig NoHouses() {
  BoardConfig config;
  config.house_size = 0;
  return config;
}

using NoFiguresGL = TabletopTest<NoHouses>;

}  // namespace

TEST_F(NoFiguresGL, NoPressAnywherePicksAFigure) {
  ASSERT_TRUE(g_figures.empty());
  for (int y = 0; y < kSessionHeight; y += 24) {
    for (int x = 0; x < kSessionWidth; x += 32) {
      Press({x, y});
      EXPECT_EQ(g_selected_figure, -1) << x << ", " << y;
      Move({x + 7, y + 5});
      Release({x + 7, y + 5});
    }
  }
  // Not even the start fields, the only coloured ones left.
  for (const auto& field : {FieldCentre(0, 4), FieldCentre(4, 10), FieldCentre(10, 6)}) {
    Press(PointerAtBoard(field.x, field.y));
    EXPECT_EQ(g_selected_figure, -1);
    Release(PointerAtBoard(field.x, field.y));
  }
  EXPECT_EQ(g_camera_yaw, 0.03f);
  EXPECT_EQ(g_camera_pitch, 0.85f);
}
