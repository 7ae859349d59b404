/*
 * Drives tweens as coroutines on their owner component. Tweens::Start ties a shared TweenState to
 * the owner and starts Run, which counts the delay, captures the start value and applies an eased
 * fraction each frame. The Tween handle shares that state, so its setters and Kill act on the
 * running routine, and Finish is the common ending for both a full run and a completing Kill.
 */
#include "platform/tween.h"

#include <cmath>
#include <numbers>

#include "platform/engine.h"
#include "platform/log.h"

namespace platform {
namespace {

// The token is shared, so it can be read after the component is gone, when the raw owner pointer
// must not be followed.
bool OwnerAlive(const detail::TweenState& s) { return s.ownerToken != nullptr && !s.ownerToken->destroyed; }

void Finish(detail::TweenState& s) {
  // A completing Kill during the delay arrives before the start value was read, and apply needs
  // one.
  if (!s.begun) {
    s.begin();
    s.begun = true;
  }
  s.apply(EaseValue(s.ease, 1.0f));
  // Set before the callback, so the tween is already inactive there and a Kill from inside it does
  // nothing.
  s.complete = true;
  if (s.onComplete) s.onComplete();
}

Routine Run(std::shared_ptr<detail::TweenState> s) {
  float elapsed = 0.0f;
  float waited = 0.0f;
  while (true) {
    // Waiting first gives the caller time to chain SetEase, SetDelay and the rest before they are
    // used.
    co_await NextFrame{};
    if (s->killed || s->complete) co_return;
    Engine* engine = s->owner->engine();
    if (engine == nullptr) co_return;
    const float dt = s->unscaled ? engine->clock().unscaledDeltaTime() : engine->clock().deltaTime();
    if (waited < s->delay) {
      waited += dt;
      if (waited < s->delay) continue;
      // With a delay of 0.1 and frames of 0.04, the third frame makes waited 0.12 and the tween
      // starts 0.02 in.
      elapsed = waited - s->delay;  // the part of the frame past the delay
    } else {
      elapsed += dt;
    }
    if (!s->begun) {
      s->begin();
      s->begun = true;
    }
    // The zero-duration test also guards the division below; such a tween ends on its first frame
    // after the delay.
    if (s->duration <= 0.0f || elapsed >= s->duration) {
      Finish(*s);
      co_return;
    }
    s->apply(EaseValue(s->ease, elapsed / s->duration));
  }
}

}  // namespace

float EaseValue(Ease ease, float t) {
  // Fixed ends make every curve start at exactly 0 and finish at exactly 1, free of rounding.
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  constexpr float kPi = std::numbers::pi_v<float>;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2.0f - t);
    case Ease::InOutQuad:
      // Both halves give 0.5 at t = 0.5, so the curve has no jump.
      return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic: {
      const float u = t - 1.0f;
      return u * u * u + 1.0f;
    }
    case Ease::InOutCubic: {
      if (t < 0.5f) return 4.0f * t * t * t;
      const float u = 2.0f * t - 2.0f;
      return 0.5f * u * u * u + 1.0f;
    }
    case Ease::InSine:
      return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine:
      return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1.0f) / 2.0f;
    case Ease::OutBack: {
      constexpr float c1 = 1.70158f;
      constexpr float c3 = c1 + 1.0f;
      const float u = t - 1.0f;
      // At t = 0.5 this is about 1.09, already past the end value.
      return 1.0f + c3 * u * u * u + c1 * u * u;
    }
    case Ease::OutElastic: {
      // A decaying sine about 1, three rings over the run.
      if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
      constexpr float c4 = 2.0f * kPi / 3.0f;
      return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * c4) + 1.0f;
    }
  }
  return t;
}

Tween& Tween::SetEase(Ease ease) {
  if (state_) state_->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  // Negative and NaN delays become 0.
  if (state_) state_->delay = seconds > 0.0f ? seconds : 0.0f;
  return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
  if (state_) state_->unscaled = unscaledTime;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (state_) state_->onComplete = std::move(callback);
  return *this;
}

bool Tween::IsActive() const {
  return state_ != nullptr && !state_->killed && !state_->complete && state_->routine.IsRunning();
}

void Tween::Kill(bool complete) {
  if (!IsActive()) return;
  state_->killed = true;
  // StopRoutine goes through the raw owner pointer, hence the check.
  if (OwnerAlive(*state_)) state_->owner->StopRoutine(state_->routine);
  if (complete) Finish(*state_);
}

Tween Tweens::Start(Component& owner, std::shared_ptr<detail::TweenState> state) {
  state->owner = &owner;
  state->ownerToken = owner.lifeToken();
  RoutineHandle handle = owner.StartRoutine(Run(state));
  // An unset handle means the routine did not start; the empty Tween returned ignores later
  // setters.
  if (!handle.IsSet()) {
    Log::Error("Tween on " + owner.name() + ": the component is not running");
    return Tween();
  }
  state->routine = handle;
  return Tween(std::move(state));
}

}  // namespace platform
