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

// One motion step of a dragged figure from the pointer position (last_nx,
// last_ny) to (nx, ny): the figure moves as far as the board point under
// the pointer, so it keeps the offset from where it was grabbed, and stops
// at the table's edge. Beyond the edge the pointer's motion away from the
// table still carries the figure up to the edge, while motion back towards
// it is left out until the pointer is over the table again. A step whose
// board points do not both exist leaves the figure where it is. Returns
// whether the figure moved.
bool DragFigure(Figure& figure, const Matrix4& inverse, float last_nx, float last_ny, float nx,
                float ny);

#endif
