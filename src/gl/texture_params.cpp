/*
 * Detects once which texture parameters the GL supports and stores them as bits in g_texture_caps;
 * TextureParams then reads or sets a parameter only where its bit is set. Each capability comes
 * from a table row: a GL version number at or above the row's value, or else the named extension.
 * The TextureParams constructor runs detection while the global is 0, so a context must be current
 * at the first construction. ReadFromGL and SetMaxAnisotropy consult the bits through Has.
 */
#include "gl/texture_params.h"

#include <cmath>
#include <limits>

#include "gl/gl_info.h"

std::uint32_t g_texture_caps = 0;

namespace {

struct CapabilityRule {
  std::uint32_t flag;
  int version;            // GLVersionNumber() at or above this sets the flag
  const char* extension;  // otherwise this extension does
};

const CapabilityRule kCapabilityRules[] = {
    {TEX_CAP_3D, 12, "GL_EXT_texture3D"},
    {TEX_CAP_LOD, 12, "GL_SGIS_texture_lod"},
    {TEX_CAP_LOD_BIAS, 14, "GL_EXT_texture_lod_bias"},
    {TEX_CAP_DEPTH_TEXTURE, 14, "GL_ARB_depth_texture"},
    {TEX_CAP_SHADOW, 14, "GL_ARB_shadow"},
    {TEX_CAP_GENERATE_MIPMAP, 14, "GL_SGIS_generate_mipmap"},
    // No GL version implies anisotropic filtering.
    {TEX_CAP_ANISOTROPY, std::numeric_limits<int>::max(), "GL_EXT_texture_filter_anisotropic"},
};

void DetectTextureCaps() {
  // TEX_CAP_DETECTED keeps the value nonzero even when no capability is found, so later
  // constructors do not detect again.
  g_texture_caps = TEX_CAP_DETECTED;
  const int version = GLVersionNumber();
  for (const CapabilityRule& rule : kCapabilityRules) {
    // Example: with a GLVersionNumber() of 13, the two rows at 12 are set by version, and the rows
    // at 14 are set only by their extensions.
    if (version >= rule.version || HasGLExtension(rule.extension)) g_texture_caps |= rule.flag;
  }
}

bool Has(std::uint32_t flag) { return (g_texture_caps & flag) != 0; }

GLint GetInteger(GLenum target, GLenum name) {
  GLint value = 0;
  glGetTexParameteriv(target, name, &value);
  return value;
}

float GetFloat(GLenum target, GLenum name) {
  GLfloat value = 0.0f;
  glGetTexParameterfv(target, name, &value);
  return value;
}

// Truncation toward zero, kept defined for values no GLint can hold: a NaN
// becomes 0, which GL rejects as it would any anisotropy below 1.
GLint TruncateToGLint(float value) {
  if (std::isnan(value)) return 0;
  // 2147483648 is 2^31, the first float outside the GLint range, so any float of smaller magnitude
  // converts without overflow.
  if (value >= 2147483648.0f) return std::numeric_limits<GLint>::max();
  if (value <= -2147483648.0f) return std::numeric_limits<GLint>::min();
  return static_cast<GLint>(value);
}

}  // namespace

TextureParams::TextureParams(GLenum texture_target) : target(texture_target) {
  if (g_texture_caps == 0) DetectTextureCaps();
}

void TextureParams::SetTarget(GLenum texture_target) { target = texture_target; }

void TextureParams::ReadFromGL() {
  wrap_s = GetInteger(target, GL_TEXTURE_WRAP_S);
  wrap_t = GetInteger(target, GL_TEXTURE_WRAP_T);
  // Where the capability is missing, the query is skipped so GL raises no error, and GL's initial
  // value is used instead.
  wrap_r = Has(TEX_CAP_3D) ? GetInteger(target, GL_TEXTURE_WRAP_R) : GL_REPEAT;
  min_filter = GetInteger(target, GL_TEXTURE_MIN_FILTER);
  mag_filter = GetInteger(target, GL_TEXTURE_MAG_FILTER);
  glGetTexParameterfv(target, GL_TEXTURE_BORDER_COLOR, border_color);
  priority = GetFloat(target, GL_TEXTURE_PRIORITY);
  if (Has(TEX_CAP_LOD)) {
    min_lod = GetFloat(target, GL_TEXTURE_MIN_LOD);
    max_lod = GetFloat(target, GL_TEXTURE_MAX_LOD);
    base_level = GetInteger(target, GL_TEXTURE_BASE_LEVEL);
    max_level = GetInteger(target, GL_TEXTURE_MAX_LEVEL);
  } else {
    min_lod = -1000.0f;
    max_lod = 1000.0f;
    base_level = 0;
    max_level = 1000;
  }
  lod_bias = Has(TEX_CAP_LOD_BIAS) ? GetFloat(target, GL_TEXTURE_LOD_BIAS) : 0.0f;
  depth_texture_mode =
      Has(TEX_CAP_DEPTH_TEXTURE) ? GetInteger(target, GL_DEPTH_TEXTURE_MODE) : GL_LUMINANCE;
  if (Has(TEX_CAP_SHADOW)) {
    compare_mode = GetInteger(target, GL_TEXTURE_COMPARE_MODE);
    compare_func = GetInteger(target, GL_TEXTURE_COMPARE_FUNC);
  } else {
    compare_mode = GL_NONE;
    compare_func = GL_LEQUAL;
  }
  // GL_GENERATE_MIPMAP reads back as GL_TRUE, which is 1, when it is on.
  generate_mipmap = Has(TEX_CAP_GENERATE_MIPMAP) && GetInteger(target, GL_GENERATE_MIPMAP) == 1;
  max_anisotropy =
      Has(TEX_CAP_ANISOTROPY) ? GetFloat(target, GL_TEXTURE_MAX_ANISOTROPY_EXT) : 1.0f;
}

void TextureParams::SetMaxAnisotropy(float value) {
  if (max_anisotropy == value) return;
  if (Has(TEX_CAP_ANISOTROPY)) {
    glTexParameteri(target, GL_TEXTURE_MAX_ANISOTROPY_EXT, TruncateToGLint(value));
  }
  // The untruncated float is recorded, so 2.5 followed by 2.5 makes no call, while 2.7 after 2.5
  // sends 2 to GL again.
  max_anisotropy = value;
}
