#ifndef TABLETOP_RENDER_RENDER_SCENE_H
#define TABLETOP_RENDER_RENDER_SCENE_H

#include <array>
#include <optional>
#include <vector>

#include "board/board.h"
#include "render/camera.h"

class DudeMesh;
class GLState;
class Texture2D;

// Everything one frame shows; the render pass owns none of it. A layer
// whose texture, mesh or list is missing (null) is left out: no table
// without the wood, no field without its stand circle, no shadows without
// the sprite or the mesh. A mesh without geometry draws no figure and
// casts no shadow.
struct Scene {
  const DudeMesh* mesh;
  Texture2D* wood;
  Texture2D* paper;
  Texture2D* circle_neutral;
  Texture2D* circle[4];  // by owner - 1
  Texture2D* shadow;
  const std::vector<BoardField>* fields;
  const std::vector<Figure>* figures;
  BoardLayout layout;
  Camera camera;
  int width;  // window size, for the camera's aspect ratio
  int height;
  // The figure (index into figures) that has the keyboard focus and wears
  // the focus mark, -1 for none; whether the keyboard has taken it up.
  int focused = -1;
  bool focused_taken_up = false;
};

// One complete frame, or in picking mode the selection pass restricted to
// 5x5 pixels around (x, y) in GL window coordinates (origin at the lower
// left), every figure wrapped in glPushName(id)/glPopName(). The focused
// figure wears the focus mark (render/focus_marker.h), drawn over the scene,
// but not in the selection pass, where it would hide figures. Sets every
// piece of state it relies on, except the viewport (the caller's) and the
// light model (set once at start-up). Reads the GL error flag once at the
// end and reports a pending error on standard error.
void RenderScene(GLState* state, const Scene& scene, bool picking, int x, int y);

// The light that the pass sets and that casts the shadows: positional, on
// the board's (-x, -z) side, aimed at the board's centre.
constexpr float kLightPosition[4] = {-1.0f, 3.0f, -1.0f, 1.0f};

struct FigureMaterial {
  std::array<float, 4> ambient;
  std::array<float, 4> diffuse;
};

// The colours of players 1 to 4 (red, green, blue, yellow); nothing for any
// other owner, whose figure keeps the material that is current.
std::optional<FigureMaterial> FigureMaterialOf(int owner);

// The stand circle of a field: neutral for owner 0, the player's for 1 to 4,
// null for any other owner.
Texture2D* StandCircleOf(const Scene& scene, int owner);

#endif
