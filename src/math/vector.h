#ifndef TABLETOP_MATH_VECTOR_H
#define TABLETOP_MATH_VECTOR_H

#include <cmath>

// Small value types shared by every layer. Normalising a zero-length
// vector leaves it unchanged, so callers never see a NaN from it.

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  float Length() const;
  Vector2 Normalized() const;
};

inline Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vector2 operator*(Vector2 v, float k) { return {v.x * k, v.y * k}; }

struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  Vector3 Normalized() const;
  float Dot(const Vector3& o) const { return x * o.x + y * o.y + z * o.z; }
  Vector3 Cross(const Vector3& other) const;
};

inline Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vector3 operator*(Vector3 v, float k) { return {v.x * k, v.y * k, v.z * k}; }

// Red, green, blue and alpha, nominally 0 to 1. Arithmetic acts on all four
// components, alpha included.
struct Color4 {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;
};

// Inline: the texel generators call these for every texel at start-up.
inline Color4 operator+(Color4 a, Color4 b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline Color4 operator-(Color4 a, Color4 b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
inline Color4 operator*(Color4 c, float k) { return {c.r * k, c.g * k, c.b * k, c.a * k}; }

#endif
