/*
 * Maps a field or figure owner to its look: players 1 to 4 index the arrays at owner - 1.
 */
#include "render/render_scene.h"

namespace {

constexpr FigureMaterial kFigureMaterials[4] = {
    {{0.5f, 0.2f, 0.2f, 1.0f}, {1.0f, 0.2f, 0.2f, 1.0f}},  // red
    {{0.2f, 0.5f, 0.2f, 1.0f}, {0.2f, 1.0f, 0.2f, 1.0f}},  // green
    {{0.4f, 0.4f, 0.7f, 1.0f}, {0.2f, 0.2f, 1.0f, 1.0f}},  // blue
    {{0.5f, 0.5f, 0.1f, 1.0f}, {1.0f, 1.0f, 0.1f, 1.0f}},  // yellow
};

}  // namespace

std::optional<FigureMaterial> FigureMaterialOf(int owner) {
  // Owner 0 gets no material here, although StandCircleOf gives it the neutral circle.
  if (owner < 1 || owner > 4) return std::nullopt;
  return kFigureMaterials[owner - 1];
}

Texture2D* StandCircleOf(const Scene& scene, int owner) {
  if (owner == 0) return scene.circle_neutral;
  if (owner >= 1 && owner <= 4) return scene.circle[owner - 1];
  return nullptr;
}
