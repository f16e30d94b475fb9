#include "render/camera.h"

#include <algorithm>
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
  p.m[10] = float((z_far + z_near) / (z_near - z_far));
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

// As glRotatef builds it for an axis of unit length: counter-clockwise
// about the axis seen from its tip.
Matrix4 Rotation(double degrees, double x, double y, double z) {
  const double c = std::cos(Radians(degrees));
  const double s = std::sin(Radians(degrees));
  const double k = 1.0 - c;
  Matrix4 r = Matrix4::Identity();
  r.m[0] = float(x * x * k + c);
  r.m[1] = float(y * x * k + z * s);
  r.m[2] = float(x * z * k - y * s);
  r.m[4] = float(x * y * k - z * s);
  r.m[5] = float(y * y * k + c);
  r.m[6] = float(y * z * k + x * s);
  r.m[8] = float(x * z * k + y * s);
  r.m[9] = float(y * z * k - x * s);
  r.m[10] = float(z * z * k + c);
  return r;
}

Matrix4 StepMatrix(const ViewStep& step) {
  if (step.kind == ViewStep::TRANSLATE) return Translation(step.x, step.y, step.z);
  return Rotation(step.degrees, step.x, step.y, step.z);
}

}  // namespace

double CameraAspect(int width, int height) {
  if (width <= 0 || height <= 0) return 1.0;
  return static_cast<double>(width) / static_cast<double>(height);
}

std::array<ViewStep, 3> CameraViewSteps(const Camera& camera) {
  return {{
      {ViewStep::TRANSLATE, 0.0f, 0.0f, kCameraLift, camera.zoom},
      {ViewStep::ROTATE, camera.pitch * 90.0f, 1.0f, 0.0f, 0.0f},
      {ViewStep::ROTATE, camera.yaw * 90.0f, 0.0f, 1.0f, 0.0f},
  }};
}

CameraMatrices ComputeCameraMatrices(const Camera& camera, int width, int height) {
  CameraMatrices matrices;
  matrices.projection =
      Perspective(kCameraFieldOfView, CameraAspect(width, height), kCameraNear, kCameraFar);
  matrices.modelview = Matrix4::Identity();
  for (const ViewStep& step : CameraViewSteps(camera)) {
    matrices.modelview = matrices.modelview.Multiply(StepMatrix(step));
  }
  return matrices;
}

Matrix4 InverseViewProjection(const CameraMatrices& camera) {
  return camera.projection.Multiply(camera.modelview).Inverse();
}

void TurnCamera(float& yaw, float& pitch, float dx, float dy) {
  yaw += dx;
  pitch = std::clamp(pitch + dy, kMinCameraPitch, kMaxCameraPitch);
}

float ZoomedIn(float zoom) { return std::min(zoom + kCameraZoomStep, kMaxCameraZoom); }

float ZoomedOut(float zoom) { return zoom - kCameraZoomStep; }
