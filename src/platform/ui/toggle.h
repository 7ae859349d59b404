#pragma once
// An on/off UI switch. Click() stands for a tap: it flips the switch only while it is interactable,
// enabled, on an active node and no canvas group above it blocks interaction; a primary-button
// click routed by the event system is such a tap. Listeners hear of every change made by a tap or
// SetIsOn. In a toggle group, switching on switches the other members off, and the member that is
// on stays on unless the group allows switch-off. Headless: state only.
#include "platform/object.h"
#include "platform/ui/button.h"
#include "platform/ui/pointer_events.h"
#include "platform/component.h"

namespace platform {

class ToggleGroup;

class Toggle : public Component, public IPointerClickHandler {
 public:
  Toggle() = default;
  // A copy keeps its state and switches but joins no group and has no listeners.
  Toggle(const Toggle& other);
  ~Toggle() override;

  bool isOn() const { return isOn_; }
  // Listeners hear of it when it changed.
  void SetIsOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }

  bool interactable() const { return interactable_; }
  void SetInteractable(bool value) { interactable_ = value; }
  bool IsInteractable() const;
  // A tap; false when it did not reach the switch.
  bool Click();
  void OnPointerClick(const PointerEventData& eventData) override;

  // Leaves the old group and joins the new one (nullptr: none); a member that is on switches the
  // new group's others off.
  void SetGroup(ToggleGroup* group);
  ToggleGroup* group() const { return group_.Get(); }

  UIEvent<bool>& onValueChanged() { return onValueChanged_; }

 private:
  friend class ToggleGroup;
  void Set(bool value, bool sendCallback);

  bool isOn_ = false;
  bool interactable_ = true;
  ObjectRef<ToggleGroup> group_;
  UIEvent<bool> onValueChanged_;
};

}  // namespace platform
