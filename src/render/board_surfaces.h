#ifndef TABLETOP_RENDER_BOARD_SURFACES_H
#define TABLETOP_RENDER_BOARD_SURFACES_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "board/board.h"

// Flat surfaces in the plane y = 0 with the normal +y, wound clockwise as
// seen from above. Texture s runs with +x and t against +z.

struct PlaneVertex {
  float s = 0.0f;
  float t = 0.0f;
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
};

// The square from -size/2 to +size/2 in x and z as one triangle strip: an
// odd number n of strips along z (grid, or grid + 1 when even), joined at
// alternating edges with two degenerate triangles per turn; 2n(n + 1)
// vertices. A negative grid counts as 0 (one quad). Empty when the vertices
// do not fit in memory.
std::vector<PlaneVertex> PlaneVertices(int32_t grid, float size);

// The field's quad with texture 0 to 1 across it, in drawing order.
std::array<PlaneVertex, 4> FieldQuadCorners(const BoardField& field, const BoardLayout& layout);

// How vertices reach GL. Frames on screen send them one call at a time
// (immediate mode). The selection pass sends them through client arrays:
// Mesa keeps every vertex sent in immediate mode inside selection mode until
// the context is destroyed, some 50 KB a left press at the default board.
enum class VertexPath { kImmediate, kClientArrays };

enum class SurfacePrimitive { kTriangleStrip, kQuads };

// One primitive of the vertices, preceded by the normal +y when up_normal.
// Through client arrays it enables the vertex and texture coordinate arrays
// for the one draw and disables them again, as a frame expects them; a count
// beyond what one draw takes sends nothing.
void SendSurface(SurfacePrimitive primitive, const PlaneVertex* vertices, std::size_t count,
                 bool up_normal, VertexPath path);

// Send only the normal, texture coordinates and vertices; texture, material,
// lighting and blending are the caller's.
void DrawPlane(int32_t grid, float size, VertexPath path = VertexPath::kImmediate);
void DrawFieldQuad(const BoardField& field, const BoardLayout& layout,
                   VertexPath path = VertexPath::kImmediate);

#endif
