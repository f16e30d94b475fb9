#include "keyboard/keyboard_play.h"

#include <cmath>

#include "render/camera.h"

namespace {

constexpr unsigned char kCtrlY = 25;
constexpr unsigned char kCtrlZ = 26;
constexpr double kPi = 3.14159265358979323846;

// Up and right as +y and +x on the screen.
Vector2 DirectionOnScreen(ScreenDirection direction) {
  switch (direction) {
    case ScreenDirection::UP:
      return {0.0f, 1.0f};
    case ScreenDirection::DOWN:
      return {0.0f, -1.0f};
    case ScreenDirection::RIGHT:
      return {1.0f, 0.0f};
    case ScreenDirection::LEFT:
      return {-1.0f, 0.0f};
  }
  return {0.0f, 0.0f};
}

}  // namespace

KeyAction KeyActionOf(unsigned char key, bool shift) {
  switch (key) {
    case kCtrlZ:
      return shift ? KeyAction::REDO : KeyAction::UNDO;
    case kCtrlY:
      return KeyAction::REDO;
    case '\t':
      return shift ? KeyAction::FOCUS_PREVIOUS : KeyAction::FOCUS_NEXT;
    case '\r':
    case '\n':
    case ' ':
      return KeyAction::TAKE_OR_PUT;
    case '\b':
      return KeyAction::PUT_BACK;
    default:
      return KeyAction::NONE;
  }
}

int NextFocus(int focus, std::size_t count, bool backwards) {
  if (count == 0) return -1;
  const int last = static_cast<int>(count - 1);
  if (focus < 0 || focus > last) return backwards ? last : 0;
  if (backwards) return focus == 0 ? last : focus - 1;
  return focus == last ? 0 : focus + 1;
}

Vector2 BoardDirection(ScreenDirection direction, float yaw) {
  // The view turns the board by yaw about the vertical, (x, z) to
  // (x cos + z sin, z cos - x sin), and then tips it about x: what ends up
  // on +x shows to the right, what ends up on -z away from the viewer.
  const double angle = double(yaw) * kPi / 2.0;
  const float s = float(std::sin(angle));
  const float c = float(std::cos(angle));
  const Vector2 screen = DirectionOnScreen(direction);
  return {screen.x * c + screen.y * s, screen.x * s - screen.y * c};
}

std::optional<Vector2> NeighbourField(const std::vector<BoardField>& fields,
                                      const BoardLayout& layout, float x, float z,
                                      ScreenDirection direction, float yaw) {
  const Vector2 way = BoardDirection(direction, yaw);
  // Anything nearer along the way than this is the field the point is on.
  const double least = 0.25 * layout.field_size_x;
  std::optional<Vector2> best;
  double best_distance = 0.0;
  double best_across = 0.0;
  for (const BoardField& field : fields) {
    const Vector2 centre{FieldCenterX(layout, field.column), FieldCenterZ(layout, field.row)};
    const double dx = double(centre.x) - x;
    const double dz = double(centre.y) - z;
    const double along = dx * way.x + dz * way.y;
    const double across = std::fabs(dz * way.x - dx * way.y);
    if (along <= least || across > along) continue;
    const double distance = std::sqrt(dx * dx + dz * dz);
    if (!best || distance < best_distance ||
        (distance == best_distance && across < best_across)) {
      best = centre;
      best_distance = distance;
      best_across = across;
    }
  }
  return best;
}

void StepView(float& yaw, float& pitch, ScreenDirection direction) {
  const Vector2 way = DirectionOnScreen(direction);
  TurnCamera(yaw, pitch, way.x * kKeyTurnStep, way.y * kKeyTiltStep);
}
