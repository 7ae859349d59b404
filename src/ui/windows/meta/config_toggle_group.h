#pragma once
// A group of radio toggles of the options window bound to one option: each toggle stands for the
// value of listSaveValue at its index. Switching one on writes that value, without comparing it
// with the stored one, and calls onToggle with its index.
//
// Parts: the Toggle of each child of the control's node, in order. Settings: "configType" (the
// option's name), "listSaveValue" (integers, one per toggle).
#include <functional>
#include <vector>

#include "ui/windows/meta/config_control.h"

namespace platform {
class Toggle;
}

class ConfigToggleGroup : public ConfigControl {
 public:
  static constexpr const char* ClassName = "ConfigToggleGroup";

  ConfigToggleGroup() = default;
  ConfigToggleGroup(const ConfigToggleGroup& other) : ConfigControl(other), listSaveValue(other.listSaveValue) {}

  // Switches on the first toggle whose save value is the option's (floor), else toggle 0.
  void Reload() override;
  void OnToggle(bool isOn);
  // The index of the first toggle that is on, 0 when none is.
  int EnabledIndex() const;

  std::vector<platform::Toggle*> listToggle;
  std::vector<int> listSaveValue;
  std::function<void(int)> onToggle;

 protected:
  void Load() override;
};
