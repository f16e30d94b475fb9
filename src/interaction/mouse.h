#ifndef TABLETOP_INTERACTION_MOUSE_H
#define TABLETOP_INTERACTION_MOUSE_H

// What a mouse button event does after the drop (DropSelection): the left
// button makes motion drag the selected figure and, when pressed, picks the
// figure under the pointer; the middle and right buttons make motion turn
// the camera; any other button leaves the drag mode as it was. button and
// state are GLUT's values.
struct MouseButtonEffect {
  bool drag_mode = false;
  bool pick = false;
};

MouseButtonEffect MouseButtonTransition(int button, int state, bool drag_mode);

#endif
