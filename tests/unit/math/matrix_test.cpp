/*
 * Tests Matrix4 and the matrix builders: storage order, determinants and minors, multiplication
 * order, inversion of singular and random matrices, and the rotation convention. Matrices are
 * compared element by element within a tolerance. The tests rely on a default-constructed Matrix4
 * being all zeros.
 */
#include "math/matrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

void ExpectNear(const Matrix4& actual, const Matrix4& expected, float tolerance) {
  // Compares all 16 stored elements and names the failing index.
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(actual.m[i], expected.m[i], tolerance) << "element " << i;
}

}  // namespace

TEST(Matrix4, IdentityInvertsToItself) {
  const Matrix4 identity = Matrix4::Identity();
  EXPECT_EQ(identity.Determinant(), 1.0f);
  // A tolerance of zero demands the identity back exactly.
  ExpectNear(identity.Inverse(), identity, 0.0f);
}

TEST(Matrix4, StorageIsColumnMajor) {
  Matrix4 m;
  for (int i = 0; i < 16; ++i) m.m[i] = float(i);
  // Storage is column-major: At(row, column) reads m[column × 4 + row], so At(1, 2) is m[9].
  EXPECT_EQ(m.At(1, 2), 9.0f);  // row 1, column 2
  EXPECT_EQ(m.At(3, 0), 3.0f);
}

TEST(Matrix4, TranslationMovesPointsAndInvertsToTheOpposite) {
  const Matrix4 t = TranslationMatrix(1.5f, -2.0f, 0.25f);
  const Vector4 moved = t.Transform({1.0f, 2.0f, 3.0f, 1.0f});
  EXPECT_FLOAT_EQ(moved.x, 2.5f);
  EXPECT_FLOAT_EQ(moved.y, 0.0f);
  EXPECT_FLOAT_EQ(moved.z, 3.25f);
  EXPECT_FLOAT_EQ(moved.w, 1.0f);
  ExpectNear(t.Inverse(), TranslationMatrix(-1.5f, 2.0f, -0.25f), 1e-7f);
}

TEST(Matrix4, DiagonalDeterminantIsTheProduct) {
  // Only the diagonal is set and the rest stays zero, so the determinant is 2 × 3 × 4 × 5 = 120.
  Matrix4 d;
  d.m[0] = 2.0f;
  d.m[5] = 3.0f;
  d.m[10] = 4.0f;
  d.m[15] = 5.0f;
  EXPECT_EQ(d.Determinant(), 120.0f);
}

TEST(Matrix4, MinorDeletesColumnThenRow) {
  // Distinct entries make a swapped column and row give another value.
  Matrix4 m;
  const float values[16] = {2, 7, 1, 8, 2, 8, 1, 8, 2, 8, 4, 5, 9, 0, 4, 5};
  for (int i = 0; i < 16; ++i) m.m[i] = values[i];
  // Deleting column 0 and row 1 leaves rows 0, 2, 3 of columns 1, 2, 3.
  const double e[3][3] = {{m.At(0, 1), m.At(0, 2), m.At(0, 3)},
                          {m.At(2, 1), m.At(2, 2), m.At(2, 3)},
                          {m.At(3, 1), m.At(3, 2), m.At(3, 3)}};
  // The reference value is the 3 by 3 determinant expanded along its first row, computed in
  // double.
  const double expected = e[0][0] * (e[1][1] * e[2][2] - e[1][2] * e[2][1]) -
                          e[0][1] * (e[1][0] * e[2][2] - e[1][2] * e[2][0]) +
                          e[0][2] * (e[1][0] * e[2][1] - e[1][1] * e[2][0]);
  EXPECT_FLOAT_EQ(m.Minor(0, 1), float(expected));
  // Minor takes the column first, so swapping the arguments deletes another column and row.
  EXPECT_NE(m.Minor(0, 1), m.Minor(1, 0));
}

TEST(Matrix4, MultiplyPutsThisOnTheLeft) {
  const Matrix4 scale = ScalingMatrix(2.0, 1.0, 1.0);
  const Matrix4 t = TranslationMatrix(1.0f, 0.0f, 0.0f);
  // scale × translate moves first, then scales: x = 2 (0 + 1).
  EXPECT_FLOAT_EQ(scale.Multiply(t).Transform({0, 0, 0, 1}).x, 2.0f);
  EXPECT_FLOAT_EQ(t.Multiply(scale).Transform({0, 0, 0, 1}).x, 1.0f);
}

TEST(Matrix4, SingularMatrixGivesNonFiniteInverse) {
  Matrix4 zero;
  const Matrix4 inverse = zero.Inverse();
  // A zero matrix has determinant zero, and its inverse comes out non-finite rather than failing.
  EXPECT_FALSE(std::isfinite(inverse.m[0]));
}

TEST(Matrix4, RandomInvertibleMatricesRoundTrip) {
  // A fixed seed gives the same matrices on every run.
  std::mt19937 random(12345);
  std::uniform_real_distribution<float> element(-2.0f, 2.0f);
  int tested = 0;
  while (tested < 200) {
    Matrix4 m;
    for (float& e : m.m) e = element(random);
    // Keep to well-conditioned matrices, where float rounding stays small.
    if (std::fabs(m.Determinant()) < 0.5f) continue;
    ++tested;

    Matrix4 inverse = m;
    inverse.Invert();
    ExpectNear(m.Multiply(inverse), Matrix4::Identity(), 2e-4f);

    const Vector4 p{element(random), element(random), element(random), 1.0f};
    // A point sent forward and back must return, w included.
    const Vector4 back = inverse.Transform(m.Transform(p));
    EXPECT_NEAR(back.x, p.x, 1e-3f);
    EXPECT_NEAR(back.y, p.y, 1e-3f);
    EXPECT_NEAR(back.z, p.z, 1e-3f);
    EXPECT_NEAR(back.w, p.w, 1e-3f);
  }
}

TEST(RotationMatrix, QuarterTurnsCounterClockwiseSeenFromTheAxisTip) {
  struct Case {
    double axis[3];
    Vector4 in;
    Vector4 out;
  };
  // Each case turns by 90 degrees: about x, y goes to z; about y, z goes to x; about z, x goes to
  // y. An axis of length 5 is normalised, so the turn about +y sends x to -z. A zero axis changes
  // nothing.
  const Case cases[] = {
      {{1, 0, 0}, {0, 1, 0, 1}, {0, 0, 1, 1}},
      {{0, 1, 0}, {0, 0, 1, 1}, {1, 0, 0, 1}},
      {{0, 0, 1}, {1, 0, 0, 1}, {0, 1, 0, 1}},
      // glRotatef normalises the axis first.
      {{0, 5, 0}, {1, 0, 0, 1}, {0, 0, -1, 1}},
      // A zero axis leaves points where they are.
      {{0, 0, 0}, {1, 2, 3, 1}, {1, 2, 3, 1}},
  };
  for (const Case& c : cases) {
    const Vector4 r = RotationMatrix(90.0, c.axis[0], c.axis[1], c.axis[2]).Transform(c.in);
    EXPECT_NEAR(r.x, c.out.x, 1e-6f);
    EXPECT_NEAR(r.y, c.out.y, 1e-6f);
    EXPECT_NEAR(r.z, c.out.z, 1e-6f);
    // w stays exactly 1, as a rotation has no translation part.
    EXPECT_EQ(r.w, c.out.w);
  }
}
