/*
 * Pulses a node's scale by a curve: OnEnable restarts the clock, Update advances it and evaluates
 * the curve until lifeTime is reached, and both expiry and OnDisable put the factor back to one.
 */
#include "ui/hud/focus_tween.h"

#include <cmath>
#include <vector>

#include "platform/scene_node.h"
#include "platform/time.h"

namespace {

// The smooth step 3t^2 - 2t^3, in keys close enough that the straight pieces between them do not show.
platform::AnimationCurve EaseInOut() {
  std::vector<platform::Keyframe> keys;
  constexpr int kSteps = 16;
  for (int i = 0; i <= kSteps; ++i) {
    const float t = static_cast<float>(i) / kSteps;
    keys.push_back({t, t * t * (3.0f - 2.0f * t)});
  }
  return platform::AnimationCurve(std::move(keys));
}

}  // namespace

FocusTween::FocusTween() : scaleCurve(EaseInOut()) {}

void FocusTween::OnEnable() {
  elapsed = 0.0f;
  SetScale(1.0f);
}

void FocusTween::OnDisable() { SetScale(1.0f); }

void FocusTween::Update() {
  elapsed += platform::Time::deltaTime();
  if (elapsed >= lifeTime) {
    SetScale(1.0f);
    SetEnabled(false);
    return;
  }
  // Keeps zero out of the fmod and the divisions below. It follows the expiry test, so a tween
  // without a cycle still switches itself off.
  if (sycleTime <= 0.0f) return;
  float phase = std::fmod(elapsed, sycleTime);
  if (static_cast<long long>(lifeTime / sycleTime) % 2 != 0) phase = sycleTime - phase;
  SetScale(minScale + scaleCurve.Evaluate(phase / sycleTime) * (maxScale - minScale));
}

void FocusTween::SetScale(float factor) {
  if (node() != nullptr) node()->SetLocalScale(platform::Vector3(factor, factor, 1.0f));
}
