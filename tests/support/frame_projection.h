#ifndef TABLETOP_TESTS_SUPPORT_FRAME_PROJECTION_H
#define TABLETOP_TESTS_SUPPORT_FRAME_PROJECTION_H

// Where point (x, y, z) of board space shows in the last frame drawn,
// projected with gluProject, that frame's matrices (g_frame_projection,
// g_frame_modelview) and the window size: the column of the pixel that
// holds it, from the left, and its row from the top, as GLUT reports the
// pointer. The pixel may lie outside the window. False when gluProject
// cannot project the point.
bool ProjectToWindow(float x, float y, float z, int* column, int* row);

#endif
