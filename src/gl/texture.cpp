/*
 * Manages one GL texture name per object and routes every bind, enable and disable through
 * GLState, so the cache's record of bindings on the active unit stays current. The base class
 * dispatches by target through the generic cache calls; Texture2D calls the 2D ones directly and
 * creates its texture with image and filters. Each deletion here is followed by
 * GLState::ForgetTexture, keeping the cache in step with GL.
 */
#include "gl/texture.h"

#include "gl/gl_state.h"

Texture::Texture(GLint texture_internal_format, GLenum texture_target, GLint texture_border)
    : internal_format(texture_internal_format),
      target(texture_target),
      border(texture_border),
      params(texture_target) {}

Texture::~Texture() {
  // Name 0 means no GL texture exists, so neither the deletion nor the cache clearing is needed.
  if (name == 0) return;
  glDeleteTextures(1, &name);
  // After the delete, matching GL's own reset of every binding of this name.
  GLState::ForgetTexture(name);
}

void Texture::Bind(GLState* state) { state->BindTexture(target, name); }

void Texture::BindEnable(GLState* state) {
  state->BindTexture(target, name);
  state->EnableTexture(target);
}

void Texture::Disable(GLState* state) { state->DisableTexture(target); }

// The target is set on params before binding, so its later calls refer to this texture's target.
TextureParams* Texture::BindEnableParams(GLState* state) {
  params.SetTarget(target);
  state->BindTexture(target, name);
  state->EnableTexture(target);
  return &params;
}

bool Texture::IsValid() const { return name != 0 && glIsTexture(name) == GL_TRUE; }

Texture2D::Texture2D(GLState* state, GLint texture_width, GLint texture_height,
                     GLint texture_internal_format, bool generate_mipmap, GLint texture_border,
                     GLenum format, GLenum type, const void* pixels)
    : Texture(texture_internal_format, GL_TEXTURE_2D, texture_border),
      width(texture_width),
      height(texture_height) {
  // Name 0 means no texture was created; the object stays nameless and the cache is left
  // untouched.
  glGenTextures(1, &name);
  if (name == 0) return;
  // Bound through the cache so that GLState records the binding; the parameter calls below then
  // act on this texture.
  state->EnableTexture2D();
  state->BindTexture2D(name);
  // Before the image, so that GL builds every level from it.
  if (generate_mipmap) glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, internal_format, width, height, border, format, type, pixels);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  generate_mipmap ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  params.ReadFromGL();
  // Checked after the read-back, so an error from the upload or from any
  // parameter call fails the construction.
  if (glGetError() != GL_NO_ERROR) {
    glDeleteTextures(1, &name);
    GLState::ForgetTexture(name);
    // Name 0 makes IsValid false and makes the destructor skip its deletion.
    name = 0;
  }
}

void Texture2D::Bind(GLState* state) { state->BindTexture2D(name); }

void Texture2D::BindEnable(GLState* state) {
  state->EnableTexture2D();
  state->BindTexture2D(name);
}

void Texture2D::Disable(GLState* state) { state->DisableTexture2D(); }

TextureParams* Texture2D::BindEnableParams(GLState* state) {
  state->EnableTexture2D();
  state->BindTexture2D(name);
  return &params;
}
