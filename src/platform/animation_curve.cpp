/*
 * Keeps a curve's keys sorted by time, so that evaluation can binary-search for the two keys
 * around a time and blend their values. Linear and FromJson build through the sorting constructor
 * and AddKey inserts in order; Evaluate relies on that order.
 */
#include "platform/animation_curve.h"

#include <algorithm>

namespace platform {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  return AnimationCurve({{timeStart, valueStart}, {timeEnd, valueEnd}});
}

void AnimationCurve::AddKey(float time, float value) {
  // The upper bound puts a new key after those of equal time, the same order the constructor's
  // stable sort gives.
  const auto at = std::upper_bound(keys_.begin(), keys_.end(), time,
                                   [](float t, const Keyframe& k) { return t < k.time; });
  keys_.insert(at, Keyframe{time, value});
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (time <= keys_.front().time) return keys_.front().value;
  // For a time strictly between the first and last keys the search below finds neither the
  // beginning nor the end, so both `next` and its predecessor exist.
  if (time >= keys_.back().time) return keys_.back().value;
  // The first key after `time`; its predecessor is at or before it.
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  const float span = b.time - a.time;
  if (span <= 0.0f) return b.value;
  // Keys (0, 10) and (2, 20) at time 0.5 give 10 + 10 * 0.25 = 12.5.
  return a.value + (b.value - a.value) * ((time - a.time) / span);
}

AnimationCurve AnimationCurve::FromJson(const AssetJson& json) {
  if (!json.is_array()) detail::ThrowShape("an array of [time, value] keys", json);
  std::vector<Keyframe> keys;
  keys.reserve(json.size());
  for (const AssetJson& key : json) {
    if (!key.is_array() || key.size() != 2) detail::ThrowShape("a [time, value] key", key);
    Keyframe k;
    FromAssetJson(key[0], k.time);
    FromAssetJson(key[1], k.value);
    keys.push_back(k);
  }
  return AnimationCurve(std::move(keys));
}

AssetJson AnimationCurve::ToJson() const {
  AssetJson out = AssetJson::array();
  for (Keyframe k : keys_) out.push_back(AssetJson::array({ToAssetJson(k.time), ToAssetJson(k.value)}));
  return out;
}

}  // namespace platform
