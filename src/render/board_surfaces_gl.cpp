/*
 * Sends the surfaces to GL along one of two paths; DrawPlane and DrawFieldQuad build their
 * vertices on each call and pass them to SendSurface with the +y normal.
 */
#include "render/board_surfaces.h"

#include <limits>

#include "gl/gl_headers.h"

// glInterleavedArrays reads the vertices with this stride, so padding in PlaneVertex would
// misalign every vertex after the first.
static_assert(sizeof(PlaneVertex) == 5 * sizeof(GLfloat), "PlaneVertex must match GL_T2F_V3F");

void SendSurface(SurfacePrimitive primitive, const PlaneVertex* vertices, std::size_t count,
                 bool up_normal, VertexPath path) {
  const GLenum mode = primitive == SurfacePrimitive::kQuads ? GL_QUADS : GL_TRIANGLE_STRIP;
  if (path == VertexPath::kImmediate) {
    glBegin(mode);
    // GL keeps the current normal, so one call covers every vertex that follows.
    if (up_normal) glNormal3f(0.0f, 1.0f, 0.0f);
    for (std::size_t i = 0; i < count; ++i) {
      glTexCoord2f(vertices[i].s, vertices[i].t);
      glVertex3f(vertices[i].x, vertices[i].y, vertices[i].z);
    }
    glEnd();
    return;
  }
  // GLsizei is a signed int; a larger count would wrap in the cast.
  if (count > static_cast<std::size_t>(std::numeric_limits<GLsizei>::max())) return;
  if (up_normal) glNormal3f(0.0f, 1.0f, 0.0f);
  // This call itself enables the texture coordinate and vertex arrays for GL_T2F_V3F.
  glInterleavedArrays(GL_T2F_V3F, static_cast<GLsizei>(sizeof(PlaneVertex)), vertices);
  glDrawArrays(mode, 0, static_cast<GLsizei>(count));
  // Disabled again so the immediate-mode calls of a frame do not meet enabled arrays.
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  glDisableClientState(GL_VERTEX_ARRAY);
}

void DrawPlane(int32_t grid, float size, VertexPath path) {
  const std::vector<PlaneVertex> vertices = PlaneVertices(grid, size);
  // Empty when the grid's vertices could not be allocated; nothing is drawn.
  if (vertices.empty()) return;
  SendSurface(SurfacePrimitive::kTriangleStrip, vertices.data(), vertices.size(), true, path);
}

void DrawFieldQuad(const BoardField& field, const BoardLayout& layout, VertexPath path) {
  const std::array<PlaneVertex, 4> corners = FieldQuadCorners(field, layout);
  SendSurface(SurfacePrimitive::kQuads, corners.data(), corners.size(), true, path);
}
