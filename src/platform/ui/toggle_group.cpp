/*
 * Holds plain pointers to its members and turns them off for Toggle::Set, SetGroup or a direct
 * caller. It writes isOn_ directly rather than through Toggle::Set, which would refuse to turn off
 * the last member on.
 */
#include "platform/ui/toggle_group.h"

#include <algorithm>

#include "platform/ui/toggle.h"

namespace platform {

// Clears each member's link back, so its destructor does not call a group that is gone.
ToggleGroup::~ToggleGroup() {
  for (Toggle* t : toggles_) t->group_.Reset();
}

void ToggleGroup::Register(Toggle* toggle) {
  if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) toggles_.push_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) { std::erase(toggles_, toggle); }

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
  // Loops over a copy, because a listener may move a switch in or out of the group and so change
  // toggles_ during the loop.
  const std::vector<Toggle*> members = toggles_;
  for (Toggle* t : members) {
    if (t == toggle || !t->isOn_) continue;
    t->isOn_ = false;
    if (sendCallback) t->onValueChanged_.Invoke(false);
  }
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  const std::vector<Toggle*> members = toggles_;
  for (Toggle* t : members) {
    if (!t->isOn_) continue;
    t->isOn_ = false;
    if (sendCallback) t->onValueChanged_.Invoke(false);
  }
}

}  // namespace platform
