/*
 * Turns pointer events into counted add requests for one stat and draws that stat's value.
 * OnPointerDown starts a press, Update turns a long one into repeats, and OnPointerUp fires once
 * if no repeat has happened. Both paths end in Fire, which plays the feedback and calls the
 * callback given to Set. The stat itself is not changed here; the owner is expected to call
 * Refresh with new figures.
 */
#include "ui/windows/growth/ui_stat_add_button.h"

#include <algorithm>
#include <cmath>

#include "core/composite_format.h"
#include "model/items/item_extension.h"
#include "platform/scene_node.h"
#include "platform/time.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "sound/sound_manager.h"
#include "ui/framework/ui_parts.h"

namespace {

constexpr uint32_t CHANGED_COLOR = 1036287;
constexpr uint32_t BONUS_COLOR = 2804778;

}  // namespace

// Copies the template values only. Label and button pointers, the callback and the press state
// stay at their defaults, and Awake finds the copy's own parts.
UIStatAddButton::UIStatAddButton(const UIStatAddButton& other)
    : platform::Component(other),
      statType(other.statType),
      currentStatLabelPath(other.currentStatLabelPath),
      addValueLabelPath(other.addValueLabelPath),
      addButtonPath(other.addButtonPath),
      pressScale(other.pressScale),
      pressDuration(other.pressDuration) {}

void UIStatAddButton::Awake() {
  currentStatLabel = UI::FindPart<platform::Label>(node(), currentStatLabelPath);
  addValueLabel = UI::FindPart<platform::Label>(node(), addValueLabelPath);
  addButton = UI::FindPart<platform::Button>(node(), addButtonPath);
}

void UIStatAddButton::Set(ClickCallback callback) {
  onClick = std::move(callback);
  isDown = false;
}

void UIStatAddButton::Refresh(double currentValue, double addValue, int32_t bonusValue) {
  if (currentStatLabel != nullptr) currentStatLabel->SetText(core::Format("{0}", currentValue));
  // A pending addition takes priority over the bonus colour, which is considered only when
  // addValue is zero.
  if (addValue != 0.0) {
    if (addValueLabel != nullptr) addValueLabel->SetText("(+" + core::Format("{0}", addValue) + ")");
    if (currentStatLabel != nullptr) currentStatLabel->SetColor(ItemExtension::ColorCodeToColor(CHANGED_COLOR));
    return;
  }
  if (addValueLabel != nullptr) addValueLabel->SetText("");
  if (currentStatLabel != nullptr)
    currentStatLabel->SetColor(bonusValue >= 1 ? ItemExtension::ColorCodeToColor(BONUS_COLOR)
                                               : platform::Color(1.0f, 1.0f, 1.0f, 1.0f));
}

void UIStatAddButton::OnPointerDown() {
  isDown = true;
  pointerDownTime = platform::Time::time();
  remainButtonCount = 0.0f;
  isOnClickExcute = false;
}

void UIStatAddButton::Update() {
  if (!isDown) return;
  const float held = platform::Time::time() - pointerDownTime;
  if (held <= HOLD_DELAY) return;
  // The rate grows linearly with the time held and levels off at five seconds: at 2.5 s t is 0.5,
  // giving 6.5 adds per second, and from 5 s on it is 10.
  const float t = std::clamp(held / 5.0f, 0.0f, 1.0f);
  remainButtonCount += platform::Time::deltaTime() * (t * 7.0f + 3.0f);
  if (remainButtonCount < 1.0f) return;
  const float whole = std::floor(remainButtonCount);
  // The fraction is carried over, so the rate holds at any frame length: 1.3 fires 1 and keeps
  // 0.3.
  remainButtonCount -= whole;
  isOnClickExcute = true;
  Fire(static_cast<int32_t>(whole));
}

void UIStatAddButton::OnPointerUp() {
  // Must be read before isDown is cleared. A release after the delay but before the first repeat
  // still counts as a tap.
  const bool tap = isDown && !isOnClickExcute;
  isDown = false;
  remainButtonCount = 0.0f;
  if (tap) Fire(1);
}

void UIStatAddButton::OnPointerExt() {
  isDown = false;
  remainButtonCount = 0.0f;
}

void UIStatAddButton::OnDisable() {
  isDown = false;
  remainButtonCount = 0.0f;
}

void UIStatAddButton::Fire(int32_t count) {
  RestartPress();
  // The callback may redraw the whole page, this button included; it is the last thing touched.
  if (SoundManager::HasInstance()) SoundManager::Instance()->PlaySFX(SoundManager::SFXType::Button_up);
  if (onClick) onClick(statType, count);
}

void UIStatAddButton::RestartPress() {
  platform::SceneNode* target = addButton != nullptr ? addButton->node() : node();
  if (target == nullptr) return;
  // Ends the previous animation first, so that two tweens do not write the scale at once during
  // fast repeats.
  pressTween.Kill();
  target->SetLocalScale(platform::Vector3(pressScale, pressScale, 1.0f));
  const platform::ObjectRef<platform::SceneNode> ref(target);
  pressTween = platform::Tweens::To<float>(
      *this, [ref] { return ref ? ref.Get()->localScale().x : 1.0f; },
      [ref](float s) {
        if (platform::SceneNode* n = ref.Get()) n->SetLocalScale(platform::Vector3(s, s, 1.0f));
      },
      1.0f, pressDuration);
}
