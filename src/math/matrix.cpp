/*
 * Implements the column-major matrix arithmetic and the matrices of GL's matrix calls; each
 * element is summed in double and rounded to float once. Determinant expands the last row with
 * Minor, and Inverse divides Minor-based cofactors by that determinant, so both rely on Minor
 * taking the column before the row. The constructors start from Identity and overwrite only the
 * elements that GL's call sets.
 */
#include "math/matrix.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

double Radians(double degrees) { return degrees * kPi / 180.0; }

}  // namespace

Matrix4 Matrix4::Identity() {
  Matrix4 result;
  // Index 5 * i is 4 * i + i, the element (i, i), so this sets 0, 5, 10 and 15.
  for (int i = 0; i < 4; ++i) result.m[5 * i] = 1.0f;
  return result;
}

Matrix4 Matrix4::Multiply(const Matrix4& other) const {
  Matrix4 result;
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      double sum = 0.0;
      for (int k = 0; k < 4; ++k) sum += double(At(r, k)) * other.At(k, c);
      // Element (r, c) of the product is row r of this times column c of other, stored at 4 * c +
      // r.
      result.m[4 * c + r] = float(sum);
    }
  }
  return result;
}

Vector4 Matrix4::Transform(const Vector4& v) const {
  const float in[4] = {v.x, v.y, v.z, v.w};
  float out[4];
  for (int r = 0; r < 4; ++r) {
    double sum = 0.0;
    // The vector is a column: out[r] is row r dotted with it, so a point with w = 1 picks up the
    // translation at 12, 13, 14.
    for (int k = 0; k < 4; ++k) sum += double(At(r, k)) * in[k];
    out[r] = float(sum);
  }
  return {out[0], out[1], out[2], out[3]};
}

float Matrix4::Minor(int column, int row) const {
  int rows[3];
  int columns[3];
  // The kept indices skip the deleted one: deleting row 3 keeps rows 0, 1, 2.
  for (int i = 0, n = 0; i < 4; ++i)
    if (i != row) rows[n++] = i;
  for (int i = 0, n = 0; i < 4; ++i)
    if (i != column) columns[n++] = i;
  double e[3][3];
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) e[r][c] = At(rows[r], columns[c]);
  // Rule of Sarrus.
  return float(e[0][0] * e[1][1] * e[2][2] + e[0][1] * e[1][2] * e[2][0] +
               e[0][2] * e[1][0] * e[2][1] - e[0][2] * e[1][1] * e[2][0] -
               e[0][1] * e[1][0] * e[2][2] - e[0][0] * e[1][2] * e[2][1]);
}

float Matrix4::Determinant() const {
  // Laplace expansion along the last row; zero elements are skipped, so an
  // affine matrix costs a single minor.
  double sum = 0.0;
  for (int c = 0; c < 4; ++c) {
    const float element = At(3, c);
    if (element == 0.0f) continue;
    // The cofactor sign is (-1)^(3 + c): plus for c = 3, minus for c = 0. An affine last row (0,
    // 0, 0, 1) leaves only c = 3.
    const double sign = ((3 + c) % 2 == 0) ? 1.0 : -1.0;
    sum += sign * element * Minor(c, 3);
  }
  return float(sum);
}

Matrix4 Matrix4::Inverse() const {
  // A zero d is not checked; the divisions below then give infinities or NaNs.
  const float d = Determinant();
  Matrix4 result;
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      const float sign = ((r + c) % 2 == 0) ? 1.0f : -1.0f;
      // Element (r, c) of the adjugate is the cofactor of (c, r): Minor
      // takes the column first, so Minor(r, c) deletes column r and row c.
      result.m[4 * c + r] = sign * Minor(r, c) / d;
    }
  }
  return result;
}

void Matrix4::Invert() { *this = Inverse(); }

Matrix4 TranslationMatrix(double x, double y, double z) {
  Matrix4 t = Matrix4::Identity();
  t.m[12] = float(x);
  t.m[13] = float(y);
  t.m[14] = float(z);
  return t;
}

Matrix4 ScalingMatrix(double x, double y, double z) {
  Matrix4 s = Matrix4::Identity();
  s.m[0] = float(x);
  s.m[5] = float(y);
  s.m[10] = float(z);
  return s;
}

Matrix4 RotationMatrix(double degrees, double x, double y, double z) {
  const double length = std::sqrt(x * x + y * y + z * z);
  if (length == 0.0) return Matrix4::Identity();
  x /= length;
  y /= length;
  z /= length;
  // Axis-angle terms with t = 1 - cos; m[1] is row 1, column 0, so it holds y x t + z s.
  const double c = std::cos(Radians(degrees));
  const double s = std::sin(Radians(degrees));
  const double t = 1.0 - c;
  Matrix4 r = Matrix4::Identity();
  r.m[0] = float(x * x * t + c);
  r.m[1] = float(y * x * t + z * s);
  r.m[2] = float(x * z * t - y * s);
  r.m[4] = float(x * y * t - z * s);
  r.m[5] = float(y * y * t + c);
  r.m[6] = float(y * z * t + x * s);
  r.m[8] = float(x * z * t + y * s);
  r.m[9] = float(y * z * t - x * s);
  r.m[10] = float(z * z * t + c);
  return r;
}

Matrix4 PerspectiveMatrix(double fovy_degrees, double aspect, double z_near, double z_far) {
  // f is the cotangent of half the field of view: 90 degrees gives f = 1.
  const double f = 1.0 / std::tan(Radians(fovy_degrees) / 2.0);
  Matrix4 p;
  p.m[0] = float(f / aspect);
  p.m[5] = float(f);
  p.m[10] = float((z_far + z_near) / (z_near - z_far));
  // Row 3, column 2: w becomes -z, so the divide by w makes the perspective.
  p.m[11] = -1.0f;
  p.m[14] = float(2.0 * z_far * z_near / (z_near - z_far));
  return p;
}
