/*
 * Keeps the decoration node in step with the toggle: changes arrive through a listener added once
 * in Awake, and OnEnable applies the current state again.
 */
#include "ui/windows/inventory/ui_item_main_toggle.h"

#include "platform/scene_node.h"
#include "ui/framework/ui_parts.h"

void UIItemMainToggle::Awake() {
  platform::Toggle::Awake();
  if (selectDecoObj == nullptr) selectDecoObj = UI::FindNode(node(), "selectDeco");
  if (!bound_) {
    bound_ = true;
    // The listener holds a reference it can test instead of a bare pointer, so a call that comes
    // after the toggle is gone does nothing.
    const platform::ObjectRef<UIItemMainToggle> self(this);
    onValueChanged().AddListener([self](bool isOn) {
      if (UIItemMainToggle* alive = self.Get()) alive->OnValueChanged(isOn);
    });
  }
}

void UIItemMainToggle::OnEnable() {
  platform::Toggle::OnEnable();
  OnValueChanged(isOn());
}

void UIItemMainToggle::OnValueChanged(bool on) {
  // Changes made while switched off are caught up by OnEnable.
  if (!isActiveAndEnabled()) return;
  if (selectDecoObj != nullptr) selectDecoObj->SetActive(on);
}
