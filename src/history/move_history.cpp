/*
 * Keeps figure moves in a fixed ring. Record fills the ring, and Undo and Redo walk it by moving
 * the undoable_ cursor. Free functions apply a move's from or to position to a figure list.
 */
#include "history/move_history.h"

namespace {

void PlaceFigure(std::vector<Figure>& figures, int index, float x, float z) {
  if (index < 0 || static_cast<std::size_t>(index) >= figures.size()) return;
  Figure& figure = figures[static_cast<std::size_t>(index)];
  figure.x = x;
  figure.z = z;
}

}  // namespace

MoveHistory::MoveHistory(std::size_t capacity) : capacity_(capacity) {}

void MoveHistory::Record(const FigureMove& move) {
  // A zero capacity records nothing, which also keeps the % in At from ever dividing by zero.
  if (capacity_ == 0) return;
  if (moves_.empty()) moves_.resize(capacity_);
  // Cutting kept_ back to undoable_ forgets every undone move, so redo ends here.
  kept_ = undoable_;
  if (kept_ == capacity_) {
    // A full ring overwrites its oldest slot. With capacity 3 and three moves kept, oldest_ goes
    // from 0 to 1 and the new move lands at (1 + 2) % 3 = 0.
    oldest_ = (oldest_ + 1) % capacity_;
    --kept_;
  }
  moves_[(oldest_ + kept_) % capacity_] = move;
  ++kept_;
  undoable_ = kept_;
}

std::optional<FigureMove> MoveHistory::Undo() {
  if (undoable_ == 0) return std::nullopt;
  --undoable_;
  return At(undoable_);
}

std::optional<FigureMove> MoveHistory::Redo() {
  if (undoable_ == kept_) return std::nullopt;
  ++undoable_;
  return At(undoable_ - 1);
}

void MoveHistory::Clear() {
  oldest_ = 0;
  kept_ = 0;
  undoable_ = 0;
}

std::optional<FigureMove> MoveOf(int figure, float from_x, float from_z, const Figure& now) {
  if (now.x == from_x && now.z == from_z) return std::nullopt;
  return FigureMove{figure, from_x, from_z, now.x, now.z};
}

bool UndoMove(MoveHistory& history, std::vector<Figure>& figures) {
  const std::optional<FigureMove> move = history.Undo();
  if (!move) return false;
  PlaceFigure(figures, move->figure, move->from_x, move->from_z);
  return true;
}

bool RedoMove(MoveHistory& history, std::vector<Figure>& figures) {
  const std::optional<FigureMove> move = history.Redo();
  if (!move) return false;
  PlaceFigure(figures, move->figure, move->to_x, move->to_z);
  return true;
}
