#pragma once
// An on/off switch that shows one set of objects while on and another while off, optionally in a
// radio group. A primary-button click flips it. Setting a value always re-applies the objects and,
// when notifying, raises the event again, even when the value did not change.
//
// Template properties: "isOn", "onObjects" and "offObjects" (paths from the toggle's node), "group"
// (path of a ToggleObjectGroup, looked up from the toggle's node upwards).
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/pointer_events.h"

namespace UI {

class ToggleObjectGroup;

class ToggleObject : public platform::Component, public platform::IPointerClickHandler {
 public:
  bool IsOn() const { return isOn; }
  void SetIsOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }
  void InternalToggle() { Set(!isOn, true); }
  void OnPointerClick(const platform::PointerEventData& eventData) override;

  ToggleObjectGroup* Group() const { return group.Get(); }

  bool isOn = false;
  platform::ObjectRef<ToggleObjectGroup> group;
  std::vector<platform::ObjectRef<platform::SceneNode>> onObjects;
  std::vector<platform::ObjectRef<platform::SceneNode>> offObjects;
  platform::UIEvent<bool> onValueChange;

  // Read from the template, found on waking.
  std::vector<std::string> onObjectPaths;
  std::vector<std::string> offObjectPaths;
  std::string groupPath;

 protected:
  void Awake() override;

 private:
  friend class ToggleObjectGroup;
  void Set(bool value, bool sendCallback);
  void SetToggleGroup(ToggleObjectGroup* newGroup, bool setMemberValue);
};

class ToggleObjectGroup : public platform::Component {
 public:
  bool AllowSwitchOff() const { return allowSwitchOff; }
  void SetAllowSwitchOff(bool value) { allowSwitchOff = value; }
  ToggleObject* ActiveToggle() const { return activeToggle.Get(); }

  // A second registration appends again; unregistering removes the first occurrence.
  void RegisterToggle(ToggleObject* toggle);
  void UnregisterToggle(ToggleObject* toggle);
  // Every other member, in list order, is set off with its event.
  void NotifyToggleOn(ToggleObject* onToggle);
  const std::vector<platform::ObjectRef<ToggleObject>>& Toggles() const { return toggles; }

  bool allowSwitchOff = false;

 private:
  std::vector<platform::ObjectRef<ToggleObject>> toggles;
  platform::ObjectRef<ToggleObject> activeToggle;
};

}  // namespace UI
