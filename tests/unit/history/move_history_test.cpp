/*
 * Tests a bounded undo and redo history of figure moves together with helpers that build a move
 * from a figure's old and new position and apply one to a list of figures. The history keeps at
 * most its capacity of moves, dropping the oldest first, and recording after an undo drops every
 * move that could have been redone. UndoMove and RedoMove take the next move from the history and
 * write its stored coordinates onto the figure it names, so positions come back bit for bit.
 */
#include "history/move_history.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// A move of the given figure from (0, 0) to (to, -to); the figure number serves as a tag that
// tests read back from Undo and Redo.
FigureMove Move(int figure, float to) { return FigureMove{figure, 0.0f, 0.0f, to, -to}; }

// Two figures at fixed coordinates, compared exactly after undo and redo.
std::vector<Figure> TwoFigures() {
  return {Figure{-0.4090909f, -0.4090909f, 1, 1}, Figure{0.3272727f, 0.4090909f, 2, 1}};
}

}  // namespace

TEST(MoveHistory, UndoAndRedoWalkTheMovesInOrder) {
  MoveHistory history(8);
  for (int i = 1; i <= 3; ++i) history.Record(Move(i, float(i)));
  EXPECT_EQ(history.Undo()->figure, 3);
  EXPECT_EQ(history.Undo()->figure, 2);
  EXPECT_EQ(history.Redo()->figure, 2);
  EXPECT_EQ(history.Redo()->figure, 3);
  EXPECT_FALSE(history.Redo());
  for (int i = 3; i >= 1; --i) EXPECT_EQ(history.Undo()->figure, i);
  EXPECT_FALSE(history.Undo());
  // After three undos, all three moves wait to be redone.
  EXPECT_EQ(history.RedoCount(), 3u);
}

TEST(MoveHistory, AMoveAfterUndoingForgetsWhatCouldHaveBeenRedone) {
  MoveHistory history(8);
  for (int i = 1; i <= 3; ++i) history.Record(Move(i, float(i)));
  history.Undo();
  history.Undo();
  // Recording after two undos drops moves 2 and 3 from the redo side; only 1 and 9 remain to undo.
  history.Record(Move(9, 9.0f));
  EXPECT_EQ(history.RedoCount(), 0u);
  EXPECT_FALSE(history.Redo());
  EXPECT_EQ(history.Undo()->figure, 9);
  EXPECT_EQ(history.Undo()->figure, 1);
  EXPECT_FALSE(history.Undo());
}

TEST(MoveHistory, BeyondTheCapacityTheOldestMovesAreForgotten) {
  const struct {
    std::size_t capacity;
    int recorded;
  } cases[] = {{1, 1}, {1, 5}, {3, 3}, {3, 4}, {3, 1000}, {kSessionMoves, int(kSessionMoves) + 7}};
  for (const auto& c : cases) {
    MoveHistory history(c.capacity);
    for (int i = 1; i <= c.recorded; ++i) history.Record(Move(i, float(i)));
    // For example, capacity 3 after 4 moves keeps 3 moves, undone as 4, 3 and 2, then redone as 2,
    // 3 and 4.
    const int kept = std::min<int>(c.recorded, int(c.capacity));
    EXPECT_EQ(history.UndoCount(), std::size_t(kept));
    for (int i = c.recorded; i > c.recorded - kept; --i) {
      EXPECT_EQ(history.Undo()->figure, i) << c.capacity << " " << c.recorded;
    }
    EXPECT_FALSE(history.Undo());
    // Redone in order, up to the newest.
    for (int i = c.recorded - kept + 1; i <= c.recorded; ++i) EXPECT_EQ(history.Redo()->figure, i);
    EXPECT_FALSE(history.Redo());
  }
}

TEST(MoveHistory, UndoingPartOfAFullRingAndMovingAgainKeepsTheRightMoves) {
  MoveHistory history(3);
  for (int i = 1; i <= 5; ++i) history.Record(Move(i, float(i)));  // keeps 3, 4, 5
  history.Undo();                                                  // 5 undone
  history.Record(Move(6, 6.0f));                                   // 3, 4, 6
  history.Record(Move(7, 7.0f));                                   // 4, 6, 7
  EXPECT_EQ(history.Undo()->figure, 7);
  EXPECT_EQ(history.Undo()->figure, 6);
  EXPECT_EQ(history.Undo()->figure, 4);
  EXPECT_FALSE(history.Undo());
}

TEST(MoveHistory, ACapacityOfNoneKeepsNothing) {
  // Zero capacity: Record is accepted, but neither Undo nor Redo has anything to give back.
  MoveHistory history(0);
  history.Record(Move(1, 1.0f));
  EXPECT_FALSE(history.Undo());
  EXPECT_FALSE(history.Redo());
}

TEST(MoveHistory, ClearForgetsEverything) {
  MoveHistory history(4);
  history.Record(Move(1, 1.0f));
  history.Record(Move(2, 2.0f));
  history.Undo();
  history.Clear();
  EXPECT_EQ(history.UndoCount(), 0u);
  EXPECT_EQ(history.RedoCount(), 0u);
  history.Record(Move(3, 3.0f));
  EXPECT_EQ(history.Undo()->figure, 3);
}

TEST(MoveOf, OnlyAFigureStandingElsewhereMakesAMove) {
  const Figure figure{0.25f, -0.125f, 1, 1};
  // A figure still at its starting position gives no move.
  EXPECT_FALSE(MoveOf(0, 0.25f, -0.125f, figure));
  // Negative zero stands where zero stands.
  EXPECT_FALSE(MoveOf(0, -0.0f, 0.0f, Figure{0.0f, -0.0f, 1, 1}));
  const struct {
    float from_x, from_z;
  } elsewhere[] = {{0.25f, -0.12500001f}, {0.25000003f, -0.125f}, {-0.25f, 0.125f}};
  for (const auto& from : elsewhere) {
    const std::optional<FigureMove> move = MoveOf(4, from.from_x, from.from_z, figure);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->figure, 4);
    EXPECT_EQ(move->from_x, from.from_x);
    EXPECT_EQ(move->from_z, from.from_z);
    EXPECT_EQ(move->to_x, 0.25f);
    EXPECT_EQ(move->to_z, -0.125f);
  }
}

TEST(UndoMove, PutsTheFigureBackOnTheVeryFloatsAndRedoAgain) {
  std::vector<Figure> figures = TwoFigures();
  const Figure start = figures[1];
  MoveHistory history(4);
  // Floats that no sum of steps gives back: only stored values do.
  figures[1].x = 0.1f + 0.2f;
  figures[1].z = -1.0f / 3.0f;
  // The floats differ from the start, so MoveOf returns a move that is dereferenced here.
  history.Record(*MoveOf(1, start.x, start.z, figures[1]));
  const Figure moved = figures[1];

  ASSERT_TRUE(UndoMove(history, figures));
  EXPECT_EQ(figures[1].x, start.x);
  EXPECT_EQ(figures[1].z, start.z);
  // The other figure is left untouched.
  EXPECT_EQ(figures[0].x, -0.4090909f);
  ASSERT_TRUE(RedoMove(history, figures));
  EXPECT_EQ(figures[1].x, moved.x);
  EXPECT_EQ(figures[1].z, moved.z);
  EXPECT_FALSE(RedoMove(history, figures));
}

TEST(UndoMove, AMoveOfNoFigureInTheListChangesNothing) {
  std::vector<Figure> figures = TwoFigures();
  const std::vector<Figure> before = figures;
  MoveHistory history(4);
  // Figure 2 lies past the end of the two-figure list and -1 is negative; both undos still report
  // success and use up their move without changing any figure.
  history.Record(Move(2, 1.0f));
  history.Record(Move(-1, 1.0f));
  EXPECT_TRUE(UndoMove(history, figures));
  EXPECT_TRUE(UndoMove(history, figures));
  EXPECT_FALSE(UndoMove(history, figures));
  for (std::size_t i = 0; i < figures.size(); ++i) {
    EXPECT_EQ(figures[i].x, before[i].x);
    EXPECT_EQ(figures[i].z, before[i].z);
  }
}
