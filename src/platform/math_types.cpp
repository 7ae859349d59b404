/*
 * Implements the quaternion conversions and the comparisons with a tolerance. Euler builds a
 * rotation from three AngleAxis turns and eulerAngles takes it apart again, so the product order
 * in one and the formulas in the other must change together.
 */
#include "platform/math_types.h"

#include <numbers>

namespace platform {
namespace {

constexpr float kDegToRad = static_cast<float>(std::numbers::pi / 180.0);
constexpr float kRadToDeg = static_cast<float>(180.0 / std::numbers::pi);

// Maps an angle into [0, 360): -90 becomes 270 and 725 becomes 5.
float WrapDegrees(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0.0f) d += 360.0f;
  // fmod of a tiny negative can round up to exactly 360.
  return d >= 360.0f ? 0.0f : d;
}

}  // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  const Vector3 n = axis.normalized();
  // normalized() gives zero for an axis too short to have a direction, which then means no
  // rotation.
  if (n.sqrMagnitude() == 0.0f) return identity();
  // A quaternion stores half the angle: 90 degrees about z gives about (0, 0, 0.707, 0.707).
  const float half = degrees * kDegToRad * 0.5f;
  const float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
  const Quaternion qx = AngleAxis(xDegrees, {1.0f, 0.0f, 0.0f});
  const Quaternion qy = AngleAxis(yDegrees, {0.0f, 1.0f, 0.0f});
  const Quaternion qz = AngleAxis(zDegrees, {0.0f, 0.0f, 1.0f});
  // The rightmost factor reaches the vector first.
  return qy * qx * qz;
}

Vector3 Quaternion::eulerAngles() const {
  // Rotation matrix entries needed for the z-x-y decomposition.
  const float r00 = 1.0f - 2.0f * (y * y + z * z);
  const float r02 = 2.0f * (x * z + y * w);
  const float r10 = 2.0f * (x * y + z * w);
  const float r11 = 1.0f - 2.0f * (x * x + z * z);
  const float r12 = 2.0f * (y * z - x * w);
  const float r20 = 2.0f * (x * z - y * w);
  const float r22 = 1.0f - 2.0f * (x * x + y * y);
  // Rounding can push the value just past 1 or -1, where asin returns NaN.
  const float sx = std::fmax(-1.0f, std::fmin(1.0f, -r12));
  const float ax = std::asin(sx);
  float ay;
  float az;
  // Within about 0.26 degrees of x = 90 or -90 the entries used in the other branch come close to
  // zero and no longer separate y from z.
  if (std::fabs(sx) > 0.99999f) {
    // Gimbal lock: z folds into y.
    ay = std::atan2(-r20, r00);
    az = 0.0f;
  } else {
    ay = std::atan2(r02, r22);
    az = std::atan2(r10, r11);
  }
  return {WrapDegrees(ax * kRadToDeg), WrapDegrees(ay * kRadToDeg), WrapDegrees(az * kRadToDeg)};
}

// The tolerance is absolute. NaN is equal to nothing here, and two equal infinities also fail,
// since their difference is NaN.
bool ApproximatelyEqual(float a, float b, float epsilon) { return std::fabs(a - b) <= epsilon; }

bool ApproximatelyEqual(Vector2 a, Vector2 b, float epsilon) {
  return ApproximatelyEqual(a.x, b.x, epsilon) && ApproximatelyEqual(a.y, b.y, epsilon);
}

bool ApproximatelyEqual(Vector3 a, Vector3 b, float epsilon) {
  return ApproximatelyEqual(a.x, b.x, epsilon) && ApproximatelyEqual(a.y, b.y, epsilon) &&
         ApproximatelyEqual(a.z, b.z, epsilon);
}

bool ApproximatelyEqual(const Quaternion& a, const Quaternion& b, float epsilon) {
  const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  // For unit quaternions the dot is 1 or -1 when the rotations match, hence the inner fabs.
  return std::fabs(std::fabs(dot) - 1.0f) <= epsilon;
}

}  // namespace platform
