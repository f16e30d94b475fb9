#ifndef TABLETOP_INTERACTION_DRAGGING_H
#define TABLETOP_INTERACTION_DRAGGING_H

#include <optional>

#include "board/board.h"
#include "math/matrix.h"
#include "math/vector.h"

// Half the side of the table, the 4 by 4 square around the board. Dragging
// keeps every figure within |x|, |z| <= this, so it stays in view and can be
// picked again; off the board but on the table is allowed.
constexpr float kTableHalfSize = 2.0f;

// GLUT's pixel position (origin top-left) in normalised device coordinates:
// x from -1 at the left edge to +1 at the right, y from +1 at the top to -1
// at the bottom. A width or height below 1 counts as 1.
Vector2 NormalizedPointer(int x, int y, int width, int height);

// The point of the board plane y = 0 under a normalised pointer position,
// with inverse = (projection × modelview)^-1. Nothing when the pointer's
// line runs parallel to the plane or meets it outside the part that the
// camera shows: behind the camera, nearer than the near plane or beyond the
// far plane. The result is always finite.
std::optional<Vector3> BoardPointUnderPointer(const Matrix4& inverse, float nx, float ny);

// Where a dragged figure is held: its offset in x and z from the board
// point under the pointer, fixed at the first motion step of the drag that
// finds a board point. A new drag starts with a grab that is not fixed. The
// offset is held in double, so the pointer back at the grab point puts the
// figure back on the very float it stood on.
struct DragGrab {
  bool fixed = false;
  double offset_x = 0.0;
  double offset_z = 0.0;
};

// One motion step of a dragged figure from the pointer position (last_nx,
// last_ny) to (nx, ny). The figure goes to the board point under (nx, ny)
// plus the grab's offset, each coordinate clamped to the table, so it keeps
// the offset it was grabbed with however far the pointer strays and comes
// back with it. The offset is taken from the board point under the last
// position, or if there is none under the new one. A step without a board
// point under (nx, ny) leaves the figure where it is. Returns whether the
// figure moved.
bool DragFigure(Figure& figure, DragGrab& grab, const Matrix4& inverse, float last_nx,
                float last_ny, float nx, float ny);

#endif
