#ifndef TABLETOP_GL_TEXTURE_H
#define TABLETOP_GL_TEXTURE_H

#include "gl/gl_headers.h"
#include "gl/texture_params.h"

class GLState;

// A texture object owns one GL texture name (0 while it has none) with its
// target, internal format, border and mirrored sampling parameters. Every
// bind and enable goes through the state cache, so that the cache always
// knows which texture is bound; all of them act on the active texture unit.
class Texture {
 public:
  // Stores the values and constructs params (which detects the texture
  // capabilities on the first construction). Makes no GL texture.
  Texture(GLint internal_format, GLenum target, GLint border);
  // Deletes the GL texture, if any, and clears its name from the state
  // cache, so a texture with a name must be destroyed while the cache exists.
  virtual ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  virtual void Bind(GLState* state);
  virtual void BindEnable(GLState* state);
  virtual void Disable(GLState* state);
  // Binds and enables the texture so that params can change it in GL;
  // returns params, the same address on every call.
  virtual TextureParams* BindEnableParams(GLState* state);

  // The name is not 0 and GL knows it as a texture.
  bool IsValid() const;

  GLuint name = 0;
  GLint internal_format;
  GLenum target;
  GLint border;
  TextureParams params;
};

class Texture2D : public Texture {
 public:
  // Creates the GL texture, enables GL_TEXTURE_2D and binds it through state
  // (which must not be null), and gives it the image pixels (may be null for
  // storage without contents). With generate_mipmap the GL builds every
  // mipmap level and minification uses GL_LINEAR_MIPMAP_LINEAR, else
  // GL_LINEAR. When GL gives no name or reports an error at the end (an
  // error still pending from an earlier call counts too), the object is left
  // with name 0.
  Texture2D(GLState* state, GLint width, GLint height, GLint internal_format,
            bool generate_mipmap, GLint border, GLenum format, GLenum type,
            const void* pixels);

  void Bind(GLState* state) override;
  void BindEnable(GLState* state) override;
  void Disable(GLState* state) override;
  TextureParams* BindEnableParams(GLState* state) override;

  GLint width;
  GLint height;
};

#endif
