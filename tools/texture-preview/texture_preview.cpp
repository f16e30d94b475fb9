// texture-preview DIR: writes the textures that the program generates at
// start-up into DIR as PNG files, to look at them outside the program.
// Each image shows its texture with t running upward, as on the board.

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "png/png_file.h"
#include "texgen/texel_sampling.h"
#include "texgen/texels.h"

namespace {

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

  for (const TexelTexture& texture : g_texel_textures) {
    std::vector<unsigned char> pixels;
    if (!SampleTexels(texture.width, texture.height, texture.generator, pixels)) {
      std::fprintf(stderr, "error: not enough memory\n");
      return 1;
    }
    const std::string path = directory + texture.name + ".png";
    if (!WritePngFile(path, texture.width, texture.height, texture.alpha ? 4 : 3,
                      texture.alpha ? pixels : StripAlpha(pixels), true))
      return 1;
    std::printf("wrote %s (%d by %d)\n", path.c_str(), texture.width, texture.height);
  }
  return 0;
}
