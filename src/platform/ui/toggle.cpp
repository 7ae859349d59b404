/*
 * Taps and both setters lead to Set, which applies the radio rules only while the switch and its
 * group are both active, and otherwise just stores the new state. The switch and its group refer
 * to each other, so SetGroup and the destructor update the group's list whenever a switch leaves.
 */
#include "platform/ui/toggle.h"

#include <algorithm>

#include "platform/ui/toggle_group.h"

namespace platform {

Toggle::Toggle(const Toggle& other) : Component(other), isOn_(other.isOn_), interactable_(other.interactable_) {}

Toggle::~Toggle() {
  if (ToggleGroup* group = group_.Get()) group->Unregister(this);
}

void Toggle::Set(bool value, bool sendCallback) {
  ToggleGroup* group = group_.Get();
  if (group != nullptr && group->isActiveAndEnabled() && isActiveAndEnabled()) {
    if (!value && isOn_ && !group->allowSwitchOff()) {
      // The last member on stays on.
      bool otherOn = false;
      for (const Toggle* t : group->toggles())
        if (t != this && t->isOn_) otherOn = true;
      if (!otherOn) return;
    }
    if (value && !isOn_) {
      // Set before the group is told, so listeners of the members going off already see this one
      // on. They hear false before this switch's listeners hear true.
      isOn_ = true;
      group->NotifyToggleOn(this, sendCallback);
      if (sendCallback) onValueChanged_.Invoke(true);
      return;
    }
  }
  if (isOn_ == value) return;
  isOn_ = value;
  if (sendCallback) onValueChanged_.Invoke(value);
}

bool Toggle::IsInteractable() const { return interactable_ && isActiveAndEnabled() && CanvasGroupsAllowInteraction(*this); }

bool Toggle::Click() {
  if (!IsInteractable()) return false;
  SetIsOn(!isOn_);
  return true;
}

void Toggle::OnPointerClick(const PointerEventData& eventData) {
  if (eventData.button == 0) Click();
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.Get()) old->Unregister(this);
  group_ = group;
  if (group == nullptr) return;
  group->Register(this);
  // A joining switch that is on wins over the member already on, whose listeners are told.
  if (isOn_) group->NotifyToggleOn(this, true);
}

}  // namespace platform
