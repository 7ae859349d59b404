/*
 * Rebuilds the worn and owned lookups from the hero, reorders the caller's list and hands it to
 * the base scroll view. Redrawn cells are then marked from those lookups, so both must be complete
 * before the base refresh.
 */
#include "ui/windows/shop/dressing_room_item_scroll.h"

#include <algorithm>

#include "model/items/inventory_data.h"
#include "model/player/hero_data.h"

template class UI::InfinityScrollRect<DressingRoomItem, CostumeItemData, DressingRoomItemPool>;

void DressingRoomItemScroll::Refresh(const HeroData* hero, std::vector<CostumeItemData>& list) {
  equipItems.clear();
  hasItemSet.clear();
  for (const CostumeItemData& entry : list) {
    // Without a hero both lookups stay empty, so cells show as neither worn nor owned.
    if (entry.type != CostumeType::Cloth || hero == nullptr) continue;
    if (entry.id == hero->look.costume.armor) equipItems.push_back(entry);
    if (hero->inventory.HasItem(entry.id)) hasItemSet.insert(entry.id);
  }
  if (!equipItems.empty())
    std::stable_partition(list.begin(), list.end(), [this](const CostumeItemData& entry) { return IsEquipItem(entry); });
  Base::Refresh(&list);
}

bool DressingRoomItemScroll::IsEquipItem(const CostumeItemData& data) const {
  return std::any_of(equipItems.begin(), equipItems.end(), [&data](const CostumeItemData& worn) {
    return worn.type == data.type && worn.id == data.id;
  });
}

bool DressingRoomItemScroll::IsHasItem(const CostumeItemData& data) const { return hasItemSet.contains(data.id); }

void DressingRoomItemScroll::OnRedrawItem(int32_t index, DressingRoomItem* item) {
  (void)index;
  // Marks are set on each redraw because a recycled cell still carries those of its previous
  // entry.
  if (item == nullptr) return;
  item->SetEquip(IsEquipItem(item->GetData()));
  item->SetHasItem(IsHasItem(item->GetData()));
}
