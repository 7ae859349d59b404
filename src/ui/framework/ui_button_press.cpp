/*
 * Counts the time a button is held and raises onTick at shrinking intervals. The pointer methods
 * start and end a hold, and Update does the repeating in between.
 */
#include "ui/framework/ui_button_press.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/scene_node.h"

namespace UI {

void UIButtonPress::Awake() {
  if (tickBinding.call.empty()) return;
  // The listener keeps an object reference, not a bare this, and does nothing once the button is
  // gone.
  const platform::ObjectRef<UIButtonPress> self(this);
  onTick.AddListener([self] {
    UIButtonPress* alive = self.Get();
    if (alive == nullptr) return;
    const platform::EventBinding::Binding& b = alive->tickBinding;
    platform::SceneNode* target = platform::FindFromHere(alive->node(), b.target);
    if (target != nullptr) platform::UIOperations::Invoke(*target, b.component, b.call, {});
  });
}

void UIButtonPress::OnPointerDown() {
  pointerDownTime = 0.0f;
  isDown = true;
  isOnClickExcute = false;
  duration = 0.0f;
}

void UIButtonPress::OnPointerUp() {
  if (isDown && !isOnClickExcute) onTick.Invoke();
  isDown = false;
}

// Leaving the button ends the hold without a tick, and the later release finds isDown false.
void UIButtonPress::OnPointerExt() { isDown = false; }

float UIButtonPress::RepeatInterval(float heldSeconds) {
  if (heldSeconds <= 0.5f) return 0.5f;
  // For example, 1.5 s of holding gives 0.5 - 0.4 * 0.5 = 0.3 s.
  return 0.5f - 0.4f * std::clamp(heldSeconds / 3.0f, 0.0f, 1.0f);
}

void UIButtonPress::Update() {
  if (!isDown) return;
  const platform::Engine* running = engine();
  const float dt = running != nullptr ? running->clock().deltaTime() : 0.0f;
  pointerDownTime += dt;
  duration += dt;
  if (duration >= RepeatInterval(pointerDownTime)) {
    onTick.Invoke();
    // Time beyond the interval is dropped, so a long frame gives one tick, not several.
    duration = 0.0f;
    isOnClickExcute = true;
  }
}

}  // namespace UI
