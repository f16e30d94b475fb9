#ifndef TABLETOP_KEYBOARD_KEYBOARD_PLAY_H
#define TABLETOP_KEYBOARD_KEYBOARD_PLAY_H

#include <cstddef>
#include <optional>
#include <vector>

#include "board/board.h"
#include "math/vector.h"

// Playing without a mouse: a focus walks through the figures, the focused
// figure is taken up, carried from field to field with the arrow keys and
// put down; with nothing taken up the arrow keys turn and tilt the view.

// What a key of the keyboard callback asks for. GLUT gives Ctrl with a
// letter as its control code (Ctrl+Z 26, Ctrl+Y 25) and tells Shift apart
// only through the modifiers.
enum class KeyAction {
  NONE,
  UNDO,            // Ctrl+Z
  REDO,            // Ctrl+Shift+Z, Ctrl+Y
  FOCUS_NEXT,      // Tab
  FOCUS_PREVIOUS,  // Shift+Tab
  TAKE_OR_PUT,     // Enter, Space
  PUT_BACK,        // Backspace
};

KeyAction KeyActionOf(unsigned char key, bool shift);

// The figure after focus in list order (which is player by player), or
// before it when backwards, wrapping around; from no focus (-1, or any index
// outside the list) the first or the last. -1 when there are no figures.
int NextFocus(int focus, std::size_t count, bool backwards);

enum class ScreenDirection { UP, DOWN, LEFT, RIGHT };

// The unit vector (x, z) of the board plane that points the given way on
// the screen with the view turned by yaw (quarter turns): up is away from
// the viewer. The tilt does not change it.
Vector2 BoardDirection(ScreenDirection direction, float yaw);

// The centre of the field next to the point (x, z) in the given screen
// direction: of the fields whose centre lies within 45 degrees of that
// direction, the nearest; of equally near ones the one closest to the
// direction's line, then the first in the list. A field under the point
// itself is none. Nothing when no field lies that way.
std::optional<Vector2> NeighbourField(const std::vector<BoardField>& fields,
                                      const BoardLayout& layout, float x, float z,
                                      ScreenDirection direction, float yaw);

// One press of an arrow key with nothing taken up: left and right turn the
// view as a camera drag to that side does, up and down tilt it as a drag
// up or down does, within the drag's pitch limits.
constexpr float kKeyTurnStep = 0.125f;  // quarter turns: 11.25 degrees
constexpr float kKeyTiltStep = 0.05f;
void StepView(float& yaw, float& pitch, ScreenDirection direction);

#endif
