#include <GL/freeglut.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "controls/controls_panel.h"
#include "controls/player_controls.h"
#include "gl/gl_headers.h"
#include "gl/gl_state.h"

namespace {

// The scene under the box is multiplied by this grey: a dark, see-through
// backing without touching the current alpha, which the cache cannot set.
constexpr float kBoxShade = 0.3f;

// How a font of the panel is drawn: a bitmap font as it is, or the stroke
// font scaled to the line height, its strokes as wide as the letters' size
// asks for.
struct DrawnFont {
  void* glut_font;
  float scale;  // 0 for a bitmap font
  float line_width;
};

// GLUT's bitmap fonts, largest first; the line heights leave a little air
// between the lines.
struct BitmapFont {
  void* glut_font;
  int line_height;
};
const BitmapFont kBitmapFonts[] = {
    {GLUT_BITMAP_HELVETICA_18, 22}, {GLUT_BITMAP_HELVETICA_12, 15}, {GLUT_BITMAP_HELVETICA_10, 11}};

// The stroke font's letters take this share of the line height, from the
// top of the tallest to the bottom of the lowest; its outline is
// glutStrokeHeight units high.
constexpr float kStrokeFill = 0.8f;
// Strokes this much of the line height wide read as a book's regular
// weight.
constexpr float kStrokeWeight = 1.0f / 14.0f;
// The stroke font's space is nearly as wide as its widest letters; words
// read as words with this share of it.
constexpr float kStrokeSpaceShare = 0.6f;

struct Fonts {
  std::vector<PanelFont> layout;
  std::vector<DrawnFont> drawn;
};

void AddStrokeFont(Fonts& fonts, int line_height) {
  void* const font = GLUT_STROKE_ROMAN;
  const float scale = kStrokeFill * line_height / glutStrokeHeight(font);
  // The outline's descent: 33.33 of its 152.38 units lie below the
  // baseline.
  const int descent = static_cast<int>(std::lround(scale * 33.33f));
  const float narrower_space = (1.0f - kStrokeSpaceShare) * glutStrokeWidthf(font, ' ');
  fonts.layout.push_back(
      {line_height, descent, [font, scale, narrower_space](const std::string& text) {
         const float length =
             glutStrokeLengthf(font, reinterpret_cast<const unsigned char*>(text.c_str())) -
             narrower_space * static_cast<float>(std::count(text.begin(), text.end(), ' '));
         return static_cast<int>(std::ceil(length * scale));
       }});
  fonts.drawn.push_back({font, scale, std::max(1.0f, line_height * kStrokeWeight)});
}

Fonts FontsForWindow(int window_height) {
  Fonts fonts;
  for (int height : ScaledLineHeights(window_height, kScaledFontAbove))
    AddStrokeFont(fonts, height);
  for (const BitmapFont& bitmap : kBitmapFonts) {
    void* const font = bitmap.glut_font;
    fonts.layout.push_back(
        {bitmap.line_height, bitmap.line_height / 4, [font](const std::string& text) {
           return glutBitmapLength(font, reinterpret_cast<const unsigned char*>(text.c_str()));
         }});
    fonts.drawn.push_back({font, 0.0f, 1.0f});
  }
  return fonts;
}

void DrawText(const DrawnFont& font, const PanelLine& line) {
  const auto* text = reinterpret_cast<const unsigned char*>(line.text.c_str());
  if (font.scale == 0.0f) {
    glRasterPos2i(line.x, line.baseline);
    glutBitmapString(font.glut_font, text);
    return;
  }
  glPushMatrix();
  glTranslatef(static_cast<float>(line.x), static_cast<float>(line.baseline), 0.0f);
  glScalef(font.scale, font.scale, 1.0f);
  // Each letter moves the matrix on by its own width.
  const float space = kStrokeSpaceShare * glutStrokeWidthf(font.glut_font, ' ');
  for (; *text != 0; ++text) {
    if (*text == ' ') {
      glTranslatef(space, 0.0f, 0.0f);
    } else {
      glutStrokeCharacter(font.glut_font, *text);
    }
  }
  glPopMatrix();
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
  float line_width;
};

SavedState Save() {
  const GLStateData& data = *g_gl_state_data;
  SavedState saved{data.lighting_enabled,
                   data.depth_test_enabled,
                   data.alpha_test_enabled,
                   data.blend_enabled,
                   data.texture_enabled[TEXTURE_TARGET_2D][data.active_texture_unit],
                   data.blend_src,
                   data.blend_dst,
                   {},
                   data.line_width};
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
  // Not positive: the driver could not tell it.
  if (saved.line_width > 0.0f) state->LineWidth(saved.line_width);
}

}  // namespace

std::vector<PanelFont> ControlsPanelFonts(int window_height) {
  return FontsForWindow(window_height).layout;
}

PanelLayout LayoutControlsPanelInWindow(int window_width, int window_height) {
  return LayoutControlsPanel(kPanelHeading, PlayerControls(), ControlsPanelFonts(window_height),
                             window_width, window_height, kPanelCutNote);
}

void DrawControlsPanel(GLState* state, int window_width, int window_height) {
  if (state == nullptr || g_gl_state_data == nullptr) return;
  const Fonts fonts = FontsForWindow(window_height);
  const PanelLayout layout = LayoutControlsPanel(kPanelHeading, PlayerControls(), fonts.layout,
                                                 window_width, window_height, kPanelCutNote);
  if (layout.lines.empty()) return;

  const SavedState saved = Save();
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(0.0, window_width, 0.0, window_height, -1.0, 1.0);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();

  state->DisableLighting();
  state->DisableDepthTest();
  state->DisableAlphaTest();
  state->DisableTexture2D();
  state->EnableBlend();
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
  state->Color3f(1.0f, 1.0f, 1.0f);
  const DrawnFont& font = fonts.drawn[layout.font];
  state->LineWidth(font.line_width);
  for (const PanelLine& line : layout.lines) DrawText(font, line);

  Restore(state, saved);
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
}
