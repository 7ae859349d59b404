#pragma once
// The add button of one basic stat on the growth page: a tap adds one on release; a hold adds by
// repeats after its first second, faster the longer it is held; a press dragged off adds nothing.
//
// Template values: statType, the parts currentStatLabel, addValueLabel and addButton (paths), and
// the press animation (pressScale, pressDuration). The button's pointer events are bound to
// OnPointerDown, OnPointerUp and OnPointerExt.
#include <cstdint>
#include <functional>
#include <string>

#include "model/stats/stat_type.h"
#include "platform/component.h"
#include "platform/tween.h"

namespace platform {
class Button;
class Label;
}  // namespace platform

class UIStatAddButton : public platform::Component {
 public:
  static constexpr const char* ClassName = "UIStatAddButton";
  using ClickCallback = std::function<void(StatType, int32_t)>;

  // A hold starts repeating after this many seconds.
  static constexpr float HOLD_DELAY = 1.0f;

  UIStatAddButton() = default;
  UIStatAddButton(const UIStatAddButton& other);

  void Set(ClickCallback callback);
  void Refresh(double currentValue, double addValue, int32_t bonusValue);

  void OnPointerDown();
  void OnPointerUp();
  void OnPointerExt();

  bool IsDown() const { return isDown; }

  StatType statType = StatType::None;
  std::string currentStatLabelPath;
  std::string addValueLabelPath;
  std::string addButtonPath;
  float pressScale = 0.85f;
  float pressDuration = 0.15f;

  platform::Label* currentStatLabel = nullptr;
  platform::Label* addValueLabel = nullptr;
  platform::Button* addButton = nullptr;

 protected:
  void Awake() override;
  void Update() override;
  // A press on a page that goes off screen gets no release: it ends there.
  void OnDisable() override;

 private:
  void Fire(int32_t count);
  void RestartPress();

  ClickCallback onClick;
  platform::Tween pressTween;
  float pointerDownTime = 0.0f;
  bool isDown = false;
  bool isOnClickExcute = false;
  float remainButtonCount = 0.0f;
};
