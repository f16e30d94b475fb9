/*
 * Builds the camera matrices in the order GL's matrix calls would: CameraViewSteps lists a
 * translation and two rotations, and ComputeCameraMatrices multiplies them in on the right, as
 * glTranslatef and glRotatef do.
 */
#include "render/camera.h"

#include <algorithm>

namespace {

Matrix4 StepMatrix(const ViewStep& step) {
  if (step.kind == ViewStep::TRANSLATE) return TranslationMatrix(step.x, step.y, step.z);
  return RotationMatrix(step.degrees, step.x, step.y, step.z);
}

}  // namespace

double CameraAspect(int width, int height) {
  // A zero height would divide by zero, so a degenerate window gets a square aspect.
  if (width <= 0 || height <= 0) return 1.0;
  return static_cast<double>(width) / static_cast<double>(height);
}

std::array<ViewStep, 3> CameraViewSteps(const Camera& camera) {
  // Yaw and pitch are in quarter turns: yaw 0.5 gives 45 degrees. The translation lifts by
  // kCameraLift and moves by zoom along z.
  return {{
      {ViewStep::TRANSLATE, 0.0f, 0.0f, kCameraLift, camera.zoom},
      {ViewStep::ROTATE, camera.pitch * 90.0f, 1.0f, 0.0f, 0.0f},
      {ViewStep::ROTATE, camera.yaw * 90.0f, 0.0f, 1.0f, 0.0f},
  }};
}

CameraMatrices ComputeCameraMatrices(const Camera& camera, int width, int height) {
  CameraMatrices matrices;
  matrices.projection =
      PerspectiveMatrix(kCameraFieldOfView, CameraAspect(width, height), kCameraNear, kCameraFar);
  matrices.modelview = Matrix4::Identity();
  for (const ViewStep& step : CameraViewSteps(camera)) {
    // Multiplying on the right makes the last step act first: a point turns by yaw, then tilts,
    // then moves.
    matrices.modelview = matrices.modelview.Multiply(StepMatrix(step));
  }
  return matrices;
}

Matrix4 InverseViewProjection(const CameraMatrices& camera) {
  // Maps clip coordinates back to the world; with a singular product the result is non-finite, as
  // Inverse warns.
  return camera.projection.Multiply(camera.modelview).Inverse();
}

void TurnCamera(float& yaw, float& pitch, float dx, float dy) {
  yaw += dx;
  // Only pitch is bounded; yaw grows freely.
  pitch = std::clamp(pitch + dy, kMinCameraPitch, kMaxCameraPitch);
}

float ZoomedIn(float zoom) { return std::min(zoom + kCameraZoomStep, kMaxCameraZoom); }

// Unlike ZoomedIn, this has no limit.
float ZoomedOut(float zoom) { return zoom - kCameraZoomStep; }
