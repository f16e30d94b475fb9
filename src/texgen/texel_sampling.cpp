#include "texgen/texel_sampling.h"

#include <cstddef>
#include <new>

namespace {

unsigned char ToByte(float value) {
  // Written so that a NaN fails the first test and becomes 0.
  if (!(value >= 0.0f)) return 0;
  if (value > 1.0f) value = 1.0f;
  return static_cast<unsigned char>(value * 255.0f);
}

}  // namespace

bool SampleTexels(int width, int height, TexelFunction generator,
                  std::vector<unsigned char>& pixels) {
  pixels.clear();
  if (width <= 0 || height <= 0 || generator == nullptr) return false;
  // Refused before multiplying: the byte count could wrap around size_t on
  // a 32-bit target, and beyond max_size the vector throws length_error.
  const std::size_t row_texels = static_cast<std::size_t>(width);
  if (static_cast<std::size_t>(height) > pixels.max_size() / 4 / row_texels) return false;
  const std::size_t count = row_texels * static_cast<std::size_t>(height) * 4;
  try {
    pixels.resize(count);
  } catch (const std::bad_alloc&) {
    pixels.clear();
    return false;
  }

  const float ds = 1.0f / static_cast<float>(width);
  const float dt = 1.0f / static_cast<float>(height);
  unsigned char* out = pixels.data();
  // Running sums, exact for the power-of-two sizes in use.
  float t = dt / 2.0f;
  for (int j = 0; j < height; ++j) {
    float s = ds / 2.0f;
    for (int i = 0; i < width; ++i) {
      const Color4 colour = generator(s, t);
      *out++ = ToByte(colour.r);
      *out++ = ToByte(colour.g);
      *out++ = ToByte(colour.b);
      *out++ = ToByte(colour.a);
      s += ds;
    }
    t += dt;
  }
  return true;
}
