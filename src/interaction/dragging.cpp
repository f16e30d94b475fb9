#include "interaction/dragging.h"

#include <algorithm>
#include <cmath>

namespace {

float ClampToTable(float v) { return std::clamp(v, -kTableHalfSize, kTableHalfSize); }

// How far a move of the point under the pointer from a to b, along one axis,
// carries the figure. Over the table all of it. Beyond an edge only motion
// outwards counts, which brings the figure to the edge however it was
// grabbed; motion back towards the table does not, so a figure waiting at
// the edge does not leap ahead of the pointer on its way back (where the
// view is flat, the plane under the pointer reaches to the far plane).
float CountedMotion(float a, float b) {
  const float h = kTableHalfSize;
  const float over_table = ClampToTable(b) - ClampToTable(a);
  const float beyond_high = std::max(b, h) - std::max(a, h);
  const float beyond_low = std::min(b, -h) - std::min(a, -h);
  return over_table + std::max(beyond_high, 0.0f) + std::min(beyond_low, 0.0f);
}

}  // namespace

Vector2 NormalizedPointer(int x, int y, int width, int height) {
  const float w = static_cast<float>(width < 1 ? 1 : width);
  const float h = static_cast<float>(height < 1 ? 1 : height);
  return {2.0f * static_cast<float>(x) / w - 1.0f, 1.0f - 2.0f * static_cast<float>(y) / h};
}

std::optional<Vector3> BoardPointUnderPointer(const Matrix4& inverse, float nx, float ny) {
  // The pointer's line through the near and the far clipping plane.
  const Vector4 far_h = inverse.Transform({nx, ny, 1.0f, 1.0f});
  const Vector4 near_h = inverse.Transform({nx, ny, -1.0f, 1.0f});
  const Vector3 on_far{far_h.x / far_h.w, far_h.y / far_h.w, far_h.z / far_h.w};
  const Vector3 on_near{near_h.x / near_h.w, near_h.y / near_h.w, near_h.z / near_h.w};
  const Vector3 dir = on_far - on_near;

  // The line is on_near + s · dir: s = 0 on the near plane, 1 on the far
  // plane, negative towards and behind the eye. It meets y = 0 at
  // s = -on_near.y / dir.y; outside [0, 1] the camera does not show that
  // point, and a line parallel to the plane gives a non-finite s, which
  // fails the test too.
  const double s = -double(on_near.y) / double(dir.y);
  if (!(s >= 0.0 && s <= 1.0)) return std::nullopt;
  const Vector3 point{float(on_near.x + s * dir.x), 0.0f, float(on_near.z + s * dir.z)};
  // A far point with w = 0 (a singular matrix) can still give s = 0.
  if (!std::isfinite(point.x) || !std::isfinite(point.z)) return std::nullopt;
  return point;
}

bool DragFigure(Figure& figure, const Matrix4& inverse, float last_nx, float last_ny, float nx,
                float ny) {
  const std::optional<Vector3> last = BoardPointUnderPointer(inverse, last_nx, last_ny);
  const std::optional<Vector3> now = BoardPointUnderPointer(inverse, nx, ny);
  if (!last || !now) return false;

  const float x = ClampToTable(figure.x + CountedMotion(last->x, now->x));
  const float z = ClampToTable(figure.z + CountedMotion(last->z, now->z));
  if (x == figure.x && z == figure.z) return false;
  figure.x = x;
  figure.z = z;
  return true;
}
