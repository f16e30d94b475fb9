#ifndef TABLETOP_HISTORY_MOVE_HISTORY_H
#define TABLETOP_HISTORY_MOVE_HISTORY_H

#include <cstddef>
#include <optional>
#include <vector>

#include "board/board.h"

// One move: a figure (its index in the figure list) taken from one place
// and put down at another, both kept as the exact floats it stood on.
struct FigureMove {
  int figure = -1;
  float from_x = 0.0f;
  float from_z = 0.0f;
  float to_x = 0.0f;
  float to_z = 0.0f;
};

// The moves of a session, for taking them back and doing them again.
// Recording a move after some were undone forgets those. At most
// capacity() moves are kept, the oldest forgotten first; the room for them
// is taken once, at the first move, so a long session grows no memory.
class MoveHistory {
 public:
  explicit MoveHistory(std::size_t capacity);

  std::size_t capacity() const { return capacity_; }
  // Moves that Undo, and that Redo, would give.
  std::size_t UndoCount() const { return undoable_; }
  std::size_t RedoCount() const { return kept_ - undoable_; }

  void Record(const FigureMove& move);
  // The move to take back, or to do again; nothing when there is none.
  std::optional<FigureMove> Undo();
  std::optional<FigureMove> Redo();
  void Clear();

 private:
  const FigureMove& At(std::size_t i) const { return moves_[(oldest_ + i) % capacity_]; }

  std::size_t capacity_;
  std::vector<FigureMove> moves_;  // a ring of capacity_ moves once the first is recorded
  std::size_t oldest_ = 0;         // where the oldest kept move is in the ring
  std::size_t kept_ = 0;           // moves kept, undone ones included
  std::size_t undoable_ = 0;       // of those, the ones not undone
};

// The moves a session keeps: far more than a game takes, at 20 bytes each.
constexpr std::size_t kSessionMoves = 10000;

// A move when the figure stands elsewhere than where it was taken up,
// nothing when it stands on the very same floats.
std::optional<FigureMove> MoveOf(int figure, float from_x, float from_z, const Figure& now);

// Takes the last move back, or does the last one undone again, on the
// figure list: the figure goes exactly to where it stood. False when there
// is nothing to take back or redo. A move naming no figure of the list is
// passed over without effect.
bool UndoMove(MoveHistory& history, std::vector<Figure>& figures);
bool RedoMove(MoveHistory& history, std::vector<Figure>& figures);

#endif
