/*
 * Tests the camera maths. ComputeCameraMatrices turns a camera of z offset, yaw and pitch, plus a
 * window size, into a modelview and a 45 degree perspective projection. CameraAspect picks the
 * ratio the projection uses, InverseViewProjection undoes projection times modelview, and
 * TurnCamera applies a drag to yaw and pitch. Yaw and pitch are in quarter turns, so 0.03 is 2.7
 * degrees and 0.85 is 76.5.
 */
#include "render/camera.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

// w = 1 lets the matrix's translation act on the point.
Vector4 Apply(const Matrix4& m, float x, float y, float z) { return m.Transform({x, y, z, 1.0f}); }

}  // namespace

TEST(ComputeCameraMatrices, DefaultCameraPlacesTheBoardInFrontOfTheEye) {
  const CameraMatrices camera = ComputeCameraMatrices({-1.3f, 0.03f, 0.85f}, 640, 480);

  // The board's centre goes 0.1 up and 1.3 away from the eye.
  const Vector4 centre = Apply(camera.modelview, 0, 0, 0);
  // Only the translation moves the origin: 0.1 up, and the camera's -1.3 along z.
  EXPECT_NEAR(centre.x, 0.0f, 1e-6f);
  EXPECT_NEAR(centre.y, 0.1f, 1e-6f);
  EXPECT_NEAR(centre.z, -1.3f, 1e-6f);

  // Yaw 2.7 degrees about y, then pitch 76.5 degrees about x.
  const double yaw = 2.7 * kPi / 180.0;
  const double pitch = 76.5 * kPi / 180.0;
  // The yaw about y takes +x to (cos yaw, 0, -sin yaw). The pitch about x then splits that -sin
  // yaw between y and z, and the 0.1 and -1.3 of the translation are added last.
  const Vector4 x_axis = Apply(camera.modelview, 1, 0, 0);
  EXPECT_NEAR(x_axis.x, std::cos(yaw), 1e-6);
  EXPECT_NEAR(x_axis.y - 0.1f, -std::sin(pitch) * -std::sin(yaw), 1e-6);
  EXPECT_NEAR(x_axis.z + 1.3f, std::cos(pitch) * -std::sin(yaw), 1e-6);
  // +y has no x part, so only the pitch moves it: to (0, cos pitch, sin pitch).
  const Vector4 up = Apply(camera.modelview, 0, 1, 0);
  EXPECT_NEAR(up.x, 0.0f, 1e-6f);
  EXPECT_NEAR(up.y - 0.1f, std::cos(pitch), 1e-6);
  EXPECT_NEAR(up.z + 1.3f, std::sin(pitch), 1e-6);
}

TEST(ComputeCameraMatrices, QuarterTurns) {
  // Looking straight down, the board's side that faced the viewer (+z) is
  // at the bottom of the screen.
  const CameraMatrices down = ComputeCameraMatrices({0.0f, 0.0f, 1.0f}, 100, 100);
  // Pitch 1 is a quarter turn about x, taking +z to -y. With a zero z offset only the 0.1 lift
  // remains, so y = -0.9.
  const Vector4 near_edge = Apply(down.modelview, 0, 0, 1);  // the side facing the viewer
  EXPECT_NEAR(near_edge.x, 0.0f, 1e-6f);
  EXPECT_NEAR(near_edge.y, 0.1f - 1.0f, 1e-6f);
  EXPECT_NEAR(near_edge.z, 0.0f, 1e-6f);

  // A quarter turn of yaw carries the board's +x away from the viewer.
  const CameraMatrices turned = ComputeCameraMatrices({0.0f, 1.0f, 0.0f}, 100, 100);
  // Yaw 1 with pitch 0 turns +x a quarter turn about y, onto -z.
  const Vector4 x_axis = Apply(turned.modelview, 1, 0, 0);
  EXPECT_NEAR(x_axis.x, 0.0f, 1e-6f);
  EXPECT_NEAR(x_axis.z, -1.0f, 1e-6f);
}

TEST(ComputeCameraMatrices, PerspectiveMapsNearAndFarPlanes) {
  const CameraMatrices camera = ComputeCameraMatrices({-1.3f, 0.0f, 0.5f}, 640, 480);
  const Matrix4& p = camera.projection;
  const double f = 1.0 / std::tan(22.5 * kPi / 180.0);
  // f is the cotangent of 22.5 degrees, half the field of view. x is scaled by height over width,
  // 480 / 640 = 0.75.
  EXPECT_NEAR(p.At(0, 0), f * 480.0 / 640.0, 1e-6);
  EXPECT_NEAR(p.At(1, 1), f, 1e-6);
  EXPECT_EQ(p.At(3, 2), -1.0f);
  EXPECT_EQ(p.At(3, 3), 0.0f);

  // After the divide by w, the near plane 0.01 lands at depth -1 and the far plane 10 at +1.
  const Vector4 at_near = Apply(p, 0, 0, -0.01f);
  const Vector4 at_far = Apply(p, 0, 0, -10.0f);
  EXPECT_NEAR(at_near.z / at_near.w, -1.0f, 1e-5f);
  EXPECT_NEAR(at_far.z / at_far.w, 1.0f, 1e-5f);

  // The edge of the 45 degree field of view is the top of the window.
  const Vector4 top = Apply(p, 0, std::tan(22.5 * kPi / 180.0), -1.0f);
  // A point at height tan 22.5 one unit ahead lies on the top edge, y / w = 1.
  EXPECT_NEAR(top.y / top.w, 1.0f, 1e-6f);
}

TEST(CameraAspect, WidthOverHeightOrOneWithoutArea) {
  struct Case {
    int width;
    int height;
    double aspect;
  };
  // A side of zero or less in either direction gives 1 instead of a zero, negative or infinite
  // ratio. INT_MAX by 1 must come out exactly as a double.
  const Case cases[] = {
      {640, 480, 640.0 / 480.0}, {480, 640, 0.75},  {1, 1, 1.0},   {1920, 1, 1920.0},
      {640, 0, 1.0},             {0, 480, 1.0},     {0, 0, 1.0},   {-640, 480, 1.0},
      {640, -480, 1.0},          {INT_MAX, 1, static_cast<double>(INT_MAX)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    EXPECT_DOUBLE_EQ(CameraAspect(c.width, c.height), c.aspect);
  }
}

TEST(ComputeCameraMatrices, EmptyWindowGivesAFiniteInvertibleProjection) {
  // Each of these sizes falls back to aspect 1, so x and y are scaled alike and the inverse holds
  // no infinities.
  const int sizes[][2] = {{0, 0}, {640, 0}, {0, 480}, {-5, -5}};
  for (const auto& size : sizes) {
    const CameraMatrices camera = ComputeCameraMatrices({-1.3f, 0.03f, 0.85f}, size[0], size[1]);
    // The aspect of a square window.
    EXPECT_EQ(camera.projection.At(0, 0), camera.projection.At(1, 1))
        << size[0] << " x " << size[1];
    const Matrix4 inverse = InverseViewProjection(camera);
    for (float v : inverse.m) EXPECT_TRUE(std::isfinite(v)) << size[0] << " x " << size[1];
  }
}

TEST(InverseViewProjection, UndoesProjectionTimesModelview) {
  const CameraMatrices camera = ComputeCameraMatrices({-1.3f, 0.03f, 0.85f}, 640, 480);
  const Matrix4 product = camera.projection.Multiply(camera.modelview);
  const Matrix4 identity = product.Multiply(InverseViewProjection(camera));
  // Products of float matrices drift, which is why the check allows 1e-4 rather than exact
  // equality.
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(identity.m[i], Matrix4::Identity().m[i], 1e-4f) << i;
}

TEST(TurnCamera, PitchIsHeldBetweenFlatAndStraightDown) {
  const struct {
    float yaw, pitch, dx, dy;
    float new_yaw, new_pitch;
  } cases[] = {
      {0.03f, 0.85f, 0.1f, 0.1f, 0.13f, 0.95f},
      {0.03f, 0.85f, -0.5f, -0.2f, -0.47f, 0.65f},
      {0.0f, 0.85f, 0.0f, 0.5f, 0.0f, 1.0f},
      {0.0f, 0.85f, 0.0f, -1.5f, 0.0f, 0.2f},
      {0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f},
      {0.0f, 0.2f, 0.0f, 0.0f, 0.0f, 0.2f},
      {7.5f, 0.5f, 2.0f, 0.0f, 9.5f, 0.5f},  // the yaw has no limit
      {-7.5f, 0.5f, -2.0f, 0.0f, -9.5f, 0.5f},
  };
  // dx adds to yaw and dy to pitch, and pitch is held in [0.2, 1]. For example, 0.85 + 0.5 stops
  // at 1 and 0.85 - 1.5 = -0.65 stops at 0.2, while yaw 7.5 + 2 runs on to 9.5.
  for (const auto& c : cases) {
    float yaw = c.yaw;
    float pitch = c.pitch;
    TurnCamera(yaw, pitch, c.dx, c.dy);
    EXPECT_FLOAT_EQ(yaw, c.new_yaw);
    EXPECT_FLOAT_EQ(pitch, c.new_pitch);
  }
}
