#ifndef TABLETOP_INTERACTION_SNAPPING_H
#define TABLETOP_INTERACTION_SNAPPING_H

#include <vector>

#include "board/board.h"

// A dropped figure jumps onto the centre of the nearest field closer than
// half a field's side (strictly closer; of equal distances the first field
// in the list wins). With none that close it stays where it was dropped.
// Returns whether it snapped.
bool SnapFigure(Figure& figure, const std::vector<BoardField>& fields, const BoardLayout& layout);

// Whether selected indexes a figure of the list.
bool IsValidSelection(int selected, const std::vector<Figure>& figures);

// What every mouse button event does first: a valid selection is snapped,
// and the selection is cleared either way.
void DropSelection(int& selected, std::vector<Figure>& figures,
                   const std::vector<BoardField>& fields, const BoardLayout& layout);

#endif
