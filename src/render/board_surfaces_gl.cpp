#include "render/board_surfaces.h"

#include "gl/gl_headers.h"

void DrawPlane(int32_t grid, float size) {
  const std::vector<PlaneVertex> vertices = PlaneVertices(grid, size);
  if (vertices.empty()) return;
  glBegin(GL_TRIANGLE_STRIP);
  glNormal3f(0.0f, 1.0f, 0.0f);
  for (const PlaneVertex& v : vertices) {
    glTexCoord2f(v.s, v.t);
    glVertex3f(v.x, v.y, v.z);
  }
  glEnd();
}

void DrawFieldQuad(const BoardField& field, const BoardLayout& layout) {
  glBegin(GL_QUADS);
  glNormal3f(0.0f, 1.0f, 0.0f);
  for (const PlaneVertex& v : FieldQuadCorners(field, layout)) {
    glTexCoord2f(v.s, v.t);
    glVertex3f(v.x, v.y, v.z);
  }
  glEnd();
}
