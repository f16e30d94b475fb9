#ifndef TABLETOP_INTERACTION_PICK_FIGURE_H
#define TABLETOP_INTERACTION_PICK_FIGURE_H

#include "render/render_scene.h"

class GLState;

// The figure under the window pixel (x, y), in GL window coordinates (origin
// at the lower-left pixel, so a GLUT pointer y becomes height - y - 1): the
// scene is drawn once more in GL selection mode, restricted to 5x5 pixels
// around the pixel, and the nearest hit names the figure. Returns its index
// in scene.figures, or -1 when the nearest thing there is the table, the
// board or a field, when no figure is there, and when state is null.
//
// Sets the viewport to the whole window (scene.width by scene.height) before
// and after the pass and leaves GL in render mode. The projection matrix
// keeps the pick region until the next frame loads its own, and the frame
// buffer is not swapped: the caller requests a redisplay.
int PickFigure(GLState* state, const Scene& scene, int x, int y);

#endif
