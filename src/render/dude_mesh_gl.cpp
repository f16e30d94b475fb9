/*
 * Draws a DudeMesh through GL: BeginArrays points the client arrays at the vertex data, Draw and
 * DrawAt send the whole index list as one triangle strip, and EndArrays switches the arrays off
 * again. A mesh without geometry makes BeginArrays, Draw and DrawAt do nothing. DrawShadow builds
 * the shadow quad from the stored extents and the light, then hands it to SendSurface.
 */
#include "render/dude_mesh.h"

#include <cmath>
#include <cstddef>

#include "gl/gl_headers.h"

namespace {

bool AllFinite(const std::array<ShadowCorner, 4>& corners) {
  for (const ShadowCorner& c : corners) {
    if (!std::isfinite(c.x) || !std::isfinite(c.z) || !std::isfinite(c.s) || !std::isfinite(c.t)) {
      return false;
    }
  }
  return true;
}

}  // namespace

void DudeMesh::BeginArrays() const {
  if (!HasGeometry()) return;
  // The stride is the 24 bytes of one packed MeshVertex. glInterleavedArrays also enables the
  // vertex and normal arrays, which EndArrays disables.
  glInterleavedArrays(GL_N3F_V3F, static_cast<GLsizei>(sizeof(MeshVertex)), vertices.data());
}

void DudeMesh::Draw() const {
  if (!HasGeometry()) return;
  glDrawElements(GL_TRIANGLE_STRIP, index_count, GL_UNSIGNED_SHORT, indices.data());
}

void DudeMesh::DrawAt(float x, float z) const {
  if (!HasGeometry()) return;
  glPushMatrix();
  glTranslatef(x, 0.0f, z);
  // The translation multiplies the caller's modelview, so the figure stands at (x, 0, z) in the
  // current frame.
  glDrawElements(GL_TRIANGLE_STRIP, index_count, GL_UNSIGNED_SHORT, indices.data());
  glPopMatrix();
}

void DudeMesh::EndArrays() const {
  glDisableClientState(GL_VERTEX_ARRAY);
  glDisableClientState(GL_NORMAL_ARRAY);
}

void DudeMesh::DrawShadow(float x, float z, float light_x, float light_y, float light_z,
                          VertexPath path) const {
  const std::array<ShadowCorner, 4> corners = ShadowQuad(Shadow(), x, z, light_x, light_y, light_z);
  // Only a foot point or extents that are not finite themselves leave a bad
  // corner here.
  if (!AllFinite(corners)) return;
  std::array<PlaneVertex, 4> vertices;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    vertices[i] = {corners[i].s, corners[i].t, corners[i].x, 0.0f, corners[i].z};
  }
  SendSurface(SurfacePrimitive::kQuads, vertices.data(), vertices.size(), false, path);
}
