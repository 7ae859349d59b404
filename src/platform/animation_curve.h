#pragma once
// A curve of keyframes (time, value), evaluated piecewise-linearly between neighbouring keys and held
// flat before the first key and after the last. Templates give it as [[time, value], ...].
#include <vector>

#include "platform/data_asset.h"

namespace platform {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;

  friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys in any order; they are kept sorted by time (equal times keep their given order).
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // The straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);

  // 0 for a curve without keys.
  float Evaluate(float time) const;

  const std::vector<Keyframe>& keys() const { return keys_; }
  void AddKey(float time, float value);

  // [[time, value], ...]; throws AssetFormatError on another shape.
  static AnimationCurve FromJson(const AssetJson& json);
  AssetJson ToJson() const;

  friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace platform
