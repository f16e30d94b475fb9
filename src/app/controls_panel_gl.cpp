/*
 * Draws the controls panel with GLUT bitmap fonts over the finished frame.
 * LayoutControlsPanelInWindow passes ControlsLines and three Helvetica sizes to the layout.
 * DrawControlsPanel saves the cache's record, sets a projection of one unit per pixel and darkens
 * the box by multiplying blending. It then writes the lines in white and puts back the state and
 * both matrices.
 */
#include <GL/freeglut.h>

#include <vector>

#include "app/controls.h"
#include "app/controls_panel.h"
#include "gl/gl_headers.h"
#include "gl/gl_state.h"

namespace {

// The scene under the box is multiplied by this grey: a dark, see-through
// backing without touching the current alpha, which the cache cannot set.
constexpr float kBoxShade = 0.3f;

PanelFont BitmapFont(void* font, int line_height) {
  // The descent is a quarter of the line height (22 gives 5), and the width is measured by
  // glutBitmapLength each time the layout asks.
  return PanelFont{line_height, line_height / 4, [font](const std::string& text) {
                     return glutBitmapLength(font,
                                             reinterpret_cast<const unsigned char*>(text.c_str()));
                   }};
}

// Largest first; the line heights leave a little air between the lines.
void* const kFonts[] = {GLUT_BITMAP_HELVETICA_18, GLUT_BITMAP_HELVETICA_12,
                        GLUT_BITMAP_HELVETICA_10};

// Built on first use in the order of kFonts, so layout.font indexes both lists alike.
const std::vector<PanelFont>& Fonts() {
  static const std::vector<PanelFont> fonts = {
      BitmapFont(kFonts[0], 22), BitmapFont(kFonts[1], 15), BitmapFont(kFonts[2], 11)};
  return fonts;
}

// The cached state the panel changes, to be put back afterwards.
struct SavedState {
  bool lighting;
  bool depth_test;
  bool alpha_test;
  bool blend;
  bool texture_2d;
  GLint blend_source;
  GLint blend_destination;
  float colour[4];
};

// Read from the cache's record, not asked of GL; the 2D texture flag is saved for the active unit
// only.
SavedState Save() {
  const GLStateData& data = *g_gl_state_data;
  SavedState saved{data.lighting_enabled,
                   data.depth_test_enabled,
                   data.alpha_test_enabled,
                   data.blend_enabled,
                   data.texture_enabled[TEXTURE_TARGET_2D][data.active_texture_unit],
                   data.blend_src,
                   data.blend_dst,
                   {}};
  for (int i = 0; i < 4; ++i) saved.colour[i] = data.current_color[i];
  return saved;
}

void Restore(GLState* state, const SavedState& saved) {
  saved.lighting ? state->EnableLighting() : state->DisableLighting();
  saved.depth_test ? state->EnableDepthTest() : state->DisableDepthTest();
  saved.alpha_test ? state->EnableAlphaTest() : state->DisableAlphaTest();
  saved.blend ? state->EnableBlend() : state->DisableBlend();
  saved.texture_2d ? state->EnableTexture2D() : state->DisableTexture2D();
  // -1: the driver could not tell the factors, so there is nothing to put back.
  if (saved.blend_source >= 0 && saved.blend_destination >= 0) {
    state->BlendFunc(static_cast<GLenum>(saved.blend_source),
                     static_cast<GLenum>(saved.blend_destination));
  }
  state->Color3f(saved.colour[0], saved.colour[1], saved.colour[2]);
}

}  // namespace

PanelLayout LayoutControlsPanelInWindow(int window_width, int window_height) {
  return LayoutControlsPanel(ControlsLines(), Fonts(), window_width, window_height);
}

void DrawControlsPanel(GLState* state, int window_width, int window_height) {
  // Without the cache nothing is drawn and no state is touched; neither is it with an empty layout
  // below.
  if (state == nullptr || g_gl_state_data == nullptr) return;
  const PanelLayout layout = LayoutControlsPanelInWindow(window_width, window_height);
  if (layout.lines.empty()) return;

  const SavedState saved = Save();
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  // Origin at the lower left with one unit per window pixel, the coordinates PanelLayout uses;
  // both matrices are pushed so that the frame's own come back.
  glOrtho(0.0, window_width, 0.0, window_height, -1.0, 1.0);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();

  state->DisableLighting();
  state->DisableDepthTest();
  state->DisableAlphaTest();
  state->DisableTexture2D();
  state->EnableBlend();
  // The result is the destination multiplied by the source colour, so each channel keeps 0.3 of
  // itself: a value of 200 becomes 60.
  state->BlendFunc(GL_ZERO, GL_SRC_COLOR);
  state->Color3f(kBoxShade, kBoxShade, kBoxShade);
  // Clockwise on screen, the front face that the scene culls by.
  const float left = static_cast<float>(layout.left);
  const float right = static_cast<float>(layout.left + layout.width);
  const float bottom = static_cast<float>(layout.bottom);
  const float top = static_cast<float>(layout.bottom + layout.height);
  glBegin(GL_QUADS);
  glVertex2f(left, bottom);
  glVertex2f(left, top);
  glVertex2f(right, top);
  glVertex2f(right, bottom);
  glEnd();

  state->DisableBlend();
  // GL takes the raster colour at glRasterPos, so the white must be set before the positions
  // below.
  state->Color3f(1.0f, 1.0f, 1.0f);
  void* const font = kFonts[layout.font];
  for (const PanelLine& line : layout.lines) {
    glRasterPos2i(line.x, line.baseline);
    for (const char c : line.text) glutBitmapCharacter(font, static_cast<unsigned char>(c));
  }

  Restore(state, saved);
  // Matrix mode is left as GL_MODELVIEW after the pops.
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
}
