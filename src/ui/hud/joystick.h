#pragma once
// The on-screen joystick that the input controller drives. A touch may start it anywhere on the
// field: only the finger's offset from where it began moves the knob, up to maxRadius screen
// pixels. After a release it fades out over MAX_SHOW_TIME seconds of UI time.
//
// Parts, by path: the canvas group on the joystick's own node, "Pivot" (the knob's rectangle),
// "Active" (shown while held). Pointer events that reach the joystick's own node drive it too.
#include "platform/component.h"
#include "platform/math_types.h"
#include "platform/ui/pointer_events.h"

namespace platform {
class CanvasGroup;
class RectTransform;
class SceneNode;
}  // namespace platform

class Joystick : public platform::Component,
                 public platform::IPointerDownHandler,
                 public platform::IPointerUpHandler,
                 public platform::IDragHandler {
 public:
  static constexpr float MAX_SHOW_TIME = 10.0f;

  Joystick() = default;
  Joystick(const Joystick& other) : platform::Component(other), maxRadius(other.maxRadius) {}

  bool IsDown() const { return isDown; }
  // While held, the knob's offset over maxRadius (length at most 1); zero otherwise.
  platform::Vector2 Dir() const;

  void OnTouch(platform::Vector2 position);
  void OnDrag(platform::Vector2 position);
  void OnDragEnd() { Release(); }
  void Release();
  void OnUpdate(float deltaTime);

  void OnPointerDown(const platform::PointerEventData& eventData) override;
  void OnPointerUp(const platform::PointerEventData& eventData) override;
  void OnPointerDrag(const platform::PointerEventData& eventData);
  void OnDrag(const platform::PointerEventData& eventData) override { OnPointerDrag(eventData); }

  float Alpha() const;
  float ShowTime() const { return showTime; }

  float maxRadius = 80.0f;
  platform::CanvasGroup* canvasGroup = nullptr;
  platform::RectTransform* pivotTransform = nullptr;
  platform::SceneNode* activeObj = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void SetAlpha(float alpha);
  void SetKnob(platform::Vector2 position);

  bool isDown = false;
  platform::Vector2 localPosition;
  platform::Vector2 pivotPosition;
  float showTime = MAX_SHOW_TIME;
  float checkMaxRadius = 80.0f;
};
