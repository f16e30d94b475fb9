/*
 * Samples the generator into a byte image when one is given, enables mipmap generation where GL
 * supports it, and builds a Texture2D from both. The texture goes to the caller only once it
 * reports itself valid.
 */
#include "gl/texture_builder.h"

#include <memory>
#include <new>
#include <vector>

#include "gl/gl_info.h"

Texture2D* GenerateTexture(GLState* state, int width, int height, GLint internal_format,
                           TexelFunction generator) {
  std::vector<unsigned char> pixels;
  if (generator != nullptr && !SampleTexels(width, height, generator, pixels)) return nullptr;

  const bool generate_mipmap =
      GLVersionAtLeast(1, 4) || HasGLExtension("GL_SGIS_generate_mipmap");
  std::unique_ptr<Texture2D> texture(new (std::nothrow) Texture2D(
      state, width, height, internal_format, generate_mipmap, 0, GL_RGBA, GL_UNSIGNED_BYTE,
      generator != nullptr ? pixels.data() : nullptr));
  // GL holds its own copy now; no image stays in client memory.
  std::vector<unsigned char>().swap(pixels);
  // Returning here lets the unique_ptr delete a texture that was built but is invalid.
  if (texture == nullptr || !texture->IsValid()) return nullptr;
  return texture.release();
}
