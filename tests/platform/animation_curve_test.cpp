/*
 * Checks that a curve interpolates between its keys, holds its end values outside them, and
 * survives a round trip through JSON.
 */
#include <gtest/gtest.h>

#include "platform/animation_curve.h"

namespace {

using platform::AnimationCurve;
using platform::AssetFormatError;
using platform::AssetJson;

TEST(AnimationCurveTest, EvaluatesPiecewiseLinearlyAndHoldsFlatOutside) {
  const AnimationCurve curve({{1.0f, 10.0f}, {0.0f, 0.0f}, {2.0f, 0.0f}});  // keys sorted by time
  struct Case {
    float time;
    float value;
  };
  // At 0.25 the curve is a quarter of the way from 0 to 10, giving 2.5; at 1.5 it is halfway back
  // down, giving 5.
  for (const Case c : {Case{-1.0f, 0.0f}, Case{0.0f, 0.0f}, Case{0.25f, 2.5f}, Case{1.0f, 10.0f}, Case{1.5f, 5.0f},
                       Case{2.0f, 0.0f}, Case{9.0f, 0.0f}})
    EXPECT_FLOAT_EQ(curve.Evaluate(c.time), c.value) << c.time;
  EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
  EXPECT_FLOAT_EQ(AnimationCurve::Linear(0, 1, 1, 0).Evaluate(0.75f), 0.25f);
}

TEST(AnimationCurveTest, AStepAtOneTimeTakesTheLaterKey) {
  AnimationCurve curve({{0.0f, 0.0f}, {1.0f, 0.0f}});
  curve.AddKey(1.0f, 5.0f);
  curve.AddKey(0.5f, 2.0f);
  // Halfway between 2 at 0.5 and the older key's 0 at 1.0, hence 1. The added 5 counts from time
  // 1.0 on.
  EXPECT_FLOAT_EQ(curve.Evaluate(0.75f), 1.0f);
  EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 5.0f);
  ASSERT_EQ(curve.keys().size(), 4u);
  EXPECT_FLOAT_EQ(curve.keys()[1].time, 0.5f);
}

TEST(AnimationCurveTest, ReadsAndWritesItsJsonForm) {
  const AnimationCurve curve = AnimationCurve::FromJson(AssetJson::parse("[[0, 0], [0.5, 1.5], [1, 1]]"));
  EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.75f);
  EXPECT_EQ(AnimationCurve::FromJson(curve.ToJson()), curve);
  // An object, a key without a value, a value that is text, and bare numbers instead of pairs.
  for (const char* bad : {"{}", "[[0]]", "[[0, \"a\"]]", "[1, 2]"})
    EXPECT_THROW(AnimationCurve::FromJson(AssetJson::parse(bad)), AssetFormatError) << bad;
}

}  // namespace
