/*
 * Fills a panel with one item's labels, icon and options, and sets those options against gear the
 * current hero is wearing. Awake finds the parts by name; Refresh then writes them and takes its
 * comparison item from FindComparedItem. The result stays in comparedItem until the next Refresh
 * replaces it.
 */
#include "ui/windows/inventory/page_equip_item_info.h"

#include "core/game_context.h"
#include "core/string_manager.h"
#include "model/items/item_data.h"
#include "model/player/hero_data.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/inventory/equip_item_icon.h"
#include "ui/windows/inventory/equip_item_stat_desc_list.h"

void PageEquipItemInfo::Awake() {
  using UI::FindPart;
  txtName = FindPart<platform::Label>(node(), "txtName");
  itemTypeLabel = FindPart<platform::Label>(node(), "itemTypeLabel");
  txtCategory = FindPart<platform::Label>(node(), "txtCategory");
  txtSubType = FindPart<platform::Label>(node(), "txtSubType");
  txtGrade = FindPart<platform::Label>(node(), "txtGrade");
  txtCharm = FindPart<platform::Label>(node(), "txtCharm");
  txtEquipStatus = FindPart<platform::Label>(node(), "txtEquipStatus");
  uiItemIcon = FindPart<EquipItemIcon>(node(), "uiItemIcon");
  uiEquipItemStatDescList = FindPart<EquipItemStatDescList>(node(), "uiEquipItemStatDescList");
}

Item::ItemData* PageEquipItemInfo::FindComparedItem(const Item::ItemData& itemData) {
  const HeroData* hero = GameContext::GetCurrentHeroData();
  if (hero == nullptr) return nullptr;
  const auto worn = [hero](EquipSlot slot) { return hero->GetEquipItem(static_cast<int>(slot)); };
  switch (itemData.Type()) {
    case ItemType::Weapon:
      return worn(EquipSlot::Weapon);
    case ItemType::SubWeapon:
      return worn(EquipSlot::SubWeapon);
    case ItemType::Armor:
      return worn(EquipSlot::Armor);
    case ItemType::Boot:
      return worn(EquipSlot::Boot);
    case ItemType::Accessory:
      // The first matching slot wins: with the same sub type worn in both, Accessory1 is the one
      // compared. A worn accessory of another sub type is skipped, so the result can be null
      // although both slots are filled.
      for (const EquipSlot slot : {EquipSlot::Accessory1, EquipSlot::Accessory2}) {
        Item::ItemData* item = worn(slot);
        if (item != nullptr && item->GetSubType() == itemData.GetSubType()) return item;
      }
      return nullptr;
    default:
      return nullptr;
  }
}

void PageEquipItemInfo::Refresh(Item::ItemData* itemData) {
  // Cleared before the null check, so a call without a usable item cannot leave the last
  // comparison standing. The labels and the icon keep their old content in that case.
  comparedItem = nullptr;
  UI::SetPartActive(txtEquipStatus, false);
  if (itemData == nullptr || itemData->Info() == nullptr) return;
  UIHelper::SetItemNameLabel(txtName, itemData);
  UIHelper::SetItemTypeLabel(itemTypeLabel, itemData);
  UIHelper::SetItemCategoryLabel(txtCategory, itemData);
  UIHelper::SetItemSubLabel(txtSubType, itemData);
  UIHelper::SetItemGradeLabel(txtGrade, itemData);
  UIHelper::SetItemCharmLabel(txtCharm, itemData);
  comparedItem = FindComparedItem(*itemData);
  // Shown when something comparable is worn, whether or not it is the displayed item itself.
  UI::SetPartActive(txtEquipStatus, comparedItem != nullptr);
  if (uiEquipItemStatDescList != nullptr) uiEquipItemStatDescList->Refresh(itemData, comparedItem);
  if (uiItemIcon != nullptr) {
    uiItemIcon->Refresh(itemData, nullptr);
    // The lock is laid over the icon after its refresh, and only for an item the player does not
    // own.
    if (!itemData->userHave) uiItemIcon->SetLock(true, StringManager::Instance()->GetText("notown"));
  }
}
