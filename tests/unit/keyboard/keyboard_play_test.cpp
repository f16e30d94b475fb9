/*
 * Tests the keyboard play helpers. KeyActionOf maps a key and the Shift state to an action, and
 * NextFocus steps a focus index around a list. BoardDirection and NeighbourField turn a screen
 * direction into a move on the board for the camera yaw, and StepView turns and tilts the view.
 * BoardDirection is checked by projecting a short step through real camera matrices and seeing
 * which way it moves on the screen.
 */
#include "keyboard/keyboard_play.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "render/camera.h"

namespace {

// All four screen directions, so each loop covers every one.
constexpr ScreenDirection kDirections[] = {ScreenDirection::UP, ScreenDirection::DOWN,
                                           ScreenDirection::LEFT, ScreenDirection::RIGHT};

const char* NameOf(ScreenDirection direction) {
  switch (direction) {
    case ScreenDirection::UP:
      return "up";
    case ScreenDirection::DOWN:
      return "down";
    case ScreenDirection::LEFT:
      return "left";
    case ScreenDirection::RIGHT:
      return "right";
  }
  // Fallback for a value outside the four enumerators.
  return "?";
}

// Up and right as +y and +x in normalised device coordinates.
Vector2 ExpectedOnScreen(ScreenDirection direction) {
  switch (direction) {
    case ScreenDirection::UP:
      return {0.0f, 1.0f};
    case ScreenDirection::DOWN:
      return {0.0f, -1.0f};
    case ScreenDirection::LEFT:
      return {-1.0f, 0.0f};
    case ScreenDirection::RIGHT:
      return {1.0f, 0.0f};
  }
  return {};
}

// The default board for the NeighbourField tests: its config, the layout computed from it and the
// fields built from it.
struct Board {
  BoardConfig config;
  BoardLayout layout;
  std::vector<BoardField> fields;
};

Board DefaultBoard() {
  Board board{BoardConfig{}, ComputeLayout(BoardConfig{}), {}};
  // A failed build is recorded as a test failure, and the board comes back with whatever fields
  // were built.
  EXPECT_TRUE(BuildFieldList(board.config, board.fields));
  return board;
}

// Where board point (x, 0, z) shows in normalised device coordinates.
Vector2 OnScreen(const CameraMatrices& camera, float x, float z) {
  // The point goes through projection × modelview, then the division by w gives normalised device
  // coordinates; the board lies in the plane y = 0.
  const Vector4 clip = camera.projection.Multiply(camera.modelview).Transform({x, 0.0f, z, 1.0f});
  return {clip.x / clip.w, clip.y / clip.w};
}

}  // namespace

// Key 26 undoes, and with Shift it redoes; 25 redoes either way. Tab moves focus forward, and with
// Shift backward. Enter and space take or put whatever the Shift state, and Backspace puts back.
TEST(KeyActionOf, TheKeysOfKeyboardPlay) {
  const struct {
    unsigned char key;
    bool shift;
    KeyAction action;
  } cases[] = {
      {26, false, KeyAction::UNDO},          {26, true, KeyAction::REDO},
      {25, false, KeyAction::REDO},          {25, true, KeyAction::REDO},
      {'\t', false, KeyAction::FOCUS_NEXT},  {'\t', true, KeyAction::FOCUS_PREVIOUS},
      {'\r', false, KeyAction::TAKE_OR_PUT}, {' ', false, KeyAction::TAKE_OR_PUT},
      {' ', true, KeyAction::TAKE_OR_PUT},   {'\b', false, KeyAction::PUT_BACK},
      // The zoom keys, Esc and 'f' keep their meaning, Delete is no Backspace.
      {'z', false, KeyAction::NONE},         {'Z', true, KeyAction::NONE},
      {'y', false, KeyAction::NONE},         {27, false, KeyAction::NONE},
      {'f', false, KeyAction::NONE},         {127, false, KeyAction::NONE},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(KeyActionOf(c.key, c.shift), c.action) << int(c.key) << " shift " << c.shift;
  }
}

// From -1, going forward starts at the first entry and going back at the last. An index at or past
// the end restarts the same way. An empty list gives -1.
TEST(NextFocus, WalksTheListAndWrapsAround) {
  const struct {
    int focus;
    std::size_t count;
    bool backwards;
    int next;
  } cases[] = {
      {-1, 16, false, 0},  {-1, 16, true, 15}, {0, 16, false, 1},  {15, 16, false, 0},
      {0, 16, true, 15},   {7, 16, true, 6},   {16, 16, false, 0}, {99, 16, true, 15},
      {-1, 0, false, -1},  {-1, 0, true, -1},  {0, 1, false, 0},   {0, 1, true, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NextFocus(c.focus, c.count, c.backwards), c.next)
        << c.focus << " of " << c.count << (c.backwards ? " backwards" : "");
  }
}

TEST(BoardDirection, PointsTheWayItShowsOnTheScreenAtEveryTurnAndTilt) {
  for (float yaw : {0.03f, 0.0f, 0.5f, 1.0f, 1.7f, -0.3f, 2.0f, 3.9f, 12.25f}) {
    for (float pitch : {0.2f, 0.5f, 0.85f, 1.0f}) {
      const CameraMatrices camera = ComputeCameraMatrices({-1.3f, yaw, pitch}, 640, 480);
      for (ScreenDirection direction : kDirections) {
        // The result must be a unit vector for every yaw; pitch cannot change it, since
        // BoardDirection takes only yaw.
        const Vector2 way = BoardDirection(direction, yaw);
        EXPECT_NEAR(std::hypot(way.x, way.y), 1.0f, 1e-6f);
        const Vector2 from = OnScreen(camera, 0.0f, 0.0f);
        // A step of 0.05 from the board centre is projected, and its screen motion is compared
        // with the expected unit screen vector.
        const Vector2 to = OnScreen(camera, 0.05f * way.x, 0.05f * way.y);
        const float dx = to.x - from.x;
        const float dy = to.y - from.y;
        // Straight that way on the screen, sideways by rounding only.
        const Vector2 screen = ExpectedOnScreen(direction);
        // A positive dot product means the step points the right way. A 2D cross product near zero
        // means no sideways drift beyond rounding.
        EXPECT_GT(dx * screen.x + dy * screen.y, 0.0f)
            << NameOf(direction) << " yaw " << yaw << " pitch " << pitch;
        EXPECT_NEAR(dx * screen.y - dy * screen.x, 0.0f, 1e-5f)
            << NameOf(direction) << " yaw " << yaw << " pitch " << pitch;
      }
    }
  }
}

// Steps jump the gaps between houses, start fields and track to the next listed field that lies
// that way. Under another yaw, the same screen direction maps to another board axis.
TEST(NeighbourField, TheNextFieldThatWayOnTheDefaultBoard) {
  const Board board = DefaultBoard();
  const struct {
    const char* what;
    int column, row;
    ScreenDirection direction;
    float yaw;
    int to_column, to_row;
  } cases[] = {
      {"house down to house", 0, 0, ScreenDirection::DOWN, 0.03f, 0, 1},
      {"house over the gap to the start field", 0, 1, ScreenDirection::DOWN, 0.03f, 0, 4},
      {"house right to house", 0, 0, ScreenDirection::RIGHT, 0.03f, 1, 0},
      {"house right over the gap to the track", 1, 0, ScreenDirection::RIGHT, 0.03f, 4, 0},
      {"along the track", 1, 4, ScreenDirection::RIGHT, 0.03f, 2, 4},
      {"into the home row", 1, 4, ScreenDirection::DOWN, 0.03f, 1, 5},
      {"green house to its start field", 1, 10, ScreenDirection::RIGHT, 0.03f, 4, 10},
      {"turned a quarter: down is -x", 1, 4, ScreenDirection::DOWN, 1.0f, 0, 4},
      {"turned a quarter: right is +z", 1, 4, ScreenDirection::RIGHT, 1.0f, 1, 5},
      {"turned half: up is +z", 0, 4, ScreenDirection::UP, 2.0f, 0, 5},
      {"turned by an eighth and a bit, up takes the nearer diagonal", 4, 4,
       ScreenDirection::UP, 0.45f, 4, 3},
  };
  for (const auto& c : cases) {
    const std::optional<Vector2> to =
        NeighbourField(board.fields, board.layout, FieldCenterX(board.layout, c.column),
                       FieldCenterZ(board.layout, c.row), c.direction, c.yaw);
    // The field centre comes back with x in x and z in the y member.
    ASSERT_TRUE(to) << c.what;
    EXPECT_EQ(to->x, FieldCenterX(board.layout, c.to_column)) << c.what;
    EXPECT_EQ(to->y, FieldCenterZ(board.layout, c.to_row)) << c.what;
  }
}

TEST(NeighbourField, NoneBeyondTheLastFieldThatWay) {
  const Board board = DefaultBoard();
  const struct {
    const char* what;
    float x, z;
    ScreenDirection direction;
  } cases[] = {
      {"left of player 1's house", FieldCenterX(board.layout, 0), FieldCenterZ(board.layout, 0),
       ScreenDirection::LEFT},
      {"up from player 1's house", FieldCenterX(board.layout, 0), FieldCenterZ(board.layout, 0),
       ScreenDirection::UP},
      {"off the board beyond the right edge", 0.9f, 0.0f, ScreenDirection::RIGHT},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(NeighbourField(board.fields, board.layout, c.x, c.z, c.direction, 0.03f))
        << c.what;
  }
  // With no fields there is no neighbour in any direction.
  EXPECT_FALSE(NeighbourField({}, board.layout, 0.0f, 0.0f, ScreenDirection::UP, 0.0f));
}

TEST(NeighbourField, FromBetweenFieldsTheNearestOneThatWay) {
  const Board board = DefaultBoard();
  // A figure dropped off-centre, just short of field (2, 4) coming from the
  // left: right goes to (2, 4) itself, not past it.
  const float x = FieldCenterX(board.layout, 2) - 0.4f * board.layout.field_size_x;
  const float z = FieldCenterZ(board.layout, 4);
  const std::optional<Vector2> to =
      NeighbourField(board.fields, board.layout, x, z, ScreenDirection::RIGHT, 0.03f);
  ASSERT_TRUE(to);
  EXPECT_EQ(to->x, FieldCenterX(board.layout, 2));
}

// Left and right change yaw by kKeyTurnStep and leave pitch alone. Up and down change pitch by
// kKeyTiltStep, clamped to kMinCameraPitch..kMaxCameraPitch. Yaw is not wrapped, so 7.9 keeps
// growing.
TEST(StepView, TurnsAndTiltsAsACameraDragWithinItsLimits) {
  const struct {
    ScreenDirection direction;
    float yaw, pitch;
    float new_yaw, new_pitch;
  } cases[] = {
      {ScreenDirection::LEFT, 0.03f, 0.85f, 0.03f - kKeyTurnStep, 0.85f},
      {ScreenDirection::RIGHT, 0.03f, 0.85f, 0.03f + kKeyTurnStep, 0.85f},
      {ScreenDirection::UP, 0.03f, 0.85f, 0.03f, 0.85f + kKeyTiltStep},
      {ScreenDirection::DOWN, 0.03f, 0.85f, 0.03f, 0.85f - kKeyTiltStep},
      {ScreenDirection::UP, 0.0f, 0.98f, 0.0f, kMaxCameraPitch},
      {ScreenDirection::UP, 0.0f, 1.0f, 0.0f, kMaxCameraPitch},
      {ScreenDirection::DOWN, 0.0f, 0.21f, 0.0f, kMinCameraPitch},
      {ScreenDirection::DOWN, 0.0f, 0.2f, 0.0f, kMinCameraPitch},
      {ScreenDirection::RIGHT, 7.9f, 0.2f, 7.9f + kKeyTurnStep, 0.2f},
  };
  for (const auto& c : cases) {
    float yaw = c.yaw;
    float pitch = c.pitch;
    StepView(yaw, pitch, c.direction);
    EXPECT_FLOAT_EQ(yaw, c.new_yaw) << NameOf(c.direction) << " from " << c.yaw;
    EXPECT_FLOAT_EQ(pitch, c.new_pitch) << NameOf(c.direction) << " from " << c.pitch;
  }
}
