#ifndef TABLETOP_GL_TEXTURE_BUILDER_H
#define TABLETOP_GL_TEXTURE_BUILDER_H

#include "gl/gl_headers.h"
#include "gl/texture.h"
#include "texgen/texel_sampling.h"

class GLState;

// Makes a width by height Texture2D from generator, sampled at every texel
// centre into 8-bit RGBA (SampleTexels), or with storage but no contents
// when generator is null. internal_format (GL_RGB or GL_RGBA) goes to GL
// unchanged. Mipmaps are generated wherever GL offers it (version 1.4 or
// GL_SGIS_generate_mipmap). Leaves GL_TEXTURE_2D enabled on the active unit
// with the new texture bound, through state.
//
// Returns the texture, owned by the caller (delete), or null when the pixels
// or the object cannot be allocated, or GL gives no name, reports an error
// or does not know the texture; everything made on the way is freed. Prints
// nothing.
Texture2D* GenerateTexture(GLState* state, int width, int height, GLint internal_format,
                           TexelFunction generator);

#endif
