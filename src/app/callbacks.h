#ifndef TABLETOP_APP_CALLBACKS_H
#define TABLETOP_APP_CALLBACKS_H

// The GLUT callbacks. They run one at a time on the thread that owns the
// window's GL context.
void OnDisplay();
// What OnDisplay draws into the back buffer, without the swap: the scene,
// then the controls panel when it is shown. Needs the content.
void DrawWindowFrame();
void OnReshape(int width, int height);
void OnKeyboard(unsigned char key, int x, int y);
// Keys without a character: F1 shows and hides the controls panel.
void OnSpecialKey(int key, int x, int y);
// One notch of wheel 0 zooms as one press of a zoom key does, towards the
// scene for a direction of +1; other wheels do nothing. A notch is no
// button event: a dragged figure stays held.
void OnMouseWheel(int wheel, int direction, int x, int y);
void OnMouse(int button, int state, int x, int y);
void OnMotion(int x, int y);

#endif
