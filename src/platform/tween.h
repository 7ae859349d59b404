#pragma once
// Tweening: a float, vector or colour driven from its current value to an end value over time, with
// an ease, a delay, scaled or unscaled time and a completion callback.
//
//   Tweens::To<float>(*this, [&] { return alpha; }, [&](float a) { alpha = a; }, 1.0f, 0.5f)
//       .SetEase(Ease::OutQuad).SetDelay(0.1f).OnComplete([] { ... });
//
// A tween runs as a routine of the component it is given: it advances once per frame from the frame
// after it was made (so settings made right after To() apply), reads its start value when its delay
// is over, and stops for good, without its callback, when that component's node is deactivated or
// the component goes away.
#include <functional>
#include <memory>

#include "platform/color.h"
#include "platform/component.h"
#include "platform/math_types.h"
#include "platform/routine.h"

namespace platform {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InSine, OutSine, InOutSine, OutBack, OutElastic };

// The eased fraction of t in 0..1 (OutBack overshoots past 1 on the way; OutElastic overshoots and
// rings about 1 before it settles).
float EaseValue(Ease ease, float t);

inline float Interpolate(float a, float b, float t) { return a + (b - a) * t; }
inline Vector2 Interpolate(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
inline Vector3 Interpolate(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
inline Color Interpolate(Color a, Color b, float t) {
  return {Interpolate(a.r, b.r, t), Interpolate(a.g, b.g, t), Interpolate(a.b, b.b, t), Interpolate(a.a, b.a, t)};
}

namespace detail {

struct TweenState {
  // Reads the start value (once, when the delay is over) and applies the eased fraction.
  std::function<void()> begin;
  std::function<void(float eased)> apply;
  std::function<void()> onComplete;
  float duration = 0.0f;
  float delay = 0.0f;
  Ease ease = Ease::Linear;
  bool unscaled = false;
  bool begun = false;
  bool killed = false;
  bool complete = false;
  RoutineHandle routine;
  Component* owner = nullptr;
  std::shared_ptr<const LifeToken> ownerToken;
};

}  // namespace detail

// Names one tween; copies name the same one. Empty when the tween could not start.
class Tween {
 public:
  Tween() = default;

  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  // True: unscaled (real) frame time; false (the default): the scaled game time.
  Tween& SetUpdate(bool unscaledTime);
  Tween& OnComplete(std::function<void()> callback);

  // Stops the tween. With complete it first jumps to the end value and calls its callback.
  void Kill(bool complete = false);

  bool IsSet() const { return state_ != nullptr; }
  // Running: neither finished nor killed nor stopped with its component.
  bool IsActive() const;
  bool IsComplete() const { return state_ != nullptr && state_->complete; }

 private:
  friend class Tweens;
  explicit Tween(std::shared_ptr<detail::TweenState> state) : state_(std::move(state)) {}

  std::shared_ptr<detail::TweenState> state_;
};

class Tweens {
 public:
  template <class T>
  static Tween To(Component& owner, std::function<T()> getter, std::function<void(T)> setter, T endValue,
                  float duration) {
    auto state = std::make_shared<detail::TweenState>();
    auto start = std::make_shared<T>();
    state->begin = [getter, start] { *start = getter(); };
    state->apply = [setter, start, endValue](float eased) { setter(Interpolate(*start, endValue, eased)); };
    state->duration = duration;
    return Start(owner, std::move(state));
  }

 private:
  static Tween Start(Component& owner, std::shared_ptr<detail::TweenState> state);
};

}  // namespace platform
