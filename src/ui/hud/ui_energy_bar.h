#pragma once
// The gauge family: a slider with a label of its current and maximum values, the HP and MP gauges
// under their own names, and the experience gauge with a percentage label and a tooltip.
//
// The template's parts: "Slider" (slider) and the optional "Label" (label).
#include <cstdint>
#include <string>

#include "platform/component.h"
#include "platform/math_types.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"

class UIEnergyBar : public platform::Component {
 public:
  UIEnergyBar() = default;
  UIEnergyBar(const UIEnergyBar& other) : platform::Component(other) {}

  virtual void Initialize(int64_t current, int64_t max);
  virtual void Set(double current);
  virtual void UpdateLabel();

  platform::Slider* slider = nullptr;
  platform::Label* label = nullptr;
  double MaxValue = 0.0;
  double CurrentValue = 0.0;

 protected:
  void Awake() override;
  // current / max for the slider; 0 without a maximum.
  static float Share(double current, double max);

  std::string labelText;
};

class UIHpBar : public UIEnergyBar {
 public:
  using UIEnergyBar::UIEnergyBar;
};

class UIMpBar : public UIEnergyBar {
 public:
  using UIEnergyBar::UIEnergyBar;
};

class UIExpBar : public UIEnergyBar {
 public:
  UIExpBar() = default;
  UIExpBar(const UIExpBar& other) : UIEnergyBar(other), tooltipOffset(other.tooltipOffset) {}

  // The whole percentage, a blank and "%".
  void UpdateLabel() override;
  // Button response: the experience of the current hero against the next level's.
  void OnClick();

  platform::Vector2 tooltipOffset{10.0f, -10.0f};
};
