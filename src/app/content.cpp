#include "app/content.h"

#include <cstdio>
#include <new>

#include "app/game_state.h"
#include "gl/gl_headers.h"
#include "gl/gl_info.h"
#include "gl/gl_state.h"
#include "gl/texture.h"
#include "gl/texture_builder.h"
#include "gl/texture_params.h"
#include "render/dude_mesh.h"
#include "render/shadow_sprite.h"
#include "texgen/texels.h"

namespace {

// Flushed at once, so that a slow start shows how far it got even when
// standard output is a pipe.
void Progress(const char* line) {
  std::fputs(line, stdout);
  std::fflush(stdout);
}

bool OutOfMemory() {
  std::fputs("error: not enough memory\n", stderr);
  return false;
}

template <typename T>
void Destroy(T*& object) {
  delete object;
  object = nullptr;
}

}  // namespace

bool CreateContent() {
  g_tex_paper = nullptr;
  g_tex_wood = nullptr;
  g_tex_circle_neutral = nullptr;
  for (Texture2D*& circle : g_tex_circle) circle = nullptr;
  g_tex_shadow = nullptr;
  g_dude_mesh = nullptr;
  g_gl_state = nullptr;
  g_fields.clear();
  g_figures.clear();

  g_gl_state = new (std::nothrow) GLState();
  if (g_gl_state == nullptr || !g_gl_state->IsValid()) return OutOfMemory();

  Progress("generating dude mesh ...\n");
  g_dude_mesh = new (std::nothrow) DudeMesh(g_board_layout.field_size_x, 5, 12);
  // A mesh whose arrays could not be had is no better than none.
  if (g_dude_mesh == nullptr || !g_dude_mesh->HasGeometry()) return OutOfMemory();

  Progress("generating textures ...\n");
  Progress("\tboard paper\n");
  g_tex_paper = GenerateTexture(g_gl_state, 256, 256, GL_RGB, PaperTexel);
  if (g_tex_paper == nullptr) return false;

  Progress("\twood plank\n");
  g_tex_wood = GenerateTexture(g_gl_state, 512, 512, GL_RGB, WoodTexel);
  if (g_tex_wood == nullptr) return false;

  Progress("\tstand circles\n");
  g_tex_circle_neutral = GenerateTexture(g_gl_state, 32, 32, GL_RGBA, NeutralCircleTexel);
  if (g_tex_circle_neutral == nullptr) return false;
  const TexelFunction player_circles[4] = {RedCircleTexel, GreenCircleTexel, BlueCircleTexel,
                                           YellowCircleTexel};
  for (int i = 0; i < 4; ++i) {
    g_tex_circle[i] = GenerateTexture(g_gl_state, 32, 32, GL_RGBA, player_circles[i]);
    if (g_tex_circle[i] == nullptr) return false;
  }

  // Filled by the capture below.
  g_tex_shadow = GenerateTexture(g_gl_state, 128, 256, GL_RGBA, nullptr);
  if (g_tex_shadow == nullptr) return false;
  CaptureShadowSprite(g_gl_state, *g_dude_mesh, *g_tex_shadow);

  if (!BuildFieldList(g_board_config, g_fields)) return false;
  if (!BuildFigureList(g_board_config, g_figures)) return false;
  return true;
}

void EnableOptionalGLFeatures() {
  if (g_gl_state == nullptr) return;

  // Core since 1.2; the version is asked only without the extension.
  if (HasGLExtension("GL_EXT_separate_specular_color") || GLVersionAtLeast(1, 2)) {
    g_gl_state->LightModelColorControl(GL_SEPARATE_SPECULAR_COLOR);
  } else {
    std::fputs("warning: GL_EXT_separate_specular_color not supported\n", stderr);
  }

  if (HasGLExtension("GL_EXT_texture_filter_anisotropic")) {
    GLfloat maximum = 1.0f;
    glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &maximum);
    // Not the shadow sprite: its soft silhouette gains nothing from it.
    Texture2D* const textures[] = {g_tex_circle_neutral, g_tex_paper,     g_tex_wood,
                                   g_tex_circle[0],      g_tex_circle[1], g_tex_circle[2],
                                   g_tex_circle[3]};
    for (Texture2D* texture : textures) {
      if (texture != nullptr) texture->BindEnableParams(g_gl_state)->SetMaxAnisotropy(maximum);
    }
  } else {
    std::fputs("warning: GL_EXT_texture_filter_anisotropic not supported\n", stderr);
  }
}

void ReleaseContent() {
  // Textures first: each one clears its name from the state cache.
  Destroy(g_tex_paper);
  Destroy(g_tex_wood);
  Destroy(g_tex_circle_neutral);
  for (Texture2D*& circle : g_tex_circle) Destroy(circle);
  Destroy(g_tex_shadow);
  Destroy(g_dude_mesh);
  Destroy(g_gl_state);
}
