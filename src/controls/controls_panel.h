#ifndef TABLETOP_CONTROLS_CONTROLS_PANEL_H
#define TABLETOP_CONTROLS_CONTROLS_PANEL_H

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "controls/player_controls.h"

class GLState;

// The controls panel over the scene: a heading and a table of the controls
// (what to press on the left, what it does on the right) on a darkened box
// in the window's upper left corner. Laid out anew for each frame from the
// window's size, so it follows every resize.

// Whether the controls panel is over the scene. F1 shows and hides it;
// --show-controls shows it from the start until the first key or button
// press, whatever that press then does.
enum class ControlsPanel { HIDDEN, SHOWN, SHOWN_UNTIL_INPUT };

bool IsShown(ControlsPanel panel);
// After a key press; toggle is true for F1.
ControlsPanel AfterKeyPress(ControlsPanel panel, bool toggle);
// After a mouse button press (a wheel notch is none).
ControlsPanel AfterButtonPress(ControlsPanel panel);

// The heading of the panel over the scene.
constexpr char kPanelHeading[] = "Controls";

// The panel's last line where the window is too small for every control.
constexpr char kPanelCutNote[] = "More in fullscreen (f)";

// A font the panel may use, in window pixels.
struct PanelFont {
  int line_height;  // from one baseline to the next
  int descent;      // how far letters reach below the baseline
  std::function<int(const std::string&)> width;
};

struct PanelLine {
  std::string text;
  int x;
  int baseline;
};

// Window pixels with the origin at the lower left, as GL counts them.
struct PanelLayout {
  std::size_t font = 0;  // index into the fonts laid out with
  int left = 0;
  int bottom = 0;
  int width = 0;
  int height = 0;
  // The heading, then for each control the lines of its keys followed by
  // those of its action, then the cut note's.
  std::vector<PanelLine> lines;
};

// Lays out the heading and the controls with the first of the fonts
// (largest first) with which all of them fit the window. The keys' column is
// as wide as the widest keys, or half the room where that is less; both
// columns wrap at spaces, continuation lines indented. When even the last
// font does not fit, it leaves the heading out and takes as many whole
// controls as fit, from the first, then the cut note (which tells how to see
// the rest) where there is room for it and a control. No font, or a window
// too small for one control, gives a layout without lines.
PanelLayout LayoutControlsPanel(const std::string& heading,
                                const std::vector<PlayerControl>& controls,
                                const std::vector<PanelFont>& fonts, int window_width,
                                int window_height, const std::string& cut_note = "");

// The panel's scaled font is used only for lines higher than this: up to
// there the largest fixed font, which is sharper at the same size, is.
constexpr int kScaledFontAbove = 28;

// The line heights of the scaled font that the panel tries in a window of
// that height, largest first: about a thirtieth of the window's height, then
// smaller steps, all above `above` (the largest fixed font's line).
std::vector<int> ScaledLineHeights(int window_height, int above);

// The fonts that the panel draws with in a window of that height, largest
// first: GLUT's stroke font in sizes that grow with the window where they
// are larger than its bitmap fonts, then the bitmap fonts. Needs glutInit.
std::vector<PanelFont> ControlsPanelFonts(int window_height);

// The layout of the controls in a window of the given size with those
// fonts. Needs glutInit.
PanelLayout LayoutControlsPanelInWindow(int window_width, int window_height);

// Draws the controls panel over the frame that is in the back buffer, for a
// window of the given size. Changes state through the cache and puts back
// everything it changed: the next frame is drawn as if the panel were not.
void DrawControlsPanel(GLState* state, int window_width, int window_height);

#endif
