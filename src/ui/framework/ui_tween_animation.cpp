/*
 * Computes the value of one node property at a given time and writes it there. CreateTween has to
 * succeed before Goto has any effect; Goto then turns a time into an eased fraction of the current
 * loop and passes the interpolated value to Apply. No clock runs here: the caller supplies each
 * time.
 */
#include "ui/framework/ui_tween_animation.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/component_types.h"
#include "platform/scene_node.h"
#include "platform/ui/canvas_group.h"

namespace UI {

// Scale and height need only the node, while alpha also needs a canvas group. A zero duration is
// valid.
bool UITweenAnimation::IsValid() const {
  if (node() == nullptr || duration < 0.0f) return false;
  return property != Property::Alpha || GetComponent<platform::CanvasGroup>() != nullptr;
}

bool UITweenAnimation::CreateTween() {
  if (!hasTween_ && IsValid()) hasTween_ = true;
  return hasTween_;
}

// A loop count below 1 counts as one loop.
float UITweenAnimation::TotalDuration() const { return duration * static_cast<float>(std::max(loops, 1)); }

void UITweenAnimation::Goto(float time) {
  if (!hasTween_) return;
  const float total = TotalDuration();
  float t = 1.0f;
  // With duration 2 and 3 loops, time 5 is 1 s into the last loop, so t is 0.5. Time 6 skips this
  // branch and keeps t at 1, since the remainder would be 0 and snap back to the start value. A
  // zero duration also goes straight to the end.
  if (duration > 0.0f && time < total) {
    const float inLoop = std::fmod(std::max(time, 0.0f), duration);
    t = inLoop / duration;
  }
  Apply(platform::Interpolate(from, to, platform::EaseValue(ease, t)));
}

void UITweenAnimation::Apply(float value) {
  platform::SceneNode* own = node();
  switch (property) {
    case Property::Alpha:
      if (auto* group = GetComponent<platform::CanvasGroup>()) group->SetAlpha(value);
      break;
    case Property::Scale: {
      const platform::Vector3 scale = own->localScale();
      own->SetLocalScale({value, value, scale.z});
      break;
    }
    case Property::PositionY: {
      platform::Vector3 position = own->localPosition();
      position.y = value;
      own->SetLocalPosition(position);
      break;
    }
  }
}

// Names must match exactly, including case; an unknown one throws.
platform::Ease UITweenAnimation::EaseByName(const std::string& name) {
  using platform::Ease;
  static const std::pair<const char*, Ease> kNames[] = {
      {"Linear", Ease::Linear},     {"InQuad", Ease::InQuad},       {"OutQuad", Ease::OutQuad},
      {"InOutQuad", Ease::InOutQuad}, {"InCubic", Ease::InCubic},   {"OutCubic", Ease::OutCubic},
      {"InOutCubic", Ease::InOutCubic}, {"InSine", Ease::InSine},   {"OutSine", Ease::OutSine},
      {"InOutSine", Ease::InOutSine}, {"OutBack", Ease::OutBack},
  };
  for (const auto& [text, ease] : kNames)
    if (name == text) return ease;
  throw platform::AssetFormatError("ease: unknown ease \"" + name + "\"");
}

}  // namespace UI
