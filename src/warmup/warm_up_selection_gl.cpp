/*
 * Runs PickFigure once at the scene's centre, with both GL matrix stacks pushed before and popped
 * after.
 */
#include "gl/gl_headers.h"
#include "interaction/pick_figure.h"
#include "warmup/warm_up_selection.h"

void WarmUpSelection(GLState* state, const Scene& scene) {
  GLint matrix_mode = GL_MODELVIEW;
  glGetIntegerv(GL_MATRIX_MODE, &matrix_mode);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();

  PickFigure(state, scene, scene.width / 2, scene.height / 2);

  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  // Puts back the mode read at the start, since the pops leave modelview current.
  glMatrixMode(static_cast<GLenum>(matrix_mode));
}
