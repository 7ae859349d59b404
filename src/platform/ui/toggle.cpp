#include "platform/ui/toggle.h"

namespace platform {

void Toggle::SetIsOn(bool value) {
  if (isOn_ == value) return;
  isOn_ = value;
  onValueChanged_.Invoke(value);
}

bool Toggle::IsInteractable() const { return interactable_ && isActiveAndEnabled() && CanvasGroupsAllowInteraction(*this); }

bool Toggle::Click() {
  if (!IsInteractable()) return false;
  SetIsOn(!isOn_);
  return true;
}

}  // namespace platform
