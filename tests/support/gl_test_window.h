#ifndef TABLETOP_TESTS_SUPPORT_GL_TEST_WINDOW_H
#define TABLETOP_TESTS_SUPPORT_GL_TEST_WINDOW_H

// Opens one double-buffered RGBA window with a depth buffer, as the program
// does, and makes its GL context current. Later calls return the same
// window. Needs an X display (DISPLAY); returns false when there is none.
bool OpenTestWindow(int width = 640, int height = 480);

// Lets GLUT deliver pending window events (map, reshape) without entering
// the main loop.
void PumpTestWindowEvents();

#endif
