/*
 * Gives placement code its vector and rotation arithmetic as plain values. The compound operators
 * are written with the binary ones, so each formula stands in one place. Vector2 and Vector3
 * convert into each other implicitly, and Quaternion uses Vector3 for its axis, its angles and the
 * vectors it rotates. Functions that need a square root or trigonometry are not constexpr.
 */
#pragma once
// Small value types for placement: 2D and 3D vectors and a rotation quaternion.
// Equality is exact; use ApproximatelyEqual where float rounding matters.
#include <cmath>
#include <string_view>
#include <tuple>

namespace platform {

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 one() { return {1.0f, 1.0f}; }

  float magnitude() const { return std::sqrt(x * x + y * y); }
  // Saves the square root when lengths are only compared, as long as the limit is squared too: (3,
  // 4) gives 25 where magnitude() gives 5.
  constexpr float sqrMagnitude() const { return x * x + y * y; }
  Vector2 normalized() const {
    const float m = magnitude();
    // A length of 1e-5 or less gives the zero vector instead of a division by almost nothing, so a
    // caller can compare the result with zero() to detect a missing direction.
    return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
  }

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  // s must not be zero if the result is to be finite.
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
  constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
  constexpr Vector2& operator*=(float s) { return *this = *this * s; }
  constexpr bool operator==(const Vector2&) const = default;

  static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    // Clamping keeps the result between a and b: from (0, 0) to (10, 20), t = 0.25 gives (2.5, 5)
    // and t = 3 gives (10, 20). A NaN t passes both comparisons and reaches the result.
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }

  // Data assets store a vector as {"x": .., "y": ..} (platform/data_asset.h).
  struct Axis {
    std::string_view name;
    // A pointer to member, so one Axis can read or write that component in any Vector2.
    float Vector2::*member;
  };
  template <class Self = Vector2>
  static constexpr auto AssetFields() { return std::make_tuple(Axis{"x", &Self::x}, Axis{"y", &Self::y}); }
};

constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
  // Positions in 2D are 3D with z = 0, both ways.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}
  // Implicit, so a Vector3 passed where a Vector2 is expected loses its z without a cast: (1, 2,
  // 5) comes back from the round trip as (1, 2, 0).
  constexpr operator Vector2() const { return {x, y}; }

  static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }

  float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  Vector3 normalized() const {
    const float m = magnitude();
    return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{};
  }

  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
  constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }
  constexpr Vector3& operator*=(float s) { return *this = *this * s; }
  constexpr bool operator==(const Vector3&) const = default;

  static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    // x cross y gives z; swapping the arguments flips the sign, and parallel vectors give zero.
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  // Component-wise product, as scales combine.
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }

  // Data assets store a vector as {"x": .., "y": .., "z": ..} (platform/data_asset.h).
  struct Axis {
    std::string_view name;
    float Vector3::*member;
  };
  template <class Self = Vector3>
  static constexpr auto AssetFields() {
    // Listed by hand, so a new component must be added here too, under the key the data uses.
    return std::make_tuple(Axis{"x", &Self::x}, Axis{"y", &Self::y}, Axis{"z", &Self::z});
  }
};

constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

// Unit quaternion. Euler angles are degrees, applied z first, then x, then y.
struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  // With w at 1 a default-constructed Quaternion is the identity, not an all-zero value that is no
  // rotation.
  float w = 1.0f;

  constexpr Quaternion() = default;
  // Components are taken as given, without normalizing; Inverse and the vector product rely on
  // unit length.
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  static Quaternion AngleAxis(float degrees, Vector3 axis);
  static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
  static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

  // Each angle in [0, 360).
  Vector3 eulerAngles() const;
  // This is the conjugate, which equals the inverse only at unit length.
  constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }

  // (a * b) * v turns v by b first and then by a. The product is not renormalized, so rounding
  // error can build up over a long chain.
  constexpr Quaternion operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  // Rotates a vector.
  constexpr Vector3 operator*(Vector3 v) const {
    const Vector3 u{x, y, z};
    // Short form of q * v * Inverse(q) for a unit q. For 90 degrees about z and v = (1, 0, 0), t
    // is about (0, 1.414, 0), t * w is (0, 1, 0) and the last cross product is (-1, 0, 0), so the
    // sum is (0, 1, 0).
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
  }
  // Compares components, so q and -q differ here although they rotate alike.
  constexpr bool operator==(const Quaternion&) const = default;
};

// From 128 upwards neighbouring floats are more than 1e-5 apart, so the default epsilon then
// amounts to exact equality; pass a larger one for large coordinates.
bool ApproximatelyEqual(float a, float b, float epsilon = 1e-5f);
bool ApproximatelyEqual(Vector2 a, Vector2 b, float epsilon = 1e-5f);
bool ApproximatelyEqual(Vector3 a, Vector3 b, float epsilon = 1e-5f);
// Same rotation (q and -q included).
bool ApproximatelyEqual(const Quaternion& a, const Quaternion& b, float epsilon = 1e-5f);

}  // namespace platform
