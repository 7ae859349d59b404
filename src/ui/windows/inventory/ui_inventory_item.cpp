/*
 * Extends the item icon into a pooled list cell. Awake binds the parts and the tap, Refresh draws
 * the entry with its marks, and OnPush empties the icon when the cell goes back. Refresh leaves
 * the equipped mark alone: the list sets it through SetEquip.
 */
#include "ui/windows/inventory/ui_inventory_item.h"

#include "model/items/item_data.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_item_grade.h"
#include "ui/framework/ui_parts.h"

void UIInventoryItem::Awake() {
  UIItemIcon::Awake();
  if (uiGrade == nullptr) uiGrade = UI::FindPart<UIItemGrade>(node(), "UIItemGrade");
  if (itemLevelLabel == nullptr) itemLevelLabel = UI::FindPart<platform::Label>(node(), "TextLevel");
  if (dontHaveObj == nullptr) dontHaveObj = UI::FindNode(node(), "dontHave");
  // The flag keeps a repeated Awake from adding a second listener, which would report one tap
  // twice.
  if (!buttonBound_) {
    if (auto* button = node()->GetComponent<platform::Button>()) {
      buttonBound_ = true;
      // The listener holds an ObjectRef instead of this and resolves it at each click; a null
      // result drops the click.
      const platform::ObjectRef<UIInventoryItem> self(this);
      button->onClick().AddListener([self] {
        if (UIInventoryItem* alive = self.Get()) alive->OnClick();
      });
    }
  }
}

void UIInventoryItem::OnCreat() {
  // The marks the template leaves empty are its children of those names.
  if (newObj == nullptr) newObj = UI::FindNode(node(), "new");
  if (equipObj == nullptr) equipObj = UI::FindNode(node(), "equip");
}

void UIInventoryItem::Refresh(const Item::ItemData* const& item) {
  UIItemIcon::Refresh(item);
  // An entry the user does not own shows the not-owned mark and no new mark, even when isNew is
  // set. A null item hides both.
  const bool fake = item != nullptr && !item->userHave;
  if (newObj != nullptr) newObj->SetActive(item != nullptr && !fake && item->isNew);
  if (uiGrade != nullptr) uiGrade->Refresh(item);
  UIHelper::SetItemLevelLabel(itemLevelLabel, item);
  if (dontHaveObj != nullptr) dontHaveObj->SetActive(fake);
}

void UIInventoryItem::SetEquip(bool isEquip) {
  if (equipObj != nullptr) equipObj->SetActive(isEquip);
}

void UIInventoryItem::OnClick() {
  if (onClickCell) onClickCell(this);
}

void UIInventoryItem::OnPush() {
  // The icon lets go of the item and empties its anchor.
  UIItemIcon::Refresh(nullptr);
}

void UIInventoryItem::OnDestroy() { UIItemIcon::OnDestroy(); }
