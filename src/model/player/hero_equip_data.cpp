/*
 * Stores what is worn as item numbers, with 0 for an empty slot. Equipment and potions live in
 * named fields reached through Field, stones in an optional list reached by index, and Get and Set
 * choose between the two. Items are looked up in the inventory or the item table only when a check
 * needs them, as on load or when a slot is chosen for an item. The saved stone text is written
 * through Get and read back through Set, so a missing list needs no special care there.
 */
#include "model/player/hero_equip_data.h"

#include <algorithm>

#include "core/composite_format.h"
#include "core/invariant_number.h"
#include "core/log_util.h"
#include "data/table_manager.h"
#include "model/items/equip_item_stat_info.h"
#include "model/items/equip_slot_names.h"
#include "model/items/inventory_data.h"
#include "model/items/item_info.h"
#include "model/items/item_sub_info.h"

const HeroEquipData& HeroEquipData::Empty() {
  static const HeroEquipData empty;
  return empty;
}

// Maps a slot to its field for reading and writing alike, and gives null for a stone or unknown
// slot. Loops over Slots dereference the result unchecked, so a slot added to Slots needs a case
// here.
int32_t* HeroEquipData::Field(EquipSlot slot) {
  switch (slot) {
    case EquipSlot::Weapon: return &weapon;
    case EquipSlot::SubWeapon: return &auxiliary;
    case EquipSlot::Armor: return &cloth;
    case EquipSlot::Accessory1: return &accessory1;
    case EquipSlot::Boot: return &boot;
    case EquipSlot::Accessory2: return &accessory2;
    case EquipSlot::Usable1: return &useable1;
    case EquipSlot::Usable2: return &useable2;
    default: return nullptr;
  }
}

namespace {
// The range test and the index below both need Stone1 to Stone6 to be consecutive enum values;
// Stone1 then has index 0 and Stone6 index 5.
bool IsStoneSlot(EquipSlot slot) { return slot >= EquipSlot::Stone1 && slot <= EquipSlot::Stone6; }
size_t StoneIndex(EquipSlot slot) { return static_cast<size_t>(static_cast<int>(slot) - static_cast<int>(EquipSlot::Stone1)); }
}  // namespace

int32_t HeroEquipData::Get(EquipSlot slot) const {
  if (IsStoneSlot(slot)) {
    const size_t index = StoneIndex(slot);
    // A missing or short list reads as an empty slot, without a log entry.
    return listStone && index < listStone->size() ? (*listStone)[index] : 0;
  }
  // The cast only lets a const method share Field; the value is read and not written.
  if (const int32_t* field = const_cast<HeroEquipData*>(this)->Field(slot)) return *field;
  LogUtil::LogError(core::Format("get type[{0}] is not equipItem Type", platform::EnumToString(slot)));
  return 0;
}

void HeroEquipData::Set(EquipSlot slot, int32_t itemNo) {
  if (IsStoneSlot(slot)) {
    if (!listStone) listStone.emplace(STONE_SLOT_COUNT, 0);
    const size_t index = StoneIndex(slot);
    // A list copied from a shorter one grows to hold the slot.
    if (listStone->size() <= index) listStone->resize(index + 1, 0);
    (*listStone)[index] = itemNo;
    return;
  }
  if (int32_t* field = Field(slot)) {
    *field = itemNo;
    return;
  }
  LogUtil::LogError(core::Format("set type[{0}] is not equipItem Type", platform::EnumToString(slot)));
}

void HeroEquipData::Reset() {
  weapon = auxiliary = cloth = accessory1 = boot = accessory2 = 0;
  // The list exists after every reset. One already there is zeroed in place and keeps its length.
  if (!listStone) listStone.emplace(STONE_SLOT_COUNT, 0);
  for (int32_t& stone : *listStone) stone = 0;
}

void HeroEquipData::EquipItemCheck(int32_t& slotNo, const InventoryData& inven) {
  if (slotNo >= 1 && !inven.HasItem(slotNo)) slotNo = 0;
}

// Checks the six equipment slots only; potion and stone numbers are left untouched.
void HeroEquipData::OnLoad(const InventoryData& inven) {
  for (EquipSlot slot : Slots) EquipItemCheck(*Field(slot), inven);
}

bool HeroEquipData::TryUnequipEquipment(int32_t itemNo, EquipSlot& changeSlot) {
  changeSlot = EquipSlot::None;
  // Without this check, 0 would match the first empty slot and be reported as an item taken off.
  if (itemNo < 1) return false;
  for (EquipSlot slot : Slots) {
    int32_t* field = Field(slot);
    if (*field != itemNo) continue;
    *field = 0;
    changeSlot = slot;
    return true;
  }
  return false;
}

// Most types have one fixed slot. Accessories are placed by what is already worn, potions by their
// function, and a stone gets a slot only if it is worn.
EquipSlot HeroEquipData::GetEquipSlot(const Item::ItemInfo* item) const {
  if (item == nullptr) return EquipSlot::None;
  switch (item->itemType) {
    case ItemType::Weapon: return EquipSlot::Weapon;
    case ItemType::SubWeapon: return EquipSlot::SubWeapon;
    case ItemType::Armor: return EquipSlot::Armor;
    case ItemType::Boot: return EquipSlot::Boot;
    case ItemType::Accessory: {
      TableManager* tables = TableManager::Instance();
      // A worn number without an item row counts as a free slot from here on.
      const Item::ItemInfo* row1 = accessory1 > 0 ? tables->Get<Item::ItemInfo>(accessory1) : nullptr;
      const Item::ItemInfo* row2 = accessory2 > 0 ? tables->Get<Item::ItemInfo>(accessory2) : nullptr;
      if (row1 != nullptr && row1->id == item->id) return EquipSlot::Accessory1;
      if (row2 != nullptr && row2->id == item->id) return EquipSlot::Accessory2;
      // The same item was tested above; now one of the same sub type is replaced where it sits, so
      // a pair of that kind does not build up. Otherwise the free slot is used. With both slots
      // taken by other sub types, Accessory1 is chosen.
      if (row1 != nullptr && row1->sub_type == item->sub_type) return EquipSlot::Accessory1;
      if (row2 != nullptr) return row2->sub_type == item->sub_type ? EquipSlot::Accessory2 : EquipSlot::Accessory1;
      if (row1 != nullptr) return EquipSlot::Accessory2;
      return EquipSlot::Accessory1;
    }
    case ItemType::Usable: {
      UseableFunctionSubType subType = UseableFunctionSubType::None;
      if (!item->TryUseableFunctionSubType(subType)) return EquipSlot::None;
      if (subType == UseableFunctionSubType::HPPotion) return EquipSlot::Usable1;
      if (subType == UseableFunctionSubType::MPPotion) return EquipSlot::Usable2;
      return EquipSlot::None;
    }
    // Finds the slot a worn stone is in. An unworn stone yields None, as no free slot is picked
    // for it.
    case ItemType::Stone:
      if (listStone)
        for (size_t i = 0; i < listStone->size() && i < StoneSlots.size(); ++i)
          if ((*listStone)[i] == item->id) return StoneSlots[i];
      return EquipSlot::None;
    default: return EquipSlot::None;
  }
}

// Covers the six equipment slots, not potions or stones. Passing 0 asks whether one of them is
// empty.
bool HeroEquipData::IsFitted(int32_t itemNo) const {
  for (EquipSlot slot : Slots)
    if (Get(slot) == itemNo) return true;
  return false;
}

bool HeroEquipData::IsFittedStone(int32_t stoneNo, EquipSlot& equipSlot) const {
  equipSlot = EquipSlot::None;
  // Stone number 0 is refused because it would match an empty slot.
  if (!listStone || stoneNo == 0 || listStone->empty()) return false;
  for (size_t i = 0; i < listStone->size() && i < StoneSlots.size(); ++i) {
    if ((*listStone)[i] != stoneNo) continue;
    equipSlot = StoneSlots[i];
    return true;
  }
  return false;
}

// Compares the stone's first main option with that of the stones in the other slots. A stone whose
// option cannot be found does not fit, while a worn one without an option blocks nothing.
bool HeroEquipData::IsFitteableStone(EquipSlot equipSlot, int32_t stoneNo) const {
  ItemOption option = ItemOption::None;
  if (!TryGetStoneFirstMainOption(stoneNo, option) || option == ItemOption::None) return false;
  for (EquipSlot slot : StoneSlots) {
    if (slot == equipSlot) continue;
    const int32_t worn = Get(slot);
    if (worn == 0) continue;
    ItemOption wornOption = ItemOption::None;
    if (TryGetStoneFirstMainOption(worn, wornOption) && wornOption == option) return false;
  }
  return true;
}

// Follows the item row to its sub info and on to its stat info, and takes the first main option.
// Whichever link is missing, the result is false and stoneOption stays None.
bool HeroEquipData::TryGetStoneFirstMainOption(int32_t itemNo, ItemOption& stoneOption) {
  stoneOption = ItemOption::None;
  const Item::ItemInfo* row = TableManager::Instance()->Get<Item::ItemInfo>(itemNo);
  if (row == nullptr || row->itemType != ItemType::Stone) return false;
  const ItemSubInfo* kind = row->GetSubInfo();
  if (kind == nullptr) return false;
  const EquipItemStatInfo* stat = kind->GetEquipStatInfo();
  if (stat == nullptr) return false;
  const std::vector<ItemOption>& options = stat->GetMainOptions();
  if (options.empty()) return false;
  stoneOption = options.front();
  return true;
}

void HeroEquipData::CopyTo(HeroEquipData& target) const {
  target.weapon = weapon;
  target.auxiliary = auxiliary;
  target.cloth = cloth;
  target.accessory1 = accessory1;
  target.boot = boot;
  target.accessory2 = accessory2;
  target.useable1 = useable1;
  target.useable2 = useable2;
  // The target gets a list of its own even when this record has none. It is then empty, which Get
  // reads as six empty slots.
  if (!target.listStone) target.listStone.emplace();
  target.listStone->clear();
  if (listStone) target.listStone->assign(listStone->begin(), listStone->end());
}

// Writes all six positions, zeros included, since the position tells the slot: a lone stone 1201
// in Stone3 gives "0,0,1201,0,0,0".
std::string HeroEquipData::StoneSaveFormString() const {
  std::string text;
  for (size_t i = 0; i < StoneSlots.size(); ++i) {
    if (i > 0) text += ",";
    text += std::to_string(Get(StoneSlots[i]));
  }
  return text;
}

void HeroEquipData::SetStonesFromSaveForm(std::string_view text) {
  // Brackets are dropped first, so a bracketed text fills all six slots.
  std::string plain;
  plain.reserve(text.size());
  for (char c : text)
    if (c != '[' && c != ']') plain += c;
  size_t index = 0;
  size_t start = 0;
  // Each part uses up a slot even when it holds no number. From "[7,,9]" the first slot gets 7,
  // the second keeps its value and the third gets 9. After the last part, start lies beyond the
  // end and the loop stops.
  while (index < StoneSlots.size() && start <= plain.size()) {
    const size_t end = std::min(plain.find(',', start), plain.size());
    const std::string_view part = std::string_view(plain).substr(start, end - start);
    if (const auto number = core::ParseInvariantInteger<int32_t>(part)) Set(StoneSlots[index], *number);
    ++index;
    start = end + 1;
  }
}
