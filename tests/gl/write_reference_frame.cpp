// Writes the reference image of the default frame that scene_reference_test
// compares with: the frame at half size as PNG. Run by
// scripts/regenerate-reference on a virtual display.
#include <cstdio>
#include <string>

#include "scene_frame.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
    return 2;
  }
  if (!StartScene() || !ResetScene()) {
    std::fprintf(stderr, "error: no X display, or the content could not be created\n%s",
                 CreationOutput().err.c_str());
    return 1;
  }
  const Image frame = DrawFrame();
  StopScene();
  if (!FrameErrors().empty()) {
    std::fprintf(stderr, "error: the frame reported errors:\n%s", FrameErrors().c_str());
    return 1;
  }
  if (!WritePNG(argv[1], Downscale(frame, kReferenceScale))) {
    std::fprintf(stderr, "error: cannot write '%s'\n", argv[1]);
    return 1;
  }
  return 0;
}
