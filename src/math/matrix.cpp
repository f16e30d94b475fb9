#include "math/matrix.h"

Matrix4 Matrix4::Identity() {
  Matrix4 result;
  for (int i = 0; i < 4; ++i) result.m[5 * i] = 1.0f;
  return result;
}

Matrix4 Matrix4::Multiply(const Matrix4& other) const {
  Matrix4 result;
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      double sum = 0.0;
      for (int k = 0; k < 4; ++k) sum += double(At(r, k)) * other.At(k, c);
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
    for (int k = 0; k < 4; ++k) sum += double(At(r, k)) * in[k];
    out[r] = float(sum);
  }
  return {out[0], out[1], out[2], out[3]};
}

float Matrix4::Minor(int column, int row) const {
  int rows[3];
  int columns[3];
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
    const double sign = ((3 + c) % 2 == 0) ? 1.0 : -1.0;
    sum += sign * element * Minor(c, 3);
  }
  return float(sum);
}

Matrix4 Matrix4::Inverse() const {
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
