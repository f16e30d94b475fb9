#include "render/render_scene.h"

#include <cstddef>
#include <cstdio>

#include "gl/gl_headers.h"
#include "gl/gl_state.h"
#include "gl/texture.h"
#include "render/board_surfaces.h"
#include "render/dude_mesh.h"
#include "render/focus_marker.h"

// After gl_headers.h, which brings what Windows' GL headers need first.
#include <GL/glu.h>

namespace {

constexpr float kWhite[4] = {1.0f, 1.0f, 1.0f, 1.0f};
constexpr float kLightSpecular[4] = {0.8f, 0.8f, 0.8f, 1.0f};
// Aimed from the light at the board's centre.
constexpr float kSpotDirection[3] = {1.0f, -3.0f, 1.0f};
constexpr float kSurfaceAmbient[4] = {0.2f, 0.2f, 0.2f, 1.0f};
constexpr float kBoardSpecular[4] = {0.2f, 0.2f, 0.2f, 1.0f};

void SetCamera(const Scene& scene, bool picking, int x, int y) {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  if (picking) {
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    gluPickMatrix(x, y, 5.0, 5.0, viewport);
  }
  gluPerspective(kCameraFieldOfView, CameraAspect(scene.width, scene.height), kCameraNear,
                 kCameraFar);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  for (const ViewStep& step : CameraViewSteps(scene.camera)) {
    if (step.kind == ViewStep::TRANSLATE) {
      glTranslatef(step.x, step.y, step.z);
    } else {
      glRotatef(step.degrees, step.x, step.y, step.z);
    }
  }
}

void SetLight(GLState* state) {
  state->EnableLight(0);
  state->LightAmbient(0, kWhite);
  state->LightDiffuse(0, kWhite);
  state->LightSpecular(0, kLightSpecular);
  // Given after the camera transform, so the light turns with the board.
  state->LightPosition(0, kLightPosition);
  state->LightSpotDirection(0, kSpotDirection);
  state->LightSpotCutoff(0, 20.0f);
  state->LightSpotExponent(0, 50.0f);
}

// Table, board and stand circles lie in one plane and are drawn in
// painter's order without depth, each covering the one before.
void DrawSurfaces(GLState* state, const Scene& scene, VertexPath path) {
  state->MaterialAmbient(kSurfaceAmbient);
  state->MaterialDiffuse(kWhite);
  state->MaterialSpecular(kWhite);
  state->MaterialShininess(128.0f);
  if (scene.wood != nullptr) {
    scene.wood->BindEnable(state);
    DrawPlane(20, 4.0f, path);
  }

  state->MaterialSpecular(kBoardSpecular);
  state->MaterialShininess(50.0f);
  if (scene.paper != nullptr) {
    scene.paper->BindEnable(state);
    DrawPlane(10, 1.0f, path);
  }

  // The circles' alpha lets the board show around them.
  state->EnableBlend();
  state->BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  if (scene.fields == nullptr) return;
  for (const BoardField& field : *scene.fields) {
    Texture2D* circle = StandCircleOf(scene, field.owner);
    if (circle == nullptr) continue;
    circle->BindEnable(state);
    DrawFieldQuad(field, scene.layout, path);
  }
}

// Each shadow multiplies what lies beneath by one minus the sprite texel:
// 0.75 under the silhouette, unchanged under its black surround. Texels of
// alpha 0.1 or less are dropped.
void DrawShadows(GLState* state, const Scene& scene, VertexPath path) {
  state->BlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_COLOR);
  state->EnableAlphaTest();
  state->AlphaFunc(GL_GREATER, 0.1f);
  state->DisableLighting();
  // White, so that each fragment carries the sprite texel as it is. Sent to
  // GL directly: the cache already holds white from the common state.
  glColor3f(1.0f, 1.0f, 1.0f);
  if (scene.shadow == nullptr || scene.mesh == nullptr || !scene.mesh->HasGeometry() ||
      scene.figures == nullptr) {
    return;
  }
  scene.shadow->BindEnable(state);
  for (const Figure& figure : *scene.figures) {
    scene.mesh->DrawShadow(figure.x, figure.z, kLightPosition[0], kLightPosition[1],
                           kLightPosition[2], path);
  }
}

const Figure* FocusedFigure(const Scene& scene) {
  if (scene.figures == nullptr || scene.focused < 0 ||
      static_cast<std::size_t>(scene.focused) >= scene.figures->size()) {
    return nullptr;
  }
  return &(*scene.figures)[static_cast<std::size_t>(scene.focused)];
}

float FigureLift(const Scene& scene, const Figure& figure) {
  if (!scene.focused_taken_up || &figure != FocusedFigure(scene)) return 0.0f;
  return kTakenUpLift * scene.mesh->Unit();
}

void DrawBand(const Figure& figure, float unit, float inner, float outer) {
  glBegin(GL_TRIANGLE_STRIP);
  for (const Vector3& v : MarkerBand(figure.x, figure.z, inner * unit, outer * unit)) {
    glVertex3f(v.x, v.y, v.z);
  }
  glEnd();
}

// The mark of the focused figure, unlit and over everything, so that
// neither the figures in front nor the figure itself hide it: a light line
// on a dark band around the foot, then the diamond over the head, whose
// visible faces, a convex solid's, do not overlap. The figures' depth test
// and lighting are on again afterwards.
void DrawFocusMark(GLState* state, const Scene& scene) {
  const Figure* figure = FocusedFigure(scene);
  if (figure == nullptr || scene.mesh == nullptr) return;
  const float unit = scene.mesh->Unit();
  state->DisableDepthTest();
  state->DisableLighting();
  state->Color3f(0.0f, 0.0f, 0.0f);
  DrawBand(*figure, unit, kMarkerBandInner, kMarkerBandOuter);
  state->Color3f(1.0f, 1.0f, 1.0f);
  DrawBand(*figure, unit, kMarkerLineInner, kMarkerLineOuter);

  const float centre =
      FigureLift(scene, *figure) + (kFigureHeight + kMarkerDiamondGap) * unit;
  for (const MarkerFace& face : MarkerDiamond(figure->x, centre, figure->z,
                                              kMarkerDiamondHalfWidth * unit,
                                              kMarkerDiamondHalfHeight * unit)) {
    const float shade = face.dark ? 0.0f : 1.0f;
    state->Color3f(shade, shade, shade);
    glBegin(GL_TRIANGLES);
    for (const Vector3& v : face.corners) glVertex3f(v.x, v.y, v.z);
    glEnd();
  }
  state->Color3f(1.0f, 1.0f, 1.0f);
  state->EnableLighting();
  state->EnableDepthTest();
}

// Only the figures are depth-tested: against the cleared buffer and each
// other.
void DrawFigures(GLState* state, const Scene& scene, bool picking) {
  state->DisableAlphaTest();
  state->DisableTexture2D();
  state->DisableBlend();
  state->EnableLighting();
  state->EnableDepthTest();
  state->MaterialSpecular(kWhite);
  state->MaterialShininess(80.0f);
  if (scene.mesh == nullptr) return;
  scene.mesh->BeginArrays();
  if (scene.figures != nullptr) {
    for (const Figure& figure : *scene.figures) {
      if (const std::optional<FigureMaterial> material = FigureMaterialOf(figure.owner)) {
        state->MaterialAmbient(material->ambient.data());
        state->MaterialDiffuse(material->diffuse.data());
      }
      if (picking) glPushName(static_cast<GLuint>(figure.id));
      const float lift = FigureLift(scene, figure);
      if (lift != 0.0f) {
        glPushMatrix();
        glTranslatef(0.0f, lift, 0.0f);
      }
      scene.mesh->DrawAt(figure.x, figure.z);
      if (lift != 0.0f) glPopMatrix();
      if (picking) glPopName();
    }
  }
  scene.mesh->EndArrays();
}

}  // namespace

void RenderScene(GLState* state, const Scene& scene, bool picking, int x, int y) {
  state->ClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  SetCamera(scene, picking, x, y);

  // Every surface is wound clockwise as seen from its visible side.
  state->DisableDepthTest();
  state->EnableCullFace();
  state->FrontFace(GL_CW);
  state->DisableTexture2D();
  state->DisableBlend();
  state->EnableLighting();
  state->Color3f(1.0f, 1.0f, 1.0f);
  SetLight(state);

  // The selection pass sends the flat layers through client arrays, which
  // the driver does not keep (see VertexPath).
  const VertexPath path = picking ? VertexPath::kClientArrays : VertexPath::kImmediate;
  DrawSurfaces(state, scene, path);
  DrawShadows(state, scene, path);
  DrawFigures(state, scene, picking);
  // The mark has no selection name: in the picking pass it would hide
  // the figures it covers.
  if (!picking) DrawFocusMark(state, scene);

  // One flag per frame: an error raised anywhere since the last frame,
  // start-up included, is reported once and the frame still stands.
  if (glGetError() != GL_NO_ERROR) std::fputs("error: OpenGL error(s) occured\n", stderr);
}
