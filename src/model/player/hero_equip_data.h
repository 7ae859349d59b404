#pragma once
// What the hero wears, as item numbers only: six equipment slots, two potion quick slots and six
// stat-stone slots. The items themselves stay in the inventory.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/items/equip_slot.h"
#include "model/items/item_option.h"

class InventoryData;
namespace Item {
class ItemInfo;
}  // namespace Item

class HeroEquipData {
 public:
  static constexpr std::array<EquipSlot, 6> Slots = {EquipSlot::Weapon,     EquipSlot::SubWeapon, EquipSlot::Armor,
                                                      EquipSlot::Accessory1, EquipSlot::Boot,      EquipSlot::Accessory2};
  static constexpr std::array<EquipSlot, 2> WeaponSlots = {EquipSlot::Weapon, EquipSlot::SubWeapon};
  static constexpr std::array<EquipSlot, 6> StoneSlots = {EquipSlot::Stone1, EquipSlot::Stone2, EquipSlot::Stone3,
                                                           EquipSlot::Stone4, EquipSlot::Stone5, EquipSlot::Stone6};
  static constexpr int STONE_SLOT_COUNT = 6;

  // The record of characters that wear nothing of their own.
  static const HeroEquipData& Empty();

  // The slot's item number; 0 for an empty slot, logged for a slot that is no equipment slot.
  int32_t Get(EquipSlot slot) const;
  void Set(EquipSlot slot, int32_t itemNo);

  // Empties the equipment and stone slots; the potion quick slots keep their numbers.
  void Reset();
  // Clears every equipment slot whose item the inventory no longer holds.
  void OnLoad(const InventoryData& inven);
  // Empties the first equipment slot that holds the number.
  bool TryUnequipEquipment(int32_t itemNo, EquipSlot& changeSlot);
  // The slot an item goes to or is in.
  EquipSlot GetEquipSlot(const Item::ItemInfo* item) const;
  bool IsFitted(int32_t itemNo) const;
  bool IsFittedStone(int32_t stoneNo, EquipSlot& equipSlot) const;
  // No two worn stones share their first main option; the stone's own slot may be replaced.
  bool IsFitteableStone(EquipSlot equipSlot, int32_t stoneNo) const;
  static bool TryGetStoneFirstMainOption(int32_t itemNo, ItemOption& stoneOption);
  void CopyTo(HeroEquipData& target) const;
  // The sheet value "statStoneEquip": the six stone numbers joined by ",".
  std::string StoneSaveFormString() const;
  // Reads that value into the stone slots in order, brackets dropped; a part that is no number
  // leaves its slot as it was, and parts past the sixth are ignored.
  void SetStonesFromSaveForm(std::string_view text);

  int32_t weapon = 0;
  int32_t auxiliary = 0;
  int32_t cloth = 0;
  int32_t accessory1 = 0;
  int32_t boot = 0;
  int32_t accessory2 = 0;
  int32_t useable1 = 0;
  int32_t useable2 = 0;
  // Stone1 to Stone6; absent until the first reset or stone write.
  std::optional<std::vector<int32_t>> listStone;

 private:
  int32_t* Field(EquipSlot slot);
  void EquipItemCheck(int32_t& slotNo, const InventoryData& inven);
};
