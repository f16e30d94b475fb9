// texture-preview DIR: writes the textures that the program generates at
// start-up into DIR as PNG files, to look at them outside the program.
// Each image shows its texture with t running upward, as on the board.

#include <png.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "texgen/texel_sampling.h"
#include "texgen/texels.h"

namespace {

struct PreviewTexture {
  const char* file;
  TexelFunction generator;
  int width;
  int height;
  bool alpha;  // paper and wood become RGB textures, whose alpha GL drops
};

const PreviewTexture kTextures[] = {
    {"paper.png", PaperTexel, 256, 256, false},
    {"wood.png", WoodTexel, 512, 512, false},
    {"circle-neutral.png", NeutralCircleTexel, 32, 32, true},
    {"circle-red.png", RedCircleTexel, 32, 32, true},
    {"circle-green.png", GreenCircleTexel, 32, 32, true},
    {"circle-blue.png", BlueCircleTexel, 32, 32, true},
    {"circle-yellow.png", YellowCircleTexel, 32, 32, true},
};

// Writes pixels, rows with the smallest t first, to path. Prints the reason
// and removes what was written when it fails.
bool WritePng(const std::string& path, const PreviewTexture& texture,
              const std::vector<unsigned char>& pixels) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    std::fprintf(stderr, "error: cannot write %s: %s\n", path.c_str(), std::strerror(errno));
    return false;
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(texture.width);
  image.height = static_cast<png_uint_32>(texture.height);
  image.format = texture.alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  const int channels = texture.alpha ? 4 : 3;
  // A negative stride tells libpng that the bottom row comes first.
  const png_int_32 stride = -texture.width * channels;
  const bool written =
      png_image_write_to_stdio(&image, file, 0, pixels.data(), stride, nullptr) != 0;
  const std::string reason = written ? "" : image.message;
  png_image_free(&image);
  int error = 0;
  errno = 0;
  if (std::fflush(file) != 0 || std::ferror(file)) error = errno != 0 ? errno : EIO;
  if (std::fclose(file) != 0 && error == 0) error = errno != 0 ? errno : EIO;
  if (written && error == 0) return true;
  std::fprintf(stderr, "error: cannot write %s: %s\n", path.c_str(),
               written ? std::strerror(error) : reason.c_str());
  std::remove(path.c_str());
  return false;
}

// Drops every fourth byte of RGBA texels.
std::vector<unsigned char> StripAlpha(const std::vector<unsigned char>& rgba) {
  std::vector<unsigned char> rgb;
  rgb.reserve(rgba.size() / 4 * 3);
  for (std::size_t i = 0; i + 3 < rgba.size(); i += 4)
    rgb.insert(rgb.end(), &rgba[i], &rgba[i + 3]);
  return rgb;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || argv[1][0] == '\0') {
    std::fprintf(stderr,
                 "usage: texture-preview DIR\n"
                 "Writes the generated textures as PNG files into the directory DIR.\n");
    return 2;
  }
  std::string directory = argv[1];
  struct stat status;
  if (stat(directory.c_str(), &status) != 0) {
    std::fprintf(stderr, "error: cannot use %s: %s\n", directory.c_str(), std::strerror(errno));
    return 1;
  }
  if (!S_ISDIR(status.st_mode)) {
    std::fprintf(stderr, "error: cannot use %s: not a directory\n", directory.c_str());
    return 1;
  }
  if (directory.back() != '/') directory += '/';

  for (const PreviewTexture& texture : kTextures) {
    std::vector<unsigned char> pixels;
    if (!SampleTexels(texture.width, texture.height, texture.generator, pixels)) {
      std::fprintf(stderr, "error: not enough memory\n");
      return 1;
    }
    const std::string path = directory + texture.file;
    if (!WritePng(path, texture, texture.alpha ? pixels : StripAlpha(pixels))) return 1;
    std::printf("wrote %s (%d by %d)\n", path.c_str(), texture.width, texture.height);
  }
  return 0;
}
