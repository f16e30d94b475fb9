/*
 * Pure helpers for the shadow capture, with no GL calls. SpriteCaptureArea picks the largest
 * sprite-shaped area a window can hold, and ScaleRGBA resamples the pixels read back from that
 * area up to the sprite's full size. Both return an empty result for any non-positive size.
 */
#include "render/shadow_sprite.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

CaptureArea SpriteCaptureArea(int framebuffer_width, int framebuffer_height, int sprite_width,
                              int sprite_height) {
  if (framebuffer_width <= 0 || framebuffer_height <= 0 || sprite_width <= 0 ||
      sprite_height <= 0) {
    return {};
  }
  // When the frame buffer holds the whole sprite, the capture is taken at full size with no
  // rescaling.
  if (framebuffer_width >= sprite_width && framebuffer_height >= sprite_height) {
    return {sprite_width, sprite_height};
  }
  // The smaller of the two scales that fit, in 64-bit so that no product
  // overflows.
  const long long fb_w = framebuffer_width;
  const long long fb_h = framebuffer_height;
  // First try the full available width. For a 100 x 300 frame buffer and a 128 x 256 sprite this
  // gives 100 x 200. For 200 x 100 it gives 128 x 256, which is too tall, so height limits
  // instead: 50 x 100.
  long long width = std::min<long long>(fb_w, sprite_width);
  long long height = width * sprite_height / sprite_width;
  if (height > fb_h) {
    width = fb_h * sprite_width / sprite_height;
    // Recomputing height from the truncated width keeps the ratio and cannot exceed fb_h.
    height = width * sprite_height / sprite_width;
  }
  // A very thin buffer truncates to zero: a height of 1 gives width 1 * 128 / 256 = 0.
  if (width <= 0 || height <= 0) return {};
  return {static_cast<int>(width), static_cast<int>(height)};
}

std::vector<unsigned char> ScaleRGBA(const std::vector<unsigned char>& source, int source_width,
                                     int source_height, int width, int height) {
  if (source_width <= 0 || source_height <= 0 || width <= 0 || height <= 0) return {};
  const std::size_t source_pixels =
      static_cast<std::size_t>(source_width) * static_cast<std::size_t>(source_height);
  if (source.size() < source_pixels * 4) return {};

  std::vector<unsigned char> result(static_cast<std::size_t>(width) *
                                    static_cast<std::size_t>(height) * 4);
  // Source pixels per destination pixel, below 1 when enlarging.
  const float scale_x = static_cast<float>(source_width) / static_cast<float>(width);
  const float scale_y = static_cast<float>(source_height) / static_cast<float>(height);
  auto texel = [&](int x, int y, int channel) {
    x = std::clamp(x, 0, source_width - 1);
    y = std::clamp(y, 0, source_height - 1);
    return static_cast<float>(
        source[(static_cast<std::size_t>(y) * source_width + static_cast<std::size_t>(x)) * 4 +
               channel]);
  };
  for (int y = 0; y < height; ++y) {
    // Pixel centres map onto pixel centres. For 50 to 128, y = 0 gives sy = -0.305, so y0 = -1;
    // texel clamps that index, so edge rows repeat.
    const float sy = (static_cast<float>(y) + 0.5f) * scale_y - 0.5f;
    const int y0 = static_cast<int>(std::floor(sy));
    const float fy = sy - static_cast<float>(y0);
    for (int x = 0; x < width; ++x) {
      const float sx = (static_cast<float>(x) + 0.5f) * scale_x - 0.5f;
      const int x0 = static_cast<int>(std::floor(sx));
      const float fx = sx - static_cast<float>(x0);
      for (int c = 0; c < 4; ++c) {
        const float top = texel(x0, y0, c) * (1.0f - fx) + texel(x0 + 1, y0, c) * fx;
        const float bottom = texel(x0, y0 + 1, c) * (1.0f - fx) + texel(x0 + 1, y0 + 1, c) * fx;
        const float value = top * (1.0f - fy) + bottom * fy;
        result[(static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)) * 4 + c] =
            static_cast<unsigned char>(std::clamp(value + 0.5f, 0.0f, 255.0f));
      }
    }
  }
  return result;
}
