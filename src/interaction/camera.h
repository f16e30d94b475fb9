#ifndef TABLETOP_INTERACTION_CAMERA_H
#define TABLETOP_INTERACTION_CAMERA_H

#include "math/matrix.h"

// Yaw and pitch are in quarter turns (90 degrees per unit). A pitch of 1
// looks straight down onto the board, 0.2 is the flattest view.
constexpr float kMinCameraPitch = 0.2f;
constexpr float kMaxCameraPitch = 1.0f;

// Field of view, near and far plane of the scene's perspective.
constexpr double kCameraFieldOfView = 45.0;
constexpr double kCameraNear = 0.01;
constexpr double kCameraFar = 10.0;

// The matrices the render pass loads, column-major as GL holds them.
struct CameraMatrices {
  Matrix4 projection;
  Matrix4 modelview;
};

// Projection: perspective with the window's aspect ratio, a width or height
// below 1 counting as 1. Modelview: translate (0, 0.1, zoom), then rotate
// pitch about x, then yaw about y, so a board point is turned by the yaw
// first.
CameraMatrices ComputeCameraMatrices(float zoom, float yaw, float pitch, int width, int height);

// (projection × modelview)^-1: takes normalised device coordinates back to
// the board's space.
Matrix4 InverseViewProjection(const CameraMatrices& camera);

// A camera drag by (dx, dy) in normalised device coordinates: a drag across
// the whole window turns the scene by half a turn. The pitch is held within
// kMinCameraPitch to kMaxCameraPitch; the yaw has no limit.
void TurnCamera(float& yaw, float& pitch, float dx, float dy);

#endif
