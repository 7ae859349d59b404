/*
 * Feeds item entries to the recycling list and decides each cell's equipped mark from the hero's
 * equipment. Refresh records the item numbers before the base class takes the list, and redrawn
 * cells come back through OnRedrawItem. The hero has to be set before cells are redrawn, as
 * without one no cell is marked; OnDisable drops it, so it must be set again afterwards.
 */
#include "ui/windows/inventory/ui_inventory_item_scroll.h"

#include <algorithm>

#include "model/items/item_data.h"
#include "model/player/hero_data.h"

// Supplies the instantiation that the header declares extern; code relying on that declaration
// would otherwise fail to link.
template class UI::InfinityScrollRect<UIInventoryItem, const Item::ItemData*, UIInventoryItemPool>;

void UIInventoryItemScroll::Refresh(const DataList* newDataList) {
  itemNos_.clear();
  if (newDataList != nullptr) {
    itemNos_.reserve(newDataList->size());
    // A null entry is recorded as 0, so HasItem(0) is true for a list holding one.
    for (const Item::ItemData* item : *newDataList) itemNos_.push_back(item != nullptr ? item->no : 0);
  }
  UI::UIItemScroll<UIInventoryItem, UIInventoryItemPool>::Refresh(newDataList);
}

const HeroEquipData* UIInventoryItemScroll::EquipData() const { return heroData != nullptr ? &heroData->equip : nullptr; }

bool UIInventoryItemScroll::GetShowEquipMark(const Item::ItemData* item) const {
  const HeroEquipData* equip = EquipData();
  if (item == nullptr || equip == nullptr) return false;
  const int32_t no = item->no;
  switch (item->Type()) {
    case ItemType::Weapon:
      return equip->Get(EquipSlot::Weapon) == no;
    case ItemType::SubWeapon:
      return equip->Get(EquipSlot::SubWeapon) == no;
    case ItemType::Armor:
      return equip->Get(EquipSlot::Armor) == no;
    case ItemType::Boot:
      return equip->Get(EquipSlot::Boot) == no;
    case ItemType::Accessory:
      // Either of the two slots counts: with 3 in Accessory1 and 7 in Accessory2, items 3 and 7
      // are both marked.
      return equip->Get(EquipSlot::Accessory1) == no || equip->Get(EquipSlot::Accessory2) == no;
    case ItemType::Usable:
      return equip->Get(EquipSlot::Usable1) == no || equip->Get(EquipSlot::Usable2) == no;
    default:
      return false;
  }
}

void UIInventoryItemScroll::OnRedrawItem(int32_t index, UIInventoryItem* item) {
  (void)index;
  if (item != nullptr) item->SetEquip(GetShowEquipMark(item->Data()));
}

void UIInventoryItemScroll::OnChangeItems(std::span<const int> itemNos) {
  (void)itemNos;
  RefreshByDataChange();
}

bool UIInventoryItemScroll::HasItem(int32_t itemNo) const {
  return std::find(itemNos_.begin(), itemNos_.end(), itemNo) != itemNos_.end();
}

void UIInventoryItemScroll::OnDisable() {
  heroData = nullptr;
  UI::UIItemScroll<UIInventoryItem, UIInventoryItemPool>::OnDisable();
}
