/*
 * Checks the vector and quaternion types by exact comparison where the results are exact, and
 * within a tolerance where rotations round.
 */
#include "platform/math_types.h"

#include <gtest/gtest.h>

namespace {

using platform::ApproximatelyEqual;
using platform::Quaternion;
using platform::Vector2;
using platform::Vector3;

TEST(MathTypes, VectorArithmeticAndConversions) {
  const Vector3 a{1, 2, 3};
  EXPECT_EQ(a + Vector3(1, 1, 1), Vector3(2, 3, 4));
  EXPECT_EQ(a * 2.0f, Vector3(2, 4, 6));
  EXPECT_EQ(2.0f * Vector2(1, -1), Vector2(2, -2));
  EXPECT_EQ(Vector3::Cross({1, 0, 0}, {0, 1, 0}), Vector3(0, 0, 1));
  EXPECT_FLOAT_EQ(Vector2(3, 4).magnitude(), 5.0f);
  // A zero vector stays zero instead of being divided by its length.
  EXPECT_EQ(Vector2(0, 0).normalized(), Vector2(0, 0));
  const Vector2 flat = a;
  EXPECT_EQ(flat, Vector2(1, 2));
  EXPECT_EQ(Vector3(flat), Vector3(1, 2, 0));
  // Lerp holds its factor to 1 at most, so 2 ends at the target.
  EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {10, 0, 0}, 2.0f), Vector3(10, 0, 0));
}

TEST(MathTypes, QuaternionRotatesAndRoundTripsEulerAngles) {
  EXPECT_TRUE(ApproximatelyEqual(Quaternion::Euler(0, 0, 90) * Vector3(1, 0, 0), Vector3(0, 1, 0)));
  // z first, then x, then y.
  const Quaternion q = Quaternion::Euler(90, 90, 0);
  // About x, (0, 1, 0) turns to (0, 0, 1), and about y that turns to (1, 0, 0).
  EXPECT_TRUE(ApproximatelyEqual(q * Vector3(0, 1, 0), Vector3(1, 0, 0)));
  for (const Vector3 e : {Vector3(10, 20, 30), Vector3(0, 0, 270), Vector3(350, 45, 5), Vector3(0, 0, 0)}) {
    EXPECT_TRUE(ApproximatelyEqual(Quaternion::Euler(e).eulerAngles(), e, 1e-3f))
        << e.x << " " << e.y << " " << e.z;
  }
  const Vector3 r = Quaternion::Euler(0, 0, -90).eulerAngles();
  // Angles read back lie from 0 up to 360, so -90 comes out as 270.
  EXPECT_TRUE(ApproximatelyEqual(r, Vector3(0, 0, 270), 1e-3f));
  EXPECT_TRUE(ApproximatelyEqual(q * q.Inverse(), Quaternion::identity()));
  // A quaternion and its negative are the same rotation, and the comparison must treat them so.
  EXPECT_TRUE(ApproximatelyEqual(Quaternion::Euler(0, 0, 30), Quaternion(0, 0, 0, -1) * Quaternion::Euler(0, 0, 30)));
}

}  // namespace
