// What the hero wears, as the stat refresh asks for it.
#include "core/dictionary_helper.h"
#include "core/log_util.h"
#include "model/items/item_data.h"
#include "model/player/hero_data.h"

// The caller's list is cleared first and receives only worn items, in slot order. An empty slot
// leaves no gap, so a position in the list does not tell the slot.
void HeroData::GetEquipItems(std::vector<Item::ItemData*>& equipItems) const {
  equipItems.clear();
  for (const EquipSlot slot : HeroEquipData::Slots)
    if (Item::ItemData* item = GetEquipItem(static_cast<int>(slot))) equipItems.push_back(item);
}

void HeroData::GetEquipStones(std::vector<Item::ItemData*>& equipItems) const {
  equipItems.clear();
  for (const EquipSlot slot : HeroEquipData::StoneSlots)
    if (Item::ItemData* item = GetEquipItem(static_cast<int>(slot))) equipItems.push_back(item);
}

void HeroData::GetApplyStoneOptions(ItemOptionDoubleMap& applyOptions) const {
  applyOptions.clear();
  // Reused: the refresh asks on every stat change.
  static std::vector<Item::ItemData*> stones;
  // GetEquipStones clears the list before filling it, so stones from an earlier call do not
  // remain.
  GetEquipStones(stones);
  for (const Item::ItemData* stone : stones) {
    for (const auto& [option, data] : stone->EquipOption()) {
      // Only this option is skipped; the stone's other options still count.
      if (option == ItemOption::None) {
        LogUtil::LogError("item option is none");
        continue;
      }
      DictionaryHelper::SetOrAdd(applyOptions, option, static_cast<double>(data.currValue));
    }
  }
}
