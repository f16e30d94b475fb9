/*
 * Tests the board's geometry: ComputeLayout turns a BoardConfig into an origin, a field size and a
 * pitch on both axes; BuildFieldList lists every field with its column, row and owner;
 * BuildFigureList places the figures in world coordinates. The field list is read in four quarters
 * of equal length, each holding a stretch of track, then the player's house, then their home row.
 * Grid turns a list into a map from cell to kind, so a test can compare it against a drawn board
 * and fail on any cell listed twice. The tests cover the default board, other sizes including
 * house size 0 and board size 1, and the board's symmetries.
 */
#include "board/board.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// Builds the list for the given house space, house size and board size; a failed build fails the
// test without stopping it, and whatever was filled is returned.
std::vector<BoardField> Fields(int space, int house, int size) {
  BoardConfig config;
  config.house_space = space;
  config.house_size = house;
  config.board_size = size;
  std::vector<BoardField> fields;
  EXPECT_TRUE(BuildFieldList(config, fields));
  return fields;
}

// House space is left at its default, since only house and board size are set here.
std::vector<Figure> Figures(int house, int size) {
  BoardConfig config;
  config.house_size = house;
  config.board_size = size;
  std::vector<Figure> figures;
  EXPECT_TRUE(BuildFigureList(config, figures));
  return figures;
}

// Names every field by its kind, told from its place in its quarter: the
// track comes first, then the house, then the home row. "t" is a neutral
// track field, "S1" player 1's start field, "H2" a house field, "F3" a home
// field.
std::map<std::pair<int, int>, std::string> Grid(const std::vector<BoardField>& fields, int size,
                                                int house) {
  // Each quarter holds size - 1 track fields and house * house fields in each of the house and
  // home row; by default 10 + 4 + 4 = 18, and four quarters give 72.
  const size_t track = size - 1;
  const size_t quarter = track + 2 * house * house;
  std::map<std::pair<int, int>, std::string> grid;
  for (size_t i = 0; i < fields.size(); ++i) {
    const BoardField& f = fields[i];
    const size_t k = i % quarter;
    std::string name;
    // On the track only a start field has an owner, so owner 0 reads as a neutral field.
    if (k < track)
      name = f.owner == 0 ? "t" : "S" + std::to_string(f.owner);
    else if (k < track + house * house)
      name = "H" + std::to_string(f.owner);
    else
      name = "F" + std::to_string(f.owner);
    // emplace fails when the cell is already in the map, which is how two fields on one cell are
    // caught.
    auto inserted = grid.emplace(std::make_pair(f.column, f.row), name);
    EXPECT_TRUE(inserted.second) << "cell listed twice: " << f.column << ", " << f.row;
  }
  return grid;
}

}  // namespace

// The expected numbers fit pitch = 0.9 / 11 = 0.0818182, field size = pitch - 0.01 = 0.0718182,
// and first centre = origin + field size / 2 = -0.445 + 0.0359091 = -0.4090909.
TEST(ComputeLayout, DefaultMetrics) {
  const BoardLayout layout = ComputeLayout(BoardConfig{});
  EXPECT_NEAR(layout.origin_x, -0.445f, 1e-7f);
  EXPECT_NEAR(layout.field_size_x, 0.0718182f, 1e-7f);
  EXPECT_NEAR(layout.pitch_x, 0.0818182f, 1e-7f);
  EXPECT_NEAR(layout.first_x, -0.4090909f, 1e-7f);
  EXPECT_NEAR(FieldCenterX(layout, 10), 0.4090909f, 1e-6f);
  EXPECT_NEAR(layout.field_size_x * 0.5f, 0.0359091f, 1e-7f);
  // The x and z members of every pair are equal.
  EXPECT_EQ(layout.origin_x, layout.origin_z);
  EXPECT_EQ(layout.first_x, layout.first_z);
  EXPECT_EQ(layout.field_size_x, layout.field_size_z);
  EXPECT_EQ(layout.pitch_x, layout.pitch_z);
}

// Size 1 gives one field 0.89 wide centred at 0; size 90 gives pitch 0.01 and fields of no width,
// their centres starting at the origin.
TEST(ComputeLayout, OtherBoardSizes) {
  struct Case {
    int size;
    float field, pitch, first;
  };
  const Case cases[] = {
      {13, 0.0592308f, 0.0692308f, -0.4153846f},
      {1, 0.89f, 0.9f, 0.0f},
      {90, 0.0f, 0.01f, -0.445f},
  };
  for (const Case& c : cases) {
    BoardConfig config;
    config.board_size = c.size;
    const BoardLayout layout = ComputeLayout(config);
    EXPECT_NEAR(layout.field_size_x, c.field, 1e-6f) << c.size;
    EXPECT_NEAR(layout.pitch_x, c.pitch, 1e-6f) << c.size;
    EXPECT_NEAR(layout.first_x, c.first, 1e-6f) << c.size;
    EXPECT_NEAR(layout.origin_x, -0.445f, 1e-7f) << c.size;
    // Symmetric about the origin.
    EXPECT_NEAR(FieldCenterX(layout, c.size - 1), -layout.first_x, 1e-6f) << c.size;
  }
}

TEST(BuildFieldList, DefaultGridMatchesTheBoard) {
  // Row by row, columns 0 to 10; "." is no field.
  const char* const expected[11][11] = {
      {"H1", "H1", ".", ".", "t", "t", "S4", ".", ".", "H4", "H4"},
      {"H1", "H1", ".", ".", "t", "F4", "t", ".", ".", "H4", "H4"},
      {".", ".", ".", ".", "t", "F4", "t", ".", ".", ".", "."},
      {".", ".", ".", ".", "t", "F4", "t", ".", ".", ".", "."},
      {"S1", "t", "t", "t", "t", "F4", "t", "t", "t", "t", "t"},
      {"t", "F1", "F1", "F1", "F1", ".", "F3", "F3", "F3", "F3", "t"},
      {"t", "t", "t", "t", "t", "F2", "t", "t", "t", "t", "S3"},
      {".", ".", ".", ".", "t", "F2", "t", ".", ".", ".", "."},
      {".", ".", ".", ".", "t", "F2", "t", ".", ".", ".", "."},
      {"H2", "H2", ".", ".", "t", "F2", "t", ".", ".", "H3", "H3"},
      {"H2", "H2", ".", ".", "S2", "t", "t", ".", ".", "H3", "H3"},
  };
  const std::vector<BoardField> fields = Fields(4, 2, 11);
  ASSERT_EQ(fields.size(), 72u);
  const auto grid = Grid(fields, 11, 2);
  for (int row = 0; row < 11; ++row) {
    for (int column = 0; column < 11; ++column) {
      const auto it = grid.find({column, row});
      const std::string actual = it == grid.end() ? "." : it->second;
      EXPECT_EQ(actual, expected[row][column]) << "column " << column << ", row " << row;
    }
  }
  // All drawn cells matched and the counts agree, so no field lies outside the 11 by 11 grid.
  EXPECT_EQ(grid.size(), 72u);
}

TEST(BuildFieldList, DefaultQuarterOrder) {
  const std::vector<BoardField> fields = Fields(4, 2, 11);
  // Player 1's quarter: the start field (0, 4) and nine neutral track fields, then the house (0,
  // 0), (1, 0), (0, 1), (1, 1), then the home row (1, 5) to (4, 5). The track fields are not
  // listed in walking order: (4, 1) to (4, 4) come before (4, 0).
  const int expected[18][3] = {{0, 4, 1}, {1, 4, 0}, {2, 4, 0}, {3, 4, 0}, {4, 1, 0}, {4, 2, 0},
                               {4, 3, 0}, {4, 4, 0}, {4, 0, 0}, {5, 0, 0}, {0, 0, 1}, {1, 0, 1},
                               {0, 1, 1}, {1, 1, 1}, {1, 5, 1}, {2, 5, 1}, {3, 5, 1}, {4, 5, 1}};
  for (int i = 0; i < 18; ++i) {
    EXPECT_EQ(fields[i].column, expected[i][0]) << i;
    EXPECT_EQ(fields[i].row, expected[i][1]) << i;
    EXPECT_EQ(fields[i].owner, expected[i][2]) << i;
  }
  // Each later quarter opens with its player's start field.
  const int starts[3][2] = {{4, 10}, {10, 6}, {6, 0}};
  for (int p = 0; p < 3; ++p) {
    EXPECT_EQ(fields[18 * (p + 1)].column, starts[p][0]);
    EXPECT_EQ(fields[18 * (p + 1)].row, starts[p][1]);
    EXPECT_EQ(fields[18 * (p + 1)].owner, p + 2);
  }
}

TEST(BuildFieldList, RebuildingGivesTheSameList) {
  BoardConfig config;
  // The list is passed in holding a stray field, so both builds must replace its contents rather
  // than add to them.
  std::vector<BoardField> fields = {{7, 7, 3}};
  ASSERT_TRUE(BuildFieldList(config, fields));
  const std::vector<BoardField> first = fields;
  ASSERT_TRUE(BuildFieldList(config, fields));
  ASSERT_EQ(fields.size(), first.size());
  for (size_t i = 0; i < fields.size(); ++i) {
    EXPECT_EQ(fields[i].column, first[i].column);
    EXPECT_EQ(fields[i].row, first[i].row);
    EXPECT_EQ(fields[i].owner, first[i].owner);
  }
}

TEST(BuildFieldList, OtherConfigurations) {
  struct Case {
    int space, house, size;
    size_t count;
    // Each probe lists an index into the fields, then the expected column, row and owner.
    std::vector<std::vector<int>> probes;  // index, column, row, owner
  };
  // The counts follow 4 * (size - 1 + 2 * house * house): 40, 8, 72, 40 and 80; with board size 1,
  // player 2's home field lies at row -1.
  const Case cases[] = {
      // House size 0: only the track, neutral but for the start fields.
      {4, 0, 11, 40, {{0, 0, 4, 1}, {10, 4, 10, 2}, {20, 10, 6, 3}, {30, 6, 0, 4}, {1, 1, 4, 0}}},
      // Board size 1: no track, only the house and home row of each player.
      {4, 1, 1, 8, {{0, 0, 0, 1}, {1, 1, 5, 1}, {2, 0, 0, 2}, {3, 5, -1, 2}}},
      // House space 0: run A is empty, the track opens with run C.
      {0, 2, 11, 72, {{0, 0, 0, 0}, {9, 9, 0, 0}, {10, 0, 0, 1}}},
      // S3 H1 N9.
      {3, 1, 9, 40,
       {{0, 0, 3, 1}, {10, 3, 8, 2}, {20, 8, 5, 3}, {30, 5, 0, 4},
        {8, 0, 0, 1}, {18, 0, 8, 2}, {28, 8, 8, 3}, {38, 8, 0, 4},
        {9, 1, 4, 1}, {19, 4, 7, 2}, {29, 7, 4, 3}, {39, 4, 1, 4}}},
      // S5 H2 N13: the home row of player 1 runs (1, 6) to (4, 6).
      {5, 2, 13, 80, {{0, 0, 5, 1}, {16, 1, 6, 1}, {19, 4, 6, 1}, {20, 5, 12, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("S" + std::to_string(c.space) + " H" + std::to_string(c.house) + " N" +
                 std::to_string(c.size));
    const std::vector<BoardField> fields = Fields(c.space, c.house, c.size);
    ASSERT_EQ(fields.size(), c.count);
    for (const auto& p : c.probes) {
      EXPECT_EQ(fields[p[0]].column, p[1]) << "field " << p[0];
      EXPECT_EQ(fields[p[0]].row, p[2]) << "field " << p[0];
      EXPECT_EQ(fields[p[0]].owner, p[3]) << "field " << p[0];
    }
  }
}

TEST(BuildFieldList, HouseSizeZeroHasFourStartFieldsOnly) {
  int starts = 0;
  for (const BoardField& f : Fields(4, 0, 11)) starts += f.owner != 0;
  EXPECT_EQ(starts, 4);
}

// With house space 0 the first ten track fields all stay neutral, and index 10, the first house
// field, is the first owned by player 1.
TEST(BuildFieldList, HouseSpaceZeroGivesPlayerOneNoStartField) {
  const std::vector<BoardField> fields = Fields(0, 2, 11);
  for (size_t i = 0; i < 10; ++i) EXPECT_EQ(fields[i].owner, 0) << i;
}

// Board 13 with house space 5 gives arms of columns and rows 5 to 7, with the centre cell (6, 6)
// holding no track field.
TEST(BuildFieldList, S5H2N13IsACrossWithArmsThreeWide) {
  const auto grid = Grid(Fields(5, 2, 13), 13, 2);
  // Every track field lies on the outline of the cross of columns and rows 5 to 7.
  for (const auto& [cell, name] : grid) {
    if (name[0] != 't' && name[0] != 'S') continue;
    const bool in_arm_x = cell.first >= 5 && cell.first <= 7;
    const bool in_arm_z = cell.second >= 5 && cell.second <= 7;
    EXPECT_TRUE(in_arm_x || in_arm_z) << cell.first << ", " << cell.second;
    EXPECT_FALSE(cell.first == 6 && cell.second == 6);
  }
  // (6, 1) lies on player 4's home row, which runs down column 6 towards the centre.
  EXPECT_EQ(grid.at({6, 6 - 5}), "F4");
}

TEST(BuildFigureList, DefaultTable) {
  const std::vector<Figure> figures = Figures(2, 11);
  // a is the first field centre and b the next one, a + 0.0818182; the players take the four
  // corners by the signs of x and z, and ids run 1 to 16 in list order.
  const float a = -0.4090909f, b = -0.3272727f;
  const float expected[16][3] = {{a, a, 1},   {b, a, 1},   {a, b, 1},   {b, b, 1},
                                 {a, -a, 2},  {a, -b, 2},  {b, -a, 2},  {b, -b, 2},
                                 {-a, -a, 3}, {-b, -a, 3}, {-a, -b, 3}, {-b, -b, 3},
                                 {-a, a, 4},  {-a, b, 4},  {-b, a, 4},  {-b, b, 4}};
  ASSERT_EQ(figures.size(), 16u);
  for (int i = 0; i < 16; ++i) {
    EXPECT_NEAR(figures[i].x, expected[i][0], 1e-6f) << i;
    EXPECT_NEAR(figures[i].z, expected[i][1], 1e-6f) << i;
    EXPECT_EQ(figures[i].owner, int(expected[i][2])) << i;
    EXPECT_EQ(figures[i].id, i + 1);
  }
}

// For house sizes 1 to 3, every figure must stand at the centre of a field its own player owns.
TEST(BuildFigureList, FiguresStandOnTheirOwnHouseFields) {
  for (int house : {1, 2, 3}) {
    BoardConfig config;
    config.house_size = house;
    const BoardLayout layout = ComputeLayout(config);
    std::vector<BoardField> fields;
    ASSERT_TRUE(BuildFieldList(config, fields));
    for (const Figure& figure : Figures(house, 11)) {
      bool found = false;
      for (const BoardField& f : fields) {
        found |= f.owner == figure.owner &&
                 std::abs(FieldCenterX(layout, f.column) - figure.x) < 1e-6f &&
                 std::abs(FieldCenterZ(layout, f.row) - figure.z) < 1e-6f;
      }
      EXPECT_TRUE(found) << "house " << house << ", figure " << figure.id;
    }
  }
}

TEST(BuildFigureList, EdgeConfigurations) {
  EXPECT_TRUE(Figures(0, 11).empty());

  // House size 1 on board 9 gives one figure per player, at the corner cells (0, 0), (0, 8), (8,
  // 8) and (8, 0) in player order.
  const std::vector<Figure> four = Figures(1, 9);
  ASSERT_EQ(four.size(), 4u);
  const BoardLayout layout = ComputeLayout([] {
    BoardConfig c;
    c.board_size = 9;
    return c;
  }());
  const int corners[4][2] = {{0, 0}, {0, 8}, {8, 8}, {8, 0}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(four[i].id, i + 1);
    EXPECT_NEAR(four[i].x, FieldCenterX(layout, corners[i][0]), 1e-6f);
    EXPECT_NEAR(four[i].z, FieldCenterZ(layout, corners[i][1]), 1e-6f);
  }

  // Player 3's figures are exactly player 1's, negated.
  const std::vector<Figure> nine = Figures(3, 11);
  // With house size 3 each player has nine figures, so player 3's begin at index 18; the
  // comparison is exact, not within a tolerance.
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(nine[18 + i].x, -nine[i].x);
    EXPECT_EQ(nine[18 + i].z, -nine[i].z);
  }
}
