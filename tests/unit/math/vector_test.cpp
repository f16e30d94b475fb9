/*
 * Checks the small vector and colour types. Normalizing a zero vector must leave zeros rather than
 * divide by a zero length, normalized vectors have length one, and the cross product follows the
 * right-hand rule. Colour arithmetic treats alpha like the three colour channels.
 */
#include "math/vector.h"

#include <gtest/gtest.h>

TEST(Vector, NormalizingZeroLeavesItUnchanged) {
  const Vector3 zero = Vector3{}.Normalized();
  EXPECT_EQ(zero.x, 0.0f);
  EXPECT_EQ(zero.y, 0.0f);
  EXPECT_EQ(zero.z, 0.0f);
  const Vector2 zero2 = Vector2{}.Normalized();
  EXPECT_EQ(zero2.x, 0.0f);
  EXPECT_EQ(zero2.y, 0.0f);
}

TEST(Vector, NormalizedHasUnitLength) {
  // 3, -4, 12 has length 13, so x becomes 3 / 13.
  const Vector3 v = Vector3{3.0f, -4.0f, 12.0f}.Normalized();
  EXPECT_NEAR(v.Length(), 1.0f, 1e-6f);
  EXPECT_NEAR(v.x, 3.0f / 13.0f, 1e-6f);
  // -6, 8 has length 10, so y becomes 8 / 10 = 0.8.
  const Vector2 w = Vector2{-6.0f, 8.0f}.Normalized();
  EXPECT_NEAR(w.y, 0.8f, 1e-6f);
}

TEST(Vector, CrossFollowsRightHandRule) {
  const Vector3 z = Vector3{1, 0, 0}.Cross(Vector3{0, 1, 0});
  EXPECT_EQ(z.x, 0.0f);
  EXPECT_EQ(z.y, 0.0f);
  EXPECT_EQ(z.z, 1.0f);
}

TEST(Color4, ArithmeticIncludesAlpha) {
  const Color4 a{0.5f, 0.25f, 1.0f, 1.0f};
  const Color4 b{0.25f, 0.25f, 0.5f, 0.5f};
  // Halfway from a to b: r is 0.5 + (0.25 - 0.5) * 0.5 = 0.375, and alpha is 1 + (0.5 - 1) * 0.5 =
  // 0.75.
  const Color4 mixed = a + (b - a) * 0.5f;
  EXPECT_FLOAT_EQ(mixed.r, 0.375f);
  EXPECT_FLOAT_EQ(mixed.g, 0.25f);
  EXPECT_FLOAT_EQ(mixed.b, 0.75f);
  EXPECT_FLOAT_EQ(mixed.a, 0.75f);
}
