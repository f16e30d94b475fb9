#ifndef TABLETOP_RENDER_CAMERA_H
#define TABLETOP_RENDER_CAMERA_H

#include <array>

#include "math/matrix.h"

// The camera through which the scene is seen, in one place: the render pass
// sends it to GL and dragging unprojects the pointer with its matrices, so
// the two always agree.
//
// Yaw and pitch are in quarter turns (90 degrees per unit); the zoom is the
// translation along the viewing axis in board units (negative: away from
// the eye).
struct Camera {
  float zoom;
  float yaw;
  float pitch;
};

// The perspective: vertical field of view in degrees, near and far plane.
constexpr double kCameraFieldOfView = 45.0;
constexpr double kCameraNear = 0.01;
constexpr double kCameraFar = 10.0;
// How far the scene is raised before the zoom moves it away, so that the
// board sits a little below the middle of the window.
constexpr float kCameraLift = 0.1f;

// A pitch of 1 looks straight down onto the board, 0.2 is the flattest view.
constexpr float kMinCameraPitch = 0.2f;
constexpr float kMaxCameraPitch = 1.0f;
// The zoom keys move by this; zooming in stops at kMaxCameraZoom, zooming
// out has no limit.
constexpr float kCameraZoomStep = 0.03f;
constexpr float kMaxCameraZoom = -0.1f;

// Width over height of the window; 1 when either is not positive, so that a
// window minimised to no height never divides by zero.
double CameraAspect(int width, int height);

// One step of the modelview as glTranslatef or glRotatef applies it: each
// multiplies the matrix built so far on the right.
struct ViewStep {
  enum Kind { TRANSLATE, ROTATE };
  Kind kind;
  float degrees;  // ROTATE only
  float x, y, z;  // the translation, or the rotation's axis (unit length)
};

// The modelview from identity: move up by the lift and away by the zoom,
// tip by the pitch about x, turn by the yaw about the vertical. So a board
// point is turned by the yaw first, then tipped, then moved.
std::array<ViewStep, 3> CameraViewSteps(const Camera& camera);

// The matrices GL holds after the camera is sent to it for a window of the
// given size, column-major.
struct CameraMatrices {
  Matrix4 projection;
  Matrix4 modelview;
};

CameraMatrices ComputeCameraMatrices(const Camera& camera, int width, int height);

// (projection × modelview)^-1: takes normalised device coordinates back to
// the board's space.
Matrix4 InverseViewProjection(const CameraMatrices& camera);

// A camera drag by (dx, dy) in normalised device coordinates: a drag across
// the whole window turns the scene by half a turn. The pitch is held within
// kMinCameraPitch to kMaxCameraPitch; the yaw has no limit.
void TurnCamera(float& yaw, float& pitch, float dx, float dy);

// One press of a zoom key.
float ZoomedIn(float zoom);
float ZoomedOut(float zoom);

#endif
