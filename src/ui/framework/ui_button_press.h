#pragma once
// A hold-to-repeat button: held, it ticks every 0.5 s, the interval falling linearly to 0.1 s over
// the first 3 s of holding; a tap that never ticked ticks once on release. The press, release and
// pointer-exit events are bound to OnPointerDown, OnPointerUp and OnPointerExt on the template;
// onTick to the action to repeat (template property "onTick": {"component", "call", "target"}).
#include "platform/component.h"
#include "platform/ui/button.h"
#include "platform/ui/event_binding.h"

namespace UI {

class UIButtonPress : public platform::Component {
 public:
  void OnPointerDown();
  void OnPointerUp();
  void OnPointerExt();

  // The interval between ticks after `heldSeconds` of holding.
  static float RepeatInterval(float heldSeconds);

  platform::UIEvent<> onTick;
  float pointerDownTime = 0.0f;
  bool isDown = false;
  bool isOnClickExcute = false;
  float duration = 0.0f;
  // The operation onTick calls, from the template (none when its call is empty).
  platform::EventBinding::Binding tickBinding;

 protected:
  void Awake() override;
  void OnEnable() override { isDown = false; }
  void OnDisable() override { isDown = false; }

 private:
  void Update() override;
};

}  // namespace UI
