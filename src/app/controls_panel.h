#ifndef TABLETOP_APP_CONTROLS_PANEL_H
#define TABLETOP_APP_CONTROLS_PANEL_H

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class GLState;

// The controls panel over the scene: the lines of text on a darkened box in
// the window's upper left corner. Laid out anew for each frame from the
// window's size, so it follows every resize.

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
  std::vector<PanelLine> lines;
};

// Lays out the lines with the first of the fonts (largest first) with which
// they fit the window, each line wrapped at spaces to the window's width,
// continuation lines indented. When even the last font does not fit, it
// takes as many whole lines as fit. No font, or a window too small for a
// single line, gives a layout without lines.
PanelLayout LayoutControlsPanel(const std::vector<std::string>& lines,
                                const std::vector<PanelFont>& fonts, int window_width,
                                int window_height);

// The layout of the controls in a window of the given size with the GLUT
// bitmap fonts that the panel draws with. Needs glutInit.
PanelLayout LayoutControlsPanelInWindow(int window_width, int window_height);

// Draws the controls panel over the frame that is in the back buffer, for a
// window of the given size. Changes state through the cache and puts back
// everything it changed: the next frame is drawn as if the panel were not.
void DrawControlsPanel(GLState* state, int window_width, int window_height);

#endif
