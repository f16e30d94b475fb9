#include "math/vector.h"

#include <cmath>

float Vector2::Length() const { return std::sqrt(x * x + y * y); }

Vector2 Vector2::Normalized() const {
  const float length = Length();
  if (length == 0.0f) return *this;
  const float k = 1.0f / length;
  return {x * k, y * k};
}

Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
Vector2 operator*(Vector2 v, float k) { return {v.x * k, v.y * k}; }

float Vector3::Length() const { return std::sqrt(x * x + y * y + z * z); }

Vector3 Vector3::Normalized() const {
  const float length = Length();
  if (length == 0.0f) return *this;
  const float k = 1.0f / length;
  return {x * k, y * k, z * k};
}

float Vector3::Dot(const Vector3& o) const { return x * o.x + y * o.y + z * o.z; }

Vector3 Vector3::Cross(const Vector3& o) const {
  return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x};
}

Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vector3 operator*(Vector3 v, float k) { return {v.x * k, v.y * k, v.z * k}; }

Color4 operator+(Color4 a, Color4 b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
Color4 operator-(Color4 a, Color4 b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
Color4 operator*(Color4 c, float k) { return {c.r * k, c.g * k, c.b * k, c.a * k}; }
