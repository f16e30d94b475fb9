// Matrix4::Inverse and Invert over arbitrary matrices: no crash and no
// undefined behaviour for any sixteen floats (infinities and NaN included);
// Invert agrees with Inverse bit for bit; a matrix whose determinant is 0
// gets non-finite elements, as documented; and for a well-conditioned
// matrix, M × M⁻¹ is the identity within float rounding, checked against an
// inverse computed independently in long double.
//
// Input: one mode byte, then the elements in column-major order. An even
// mode reads sixteen raw floats (4 bytes each, so every bit pattern occurs);
// an odd mode reads sixteen 16-bit integers scaled by 1/1024, which makes
// ordinary, mostly well-conditioned matrices. Missing bytes leave the
// identity's elements in place.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "math/matrix.h"

namespace {

void Fail(const char* what, const Matrix4& m) {
  std::fprintf(stderr, "matrix_invert_fuzz: %s\nmatrix (column-major):", what);
  for (float value : m.m) std::fprintf(stderr, " %.9g", value);
  std::fprintf(stderr, "\n");
  std::abort();
}

Matrix4 ReadMatrix(const uint8_t* data, size_t size) {
  Matrix4 m = Matrix4::Identity();
  if (size == 0) return m;
  const bool scaled_integers = (data[0] & 1) != 0;
  ++data;
  --size;
  for (int i = 0; i < 16; ++i) {
    if (scaled_integers) {
      if (size < 2) break;
      int16_t value;
      std::memcpy(&value, data, 2);
      m.m[i] = float(value) / 1024.0f;
      data += 2;
      size -= 2;
    } else {
      if (size < 4) break;
      std::memcpy(&m.m[i], data, 4);
      data += 4;
      size -= 4;
    }
  }
  return m;
}

// Gauss-Jordan elimination with partial pivoting in long double; false when
// a pivot is exactly zero.
bool ReferenceInverse(const Matrix4& m, long double inverse[4][4]) {
  long double a[4][8];
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 8; ++c) a[r][c] = c < 4 ? m.At(r, c) : (c - 4 == r ? 1 : 0);
  for (int c = 0; c < 4; ++c) {
    int pivot = c;
    for (int r = c + 1; r < 4; ++r)
      if (std::fabs(a[r][c]) > std::fabs(a[pivot][c])) pivot = r;
    if (a[pivot][c] == 0) return false;
    for (int k = 0; k < 8; ++k) std::swap(a[c][k], a[pivot][k]);
    const long double scale = a[c][c];
    for (int k = 0; k < 8; ++k) a[c][k] /= scale;
    for (int r = 0; r < 4; ++r) {
      if (r == c) continue;
      const long double factor = a[r][c];
      for (int k = 0; k < 8; ++k) a[r][k] -= factor * a[c][k];
    }
  }
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) inverse[r][c] = a[r][c + 4];
  return true;
}

// Elements that keep every product of the cofactor expansion a normal float:
// zero, or a magnitude from 2^-24 to 2^24.
bool ModestElements(const Matrix4& m) {
  for (float value : m.m) {
    const float magnitude = std::fabs(value);
    if (!(value == 0.0f || (magnitude >= 0x1p-24f && magnitude <= 0x1p24f))) return false;
  }
  return true;
}

long double RowSumNorm(const long double a[4][4]) {
  long double norm = 0;
  for (int r = 0; r < 4; ++r) {
    long double sum = 0;
    for (int c = 0; c < 4; ++c) sum += std::fabs(a[r][c]);
    if (sum > norm) norm = sum;
  }
  return norm;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Matrix4 m = ReadMatrix(data, size);
  const Matrix4 inverse = m.Inverse();
  Matrix4 inverted = m;
  inverted.Invert();
  if (std::memcmp(inverse.m, inverted.m, sizeof inverse.m) != 0) Fail("Invert differs from Inverse", m);

  if (m.Determinant() == 0.0f) {
    for (float value : inverse.m)
      if (std::isfinite(value)) Fail("a matrix with determinant 0 got a finite inverse element", m);
  }

  if (!ModestElements(m)) return 0;
  long double reference[4][4];
  if (!ReferenceInverse(m, reference)) return 0;
  long double elements[4][4];
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) elements[r][c] = m.At(r, c);
  const long double condition = RowSumNorm(elements) * RowSumNorm(reference);
  if (!(condition <= 1e4)) return 0;

  // The adjugate over the determinant, in float, leaves a residual
  // M × M⁻¹ - I of about one float epsilon times the condition number (at
  // most 1.5 times that over millions of random matrices); 16 is the margin.
  const long double tolerance = 16 * 0x1p-24L * condition;
  long double residual = 0;
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      long double sum = 0;
      for (int k = 0; k < 4; ++k) sum += elements[r][k] * (long double)inverse.At(k, c);
      residual = std::fmax(residual, std::fabs(sum - (r == c ? 1 : 0)));
    }
  }
  if (!(residual <= tolerance)) {
    std::fprintf(stderr, "residual %Lg, tolerance %Lg, condition %Lg\n", residual, tolerance, condition);
    Fail("M × M⁻¹ is not the identity for a well-conditioned matrix", m);
  }
  return 0;
}
