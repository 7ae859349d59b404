/*
 * Repaints a tab's decoration and label colour from its toggle: once on waking, again at each
 * enable, and whenever the toggle changes value.
 */
#include "ui/framework/ui_tab_button.h"

#include "platform/object.h"
#include "ui/framework/ui_parts.h"

void UITabButton::Awake() {
  toggle = GetComponent<platform::Toggle>();
  if (toggle == nullptr) toggle = UI::FindPart<platform::Toggle>(node(), "Toggle");
  objSelectDeco = UI::FindNode(node(), "SelectDeco");
  txtLebel = UI::FindPart<platform::Label>(node(), "Label");
  if (toggle == nullptr) return;
  // The toggle may sit on another node, so its listener keeps a checked reference and does nothing
  // when that yields no tab.
  const platform::ObjectRef<UITabButton> self(this);
  toggle->onValueChanged().AddListener([self](bool isOn) {
    if (UITabButton* tab = self.Get()) tab->OnToggle(isOn);
  });
  OnToggle(toggle->isOn());
}

void UITabButton::OnEnable() {
  if (toggle != nullptr) OnToggle(toggle->isOn());
}

void UITabButton::OnToggle(bool isOn) {
  if (objSelectDeco != nullptr) objSelectDeco->SetActive(isOn);
  if (txtLebel != nullptr) txtLebel->SetColor(isOn ? enableColor : disableColor);
}
