#ifndef TABLETOP_TESTS_SUPPORT_WINDOW_IMAGE_H
#define TABLETOP_TESTS_SUPPORT_WINDOW_IMAGE_H

#include <algorithm>
#include <cstddef>
#include <vector>

#include "app/game_state.h"
#include "gl/gl_headers.h"

// RGB, 8 bits per channel, rows from the top.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgb;

  const unsigned char* At(int x, int y) const { return &rgb[(y * width + x) * 3]; }
  // Row y counted from the bottom, as GL counts it.
  const unsigned char* AtFromBottom(int x, int y) const { return At(x, height - 1 - y); }
};

// The window's front or back buffer over g_window_width by g_window_height
// pixels, read back from GL. The back buffer is undefined after a swap, so
// a frame is read from it before one.
inline Image ReadWindowImage(GLenum buffer) {
  Image image;
  image.width = g_window_width;
  image.height = g_window_height;
  const std::size_t row_bytes = static_cast<std::size_t>(image.width) * 3;
  std::vector<unsigned char> rows(row_bytes * image.height);
  glReadBuffer(buffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, image.width, image.height, GL_RGB, GL_UNSIGNED_BYTE, rows.data());
  glReadBuffer(GL_BACK);
  image.rgb.resize(rows.size());
  for (int y = 0; y < image.height; ++y) {
    std::copy_n(&rows[(image.height - 1 - y) * row_bytes], row_bytes, &image.rgb[y * row_bytes]);
  }
  return image;
}

#endif
