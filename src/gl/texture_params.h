#ifndef TABLETOP_GL_TEXTURE_PARAMS_H
#define TABLETOP_GL_TEXTURE_PARAMS_H

#include <cstdint>

#include "gl/gl_headers.h"

// Which texture parameters the GL knows, detected once from the version and
// the extension list by the first TextureParams constructed; 0 before that.
constexpr std::uint32_t TEX_CAP_3D = 0x01;               // GL_TEXTURE_WRAP_R
constexpr std::uint32_t TEX_CAP_LOD = 0x02;              // LOD range and levels
constexpr std::uint32_t TEX_CAP_LOD_BIAS = 0x04;
constexpr std::uint32_t TEX_CAP_DEPTH_TEXTURE = 0x08;
constexpr std::uint32_t TEX_CAP_SHADOW = 0x10;           // depth comparison
constexpr std::uint32_t TEX_CAP_GENERATE_MIPMAP = 0x20;
constexpr std::uint32_t TEX_CAP_ANISOTROPY = 0x40;
constexpr std::uint32_t TEX_CAP_DETECTED = 0x80000000u;

extern std::uint32_t g_texture_caps;

// A mirror of one texture's sampling parameters. It starts with the GL's
// initial values for a new texture object; ReadFromGL replaces them with
// what the GL holds, querying only the parameters the GL knows (so a GL
// without a feature raises no error and keeps the initial value).
class TextureParams {
 public:
  // Runs the capability detection when g_texture_caps is still 0, which
  // needs a current GL context.
  explicit TextureParams(GLenum target);

  void SetTarget(GLenum target);
  // Reads the parameters of the texture bound to target on the active unit.
  void ReadFromGL();
  // Sets the maximum anisotropy of the texture bound to target on the active
  // unit, as an integer (2.5 reaches GL as 2); where GL has no anisotropic
  // filtering the value is only recorded. An unchanged value makes no call.
  void SetMaxAnisotropy(float value);

  GLenum target;
  GLint wrap_s = GL_REPEAT;
  GLint wrap_t = GL_REPEAT;
  GLint wrap_r = GL_REPEAT;
  GLint min_filter = GL_NEAREST_MIPMAP_LINEAR;
  GLint mag_filter = GL_LINEAR;
  float border_color[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  float priority = 1.0f;
  float min_lod = -1000.0f;
  float max_lod = 1000.0f;
  float lod_bias = 0.0f;
  GLint base_level = 0;
  GLint max_level = 1000;
  GLint depth_texture_mode = GL_LUMINANCE;
  GLint compare_mode = GL_NONE;
  GLint compare_func = GL_LEQUAL;
  float max_anisotropy = 1.0f;
  bool generate_mipmap = false;
};

#endif
