#ifndef TABLETOP_INTERACTION_PICKING_H
#define TABLETOP_INTERACTION_PICKING_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "board/board.h"

// The selection buffer holds what GL writes in selection mode (GLuint, 32
// bits): per hit record the name count n, the minimum and the maximum depth
// (0 to 2^32 - 1 over the depth range), then n names. Figures are named by
// their id, one name deep; the table, board, fields and shadows are drawn
// with an empty name stack.

// Values to give glSelectBuffer so that no pick overflows: one record of
// 3 + 1 values per figure plus the record without names, and never fewer
// than 256. Capped at the largest GLsizei.
std::size_t SelectionBufferSize(std::size_t figure_count);

// The first name of the nearest hit record: the record with the strictly
// smallest minimum depth, so ties go to the earlier record and a record at
// the largest depth is never chosen. Nothing when hits <= 0 (a negative
// count is GL's overflow report), when no record was chosen or when the
// chosen one has no names. Reads only buffer[0, size): a record that claims
// more values than remain ends the walk, and the records before it count.
std::optional<uint32_t> NearestHitName(const uint32_t* buffer, std::size_t size, int hits);

// Index of the first figure whose id equals the name, -1 when none does.
int FigureIndexById(const std::vector<Figure>& figures, uint32_t name);

#endif
