/*
 * Applies a toggle's value to its objects and keeps a radio group to one active member. Clicks and
 * setters all end in Set, which deals with the group first, then stores the value, switches the
 * objects and raises the event. Turning a member on makes the group set the others off, so their
 * events come before its own.
 */
#include "ui/framework/toggle_object.h"

#include <algorithm>

#include "platform/ui/event_binding.h"

namespace UI {

void ToggleObject::OnPointerClick(const platform::PointerEventData& eventData) {
  if (eventData.button == 0) Set(!isOn, true);
}

void ToggleObject::Awake() {
  for (const std::string& path : onObjectPaths)
    if (platform::SceneNode* found = node()->Find(path)) onObjects.emplace_back(found);
  for (const std::string& path : offObjectPaths)
    if (platform::SceneNode* found = node()->Find(path)) offObjects.emplace_back(found);
  if (!groupPath.empty() && !group) {
    platform::SceneNode* found = platform::FindFromHere(node(), groupPath);
    group = found != nullptr ? found->GetComponent<ToggleObjectGroup>() : nullptr;
  }
  if (ToggleObjectGroup* g = group.Get()) SetToggleGroup(g, true);
}

void ToggleObject::Set(bool value, bool sendCallback) {
  ToggleObjectGroup* g = group.Get();
  if (g != nullptr && g->isActiveAndEnabled()) {
    if (value) g->NotifyToggleOn(this);
    else if (!g->AllowSwitchOff() && g->ActiveToggle() == this) return;
  }
  isOn = value;
  for (const auto& object : onObjects)
    if (platform::SceneNode* n = object.Get()) n->SetActive(value);
  for (const auto& object : offObjects)
    if (platform::SceneNode* n = object.Get()) n->SetActive(!value);
  if (sendCallback) onValueChange.Invoke(value);
}

void ToggleObject::SetToggleGroup(ToggleObjectGroup* newGroup, bool setMemberValue) {
  // On waking, the old group is also the new one, so this keeps an already listed toggle from
  // being listed twice.
  if (ToggleObjectGroup* old = group.Get()) old->UnregisterToggle(this);
  if (setMemberValue) group = newGroup;
  if (newGroup != nullptr && isActiveAndEnabled()) {
    newGroup->RegisterToggle(this);
    if (isOn) newGroup->NotifyToggleOn(this);
  }
}

void ToggleObjectGroup::RegisterToggle(ToggleObject* toggle) { toggles.emplace_back(toggle); }

void ToggleObjectGroup::UnregisterToggle(ToggleObject* toggle) {
  auto it = std::find(toggles.begin(), toggles.end(), toggle);
  if (it != toggles.end()) toggles.erase(it);
}

void ToggleObjectGroup::NotifyToggleOn(ToggleObject* onToggle) {
  // Set before the others are turned off; otherwise a group without switch-off would still see the
  // previous toggle as active and refuse its Set(false).
  activeToggle = onToggle;
  // Iterates over a copy, since the events raised by Set can register or unregister toggles.
  const std::vector<platform::ObjectRef<ToggleObject>> members = toggles;
  for (const auto& member : members) {
    ToggleObject* t = member.Get();
    if (t != nullptr && t != onToggle) t->Set(false, true);
  }
}

}  // namespace UI
