#pragma once
// A UI slider: a value kept between a least and a greatest value (whole numbers when asked), with
// listeners told of every change made through SetValue. A press or drag on it sets the value from
// the pointer's place along its rectangle, left to right.
#include "platform/ui/button.h"
#include "platform/component.h"
#include "platform/ui/pointer_events.h"

namespace platform {

class Slider : public Component, public IPointerDownHandler, public IDragHandler {
 public:
  float minValue() const { return minValue_; }
  float maxValue() const { return maxValue_; }
  // Keeps the value inside the new range.
  void SetRange(float minValue, float maxValue);
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool value);

  float value() const { return value_; }
  // Clamped (and rounded for whole numbers); listeners hear of it when it changed.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  // The value's place between the bounds, 0..1.
  float normalizedValue() const;
  void SetNormalizedValue(float value);

  bool interactable() const { return interactable_; }
  void SetInteractable(bool value) { interactable_ = value; }

  UIEvent<float>& onValueChanged() { return onValueChanged_; }

  void OnPointerDown(const PointerEventData& eventData) override;
  void OnDrag(const PointerEventData& eventData) override;

 private:
  // The value at that screen position, as a press or a drag sets it.
  void FollowPointer(Vector2 position);
  float Clamp(float value) const;
  // Sets the value; true when it changed.
  bool Apply(float value);

  float minValue_ = 0.0f;
  float maxValue_ = 1.0f;
  bool wholeNumbers_ = false;
  float value_ = 0.0f;
  bool interactable_ = true;
  UIEvent<float> onValueChanged_;
};

}  // namespace platform
