#pragma once
// A slider of the options window bound to one option: the slider runs from 0 to 1 over the
// option's minValue..maxValue, its label shows the travel in percent, and a move writes the option.
//
// Parts: "Slider" (platform::Slider, 0 to 1) and "TxtValue" (label). Settings: "configType" (the
// option's name), "minValue", "maxValue".
#include "ui/windows/meta/config_control.h"

namespace platform {
class Label;
class Slider;
}  // namespace platform

class ConfigSlider : public ConfigControl {
 public:
  static constexpr const char* ClassName = "ConfigSlider";

  ConfigSlider() = default;
  // Settings only: the parts are found on the copy's own nodes.
  ConfigSlider(const ConfigSlider& other)
      : ConfigControl(other), minValue(other.minValue), maxValue(other.maxValue) {}

  // Places the slider at the option's value; the label follows, nothing is written.
  void Reload() override;
  void OnSliderValueChanged(float value);

  platform::Slider* uiSlider = nullptr;
  platform::Label* txtValue = nullptr;
  float minValue = 0.0f;
  float maxValue = 1.0f;

 protected:
  // Finds the parts, checks the layout values and registers the handler, once.
  void Load() override;

 private:
  bool reloading_ = false;
};
