#ifndef TABLETOP_TEXGEN_BOARD_ICON_H
#define TABLETOP_TEXGEN_BOARD_ICON_H

#include <vector>

// The program's icon, made from the same texel generators as its textures:
// the board seen from above on the wooden table, with a five by five grid of
// stand circles: the four players' houses in the corners (red top left,
// yellow top right, blue bottom right, green bottom left, as the default
// view shows them), a cross of neutral track circles and each player's first
// home field next to the empty centre.
//
// Writes size by size opaque 8-bit RGBA pixels, the top row first, each the
// average of 4 by 4 samples. Returns false, with pixels empty, when size is
// not positive, too large for a buffer, or the buffer cannot be allocated.
bool ComposeBoardIcon(int size, std::vector<unsigned char>& pixels);

#endif
