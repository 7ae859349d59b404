#pragma once
// A radio group of toggles: switching one member on switches the others off. Without switch-off the
// member that is on cannot be switched off by itself (a tap on it changes nothing). Headless: state
// only.
#include <vector>

#include "platform/component.h"

namespace platform {

class Toggle;

class ToggleGroup : public Component {
 public:
  ToggleGroup() = default;
  // A copy starts with no members: toggles join a group by code.
  ToggleGroup(const ToggleGroup& other) : Component(other), allowSwitchOff_(other.allowSwitchOff_) {}
  ~ToggleGroup() override;

  bool allowSwitchOff() const { return allowSwitchOff_; }
  void SetAllowSwitchOff(bool value) { allowSwitchOff_ = value; }

  // Members in the order they joined (Toggle::SetGroup adds and removes them).
  const std::vector<Toggle*>& toggles() const { return toggles_; }
  bool AnyTogglesOn() const;
  // Switches every member but `toggle` off, telling their listeners when `sendCallback`.
  void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
  void SetAllTogglesOff(bool sendCallback = true);

 private:
  friend class Toggle;
  void Register(Toggle* toggle);
  void Unregister(Toggle* toggle);

  bool allowSwitchOff_ = false;
  std::vector<Toggle*> toggles_;
};

}  // namespace platform
