#include <cstddef>

#include "gl/gl_headers.h"
#include "platform/resize_redraw.h"

namespace {

// glReadPixels leaves the pixels outside the buffer untouched: a pixel is
// in the buffer when two reads into memory filled differently agree on it.
constexpr int kSide = 2;
constexpr std::size_t kBytes = kSide * kSide * 4;

}  // namespace

bool FrameFitsWindow(int width, int height) {
  if (width < 1 || height < 1) return true;
  GLubyte zeros[kBytes] = {};
  GLubyte ones[kBytes];
  for (GLubyte& byte : ones) byte = 0xff;
  glReadPixels(width - 1, height - 1, kSide, kSide, GL_RGBA, GL_UNSIGNED_BYTE, zeros);
  glReadPixels(width - 1, height - 1, kSide, kSide, GL_RGBA, GL_UNSIGNED_BYTE, ones);
  auto in_buffer = [&](int column, int row) {
    const std::size_t at = static_cast<std::size_t>((row * kSide + column) * 4);
    for (std::size_t i = at; i < at + 4; ++i) {
      if (zeros[i] != ones[i]) return false;
    }
    return true;
  };
  // The window's top right pixel, then those beyond its right edge, its
  // top edge and both.
  return in_buffer(0, 0) && !in_buffer(1, 0) && !in_buffer(0, 1) && !in_buffer(1, 1);
}
