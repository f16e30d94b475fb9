/*
 * Runs the program's own start-up, display and render code in a test window and turns frames into
 * images. StartScene must succeed before ResetScene and DrawFrame are used. File-scope state holds
 * whether a display was found, content creation's console text, and standard error gathered from
 * frames since the last reset.
 */
#include "scene_frame.h"

#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "app/callbacks.h"
#include "app/content.h"
#include "app/game_state.h"
#include "app/scene.h"
#include "frame_projection.h"
#include "render/render_scene.h"
#include "gl_test_window.h"

namespace {

bool g_has_display = false;
ConsoleOutput g_creation_output;
std::string g_frame_errors;

}  // namespace

bool StartScene() {
  g_has_display = OpenTestWindow(kFrameWidth, kFrameHeight);
  if (!g_has_display) return false;
  g_board_config = BoardConfig{};
  g_board_layout = ComputeLayout(g_board_config);
  g_window_width = kFrameWidth;
  g_window_height = kFrameHeight;
  g_viewport_set = false;
  // Capturing both streams keeps creation messages out of the test log and available through
  // CreationOutput.
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const bool created = CreateContent();
  if (created) EnableOptionalGLFeatures();
  g_creation_output.out = testing::internal::GetCapturedStdout();
  g_creation_output.err = testing::internal::GetCapturedStderr();
  return created;
}

void StopScene() { ReleaseContent(); }

bool SceneHasDisplay() { return g_has_display; }

const ConsoleOutput& CreationOutput() { return g_creation_output; }

bool ResetScene() {
  g_figures.clear();
  if (!BuildFigureList(g_board_config, g_figures)) return false;
  g_camera_zoom = -1.3f;
  g_camera_yaw = 0.03f;
  g_camera_pitch = 0.85f;
  g_window_width = kFrameWidth;
  g_window_height = kFrameHeight;
  glViewport(0, 0, kFrameWidth, kFrameHeight);
  // Drains every pending GL error, so a later glGetError reflects only frames drawn after this
  // reset.
  while (glGetError() != GL_NO_ERROR) {
  }
  g_frame_errors.clear();
  return true;
}

Image DrawFrame() {
  testing::internal::CaptureStderr();
  OnDisplay();
  // The swap leaves the back buffer undefined: the same frame once more,
  // read before any swap.
  RenderScene(g_gl_state, CurrentScene(), false, 0, 0);
  // Appended rather than assigned, so errors of every frame since ResetScene accumulate.
  g_frame_errors += testing::internal::GetCapturedStderr();

  return ReadWindowImage(GL_BACK);
}

const std::string& FrameErrors() { return g_frame_errors; }

bool PixelOf(float x, float y, float z, int* column, int* row) {
  // ProjectToWindow may yield a pixel outside the window; this also requires both coordinates
  // inside the current window size.
  return ProjectToWindow(x, y, z, column, row) && *column >= 0 && *column < g_window_width &&
         *row >= 0 && *row < g_window_height;
}

Image Downscale(const Image& image, int factor) {
  Image small;
  // Integer division drops a partial block at the edge: 641 wide with factor 2 gives 320.
  small.width = image.width / factor;
  small.height = image.height / factor;
  small.rgb.resize(static_cast<std::size_t>(small.width) * small.height * 3);
  for (int y = 0; y < small.height; ++y)
    for (int x = 0; x < small.width; ++x)
      for (int c = 0; c < 3; ++c) {
        int sum = 0;
        for (int dy = 0; dy < factor; ++dy)
          for (int dx = 0; dx < factor; ++dx) sum += image.At(x * factor + dx, y * factor + dy)[c];
        small.rgb[(y * small.width + x) * 3 + c] =
            static_cast<unsigned char>((sum + factor * factor / 2) / (factor * factor));
      }
  return small;
}

ImageDifference CompareImages(const Image& a, const Image& b, int threshold) {
  ImageDifference difference;
  if (a.width != b.width || a.height != b.height) {
    // Different sizes count every pixel of the larger image as differing by the maximum, 255.
    difference.pixels_over = std::max(a.width * a.height, b.width * b.height);
    difference.largest = 255;
    return difference;
  }
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      int largest = 0;
      for (int c = 0; c < 3; ++c) largest = std::max(largest, std::abs(a.At(x, y)[c] - b.At(x, y)[c]));
      difference.largest = std::max(difference.largest, largest);
      if (largest > threshold) ++difference.pixels_over;
    }
  return difference;
}
