/*
 * Snaps a dropped figure to the nearest field centre within half the field's x size, and clears
 * the selection, snapping it first when it is valid.
 */
#include "interaction/snapping.h"

#include <cmath>
#include <cstddef>

bool SnapFigure(Figure& figure, const std::vector<BoardField>& fields, const BoardLayout& layout) {
  // Starting at half of field_size_x makes that the strict limit; only the x size is used, not the
  // z size.
  double best_distance = layout.field_size_x * 0.5f;
  const BoardField* best = nullptr;
  for (const BoardField& field : fields) {
    const double dx = double(FieldCenterX(layout, field.column)) - figure.x;
    const double dz = double(FieldCenterZ(layout, field.row)) - figure.z;
    const double distance = std::sqrt(dx * dx + dz * dz);
    if (distance < best_distance) {
      best_distance = distance;
      best = &field;
    }
  }
  // best also stays null when the field list is empty.
  if (best == nullptr) return false;
  figure.x = FieldCenterX(layout, best->column);
  figure.z = FieldCenterZ(layout, best->row);
  return true;
}

bool IsValidSelection(int selected, const std::vector<Figure>& figures) {
  return selected >= 0 && static_cast<std::size_t>(selected) < figures.size();
}

void DropSelection(int& selected, std::vector<Figure>& figures,
                   const std::vector<BoardField>& fields, const BoardLayout& layout) {
  if (IsValidSelection(selected, figures)) {
    SnapFigure(figures[static_cast<std::size_t>(selected)], fields, layout);
  }
  // The selection is cleared even when it was invalid, so a stale index never lingers.
  selected = -1;
}
