#include "interaction/dragging.h"

#include <algorithm>
#include <cmath>

namespace {

float ClampToTable(float v) { return std::clamp(v, -kTableHalfSize, kTableHalfSize); }

void FixGrab(DragGrab& grab, const Figure& figure, const Vector3& under_pointer) {
  grab.fixed = true;
  grab.offset_x = double(figure.x) - double(under_pointer.x);
  grab.offset_z = double(figure.z) - double(under_pointer.z);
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

bool DragFigure(Figure& figure, DragGrab& grab, const Matrix4& inverse, float last_nx,
                float last_ny, float nx, float ny) {
  if (!grab.fixed) {
    if (const std::optional<Vector3> last = BoardPointUnderPointer(inverse, last_nx, last_ny)) {
      FixGrab(grab, figure, *last);
    }
  }
  const std::optional<Vector3> now = BoardPointUnderPointer(inverse, nx, ny);
  if (!now) return false;
  if (!grab.fixed) FixGrab(grab, figure, *now);

  const float x = ClampToTable(float(now->x + grab.offset_x));
  const float z = ClampToTable(float(now->z + grab.offset_z));
  if (x == figure.x && z == figure.z) return false;
  figure.x = x;
  figure.z = z;
  return true;
}
