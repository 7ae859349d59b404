/*
 * Resolves an outfit's item numbers to item rows and puts them on an equipment set. The resolved
 * list stays in the outfit row, so an id that was not found on the first request stays left out.
 */
#include "data/character_preview_table.h"

#include "data/table/table_types.h"
#include "data/table_manager.h"
#include "model/items/item_info.h"
#include "model/player/hero_equip_data.h"

const std::vector<const Item::ItemInfo*>& CharacterPreviewInfo::Items() const {
  if (!items) {
    // Set before the lookups, so an outfit whose items are all unknown also counts as built and is
    // not searched again.
    items.emplace();
    items->reserve(3);
    for (const int32_t id : {id_1, id_2, id_3})
      if (const Item::ItemInfo* item = TableManager::Instance()->Get<Item::ItemInfo>(id)) items->push_back(item);
  }
  return *items;
}

void CharacterPreviewInfo::CopyTo(HeroEquipData& target) const {
  target.Reset();
  for (const Item::ItemInfo* item : Items()) {
    const EquipSlot slot = target.GetEquipSlot(item);
    if (slot != EquipSlot::None) target.Set(slot, item->id);
  }
}

CharacterPreviewTable::~CharacterPreviewTable() = default;

template class Table<CharacterPreviewInfo>;
template class TableAsset<CharacterPreviewInfo, Table<CharacterPreviewInfo>>;
template class KeyedTableAsset<CharacterPreviewInfo, Table<CharacterPreviewInfo>, &CharacterPreviewInfo::no>;

void RegisterCharacterPreviewTableTypes() { TableTypes::Add<CharacterPreviewTable>("CharacterPreviewTable"); }
