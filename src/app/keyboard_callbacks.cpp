/*
 * Carries out keyboard play on the shared globals: a play key maps to a KeyAction, Changed applies
 * it, and a redraw is posted only when something changed. A figure is held either by a mouse drag
 * or by a keyboard take-up, and undo, redo, focus moves and taking up check both. Arrow keys move
 * a taken-up figure or else step the view.
 */
#include <GL/freeglut.h>

#include <cstddef>
#include <optional>

#include "app/callbacks.h"
#include "app/game_state.h"
#include "app/moves.h"
#include "interaction/snapping.h"
#include "keyboard/keyboard_play.h"

namespace {

Figure& FigureAt(int index) { return g_figures[static_cast<std::size_t>(index)]; }

void Place(int index, float x, float z) {
  FigureAt(index).x = x;
  FigureAt(index).z = z;
}

// A figure held by the mouse or the keyboard goes back where it was taken
// up and nothing is recorded; with none held the last move is taken back.
bool TakeBack() {
  // A mouse drag is ended without RecordMove, so taking it back leaves the history untouched.
  if (IsValidSelection(g_selected_figure, g_figures)) {
    Place(g_selected_figure, g_grab_origin_x, g_grab_origin_z);
    g_selected_figure = -1;
    g_drag_grab = DragGrab{};
    return true;
  }
  // Short-circuit order: a keyboard-held figure goes back before any undo is tried, so one key
  // takes back one thing at most.
  return PutBackTakenUpFigure() || UndoMove(g_move_history, g_figures);
}

bool Holding() { return IsValidSelection(g_selected_figure, g_figures) || g_focus_taken_up; }

bool TakeUpOrPutDown() {
  if (g_focus_taken_up) {
    g_focus_taken_up = false;
    // RecordMove records nothing unless MoveOf finds the figure moved from its take-up point.
    RecordMove(g_focused_figure, g_taken_up_x, g_taken_up_z);
    return true;
  }
  // Taking up needs a valid focus and no figure on the mouse, so the two ways of holding never
  // overlap.
  if (!IsValidSelection(g_focused_figure, g_figures) ||
      IsValidSelection(g_selected_figure, g_figures)) {
    return false;
  }
  g_focus_taken_up = true;
  g_taken_up_x = FigureAt(g_focused_figure).x;
  g_taken_up_z = FigureAt(g_focused_figure).z;
  return true;
}

// The focus stays with a figure in hand until it is put down or back.
bool MoveFocus(bool backwards) {
  if (g_focus_taken_up) return false;
  const int focus = NextFocus(g_focused_figure, g_figures.size(), backwards);
  if (focus == g_focused_figure) return false;
  g_focused_figure = focus;
  return true;
}

// What a key of keyboard play changed.
bool Changed(KeyAction action) {
  switch (action) {
    case KeyAction::NONE:
      return false;
    case KeyAction::UNDO:
      return TakeBack();
    case KeyAction::REDO:
      // Nothing is done again over a figure in hand.
      return !Holding() && RedoMove(g_move_history, g_figures);
    case KeyAction::FOCUS_NEXT:
    case KeyAction::FOCUS_PREVIOUS:
      return MoveFocus(action == KeyAction::FOCUS_PREVIOUS);
    case KeyAction::TAKE_OR_PUT:
      return TakeUpOrPutDown();
    case KeyAction::PUT_BACK:
      return PutBackTakenUpFigure();
  }
  return false;
}

std::optional<ScreenDirection> ArrowDirection(int key) {
  switch (key) {
    case GLUT_KEY_UP:
      return ScreenDirection::UP;
    case GLUT_KEY_DOWN:
      return ScreenDirection::DOWN;
    case GLUT_KEY_LEFT:
      return ScreenDirection::LEFT;
    case GLUT_KEY_RIGHT:
      return ScreenDirection::RIGHT;
    default:
      return std::nullopt;
  }
}

}  // namespace

void RecordMove(int figure, float from_x, float from_z) {
  // An invalid index, such as -1 when nothing was dragged, is ignored, so callers can pass the
  // selection unchecked.
  if (!IsValidSelection(figure, g_figures)) return;
  if (const std::optional<FigureMove> move = MoveOf(figure, from_x, from_z, FigureAt(figure))) {
    g_move_history.Record(*move);
  }
}

bool PutBackTakenUpFigure() {
  if (!g_focus_taken_up) return false;
  g_focus_taken_up = false;
  // The flag is cleared and true returned even when the focus index is no longer valid; then
  // nothing is moved.
  if (IsValidSelection(g_focused_figure, g_figures)) {
    Place(g_focused_figure, g_taken_up_x, g_taken_up_z);
  }
  return true;
}

bool OnPlayKey(unsigned char key, bool shift) {
  const KeyAction action = KeyActionOf(key, shift);
  if (Changed(action)) glutPostRedisplay();
  // True for any key of keyboard play, whether or not it changed anything, so the caller can treat
  // the key as handled.
  return action != KeyAction::NONE;
}

bool ShiftMatters(unsigned char key) { return KeyActionOf(key, false) != KeyActionOf(key, true); }

void OnArrowKey(int key) {
  const std::optional<ScreenDirection> direction = ArrowDirection(key);
  if (!direction) return;
  // A taken-up figure jumps to the neighbouring field in the screen direction under the current
  // yaw; with no such field nothing moves and no redraw is posted.
  if (g_focus_taken_up) {
    if (!IsValidSelection(g_focused_figure, g_figures)) return;
    const Figure& figure = FigureAt(g_focused_figure);
    const std::optional<Vector2> field = NeighbourField(g_fields, g_board_layout, figure.x,
                                                        figure.z, *direction, g_camera_yaw);
    if (!field) return;
    // The field's z is carried in the Vector2's y.
    Place(g_focused_figure, field->x, field->y);
  } else {
    StepView(g_camera_yaw, g_camera_pitch, *direction);
  }
  glutPostRedisplay();
}
