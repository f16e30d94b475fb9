/*
 * Writes a buffer of 8-bit RGB or RGBA pixels to a PNG file through libpng's simplified write API,
 * reporting failures on standard error. It checks the buffer size before opening anything, lets
 * libpng encode straight from the buffer with a stride whose sign picks the row order, then
 * flushes and closes so late disk errors also count as failure. Any failure after the file is
 * opened removes the file.
 */
#include "png/png_file.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

bool WritePngFile(const std::string& path, int width, int height, int channels,
                  const std::vector<unsigned char>& pixels, bool bottom_row_first) {
  // A 4 by 2 RGB image needs exactly 24 bytes; any other length is refused before the file is
  // opened, so nothing is created.
  if (width <= 0 || height <= 0 || (channels != 3 && channels != 4) ||
      pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                           static_cast<std::size_t>(channels)) {
    std::fprintf(stderr, "error: cannot write %s: pixels do not match the size\n", path.c_str());
    return false;
  }
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    std::fprintf(stderr, "error: cannot write %s: %s\n", path.c_str(), std::strerror(errno));
    return false;
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = channels == 4 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  // A negative stride tells libpng that the bottom row comes first.
  const png_int_32 stride = (bottom_row_first ? -1 : 1) * width * channels;
  const bool written =
      png_image_write_to_stdio(&image, file, 0, pixels.data(), stride, nullptr) != 0;
  // The reason is copied out before png_image_free releases the image.
  const std::string reason = written ? "" : image.message;
  png_image_free(&image);
  int error = 0;
  // errno is cleared first so that no stale value is reported; EIO is used when a failing call set
  // none.
  errno = 0;
  // Buffered data reaches the file only on flush and close, so a full disk can fail here even
  // after libpng succeeded; the first error found is the one kept.
  if (std::fflush(file) != 0 || std::ferror(file)) error = errno != 0 ? errno : EIO;
  if (std::fclose(file) != 0 && error == 0) error = errno != 0 ? errno : EIO;
  if (written && error == 0) return true;
  std::fprintf(stderr, "error: cannot write %s: %s\n", path.c_str(),
               written ? std::strerror(error) : reason.c_str());
  // The partly written file is deleted so that no truncated PNG is left at path.
  std::remove(path.c_str());
  return false;
}
