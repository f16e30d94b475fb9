#ifndef TABLETOP_MATH_VECTOR_H
#define TABLETOP_MATH_VECTOR_H

// Small value types shared by every layer. Normalising a zero-length
// vector leaves it unchanged, so callers never see a NaN from it.

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  float Length() const;
  Vector2 Normalized() const;
};

Vector2 operator+(Vector2 a, Vector2 b);
Vector2 operator-(Vector2 a, Vector2 b);
Vector2 operator*(Vector2 v, float k);

struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  float Length() const;
  Vector3 Normalized() const;
  float Dot(const Vector3& other) const;
  Vector3 Cross(const Vector3& other) const;
};

Vector3 operator+(Vector3 a, Vector3 b);
Vector3 operator-(Vector3 a, Vector3 b);
Vector3 operator*(Vector3 v, float k);

// Red, green, blue and alpha, nominally 0 to 1. Arithmetic acts on all four
// components, alpha included.
struct Color4 {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;
};

Color4 operator+(Color4 a, Color4 b);
Color4 operator-(Color4 a, Color4 b);
Color4 operator*(Color4 c, float k);

#endif
