/*
 * Renders the board icon by supersampling a procedural picture. IconSample maps an icon coordinate
 * onto table wood, board paper or a coloured circle, with CellCircle deciding which circle a grid
 * cell holds. ComposeBoardIcon averages kSamples x kSamples samples per pixel and packs them as
 * bytes through ToByte.
 */
#include "texgen/board_icon.h"

#include <cstddef>
#include <limits>
#include <new>
#include <stdexcept>

#include "texgen/texel_sampling.h"
#include "texgen/texels.h"

namespace {

constexpr int kGrid = 5;
constexpr int kSamples = 4;         // per pixel and axis
constexpr float kTableMargin = 0.06f;  // wood around the board, of the icon's side
constexpr float kCircleInset = 0.08f;  // paper around the grid, of the board's side

// What stands on cell (column, row) of the grid, row 0 at the top; null for
// paper only.
TexelFunction CellCircle(int column, int row) {
  const bool left = column == 0, right = column == kGrid - 1;
  const bool top = row == 0, bottom = row == kGrid - 1;
  if (top && left) return RedCircleTexel;
  if (top && right) return YellowCircleTexel;
  if (bottom && right) return BlueCircleTexel;
  if (bottom && left) return GreenCircleTexel;
  // For the 5 x 5 grid, middle is 2. Cells on the centre row or column next to the centre get
  // player colours; the farther cross cells, such as (2, 0), are neutral.
  const int middle = kGrid / 2;
  if (column == middle && row == middle) return nullptr;
  if (column == middle) {
    if (row == middle - 1) return YellowCircleTexel;
    if (row == middle + 1) return GreenCircleTexel;
    return NeutralCircleTexel;
  }
  if (row == middle) {
    if (column == middle - 1) return RedCircleTexel;
    if (column == middle + 1) return BlueCircleTexel;
    return NeutralCircleTexel;
  }
  // Cells off the corners and off the cross hold no circle.
  return nullptr;
}

// The colour at (u, v) of the icon, both 0 to 1, v running downward.
Color4 IconSample(float u, float v) {
  const float board_side = 1.0f - 2.0f * kTableMargin;
  // The board fills 0.88 of the icon, so u = 0.5 gives s = 0.44 / 0.88 = 0.5, the board's centre.
  const float s = (u - kTableMargin) / board_side;
  const float t = (v - kTableMargin) / board_side;
  // The table's texture spans four board sides, as in the scene.
  if (s < 0.0f || s >= 1.0f || t < 0.0f || t >= 1.0f)
    return WoodTexel(0.5f + (u - 0.5f) * board_side / 4.0f, 0.5f - (v - 0.5f) * board_side / 4.0f);

  Color4 colour = PaperTexel(s, 1.0f - t);
  const float grid_side = 1.0f - 2.0f * kCircleInset;
  // The grid spans 0.84 of the board, split into five cells. gs runs from 0 at s = 0.08 to 5 at s
  // = 0.92.
  const float gs = (s - kCircleInset) / grid_side * kGrid;
  const float gt = (t - kCircleInset) / grid_side * kGrid;
  if (gs < 0.0f || gs >= kGrid || gt < 0.0f || gt >= kGrid) return colour;
  const int column = static_cast<int>(gs), row = static_cast<int>(gt);
  const TexelFunction circle = CellCircle(column, row);
  if (circle == nullptr) return colour;
  // The cell's v is flipped because t runs downward. The circle texel is then blended over the
  // paper by its alpha, and the result is made opaque.
  const Color4 over = circle(gs - column, 1.0f - (gt - row));
  colour = colour * (1.0f - over.a) + over * over.a;
  colour.a = 1.0f;
  return colour;
}

unsigned char ToByte(float value) {
  // Written as a negation so NaN falls to 0 as well as negatives.
  if (!(value > 0.0f)) return 0;
  if (value >= 1.0f) return 255;
  return static_cast<unsigned char>(value * 255.0f + 0.5f);
}

}  // namespace

bool ComposeBoardIcon(int size, std::vector<unsigned char>& pixels) {
  pixels.clear();
  // Rejects sizes whose size * size * 4 byte count would overflow size_t.
  if (size <= 0 || static_cast<std::size_t>(size) >
                       std::numeric_limits<std::size_t>::max() / 4 / static_cast<std::size_t>(size))
    return false;
  const std::size_t count = static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4;
  try {
    pixels.resize(count);
  } catch (const std::bad_alloc&) {
    return false;
  } catch (const std::length_error&) {
    return false;
  }
  // The 4 x 4 sub-sample spacing. For size 32, step is 1 / 128, and sample i of pixel x sits at
  // (4x + i + 0.5) / 128, the centre of its sub-cell.
  const float step = 1.0f / (static_cast<float>(size) * kSamples);
  std::size_t index = 0;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      Color4 sum{0.0f, 0.0f, 0.0f, 0.0f};
      for (int j = 0; j < kSamples; ++j)
        for (int i = 0; i < kSamples; ++i)
          sum = sum + IconSample((x * kSamples + i + 0.5f) * step,
                                 (y * kSamples + j + 0.5f) * step);
      const float scale = 1.0f / (kSamples * kSamples);
      pixels[index++] = ToByte(sum.r * scale);
      pixels[index++] = ToByte(sum.g * scale);
      pixels[index++] = ToByte(sum.b * scale);
      // Alpha is written as 255 rather than averaged, so every pixel is opaque.
      pixels[index++] = 255;
    }
  }
  return true;
}
