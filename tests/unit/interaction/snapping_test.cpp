/*
 * Tests SnapFigure and DropSelection. SnapFigure moves a figure onto the centre of the nearest
 * listed field when that centre is less than half a field side away, otherwise leaves it
 * untouched, and returns whether it moved. The distance is a straight-line length, not a check per
 * axis. DropSelection snaps only the selected figure, and only for a valid index, then always
 * resets the selection to -1.
 */
#include "interaction/snapping.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The centre of the default 11 by 11 grid lies at the origin, where a float
// resolves the drop distances to well below their margins.
class SnapAtBoardCentre : public ::testing::Test {
 protected:
  const BoardLayout layout = ComputeLayout(BoardConfig{});
  const std::vector<BoardField> fields = {{5, 5, 0}, {6, 5, 0}, {5, 6, 0}};
  const float cx = FieldCenterX(layout, 5);
  const float cz = FieldCenterZ(layout, 5);
};

}  // namespace

TEST_F(SnapAtBoardCentre, DropWithinHalfASideSnaps) {
  // The diagonal (0.02, 0.02) lies about 0.028 from the centre, inside half a side of about
  // 0.0359.
  const struct {
    float dx, dz;
  } offsets[] = {{0.035f, 0.0f}, {-0.035f, 0.0f}, {0.0f, -0.035f}, {0.02f, 0.02f}, {0.0f, 0.0f}};
  for (const auto& o : offsets) {
    Figure figure{cx + o.dx, cz + o.dz, 1, 1};
    EXPECT_TRUE(SnapFigure(figure, fields, layout)) << o.dx << ", " << o.dz;
    EXPECT_EQ(figure.x, cx);
    EXPECT_EQ(figure.z, cz);
  }
}

// The diagonal (-0.03, -0.03) is about 0.042 away and stays put, although each axis alone is
// within 0.0359.
TEST_F(SnapAtBoardCentre, DropHalfASideAwayOrMoreStays) {
  const struct {
    float dx, dz;
  } offsets[] = {
      {-0.0359091f, 0.0f},  // half a side is 0.03590909
      {0.0f, -0.0359091f},
      {-0.03f, -0.03f},
      {0.0409091f, 0.0f},  // midway to the right-hand neighbour
      {0.0f, 0.0409091f},  // midway to the neighbour in z
      {1.5f, -1.5f},       // off the board
  };
  for (const auto& o : offsets) {
    Figure figure{cx + o.dx, cz + o.dz, 1, 1};
    const Figure before = figure;
    EXPECT_FALSE(SnapFigure(figure, fields, layout)) << o.dx << ", " << o.dz;
    EXPECT_EQ(figure.x, before.x);
    EXPECT_EQ(figure.z, before.z);
  }
}

TEST_F(SnapAtBoardCentre, NearestFieldWins) {
  Figure figure{cx + 0.05f, cz, 1, 1};  // 0.032 short of the right-hand neighbour
  // At 0.05 the figure is beyond half a side from field 5, but 0.032 from field 6 is within it, so
  // field 6 takes the figure.
  EXPECT_TRUE(SnapFigure(figure, fields, layout));
  EXPECT_EQ(figure.x, FieldCenterX(layout, 6));
  EXPECT_EQ(figure.z, cz);
}

TEST(SnapFigure, EqualDistancesTakeTheFirstFieldInTheList) {
  // Fields that overlap: centres 0.5 apart, each reaching 0.5 around itself.
  BoardLayout layout;
  layout.field_size_x = layout.field_size_z = 1.0f;
  layout.pitch_x = layout.pitch_z = 0.5f;
  const BoardField left{0, 0, 0};
  const BoardField right{1, 0, 0};

  // At 0.25 the figure is equally far from both centres, so the order of the list decides.
  Figure figure{0.25f, 0.0f, 1, 1};
  EXPECT_TRUE(SnapFigure(figure, {right, left}, layout));
  EXPECT_EQ(figure.x, 0.5f);

  figure = {0.25f, 0.0f, 1, 1};
  EXPECT_TRUE(SnapFigure(figure, {left, right}, layout));
  EXPECT_EQ(figure.x, 0.0f);
}

TEST(SnapFigure, DefaultBoardSnapsOntoItsFields) {
  const BoardConfig config;
  const BoardLayout layout = ComputeLayout(config);
  std::vector<BoardField> fields;
  std::vector<Figure> figures;
  ASSERT_TRUE(BuildFieldList(config, fields));
  ASSERT_TRUE(BuildFigureList(config, figures));
  ASSERT_FALSE(figures.empty());

  // Every figure nudged off its house field goes back onto it.
  for (Figure figure : figures) {
    const Figure home = figure;
    // The nudge of (0.02, -0.025) is about 0.032 long, inside half a side on the default board.
    figure.x += 0.02f;
    figure.z -= 0.025f;
    EXPECT_TRUE(SnapFigure(figure, fields, layout)) << "figure " << home.id;
    EXPECT_FLOAT_EQ(figure.x, home.x);
    EXPECT_FLOAT_EQ(figure.z, home.z);
  }

  // The centre of the board is no field.
  Figure centre{0.0f, 0.0f, 1, 1};
  EXPECT_FALSE(SnapFigure(centre, fields, layout));
  EXPECT_EQ(centre.x, 0.0f);

  Figure anywhere{0.3f, 0.3f, 1, 1};
  // An empty field list never snaps.
  EXPECT_FALSE(SnapFigure(anywhere, {}, layout));
}

TEST(DropSelection, SnapsAValidSelectionAndClearsIt) {
  const BoardLayout layout = ComputeLayout(BoardConfig{});
  const std::vector<BoardField> fields = {{5, 5, 0}};
  const float centre = FieldCenterX(layout, 5);
  std::vector<Figure> figures = {{0.9f, 0.9f, 1, 1}, {centre + 0.01f, centre, 2, 1}};

  int selected = 1;
  // Only figure 1 moves; figure 0, far from the single field, stays at 0.9.
  DropSelection(selected, figures, fields, layout);
  EXPECT_EQ(selected, -1);
  EXPECT_EQ(figures[1].x, centre);
  EXPECT_EQ(figures[0].x, 0.9f);
}

TEST(DropSelection, ClearsAnInvalidSelectionAndMovesNothing) {
  const BoardLayout layout = ComputeLayout(BoardConfig{});
  const std::vector<BoardField> fields = {{5, 5, 0}};
  const float near_centre = FieldCenterX(layout, 5) + 0.01f;
  // Negative values and indices at or past the list size are all invalid, and each leaves the
  // figure where it was.
  for (int selected : {-1, -7, 1, 2, 1000}) {
    std::vector<Figure> figures = {{near_centre, near_centre, 1, 1}};
    DropSelection(selected, figures, fields, layout);
    EXPECT_EQ(selected, -1);
    EXPECT_EQ(figures[0].x, near_centre);
  }
  EXPECT_TRUE(IsValidSelection(0, {Figure{}}));
  EXPECT_FALSE(IsValidSelection(0, {}));
}
