/*
 * Drives one kind tab: init gives it a pass kind and a callback, OnToggle repaints it and reports
 * the kind when it is switched on, and the owner sets the dot separately.
 */
#include "ui/windows/meta/ui_mission_pass_toggle.h"

#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "ui/framework/ui_parts.h"

void UiMissionPassToggle::Awake() { FindParts(); }

// The window initialises its tabs from its own Awake, which may come first.
void UiMissionPassToggle::FindParts() {
  // A found Toggle marks the lookup as done, so init and Awake can run in either order.
  if (toggle != nullptr) return;
  toggle = node()->GetComponent<platform::Toggle>();
  objNotiBadge = UI::FindNode(node(), "NotiBadge");
  objSelectDeco = node()->Find("SelectDeco");
  txtLebel = UI::FindPart<platform::Label>(node(), "Label");
}

void UiMissionPassToggle::init(MissionPassType type, Callback callback) {
  FindParts();
  passType = type;
  callbackSelect = std::move(callback);
  // Paints the current state at once, without waiting for a change and without invoking the
  // callback.
  SetLook(isOn());
}

void UiMissionPassToggle::OnToggle(bool on) {
  SetLook(on);
  // Switching off only repaints.
  if (on && callbackSelect) callbackSelect(passType);
}

bool UiMissionPassToggle::isOn() const { return toggle != nullptr && toggle->isOn(); }

void UiMissionPassToggle::SetIsOn(bool on) {
  if (toggle != nullptr) toggle->SetIsOn(on);
}

void UiMissionPassToggle::EnableNotiBadge(bool enable) {
  if (objNotiBadge != nullptr) objNotiBadge->SetActive(enable);
}

bool UiMissionPassToggle::NotiBadgeShown() const { return objNotiBadge != nullptr && objNotiBadge->activeSelf(); }

void UiMissionPassToggle::SetLook(bool on) {
  if (objSelectDeco != nullptr) objSelectDeco->SetActive(on);
  if (txtLebel != nullptr) txtLebel->SetColor(on ? enableColor : disableColor);
}
