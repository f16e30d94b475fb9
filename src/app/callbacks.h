#ifndef TABLETOP_APP_CALLBACKS_H
#define TABLETOP_APP_CALLBACKS_H

// The GLUT callbacks. They run one at a time on the thread that owns the
// window's GL context.
void OnDisplay();
void OnReshape(int width, int height);
void OnKeyboard(unsigned char key, int x, int y);
void OnMouse(int button, int state, int x, int y);
void OnMotion(int x, int y);

#endif
