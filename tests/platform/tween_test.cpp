/*
 * Drives tweens over a test component's fields and compares the values with hand-worked ones. A
 * tween reaches its field through a getter and a setter lambda, and moves when Frames steps the
 * engine by a given count and length. Its handle then tells whether it is still active or
 * complete. The fixture creates the node and component anew for each test, so values start at
 * their defaults.
 */
#include <gtest/gtest.h>

#include "platform/engine_fixture.h"
#include "platform/tween.h"

namespace {

using platform::Color;
using platform::Ease;
using platform::Tween;
using platform::Tweens;
using platform::Vector2;

class Target : public platform::Component {
 public:
  float value = 0.0f;
  Vector2 position;
  Color color;
};

class TweenTest : public platform_test::EngineTest {
 protected:
  TweenTest() { target = engine->CreateNode("target")->AddComponent<Target>(); }

  // The lambdas copy the component pointer into a local instead of capturing the fixture, so the
  // tween depends on the component alone.
  Tween FloatTo(float end, float duration) {
    Target* t = target;
    return Tweens::To<float>(*target, [t] { return t->value; }, [t](float v) { t->value = v; }, end, duration);
  }

  Target* target = nullptr;
};

TEST_F(TweenTest, DrivesAFloatFromItsValueAtStartOverScaledTime) {
  target->value = 2.0f;
  int completions = 0;
  Tween tween = FloatTo(6.0f, 1.0f).OnComplete([&] { ++completions; });
  target->value = 4.0f;  // read when the tween starts, in the next frame
  Frames(1, 0.25f);
  EXPECT_FLOAT_EQ(target->value, 4.5f);  // 4 + (6 - 4) * 0.25 / 1
  EXPECT_TRUE(tween.IsActive());
  // Three quarters of the second have now passed since the start value of 4 was read: 4 + 2 * 0.75
  // = 5.5.
  Frames(2, 0.25f);
  EXPECT_FLOAT_EQ(target->value, 5.5f);
  EXPECT_EQ(completions, 0);
  Frames(1, 0.25f);
  EXPECT_FLOAT_EQ(target->value, 6.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(tween.IsComplete());
  EXPECT_FALSE(tween.IsActive());
  // Further frames after the end show that the callback is not repeated.
  Frames(3, 0.25f);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, EaseDelayAndTheTwoClocks) {
  clock->SetTimeScale(0.0f);
  // This tween runs on scaled time and is the control: with the scale at 0 it must not move while
  // the other one does.
  FloatTo(1.0f, 1.0f);
  Target* t = target;
  Tween unscaled = Tweens::To<Vector2>(*target, [t] { return t->position; }, [t](Vector2 p) { t->position = p; },
                                       Vector2(10.0f, 20.0f), 1.0f)
                       .SetUpdate(true)
                       .SetEase(Ease::InQuad)
                       .SetDelay(0.5f);
  Frames(1, 0.5f);  // the delay
  EXPECT_EQ(target->position, Vector2(0.0f, 0.0f));
  Frames(1, 0.5f);
  EXPECT_FLOAT_EQ(target->position.x, 2.5f);  // InQuad at half-way: 0.25
  EXPECT_FLOAT_EQ(target->position.y, 5.0f);
  EXPECT_FLOAT_EQ(target->value, 0.0f);  // scaled time stood still
  // The last half second ends the tween, 1.5 s after its creation: 0.5 s of delay plus 1 s of
  // running.
  Frames(1, 0.5f);
  EXPECT_TRUE(unscaled.IsComplete());
  EXPECT_EQ(target->position, Vector2(10.0f, 20.0f));
}

TEST_F(TweenTest, ColoursAndOvershootingEases) {
  Target* t = target;
  target->color = Color(0, 0, 0, 0);
  Tweens::To<Color>(*target, [t] { return t->color; }, [t](Color c) { t->color = c; }, Color(1, 0.5f, 0, 1), 1.0f);
  Frames(1, 0.5f);
  EXPECT_EQ(target->color, Color(0.5f, 0.25f, 0.0f, 0.5f));
  // OutBack passes its end and comes back, so an eased share may exceed 1 on the way but must be
  // exactly 1 at the end.
  EXPECT_GT(platform::EaseValue(Ease::OutBack, 0.7f), 1.0f);
  EXPECT_FLOAT_EQ(platform::EaseValue(Ease::OutBack, 1.0f), 1.0f);
  EXPECT_FLOAT_EQ(platform::EaseValue(Ease::InOutCubic, 0.5f), 0.5f);
}

TEST_F(TweenTest, KillStopsWithoutTheCallbackUnlessAskedToComplete) {
  int completions = 0;
  Tween stopped = FloatTo(10.0f, 1.0f).OnComplete([&] { ++completions; });
  Frames(1, 0.5f);
  stopped.Kill();
  Frames(2, 0.5f);
  // Half of the way from 0 to 10 was covered before the kill, and the two later frames must not
  // add to it.
  EXPECT_FLOAT_EQ(target->value, 5.0f);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(stopped.IsActive());

  Tween finished = FloatTo(20.0f, 1.0f).OnComplete([&] { ++completions; });
  // No frame has run since this tween was made, so completing it must set the end value even
  // though it never started.
  finished.Kill(true);
  EXPECT_FLOAT_EQ(target->value, 20.0f);
  EXPECT_EQ(completions, 1);
  finished.Kill(true);  // already over
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, StopsForGoodWhenItsNodeIsDeactivated) {
  int completions = 0;
  Tween tween = FloatTo(1.0f, 1.0f).OnComplete([&] { ++completions; });
  Frames(1, 0.5f);
  target->node()->SetActive(false);
  EXPECT_FALSE(tween.IsActive());
  // Activating the node again must not revive the tween: the value stays at the 0.5 reached
  // before.
  target->node()->SetActive(true);
  Frames(3, 0.5f);
  EXPECT_FLOAT_EQ(target->value, 0.5f);
  EXPECT_EQ(completions, 0);
}

}  // namespace
