#include "gl/gl_state.h"

#include <cstring>
#include <new>

GLStateData* g_gl_state_data = nullptr;

namespace {

// Each operation finds the field it caches through one of these helpers; a
// null result (no record, or an index the record does not hold) means the
// request goes to GL uncached.

GLLight* LightRecord(int index) {
  GLStateData* data = g_gl_state_data;
  if (data == nullptr || index < 0 || index >= data->light_count) return nullptr;
  return &data->lights[index];
}

bool HasActiveUnit(const GLStateData* data) {
  return data != nullptr && data->active_texture_unit >= 0 &&
         data->active_texture_unit < data->texture_unit_count;
}

bool* TextureFlag(GLTextureTarget target) {
  GLStateData* data = g_gl_state_data;
  if (!HasActiveUnit(data)) return nullptr;
  return &data->texture_enabled[target][data->active_texture_unit];
}

GLint* TextureBinding(GLTextureTarget target) {
  GLStateData* data = g_gl_state_data;
  if (!HasActiveUnit(data)) return nullptr;
  return &data->texture_binding[target][data->active_texture_unit];
}

void Enable(bool* flag, GLenum capability) {
  if (flag != nullptr) {
    if (*flag) return;
    *flag = true;
  }
  glEnable(capability);
}

void Disable(bool* flag, GLenum capability) {
  if (flag != nullptr) {
    if (!*flag) return;
    *flag = false;
  }
  glDisable(capability);
}

// Colours are cached by their bits: -0.0 differs from 0.0, and a NaN equals
// the same NaN.
bool SameColour(const float* cached, const float* colour) {
  return std::memcmp(cached, colour, 4 * sizeof(float)) == 0;
}

// Returns true when the cached colour already equals colour; otherwise
// stores it. A null cache always reports a change.
bool KeepColour(float* cached, const float* colour) {
  if (cached == nullptr) return false;
  if (SameColour(cached, colour)) return true;
  std::memcpy(cached, colour, 4 * sizeof(float));
  return false;
}

bool KeepFloat(float* cached, float value) {
  if (cached == nullptr) return false;
  if (*cached == value) return true;
  *cached = value;
  return false;
}

bool KeepEnum(GLint* cached, GLenum value) {
  if (cached == nullptr) return false;
  if (*cached == static_cast<GLint>(value)) return true;
  *cached = static_cast<GLint>(value);
  return false;
}

GLenum LightName(int index) { return static_cast<GLenum>(GL_LIGHT0 + index); }

void BindCached(GLTextureTarget target, GLenum gl_target, GLuint name) {
  GLint* binding = TextureBinding(target);
  if (binding != nullptr) {
    if (static_cast<GLuint>(*binding) == name) return;
    *binding = static_cast<GLint>(name);
  }
  glBindTexture(gl_target, name);
}

// The back entry is compared first, then the front; any difference sets
// both, since GL is always told GL_FRONT_AND_BACK.
bool KeepMaterialColour(float (*faces)[4], const float* colour) {
  if (faces == nullptr) return false;
  if (SameColour(faces[kGLStateBack], colour) && SameColour(faces[kGLStateFront], colour)) {
    return true;
  }
  std::memcpy(faces[kGLStateBack], colour, 4 * sizeof(float));
  std::memcpy(faces[kGLStateFront], colour, 4 * sizeof(float));
  return false;
}

}  // namespace

GLState::GLState() {
  if (g_gl_state_data != nullptr) {
    ++g_gl_state_data->reference_count;
    return;
  }
  GLStateData* data = new (std::nothrow) GLStateData();
  if (data == nullptr) return;
  g_gl_state_data = data;
  data->reference_count = 1;
  CaptureGLState(data);
}

GLState::~GLState() {
  if (g_gl_state_data == nullptr) return;
  if (--g_gl_state_data->reference_count == 0) {
    delete g_gl_state_data;
    g_gl_state_data = nullptr;
  }
}

bool GLState::IsValid() const { return g_gl_state_data != nullptr; }

void GLState::EnableLighting() {
  Enable(g_gl_state_data ? &g_gl_state_data->lighting_enabled : nullptr, GL_LIGHTING);
}

void GLState::DisableLighting() {
  Disable(g_gl_state_data ? &g_gl_state_data->lighting_enabled : nullptr, GL_LIGHTING);
}

void GLState::EnableLight(int index) {
  Enable(LightRecord(index) ? &g_gl_state_data->light_enabled[index] : nullptr, LightName(index));
}

void GLState::EnableBlend() {
  Enable(g_gl_state_data ? &g_gl_state_data->blend_enabled : nullptr, GL_BLEND);
}

void GLState::DisableBlend() {
  Disable(g_gl_state_data ? &g_gl_state_data->blend_enabled : nullptr, GL_BLEND);
}

void GLState::EnableDepthTest() {
  Enable(g_gl_state_data ? &g_gl_state_data->depth_test_enabled : nullptr, GL_DEPTH_TEST);
}

void GLState::DisableDepthTest() {
  Disable(g_gl_state_data ? &g_gl_state_data->depth_test_enabled : nullptr, GL_DEPTH_TEST);
}

void GLState::EnableAlphaTest() {
  Enable(g_gl_state_data ? &g_gl_state_data->alpha_test_enabled : nullptr, GL_ALPHA_TEST);
}

void GLState::DisableAlphaTest() {
  Disable(g_gl_state_data ? &g_gl_state_data->alpha_test_enabled : nullptr, GL_ALPHA_TEST);
}

void GLState::EnableCullFace() {
  Enable(g_gl_state_data ? &g_gl_state_data->cull_face_enabled : nullptr, GL_CULL_FACE);
}

void GLState::LightAmbient(int index, const float* colour) {
  GLLight* light = LightRecord(index);
  if (KeepColour(light ? light->ambient : nullptr, colour)) return;
  glLightfv(LightName(index), GL_AMBIENT, colour);
}

void GLState::LightDiffuse(int index, const float* colour) {
  GLLight* light = LightRecord(index);
  if (KeepColour(light ? light->diffuse : nullptr, colour)) return;
  glLightfv(LightName(index), GL_DIFFUSE, colour);
}

void GLState::LightSpecular(int index, const float* colour) {
  GLLight* light = LightRecord(index);
  if (KeepColour(light ? light->specular : nullptr, colour)) return;
  glLightfv(LightName(index), GL_SPECULAR, colour);
}

void GLState::LightSpotExponent(int index, float value) {
  GLLight* light = LightRecord(index);
  if (KeepFloat(light ? &light->spot_exponent : nullptr, value)) return;
  glLightf(LightName(index), GL_SPOT_EXPONENT, value);
}

void GLState::LightSpotCutoff(int index, float value) {
  GLLight* light = LightRecord(index);
  if (KeepFloat(light ? &light->spot_cutoff : nullptr, value)) return;
  glLightf(LightName(index), GL_SPOT_CUTOFF, value);
}

void GLState::LightPosition(int index, const float* position) {
  glLightfv(LightName(index), GL_POSITION, position);
}

void GLState::LightSpotDirection(int index, const float* direction) {
  glLightfv(LightName(index), GL_SPOT_DIRECTION, direction);
}

void GLState::BlendFunc(GLenum source, GLenum destination) {
  GLStateData* data = g_gl_state_data;
  if (data != nullptr) {
    const GLint src = static_cast<GLint>(source);
    const GLint dst = static_cast<GLint>(destination);
    if (data->blend_src == src && data->blend_src_alpha == src && data->blend_dst == dst &&
        data->blend_dst_alpha == dst) {
      return;
    }
    data->blend_src = src;
    data->blend_src_alpha = src;
    data->blend_dst = dst;
    data->blend_dst_alpha = dst;
  }
  glBlendFunc(source, destination);
}

void GLState::AlphaFunc(GLenum function, float reference) {
  GLStateData* data = g_gl_state_data;
  if (data != nullptr) {
    if (data->alpha_test_func == static_cast<GLint>(function) &&
        data->alpha_test_ref == reference) {
      return;
    }
    data->alpha_test_func = static_cast<GLint>(function);
    data->alpha_test_ref = reference;
  }
  glAlphaFunc(function, reference);
}

void GLState::LineWidth(float width) {
  GLStateData* data = g_gl_state_data;
  if (data != nullptr) {
    if (data->line_width == width) return;
    data->line_width = width;
  }
  glLineWidth(width);
}

void GLState::Color3f(float red, float green, float blue) {
  GLStateData* data = g_gl_state_data;
  if (data != nullptr) {
    float* colour = data->current_color;
    if (colour[0] == red && colour[1] == green && colour[2] == blue && colour[3] == 1.0f) return;
    colour[0] = red;
    colour[1] = green;
    colour[2] = blue;
    colour[3] = 1.0f;
  }
  glColor3f(red, green, blue);
}

void GLState::ClearColor(float red, float green, float blue, float alpha) {
  GLStateData* data = g_gl_state_data;
  if (data != nullptr) {
    float* colour = data->clear_color;
    if (colour[0] == red && colour[1] == green && colour[2] == blue && colour[3] == alpha) return;
    colour[0] = red;
    colour[1] = green;
    colour[2] = blue;
    colour[3] = alpha;
  }
  glClearColor(red, green, blue, alpha);
}

void GLState::FrontFace(GLenum mode) {
  if (KeepEnum(g_gl_state_data ? &g_gl_state_data->front_face : nullptr, mode)) return;
  glFrontFace(mode);
}

void GLState::LightModelColorControl(GLenum mode) {
  GLStateData* data = g_gl_state_data;
  if (KeepEnum(data ? &data->light_model_color_control : nullptr, mode)) return;
  glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, static_cast<GLint>(mode));
}

void GLState::MaterialAmbient(const float* colour) {
  if (KeepMaterialColour(g_gl_state_data ? g_gl_state_data->material_ambient : nullptr, colour)) {
    return;
  }
  glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, colour);
}

void GLState::MaterialDiffuse(const float* colour) {
  if (KeepMaterialColour(g_gl_state_data ? g_gl_state_data->material_diffuse : nullptr, colour)) {
    return;
  }
  glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, colour);
}

void GLState::MaterialSpecular(const float* colour) {
  if (KeepMaterialColour(g_gl_state_data ? g_gl_state_data->material_specular : nullptr,
                         colour)) {
    return;
  }
  glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, colour);
}

void GLState::MaterialShininess(float value) {
  GLStateData* data = g_gl_state_data;
  if (data != nullptr) {
    float* shininess = data->material_shininess;
    if (shininess[kGLStateBack] == value && shininess[kGLStateFront] == value) return;
    shininess[kGLStateBack] = value;
    shininess[kGLStateFront] = value;
  }
  glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, value);
}

void GLState::EnableTexture1D() { Enable(TextureFlag(TEXTURE_TARGET_1D), GL_TEXTURE_1D); }
void GLState::DisableTexture1D() { Disable(TextureFlag(TEXTURE_TARGET_1D), GL_TEXTURE_1D); }
void GLState::EnableTexture2D() { Enable(TextureFlag(TEXTURE_TARGET_2D), GL_TEXTURE_2D); }
void GLState::DisableTexture2D() { Disable(TextureFlag(TEXTURE_TARGET_2D), GL_TEXTURE_2D); }
void GLState::EnableTexture3D() { Enable(TextureFlag(TEXTURE_TARGET_3D), GL_TEXTURE_3D); }
void GLState::DisableTexture3D() { Disable(TextureFlag(TEXTURE_TARGET_3D), GL_TEXTURE_3D); }

void GLState::EnableTextureCubeMap() {
  Enable(TextureFlag(TEXTURE_TARGET_CUBE_MAP), GL_TEXTURE_CUBE_MAP);
}

void GLState::DisableTextureCubeMap() {
  Disable(TextureFlag(TEXTURE_TARGET_CUBE_MAP), GL_TEXTURE_CUBE_MAP);
}

void GLState::BindTexture1D(GLuint name) { BindCached(TEXTURE_TARGET_1D, GL_TEXTURE_1D, name); }
void GLState::BindTexture2D(GLuint name) { BindCached(TEXTURE_TARGET_2D, GL_TEXTURE_2D, name); }
void GLState::BindTexture3D(GLuint name) { BindCached(TEXTURE_TARGET_3D, GL_TEXTURE_3D, name); }

void GLState::BindTextureCubeMap(GLuint name) {
  BindCached(TEXTURE_TARGET_CUBE_MAP, GL_TEXTURE_CUBE_MAP, name);
}

void GLState::EnableTexture(GLenum target) {
  if (target == GL_TEXTURE_1D) {
    EnableTexture1D();
  } else if (target == GL_TEXTURE_2D) {
    EnableTexture2D();
  } else if (target == GL_TEXTURE_3D) {
    EnableTexture3D();
  } else if (target == GL_TEXTURE_CUBE_MAP) {
    EnableTextureCubeMap();
  } else {
    glEnable(target);
  }
}

void GLState::DisableTexture(GLenum target) {
  if (target == GL_TEXTURE_1D) {
    DisableTexture1D();
  } else if (target == GL_TEXTURE_2D) {
    DisableTexture2D();
  } else if (target == GL_TEXTURE_3D) {
    DisableTexture3D();
  } else if (target == GL_TEXTURE_CUBE_MAP) {
    DisableTextureCubeMap();
  } else {
    glDisable(target);
  }
}

void GLState::BindTexture(GLenum target, GLuint name) {
  if (target == GL_TEXTURE_1D) {
    BindTexture1D(name);
  } else if (target == GL_TEXTURE_2D) {
    BindTexture2D(name);
  } else if (target == GL_TEXTURE_3D) {
    BindTexture3D(name);
  } else if (target == GL_TEXTURE_CUBE_MAP) {
    BindTextureCubeMap(name);
  } else {
    glBindTexture(target, name);
  }
}

void GLState::ForgetTexture(GLuint name) {
  GLStateData* data = g_gl_state_data;
  if (data == nullptr) return;
  for (int unit = 0; unit < data->texture_unit_count; ++unit) {
    for (int target = 0; target < TEXTURE_TARGET_COUNT; ++target) {
      GLint& binding = data->texture_binding[target][unit];
      if (static_cast<GLuint>(binding) == name) binding = 0;
    }
  }
}
