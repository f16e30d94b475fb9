#ifndef TABLETOP_TESTS_SUPPORT_TEST_MATRICES_H
#define TABLETOP_TESTS_SUPPORT_TEST_MATRICES_H

#include "math/matrix.h"

// The matrices that GL's and GLU's matrix calls multiply in, built from
// their textbook definitions so that tests and measurements can say what GL
// holds without asking the program's own code. Computed in double, stored
// in float as GL stores them.
namespace test_matrix {

// glTranslatef.
Matrix4 Translation(double x, double y, double z);
// glScalef.
Matrix4 Scaling(double x, double y, double z);
// glRotatef: counter-clockwise by degrees about the axis (x, y, z), seen
// from its tip; the axis need not be of unit length. A zero axis gives the
// identity.
Matrix4 Rotation(double degrees, double x, double y, double z);
Matrix4 RotationX(double degrees);
Matrix4 RotationY(double degrees);
// gluPerspective.
Matrix4 Perspective(double fovy_degrees, double aspect, double z_near, double z_far);

}  // namespace test_matrix

#endif
