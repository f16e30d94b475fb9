/*
 * Builds matrices in GL's column-major layout in double precision and narrows each entry to float.
 * Translation goes in elements 12 to 14 and scaling on the diagonal, and there are an axis
 * rotation and a perspective projection. Rotation normalizes its axis first, and RotationX and
 * RotationY are its special cases.
 */
#include "test_matrices.h"

#include <cmath>

namespace test_matrix {
namespace {

constexpr double kPi = 3.14159265358979323846;

double Radians(double degrees) { return degrees * kPi / 180.0; }

}  // namespace

Matrix4 Translation(double x, double y, double z) {
  Matrix4 t = Matrix4::Identity();
  t.m[12] = float(x);
  t.m[13] = float(y);
  t.m[14] = float(z);
  return t;
}

Matrix4 Scaling(double x, double y, double z) {
  Matrix4 s = Matrix4::Identity();
  s.m[0] = float(x);
  s.m[5] = float(y);
  s.m[10] = float(z);
  return s;
}

Matrix4 Rotation(double degrees, double x, double y, double z) {
  const double length = std::sqrt(x * x + y * y + z * z);
  // A zero axis cannot be normalized, so the identity is returned instead of dividing by zero.
  if (length == 0.0) return Matrix4::Identity();
  x /= length;
  y /= length;
  z /= length;
  const double c = std::cos(Radians(degrees));
  const double s = std::sin(Radians(degrees));
  // t is one minus the cosine. For example, 90 degrees about y gives c=0 and s=1, so m[2] becomes
  // -1 and m[8] becomes 1.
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

Matrix4 RotationX(double degrees) { return Rotation(degrees, 1.0, 0.0, 0.0); }

Matrix4 RotationY(double degrees) { return Rotation(degrees, 0.0, 1.0, 0.0); }

Matrix4 Perspective(double fovy_degrees, double aspect, double z_near, double z_far) {
  const double f = 1.0 / std::tan(Radians(fovy_degrees) / 2.0);
  Matrix4 p;
  p.m[0] = float(f / aspect);
  p.m[5] = float(f);
  p.m[10] = float((z_far + z_near) / (z_near - z_far));
  // Element 11 is -1 so that clip w becomes minus eye z, which gives the perspective divide.
  p.m[11] = -1.0f;
  p.m[14] = float(2.0 * z_far * z_near / (z_near - z_far));
  return p;
}

}  // namespace test_matrix
