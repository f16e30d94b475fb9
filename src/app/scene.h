#ifndef TABLETOP_APP_SCENE_H
#define TABLETOP_APP_SCENE_H

#include "render/render_scene.h"

// The Scene of the game's globals: content, lists, board layout, camera and
// window size as they stand now.
Scene CurrentScene();
Camera CurrentCamera();

#endif
