#ifndef TABLETOP_TESTS_SUPPORT_TABLETOP_SESSION_H
#define TABLETOP_TESTS_SUPPORT_TABLETOP_SESSION_H

#include <GL/freeglut_std.h>

#include <gtest/gtest.h>

#include <cstddef>

#include "board/board.h"
#include "math/matrix.h"
#include "math/vector.h"

// The program's own content and callbacks in the 640 by 480 test window,
// driven by calling OnDisplay, OnMouse and OnMotion as GLUT would. The game
// state is process-wide, so one test executable serves one board
// configuration.

constexpr int kSessionWidth = 640;
constexpr int kSessionHeight = 480;

// Opens the window, sets g_board_config and g_board_layout and creates the
// content; false when any of that fails. Without an X display it does
// nothing, and HasDisplay is false.
bool StartTabletop(const BoardConfig& config);
bool HasDisplay();
// Releases the content.
void StopTabletop();

// Figures back in their houses, the default camera, no selection, no
// keyboard focus, no moves to undo or redo, drag
// mode off, pointer at the centre, no GL error pending, then one frame
// drawn by OnDisplay.
void ResetTabletop();

// A pointer position as GLUT reports it: pixels, origin at the top left.
struct Pointer {
  int x;
  int y;
};

// Where a point of board space shows in the last frame drawn, projected
// with gluProject and that frame's matrices.
Pointer PointerAt(float x, float y, float z);
Pointer PointerAtBoard(float x, float z);
// Half way up the figure, where a press is sure to hit it.
Pointer PointerOnBody(const Figure& figure);
// The figure's foot point on the board.
Pointer PointerOnFoot(const Figure& figure);
Pointer PointerOnField(int column, int row);

// The board point under the pointer in the last frame drawn, as dragging
// unprojects it.
Vector3 BoardPointUnder(Pointer pointer);

// One GLUT event each; Press and Release for the left button by default.
void Press(Pointer pointer, int button = GLUT_LEFT_BUTTON);
void Release(Pointer pointer, int button = GLUT_LEFT_BUTTON);
void Move(Pointer pointer);
// Motion from the last pointer position to the target in steps of at most
// eight pixels, each followed by a frame, as a user's drag arrives.
void MoveInSteps(Pointer from, Pointer to);

Vector2 FieldCentre(int column, int row);
void MoveFigureTo(std::size_t index, Vector2 place);
float DistanceToPoint(const Figure& figure, Vector2 point);

// No GL error is pending.
void ExpectNoGLError();

// A fixture for one executable's suite: Config() is its board.
template <BoardConfig (*Config)()>
class TabletopTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { started_ = StartTabletop(Config()); }
  static void TearDownTestSuite() {
    if (started_) StopTabletop();
    started_ = false;
  }
  void SetUp() override {
    if (!HasDisplay()) GTEST_SKIP() << "no X display";
    ASSERT_TRUE(started_) << "the content could not be created";
    ResetTabletop();
  }
  void TearDown() override {
    if (started_) ExpectNoGLError();
  }

 private:
  static inline bool started_ = false;
};

#endif
