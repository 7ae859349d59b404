#pragma once
// An on/off UI switch. Click() stands for a tap: it flips the switch only while it is interactable,
// enabled, on an active node and no canvas group above it blocks interaction. Listeners hear of
// every change made by a tap or SetIsOn. Headless: state only.
#include "platform/ui/button.h"
#include "platform/component.h"

namespace platform {

class Toggle : public Component {
 public:
  bool isOn() const { return isOn_; }
  // Listeners hear of it when it changed.
  void SetIsOn(bool value);
  void SetIsOnWithoutNotify(bool value) { isOn_ = value; }

  bool interactable() const { return interactable_; }
  void SetInteractable(bool value) { interactable_ = value; }
  bool IsInteractable() const;
  // A tap; false when it did not flip the switch.
  bool Click();

  UIEvent<bool>& onValueChanged() { return onValueChanged_; }

 private:
  bool isOn_ = false;
  bool interactable_ = true;
  UIEvent<bool> onValueChanged_;
};

}  // namespace platform
