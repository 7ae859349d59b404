/*
 * Adds the window look to the base item picture. Both Refresh overloads let ItemAnchor draw first,
 * then ApplyRow sets the row's angle and icon scale on top.
 */
#include "ui/windows/inventory/ui_item_anchor.h"

#include "data/table_manager.h"
#include "model/items/item_data.h"
#include "model/items/item_info.h"
#include "platform/scene_node.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_sprite_animator.h"
#include "ui/windows/inventory/ui_item_icon_scale_data.h"

void UIItemAnchor::Refresh(const Item::ItemData* item) {
  ItemAnchor::Refresh(item);
  if (item == nullptr) return;
  ApplyRow(item->Info());
}

void UIItemAnchor::Refresh(const Item::RewardItemData* reward, float scale) {
  (void)scale;
  ItemAnchor::Refresh(reward, 1.0f);
  // Only for an item reward is the number looked up in the item table.
  if (reward == nullptr || reward->type() != RewardItemType::Item || !TableManager::HasInstance()) return;
  const Item::ItemInfo* row = TableManager::Instance()->Get<Item::ItemInfo>(reward->no);
  if (row == nullptr || row->itemType == ItemType::Goods) return;
  ApplyRow(row);
}

void UIItemAnchor::ApplyRow(const Item::ItemInfo* row) {
  if (row == nullptr) return;
  // The cast gives null for any other kind of animator; the tilt is then skipped, but the icon
  // scale still applies.
  if (auto* animator = dynamic_cast<UI::UISpriteAnimator*>(itemAnimator.Get()))
    animator->SetAngle(Item::ItemInfo::GetUIZAngle(row));
  const UIItemIconScaleData* scaleData = UIManager::HasInstance() ? UIManager::Instance()->ItemScaleData() : nullptr;
  if (scaleData != nullptr) node()->SetLocalScale(scaleData->GetIconScale(row->icon));
}
