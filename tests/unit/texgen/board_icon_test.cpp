// The icon composed from the texel generators: size checks, and which
// colour stands where, so that a flipped or shifted grid shows.

#include "texgen/board_icon.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kSize = 128;

struct Rgb {
  int r, g, b;
};

// The pixel at the centre of grid cell (column, row), row 0 at the top:
// the board covers 0.06 to 0.94 of the icon and the 5 by 5 grid the middle
// 0.84 of the board.
Rgb CellCentre(const std::vector<unsigned char>& pixels, int column, int row) {
  const float board = 0.88f, grid_start = 0.06f + board * 0.08f, cell = board * 0.84f / 5.0f;
  const int x = static_cast<int>((grid_start + (column + 0.5f) * cell) * kSize);
  const int y = static_cast<int>((grid_start + (row + 0.5f) * cell) * kSize);
  const unsigned char* p = &pixels[(static_cast<std::size_t>(y) * kSize + x) * 4];
  return {p[0], p[1], p[2]};
}

enum class Hue { kRed, kGreen, kBlue, kYellow, kPaper };

bool Shows(Rgb c, Hue hue) {
  switch (hue) {
    case Hue::kRed: return c.r > 150 && c.g < 100 && c.b < 100;
    case Hue::kGreen: return c.g > 150 && c.r < 100 && c.b < 100;
    case Hue::kBlue: return c.b > 150 && c.r < 100 && c.g < 100;
    case Hue::kYellow: return c.r > 150 && c.g > 150 && c.b < 100;
    case Hue::kPaper: return c.r > 170 && c.g > 170 && c.b > 150;
  }
  return false;
}

}  // namespace

TEST(BoardIcon, RefusesSizesWithoutPixels) {
  for (int size : {0, -1, -128}) {
    std::vector<unsigned char> pixels(3, 7);
    EXPECT_FALSE(ComposeBoardIcon(size, pixels)) << size;
    EXPECT_TRUE(pixels.empty()) << size;
  }
}

TEST(BoardIcon, IsOpaqueAndOfTheAskedSize) {
  for (int size : {1, 16, 48}) {
    std::vector<unsigned char> pixels;
    ASSERT_TRUE(ComposeBoardIcon(size, pixels)) << size;
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(size) * size * 4) << size;
    for (std::size_t i = 3; i < pixels.size(); i += 4) ASSERT_EQ(pixels[i], 255) << size;
  }
}

// Houses in the corners as the default view shows them, each player's first
// home field next to the empty centre, the track's ends neutral (paper in
// the middle of the ring).
TEST(BoardIcon, PlacesEachPlayersColourWhereTheBoardHasIt) {
  std::vector<unsigned char> pixels;
  ASSERT_TRUE(ComposeBoardIcon(kSize, pixels));
  const struct {
    int column, row;
    Hue hue;
  } cases[] = {
      {0, 0, Hue::kRed},   {4, 0, Hue::kYellow}, {4, 4, Hue::kBlue},  {0, 4, Hue::kGreen},
      {1, 2, Hue::kRed},   {2, 1, Hue::kYellow}, {3, 2, Hue::kBlue},  {2, 3, Hue::kGreen},
      {2, 2, Hue::kPaper}, {2, 0, Hue::kPaper},  {0, 2, Hue::kPaper}, {1, 1, Hue::kPaper},
  };
  for (const auto& c : cases) {
    const Rgb colour = CellCentre(pixels, c.column, c.row);
    EXPECT_TRUE(Shows(colour, c.hue)) << "cell " << c.column << "," << c.row << ": " << colour.r
                                      << " " << colour.g << " " << colour.b;
  }
}

// The table shows around the board: no icon corner has the paper's colour.
TEST(BoardIcon, FramesTheBoardWithWood) {
  std::vector<unsigned char> pixels;
  ASSERT_TRUE(ComposeBoardIcon(kSize, pixels));
  for (int corner : {0, kSize - 1, kSize * (kSize - 1), kSize * kSize - 1}) {
    const unsigned char* p = &pixels[static_cast<std::size_t>(corner) * 4];
    EXPECT_FALSE(Shows({p[0], p[1], p[2]}, Hue::kPaper)) << corner;
    EXPECT_GT(p[0], p[2] + 40) << corner;  // wood is warm
  }
}
