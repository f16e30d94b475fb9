/*
 * Out-of-line lengths and products of the vector types; normalising multiplies by the reciprocal
 * once and returns a zero vector unchanged.
 */
#include "math/vector.h"

#include <cmath>

float Vector2::Length() const { return std::sqrt(x * x + y * y); }

Vector2 Vector2::Normalized() const {
  const float length = Length();
  if (length == 0.0f) return *this;
  const float k = 1.0f / length;
  return {x * k, y * k};
}

Vector3 Vector3::Normalized() const {
  const float length = Length();
  if (length == 0.0f) return *this;
  const float k = 1.0f / length;
  return {x * k, y * k, z * k};
}

Vector3 Vector3::Cross(const Vector3& o) const {
  return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x};
}

