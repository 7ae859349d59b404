/*
 * Extends the reward cell with a selected state that lives only in the active flag of its mark:
 * SetSelect writes it and IsSelected reads it back. A tap goes through OnClickIcon to the single
 * callback the owner has set.
 */
#include "ui/windows/inventory/ui_select_item.h"

#include "core/string_manager.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_parts.h"

void UISelectItem::Awake() {
  UIRewardIcon::Awake();
  selectLabel = UI::FindPart<platform::Label>(node(), "SelectLabel");
  selectedObj = UI::FindNode(node(), "SelectedObj");
  if (node()->Find("BtnSelect") != nullptr) UI::BindClick<UISelectItem>(this, "BtnSelect", &UISelectItem::OnClickIcon);
}

void UISelectItem::SetSelect(bool isSelect) {
  if (selectedObj != nullptr) selectedObj->SetActive(isSelect);
  if (selectLabel != nullptr) selectLabel->SetText(StringManager::Instance()->GetText(isSelect ? "cancel" : "select"));
}

// Reads the mark's own flag, so a selected cell inside a hidden list still counts as selected.
// Without a mark the answer is false.
bool UISelectItem::IsSelected() const { return selectedObj != nullptr && selectedObj->activeSelf(); }

void UISelectItem::OnClickIcon() {
  if (onClickIcon) onClickIcon(this);
}
