/*
 * Tests the selection-buffer helpers. NearestHitName walks records, each made of a name count, a
 * minimum depth, a maximum depth and then that many names, and returns the first name of the
 * record with the smallest minimum depth. FigureIndexById maps a picked id to a list position, and
 * SelectionBufferSize sizes the buffer.
 */
#include "interaction/picking.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

// The largest depth a record can carry; a record at this depth never wins.
constexpr uint32_t kFar = UINT32_MAX;

struct WalkCase {
  const char* what;
  std::vector<uint32_t> buffer;
  int hits;
  std::optional<uint32_t> name;
};

}  // namespace

TEST(NearestHitName, PicksTheFirstNameOfTheNearestRecord) {
  // A record with no names, such as the board, can be nearest and then hides a farther figure. A
  // negative hit count, as on overflow, gives no name. A count above the records present stops at
  // the buffer end.
  const WalkCase cases[] = {
      {"no hits", {1, 5, 9, 42}, 0, std::nullopt},
      {"overflow reported", {1, 5, 9, 42}, -1, std::nullopt},
      {"one figure", {1, 5, 9, 42}, 1, 42u},
      {"nearer second record", {1, 50, 90, 1, 1, 20, 90, 2}, 2, 2u},
      {"nearer first record", {1, 20, 90, 1, 1, 50, 90, 2}, 2, 1u},
      {"tie goes to the earlier", {1, 20, 90, 1, 1, 20, 30, 2}, 2, 1u},
      {"maximum depth is ignored", {1, 60, 90, 1, 1, 20, 99, 2}, 2, 2u},
      {"board in front of the figures", {0, 10, 90, 1, 30, 90, 7}, 2, std::nullopt},
      {"figure in front of the board", {0, 40, 90, 1, 30, 90, 7}, 2, 7u},
      {"record at the largest depth", {1, kFar, kFar, 7}, 1, std::nullopt},
      {"deeper name stack", {2, 5, 9, 11, 12}, 1, 11u},
      {"name zero is a name", {1, 5, 9, 0}, 1, 0u},
      {"more hits than records", {1, 50, 90, 3, 1, 40, 90, 4}, 9, 4u},
  };
  for (const WalkCase& c : cases) {
    EXPECT_EQ(NearestHitName(c.buffer.data(), c.buffer.size(), c.hits), c.name) << c.what;
  }
}

TEST(NearestHitName, NeverReadsPastTheBuffer) {
  // Each buffer is followed by values that would win if they were read: the
  // walk is given only the leading `size` values.
  struct Case {
    const char* what;
    std::vector<uint32_t> storage;
    std::size_t size;
    int hits;
    std::optional<uint32_t> name;
  };
  // A name count running past size ends the walk with the nearest record so far. When the first
  // record is already corrupt, nothing is found.
  const Case cases[] = {
      {"second header cut short", {1, 50, 90, 3, 1, 0, 0, 99}, 5, 2, 3u},
      {"name count beyond the end", {1, 50, 90, 3, 1000, 0, 0, 99}, 8, 2, 3u},
      {"first record corrupt", {7, 0, 0, 99, 1, 0, 0, 99}, 4, 2, std::nullopt},
      {"name count wraps the index", {0xFFFFFFFFu, 0, 0, 99, 1, 0, 0, 98}, 4, 2, std::nullopt},
      {"nearest record's name cut off", {1, 0, 0, 99}, 3, 1, std::nullopt},
      {"empty buffer", {1, 0, 0, 99}, 0, 1, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NearestHitName(c.storage.data(), c.size, c.hits), c.name) << c.what;
  }
  // A null buffer gives no name whatever size and hits claim.
  EXPECT_EQ(NearestHitName(nullptr, 16, 1), std::nullopt);
}

TEST(FigureIndexById, FindsTheFirstFigureWithThatId) {
  const std::vector<Figure> figures = {{0, 0, 3, 1}, {0, 0, 8, 2}, {0, 0, 8, 3}};
  EXPECT_EQ(FigureIndexById(figures, 3), 0);
  EXPECT_EQ(FigureIndexById(figures, 8), 1);
  EXPECT_EQ(FigureIndexById(figures, 4), -1);
  EXPECT_EQ(FigureIndexById({}, 1), -1);
}

TEST(FigureIndexById, SelectsAnIndexNotAnId) {
  std::vector<Figure> figures;
  // In the default list, id 5 sits at index 4, so ids and indices must not be mixed up.
  ASSERT_TRUE(BuildFigureList(BoardConfig{}, figures));
  EXPECT_EQ(FigureIndexById(figures, 5), 4);  // the first figure of player 2
  EXPECT_EQ(FigureIndexById(figures, 0), -1);
  EXPECT_EQ(FigureIndexById(figures, static_cast<uint32_t>(figures.size()) + 1), -1);
}

// Four values per figure plus four for the unnamed record, never below 256. For example, 64
// figures need 4 × 65 = 260, while 63 figures stay at the floor.
TEST(SelectionBufferSize, HoldsOneRecordPerFigureAndTheUnnamedOne) {
  const struct {
    std::size_t figures;
    std::size_t size;
  } cases[] = {{0, 256}, {16, 256}, {63, 256}, {64, 260}, {100, 404}, {1024, 4100}};
  for (const auto& c : cases) EXPECT_EQ(SelectionBufferSize(c.figures), c.size) << c.figures;
}

TEST(SelectionBufferSize, StaysWithinAGLsizei) {
  EXPECT_EQ(SelectionBufferSize(SIZE_MAX), std::size_t{INT32_MAX});
  // 4 × (INT32_MAX / 4 + 1) is 2147483648, one past INT32_MAX, so it is clamped. Two figures fewer
  // give 2147483640, which fits.
  EXPECT_EQ(SelectionBufferSize(std::size_t{INT32_MAX} / 4), std::size_t{INT32_MAX});
  EXPECT_LE(SelectionBufferSize(std::size_t{INT32_MAX} / 4 - 2), std::size_t{INT32_MAX});
}
