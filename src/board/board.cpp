/*
 * Lays out the board and builds its field and figure lists. ComputeLayout divides the unit square,
 * less its margins, into board_size cells with gaps. BuildFieldList writes player 1's quarter of
 * track, house and home row and appends three quarter-turned copies, each turning the previous
 * one; BuildFigureList does the same with one figure per house cell. Both reserve all room first,
 * so copying out of the list while appending stays valid.
 */
#include "board/board.h"

#include <cstddef>
#include <new>
#include <stdexcept>

namespace {

// Reserves room for count elements; false when the count is negative or the
// memory is not available.
template <typename T>
bool ReserveRoom(std::vector<T>& list, long long count) {
  // Refused before reserve, so a too large count gives false rather than an exception.
  if (count < 0 || static_cast<unsigned long long>(count) > list.max_size()) return false;
  try {
    list.reserve(static_cast<std::size_t>(count));
  } catch (const std::bad_alloc&) {
    return false;
  } catch (const std::length_error&) {
    return false;
  }
  return list.capacity() >= static_cast<std::size_t>(count);
}

}  // namespace

BoardLayout ComputeLayout(const BoardConfig& config) {
  const float n = static_cast<float>(config.board_size);
  const float gap = config.field_gap;
  const float inner = 1.0f - 2.0f * config.board_margin;
  // With defaults: inner 0.9, size (0.9 - 11 * 0.01) / 11 ≈ 0.0718, pitch ≈ 0.0818, origin -0.445;
  // the last cell ends near -0.445 + 10 * 0.0818 + 0.0718 ≈ 0.445, so the grid is centred with
  // half a gap inside each edge.
  const float size = (inner - n * gap) / n;
  const float origin = gap / 2.0f - inner / 2.0f;
  const float pitch = size + gap;
  const float first = origin + size / 2.0f;

  BoardLayout layout;
  layout.origin_x = layout.origin_z = origin;
  layout.first_x = layout.first_z = first;
  layout.field_size_x = layout.field_size_z = size;
  layout.pitch_x = layout.pitch_z = pitch;
  return layout;
}

float FieldCenterX(const BoardLayout& layout, int32_t column) {
  return layout.first_x + static_cast<float>(column) * layout.pitch_x;
}

float FieldCenterZ(const BoardLayout& layout, int32_t row) {
  return layout.first_z + static_cast<float>(row) * layout.pitch_z;
}

bool BuildFieldList(const BoardConfig& config, std::vector<BoardField>& fields) {
  const long long n = config.board_size;
  const long long s = config.house_space;
  const long long h = config.house_size;

  fields.clear();
  // One quarter: n - 1 track fields, h² house fields and h² home row fields; with defaults 10 + 4
  // + 4 = 18, so 72 in all.
  const long long quarter = (n - 1) + 2 * h * h;
  // Everything is reserved up front: the turned quarters are copied out of
  // the list itself, which must not move while they are.
  if (!ReserveRoom(fields, 4 * quarter)) return false;

  for (long long i = 0; i < n - 1; ++i) {
    BoardField field;
    // With defaults (s 4): columns 0-3 of row 4, then column 4 rows 1-4, then (4, 0) and (5, 0);
    // only (0, 4) belongs to player 1.
    if (i < s) {
      field = {static_cast<int32_t>(i), static_cast<int32_t>(s), i == 0 ? 1 : 0};
    } else if (i < 2 * s) {
      field = {static_cast<int32_t>(s), static_cast<int32_t>(i - s + 1), 0};
    } else {
      field = {static_cast<int32_t>(i - s), 0, 0};
    }
    fields.push_back(field);
  }
  for (long long j = 0; j < h; ++j)
    for (long long i = 0; i < h; ++i)
      fields.push_back({static_cast<int32_t>(i), static_cast<int32_t>(j), 1});
  for (long long k = 1; k <= h * h; ++k)
    fields.push_back({static_cast<int32_t>(k), static_cast<int32_t>(s + 1), 1});

  const std::size_t q = fields.size();
  for (int32_t player = 2; player <= 4; ++player) {
    // first is the quarter appended last, so each player's quarter is the previous one turned once
    // more.
    const std::size_t first = fields.size() - q;
    for (std::size_t k = 0; k < q; ++k) {
      const BoardField source = fields[first + k];
      fields.push_back({source.row, static_cast<int32_t>(n - 1 - source.column),
                        source.owner != 0 ? player : 0});
    }
  }
  return true;
}

bool BuildFigureList(const BoardConfig& config, std::vector<Figure>& figures) {
  const long long h = config.house_size;
  const std::size_t start = figures.size();
  if (!ReserveRoom(figures, static_cast<long long>(start) + 4 * h * h)) return false;

  const BoardLayout layout = ComputeLayout(config);
  int32_t n = 0;
  for (long long j = 0; j < h; ++j) {
    for (long long i = 0; i < h; ++i) {
      // Ids run on across players: with house_size 2, 1-4 for player 1 up to 13-16 for player 4.
      ++n;
      figures.push_back({FieldCenterX(layout, static_cast<int32_t>(i)),
                         FieldCenterZ(layout, static_cast<int32_t>(j)), n, 1});
    }
  }
  const std::size_t per_player = figures.size() - start;
  for (int player = 2; player <= 4; ++player) {
    const std::size_t first = figures.size() - per_player;
    for (std::size_t k = 0; k < per_player; ++k) {
      const Figure source = figures[first + k];
      ++n;
      // Matches the field turn because the grid is centred: the centre of cell n - 1 - c is minus
      // the centre of cell c.
      figures.push_back({source.z, -source.x, n, source.owner + 1});
    }
  }
  return true;
}
