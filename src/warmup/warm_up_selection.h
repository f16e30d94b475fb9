#ifndef TABLETOP_WARMUP_WARM_UP_SELECTION_H
#define TABLETOP_WARMUP_WARM_UP_SELECTION_H

#include "render/render_scene.h"

class GLState;

// The selection pass once with nothing shown, as a left press at the
// window's centre runs it: the driver prepares its selection path on first
// use (Mesa for 0.1 to 0.3 s), which the first left press of a session
// would otherwise wait for. Puts back the GL matrices and the matrix mode;
// the frame buffer is not swapped and nothing is selected.
void WarmUpSelection(GLState* state, const Scene& scene);

#endif
