/*
 * Builds the projection and modelview matrices from zoom, yaw, pitch and the window size. Local
 * helpers produce the column-major perspective, translation and rotation matrices. TurnCamera
 * applies drags while clamping the pitch.
 */
#include "interaction/camera.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

double Radians(double degrees) { return degrees * kPi / 180.0; }

// As gluPerspective builds it.
Matrix4 Perspective(double fovy_degrees, double aspect, double z_near, double z_far) {
  const double f = 1.0 / std::tan(Radians(fovy_degrees) / 2.0);
  Matrix4 p;
  p.m[0] = float(f / aspect);
  p.m[5] = float(f);
  // With near 0.01 and far 10, this entry is about -1.002 and m[14] is about -0.02, which maps
  // depth to -1 at the near plane and +1 at the far plane.
  p.m[10] = float((z_far + z_near) / (z_near - z_far));
  // This puts -z into w, so the perspective divide uses the distance in front of the eye.
  p.m[11] = -1.0f;
  p.m[14] = float(2.0 * z_far * z_near / (z_near - z_far));
  return p;
}

Matrix4 Translation(float x, float y, float z) {
  Matrix4 t = Matrix4::Identity();
  t.m[12] = x;
  t.m[13] = y;
  t.m[14] = z;
  return t;
}

// Counter-clockwise about the positive x axis seen from its tip, as glRotatef.
Matrix4 RotationX(double degrees) {
  const float c = float(std::cos(Radians(degrees)));
  const float s = float(std::sin(Radians(degrees)));
  Matrix4 r = Matrix4::Identity();
  // In column-major order, m[5] and m[6] are rows 1 and 2 of column 1, so the y axis maps to (0,
  // c, s).
  r.m[5] = c;
  r.m[6] = s;
  r.m[9] = -s;
  r.m[10] = c;
  return r;
}

Matrix4 RotationY(double degrees) {
  const float c = float(std::cos(Radians(degrees)));
  const float s = float(std::sin(Radians(degrees)));
  Matrix4 r = Matrix4::Identity();
  r.m[0] = c;
  r.m[2] = -s;
  r.m[8] = s;
  r.m[10] = c;
  return r;
}

}  // namespace

CameraMatrices ComputeCameraMatrices(float zoom, float yaw, float pitch, int width, int height) {
  const double aspect = double(width < 1 ? 1 : width) / double(height < 1 ? 1 : height);
  CameraMatrices camera;
  camera.projection = Perspective(kCameraFieldOfView, aspect, kCameraNear, kCameraFar);
  // The 90 converts quarter turns to degrees: a pitch of 0.5 tilts by 45 degrees.
  camera.modelview = Translation(0.0f, 0.1f, zoom)
                         .Multiply(RotationX(double(pitch) * 90.0))
                         .Multiply(RotationY(double(yaw) * 90.0));
  return camera;
}

Matrix4 InverseViewProjection(const CameraMatrices& camera) {
  return camera.projection.Multiply(camera.modelview).Inverse();
}

void TurnCamera(float& yaw, float& pitch, float dx, float dy) {
  yaw += dx;
  pitch += dy;
  if (pitch < kMinCameraPitch)
    pitch = kMinCameraPitch;
  else if (pitch > kMaxCameraPitch)
    pitch = kMaxCameraPitch;
}
