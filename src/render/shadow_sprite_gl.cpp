#include "render/shadow_sprite.h"

// Brings GLU too, with what Windows' GL headers need first.
#include <GL/freeglut_std.h>

#include <cstddef>
#include <new>
#include <vector>

#include "gl/gl_headers.h"
#include "gl/gl_state.h"
#include "gl/texture.h"
#include "math/matrix.h"
#include "render/dude_mesh.h"

namespace {

// Frames the figure: the eye looks along -z at its axis from one eye unit
// away, where the 90-degree view of aspect 0.5 spans 1 x 2 eye units; the
// scale makes that 6 x 12 model units, and the figure's mid-height (3.5
// units up) lands in the centre.
void SetCaptureCamera(const DudeMesh& mesh) {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(90.0, 0.5, 0.01, 10.0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  const float w = 3.0f * mesh.Unit();
  const float h = 7.0f * mesh.Unit();
  glTranslatef(0.0f, 0.0f, -1.0f);
  glScalef(0.5f / w, 0.5f / w, 0.5f / w);
  glTranslatef(0.0f, h * -0.5f, 0.0f);
}

// Where the base centre (the model origin) lands, in normalised device
// coordinates, under the matrices GL holds.
void RecordBaseCentre(DudeMesh& mesh) {
  Matrix4 projection;
  Matrix4 modelview;
  glGetFloatv(GL_PROJECTION_MATRIX, projection.m);
  glGetFloatv(GL_MODELVIEW_MATRIX, modelview.m);
  const Vector4 p = projection.Multiply(modelview).Transform(Vector4{0.0f, 0.0f, 0.0f, 1.0f});
  mesh.SetShadowExtents(p.x / p.w, p.y / p.w);
}

}  // namespace

void CaptureShadowSprite(GLState* state, DudeMesh& mesh, Texture2D& shadow) {
  // The window's own size: the viewport need not tell it.
  const CaptureArea area =
      SpriteCaptureArea(glutGet(GLUT_WINDOW_WIDTH), glutGet(GLUT_WINDOW_HEIGHT), shadow.width,
                        shadow.height);

  glViewport(0, 0, area.width, area.height);
  state->ClearColor(0.0f, 0.0f, 0.0f, 0.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  SetCaptureCamera(mesh);
  RecordBaseCentre(mesh);

  state->DisableTexture2D();
  state->EnableDepthTest();
  state->Color3f(0.25f, 0.25f, 0.25f);
  mesh.BeginArrays();
  mesh.Draw();
  mesh.EndArrays();

  if (area.width == shadow.width && area.height == shadow.height) {
    shadow.BindEnable(state);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, shadow.width, shadow.height);
    return;
  }
  // The sprite's image in client memory, 128 KiB at start-up. Without the
  // memory the sprite keeps its undefined contents, as it would without a
  // capture.
  try {
    std::vector<unsigned char> image;
    if (area.width > 0 && area.height > 0) {
      // GL's default row alignment of 4 bytes packs RGBA rows tightly.
      std::vector<unsigned char> captured(static_cast<std::size_t>(area.width) *
                                          static_cast<std::size_t>(area.height) * 4);
      glReadPixels(0, 0, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, captured.data());
      image = ScaleRGBA(captured, area.width, area.height, shadow.width, shadow.height);
    } else if (shadow.width > 0 && shadow.height > 0) {
      image.assign(static_cast<std::size_t>(shadow.width) *
                       static_cast<std::size_t>(shadow.height) * 4,
                   0);
    }
    if (image.empty()) return;
    shadow.BindEnable(state);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, shadow.width, shadow.height, GL_RGBA,
                    GL_UNSIGNED_BYTE, image.data());
  } catch (const std::bad_alloc&) {
  }
}
