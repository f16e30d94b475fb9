#ifndef TABLETOP_MATH_MATRIX_H
#define TABLETOP_MATH_MATRIX_H

// A homogeneous point or vector, used as a column vector.
struct Vector4 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;
};

// Sixteen floats in GL's column-major order: the element in row r and
// column c is m[4 * c + r], so a buffer filled by glGetFloatv is a Matrix4
// as it stands, and the translation of an affine matrix is at 12, 13, 14.
struct Matrix4 {
  float m[16] = {};

  static Matrix4 Identity();

  float At(int row, int column) const { return m[4 * column + row]; }

  // this × other: GL applies projection × modelview to a point in that order.
  Matrix4 Multiply(const Matrix4& other) const;
  Vector4 Transform(const Vector4& v) const;
  // Determinant of the 3 by 3 matrix left after deleting one column and row.
  float Minor(int column, int row) const;
  float Determinant() const;
  // The adjugate over the determinant. A singular matrix is not detected:
  // its inverse has non-finite elements.
  Matrix4 Inverse() const;
  void Invert();
};

// The matrices that GL's matrix calls multiply in: glTranslatef, glScalef,
// glRotatef and gluPerspective. Computed in double, stored in float as GL
// stores them.
Matrix4 TranslationMatrix(double x, double y, double z);
Matrix4 ScalingMatrix(double x, double y, double z);
// Counter-clockwise by degrees about the axis (x, y, z) seen from its tip;
// the axis need not be of unit length, and a zero axis gives the identity.
Matrix4 RotationMatrix(double degrees, double x, double y, double z);
Matrix4 PerspectiveMatrix(double fovy_degrees, double aspect, double z_near, double z_far);

#endif
