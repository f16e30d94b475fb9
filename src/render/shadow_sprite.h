#ifndef TABLETOP_RENDER_SHADOW_SPRITE_H
#define TABLETOP_RENDER_SHADOW_SPRITE_H

#include <vector>

class DudeMesh;
class GLState;
class Texture2D;

// Draws the mesh once as a flat grey (0.25) silhouette seen from the side,
// on black, into the lower-left corner of the window's back buffer, and
// makes that image level 0 of shadow (128 x 256 at start-up). The frame is
// sprite_width x sprite_height model units centred on the figure's axis at
// half its height; the mesh records where its base landed
// (SetShadowExtents) so that DrawShadow can lay the sprite on the board.
//
// Expects lighting, blending, alpha testing and face culling off, as in a
// new context. Leaves the viewport at the captured area, the capture's
// matrices, depth testing and 2D texturing on with the sprite bound, the
// clear colour (0, 0, 0, 0) and the current colour 0.25 grey.
//
// A window smaller than the sprite cannot hold it: the silhouette is then
// drawn into the largest area of the sprite's shape that fits in the window,
// read back and scaled up to the sprite's size, so the shadows keep their
// shape, only softer. A window with no area at all gives an empty sprite
// (no shadows). Nothing outside the window is ever read.
void CaptureShadowSprite(GLState* state, DudeMesh& mesh, Texture2D& shadow);

struct CaptureArea {
  int width = 0;
  int height = 0;
};

// The largest area of the sprite's proportions, at most the sprite's size,
// that fits in a frame buffer of the given size; empty (0 x 0) when none
// does or a size is not positive.
CaptureArea SpriteCaptureArea(int framebuffer_width, int framebuffer_height, int sprite_width,
                              int sprite_height);

// Bilinear resampling of an RGBA image with tightly packed rows, pixel
// centres mapped onto pixel centres. Empty when either image has no area or
// the source holds fewer than width x height pixels.
std::vector<unsigned char> ScaleRGBA(const std::vector<unsigned char>& source, int source_width,
                                     int source_height, int width, int height);

#endif
