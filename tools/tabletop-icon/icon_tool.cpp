// tabletop-icon SIZE FILE: writes the program's icon, SIZE by SIZE pixels
// (1 to 1024), to FILE as a PNG. The build runs it for the installed icons.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "png/png_file.h"
#include "texgen/board_icon.h"

namespace {

constexpr long kMaxSize = 1024;

int Usage() {
  std::fprintf(stderr,
               "usage: tabletop-icon SIZE FILE\n"
               "Writes the program's icon, SIZE by SIZE pixels (1 to %ld), to FILE as a PNG.\n",
               kMaxSize);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || argv[2][0] == '\0') return Usage();
  char* end = nullptr;
  const long size = std::strtol(argv[1], &end, 10);
  if (end == argv[1] || *end != '\0' || size < 1 || size > kMaxSize) {
    std::fprintf(stderr, "error: size '%s' is not a whole number from 1 to %ld\n", argv[1],
                 kMaxSize);
    return 2;
  }
  std::vector<unsigned char> pixels;
  if (!ComposeBoardIcon(static_cast<int>(size), pixels)) {
    std::fprintf(stderr, "error: not enough memory\n");
    return 1;
  }
  const int side = static_cast<int>(size);
  return WritePngFile(argv[2], side, side, 4, pixels, false) ? 0 : 1;
}
