/*
 * Looks up the template parts of a stone cell in Awake and repaints them from one item at a time.
 * Refresh runs the base icon's refresh first, then the cell's own labels and marks, each behind a
 * null test, so a template may lack a part. Selection and picture scale are not touched by this
 * Refresh; the owner sets them separately.
 */
#include "ui/windows/growth/ui_item_stone.h"

#include <string>

#include "model/items/equip_slot.h"
#include "model/items/item_data.h"
#include "platform/object.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_helper.h"
#include "ui/windows/inventory/ui_item_anchor.h"
#include "ui/framework/ui_item_grade.h"
#include "ui/framework/ui_parts.h"

void UIItemStone::Awake() {
  UIItemIcon::Awake();
  // A part that is already set is kept; only null ones are searched for.
  if (nameLabel == nullptr) nameLabel = UI::FindPart<platform::Label>(node(), "TextName");
  if (levelLabel == nullptr) levelLabel = UI::FindPart<platform::Label>(node(), "TextLevel");
  if (newObj == nullptr) newObj = node()->Find("New");
  if (equipObj == nullptr) equipObj = UI::FindNode(node(), "Equip");
  if (objLockDecompose == nullptr) objLockDecompose = UI::FindNode(node(), "Lock");
  if (objSelect == nullptr) objSelect = UI::FindNode(node(), "Select");
  if (uiGrade == nullptr)
    if (const platform::SceneNode* grade = node()->Find("UIItemGrade")) uiGrade = grade->GetComponent<UIItemGrade>();
  if (auto* button = GetComponent<platform::Button>()) {
    const platform::ObjectRef<UIItemStone> self(this);
    // The listener holds an ObjectRef, not a bare this, and does nothing once the cell is gone.
    button->onClick().AddListener([self] {
      if (UIItemStone* alive = self.Get()) alive->OnClick();
    });
  }
}

void UIItemStone::Refresh(const Item::ItemData* const& item) {
  UIItemIcon::Refresh(item);
  UIHelper::SetItemNameLabel(nameLabel, item);
  RefreshNewObj(item);
  // With useEquip off the worn mark keeps whatever state it had.
  if (useEquip) RefreshEquipObj(item);
  RefreshLockObj(item);
  if (uiGrade != nullptr) uiGrade->Refresh(item);
  // Level 3 shows as "+3"; a null item empties the text.
  if (levelLabel != nullptr) levelLabel->SetText(item != nullptr ? "+" + std::to_string(item->level) : "");
}

void UIItemStone::RefreshNewObj(const Item::ItemData* item) {
  if (newObj != nullptr) newObj->SetActive(item != nullptr && item->isNew);
}

void UIItemStone::RefreshEquipObj(const Item::ItemData* item) {
  EquipSlot slot = EquipSlot::None;
  if (equipObj != nullptr) equipObj->SetActive(item != nullptr && item->IsEquipItem(slot));
}

void UIItemStone::RefreshLockObj(const Item::ItemData* item) {
  if (objLockDecompose != nullptr) objLockDecompose->SetActive(item != nullptr && item->lockDecompose);
}

void UIItemStone::SetSelect(bool isSelect) {
  if (objSelect != nullptr) objSelect->SetActive(isSelect);
}

void UIItemStone::SetIconScale(float scale) {
  if (itemAnchor == nullptr) return;
  platform::SceneNode* anchor = itemAnchor->node();
  const platform::Vector3 current = anchor->localScale();
  // The factor compounds: from 1.0, two calls with 0.8 and no refresh between them give 0.64.
  anchor->SetLocalScale({current.x * scale, current.y * scale, current.z * scale});
}

void UIItemStone::SetOnClick(std::function<void(UIItemStone*)> action) {
  UIItemIcon::SetOnClick([action = std::move(action)](UIItemIcon* icon) {
    // The cast is unchecked and relies on the base passing back a stone cell.
    if (action) action(static_cast<UIItemStone*>(icon));
  });
}

// The qualified call skips this class's Refresh, so the name and level wait for the next one.
void UIItemStone::OnPush() { UIItemIcon::Refresh(nullptr); }
