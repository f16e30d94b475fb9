#ifndef TABLETOP_BOARD_BOARD_H
#define TABLETOP_BOARD_BOARD_H

#include <cstdint>
#include <vector>

// The board is the square of side 1 centred on the origin of the plane
// y = 0; grid cells are addressed by (column, row), column along x and row
// along z. Players 2 to 4 get their fields and figures by turning player 1's
// a quarter about the centre: (column, row) -> (row, N - 1 - column), which
// is (x, z) -> (z, -x) in the plane.

struct BoardConfig {
  int32_t house_space = 4;
  int32_t house_size = 2;
  int32_t board_size = 11;
  float field_gap = 0.01f;
  float board_margin = 0.05f;
};

// Cell (i, j) covers x from origin_x + i * pitch_x over field_size_x and z
// likewise; its centre is (first_x + i * pitch_x, first_z + j * pitch_z).
struct BoardLayout {
  float origin_x = 0.0f;
  float origin_z = 0.0f;
  float first_x = 0.0f;
  float first_z = 0.0f;
  float field_size_x = 0.0f;
  float field_size_z = 0.0f;
  float pitch_x = 0.0f;
  float pitch_z = 0.0f;
};

struct BoardField {
  int32_t column = 0;
  int32_t row = 0;
  int32_t owner = 0;  // 0 neutral, 1 to 4 the player
};

struct Figure {
  float x = 0.0f;  // foot point on the board plane
  float z = 0.0f;
  int32_t id = 0;  // selection name: 1 for the first figure, counting up
  int32_t owner = 0;
};

BoardLayout ComputeLayout(const BoardConfig& config);

// Centre of a grid cell in the board plane.
float FieldCenterX(const BoardLayout& layout, int32_t column);
float FieldCenterZ(const BoardLayout& layout, int32_t row);

// Track, houses and home rows, player 1's quarter first. Returns false, with
// the list empty, only when the room for the list cannot be had.
bool BuildFieldList(const BoardConfig& config, std::vector<BoardField>& fields);

// Appends the 4 * house_size^2 figures on their house fields. Returns false
// only when the room for the list cannot be had.
bool BuildFigureList(const BoardConfig& config, std::vector<Figure>& figures);

#endif
