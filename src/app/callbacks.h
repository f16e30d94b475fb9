#ifndef TABLETOP_APP_CALLBACKS_H
#define TABLETOP_APP_CALLBACKS_H

// The GLUT callbacks. They run one at a time on the thread that owns the
// window's GL context.
void OnDisplay();
// What OnDisplay draws into the back buffer, without the swap: the scene,
// then the controls panel when it is shown. Needs the content.
void DrawWindowFrame();
void OnReshape(int width, int height);
// Zoom, fullscreen, Esc and the keys of OnPlayKey.
void OnKeyboard(unsigned char key, int x, int y);
// Keyboard play, with whether Shift is held, which OnKeyboard asks GLUT
// for where it matters (ShiftMatters): Ctrl+Z undoes the last move (or puts
// back a figure in hand), Ctrl+Shift+Z and Ctrl+Y redo, Tab and Shift+Tab
// move the focus through the figures, Enter and Space take the focused
// figure up and put it down, Backspace puts it back. Returns whether the
// key was one of these.
bool OnPlayKey(unsigned char key, bool shift);
bool ShiftMatters(unsigned char key);
// Keys without a character: F1 shows and hides the controls panel; the
// arrow keys go to OnArrowKey.
void OnSpecialKey(int key, int x, int y);
// An arrow key carries a figure taken up by the keyboard to the next field
// that way on the screen; with none taken up it turns or tilts the view.
void OnArrowKey(int key);
// One notch of wheel 0 zooms as one press of a zoom key does, towards the
// scene for a direction of +1; other wheels do nothing. A notch is no
// button event: a dragged figure stays held.
void OnMouseWheel(int wheel, int direction, int x, int y);
void OnMouse(int button, int state, int x, int y);
void OnMotion(int x, int y);

#endif
