#ifndef TABLETOP_TESTS_SUPPORT_SCENE_FRAME_H
#define TABLETOP_TESTS_SUPPORT_SCENE_FRAME_H

#include <string>
#include <vector>

#include "board/board.h"
#include "window_image.h"

// The program's default frame in the 640 by 480 test window, made by the
// program's own start-up steps (CreateContent, EnableOptionalGLFeatures) and
// display callback, read back from GL; and the images to compare it with.

constexpr int kFrameWidth = 640;
constexpr int kFrameHeight = 480;

// Opens the test window and creates the content for the default board, as
// start-up does; false without an X display or when creation fails. The
// standard output and error of the creation are kept for CreationOutput.
bool StartScene();
void StopScene();
// StartScene found an X display.
bool SceneHasDisplay();
struct ConsoleOutput {
  std::string out;
  std::string err;
};
const ConsoleOutput& CreationOutput();

// The default camera, window size and figure places, no GL error pending,
// no frame errors kept; false when the figure list cannot be rebuilt.
bool ResetScene();

// Draws one frame with OnDisplay, then the same frame once more with the
// render pass, and reads that back from the back buffer before any swap.
// What the frames print on standard error is kept for FrameErrors, from
// the last ResetScene on.
Image DrawFrame();
const std::string& FrameErrors();

// The pixel that shows board point (x, y, z) in the last frame drawn,
// projected with that frame's matrices; column from the left, row from the
// top. False when it lies outside the window.
bool PixelOf(float x, float y, float z, int* column, int* row);

// Averages of factor x factor blocks.
Image Downscale(const Image& image, int factor);

// How far two images of one size lie apart: pixels whose largest channel
// difference exceeds the threshold.
struct ImageDifference {
  int pixels_over = 0;
  int largest = 0;
};
ImageDifference CompareImages(const Image& a, const Image& b, int threshold);

// The default frame matches the reference when no more than
// kReferenceAllowedPixels pixels of the half-size images differ by more than
// kReferenceThreshold in a channel. Measured on llvmpipe: a camera turned by 0.045 degrees or
// moved by 0.001 (edges shifted by a fraction of a pixel) changes 3 and 11
// such pixels; a figure moved by a quarter field 168, a figure of another
// colour 212, the frame without shadows 489.
constexpr int kReferenceScale = 2;
constexpr int kReferenceThreshold = 48;
constexpr int kReferenceAllowedPixels = 60;

bool ReadPNG(const std::string& path, Image* image);
bool WritePNG(const std::string& path, const Image& image);

#endif
