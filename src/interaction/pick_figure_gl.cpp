#include "interaction/pick_figure.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "gl/gl_headers.h"
#include "interaction/picking.h"

static_assert(sizeof(GLuint) == sizeof(uint32_t), "the selection buffer holds 32-bit values");

int PickFigure(GLState* state, const Scene& scene, int x, int y) {
  if (state == nullptr) return -1;
  const std::size_t figure_count = scene.figures != nullptr ? scene.figures->size() : 0;

  // Room for a record per figure, so that even a pointer over a stack of
  // every figure cannot overflow the buffer and lose the pick.
  std::vector<GLuint> buffer(SelectionBufferSize(figure_count));
  // The pick region is placed in the viewport, which must be the frame's:
  // the shadow capture at start-up leaves a sprite-sized one behind.
  glViewport(0, 0, scene.width, scene.height);
  glSelectBuffer(static_cast<GLsizei>(buffer.size()), buffer.data());
  glRenderMode(GL_SELECT);
  glInitNames();
  RenderScene(state, scene, true, x, y);
  const GLint hits = glRenderMode(GL_RENDER);
  glViewport(0, 0, scene.width, scene.height);

  const std::optional<uint32_t> name = NearestHitName(buffer.data(), buffer.size(), hits);
  if (!name || scene.figures == nullptr) return -1;
  return FigureIndexById(*scene.figures, *name);
}
