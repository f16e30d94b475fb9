// Prints where a point of board space shows in the program's window at
// start: the GLUT pixel (origin at the top left) under the default camera
// (zoom -1.3, yaw 0.03, pitch 0.85) in the 640 by 480 window, computed with
// the matrices that the render pass loads. The black-box tests aim the
// pointer with it.
//
//   board_pixel X Y Z   ->   "column row"
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "render/camera.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: board_pixel X Y Z\n", stderr);
    return 2;
  }
  constexpr int kWidth = 640;
  constexpr int kHeight = 480;
  const CameraMatrices camera = ComputeCameraMatrices({-1.3f, 0.03f, 0.85f}, kWidth, kHeight);
  const Vector4 point{std::strtof(argv[1], nullptr), std::strtof(argv[2], nullptr),
                      std::strtof(argv[3], nullptr), 1.0f};
  const Vector4 clip = camera.projection.Multiply(camera.modelview).Transform(point);
  if (!(clip.w > 0.0f)) {
    std::fputs("board_pixel: the point is behind the camera\n", stderr);
    return 1;
  }
  const double window_x = (clip.x / clip.w + 1.0) / 2.0 * kWidth;
  const double window_y = (clip.y / clip.w + 1.0) / 2.0 * kHeight;
  std::printf("%d %d\n", static_cast<int>(std::floor(window_x)),
              kHeight - 1 - static_cast<int>(std::floor(window_y)));
  return 0;
}
