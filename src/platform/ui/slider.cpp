/*
 * Every new value passes through Clamp and Apply, which stores it and reports whether it differed.
 * SetValue tells the listeners on a change, while SetValueWithoutNotify ignores the result.
 * Changing the range or the whole-number mode applies the current value again, so those calls can
 * move it and notify too. A press or drag becomes a 0..1 share of the rectangle's width and joins
 * the same path.
 */
#include "platform/ui/slider.h"

#include <cmath>

#include "platform/scene_node.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"

namespace platform {

float Slider::Clamp(float value) const {
  // NaN compares false with both bounds and would pass the next two tests, so it becomes the least
  // value here.
  if (std::isnan(value)) value = minValue_;
  if (value < minValue_) value = minValue_;
  if (value > maxValue_) value = maxValue_;
  if (wholeNumbers_) value = std::round(value);
  return value;
}

bool Slider::Apply(float value) {
  const float clamped = Clamp(value);
  if (clamped == value_) return false;
  value_ = clamped;
  return true;
}

void Slider::SetRange(float minValue, float maxValue) {
  minValue_ = minValue;
  maxValue_ = maxValue < minValue ? minValue : maxValue;
  SetValue(value_);
}

void Slider::SetWholeNumbers(bool value) {
  wholeNumbers_ = value;
  SetValue(value_);
}

void Slider::SetValue(float value) {
  if (Apply(value)) onValueChanged_.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) { Apply(value); }

float Slider::normalizedValue() const {
  // Equal bounds would divide by zero below.
  if (maxValue_ == minValue_) return 0.0f;
  return (value_ - minValue_) / (maxValue_ - minValue_);
}

void Slider::SetNormalizedValue(float value) { SetValue(minValue_ + (maxValue_ - minValue_) * value); }

void Slider::OnPointerDown(const PointerEventData& eventData) { FollowPointer(eventData.position); }

void Slider::OnDrag(const PointerEventData& eventData) { FollowPointer(eventData.position); }

void Slider::FollowPointer(Vector2 position) {
  const RectTransform* rect = node() != nullptr ? node()->GetComponent<RectTransform>() : nullptr;
  if (!interactable_ || !isActiveAndEnabled() || rect == nullptr) return;
  const Rect screen = ScreenRect(*rect);
  if (screen.width <= 0.0f) return;
  // With x 100 and width 200, a pointer at 150 gives 0.25.
  const float along = (position.x - screen.x) / screen.width;
  SetNormalizedValue(along < 0.0f ? 0.0f : (along > 1.0f ? 1.0f : along));
}

}  // namespace platform
