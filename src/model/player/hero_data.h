#pragma once
// The player's hero record.
#include <string>
#include <vector>

#include "battle/characters/hero_look_data.h"
#include "model/items/inventory_data.h"
#include "model/player/character_data.h"
#include "model/player/hero_equip_data.h"
#include "model/player/hero_config_data.h"
#include "model/player/hero_purchase_data.h"

class HeroData : public CharacterData {
 public:
  // The player's user id; also the key of the hero's running cooldowns.
  std::string userId;
  // Every owned item.
  InventoryData inventory;
  // Purchase counts per shop row.
  HeroPurchaseData purchaseInfo;
  // The player's options.
  HeroConfigData optionInfo;
  // What the hero wears, by item number.
  HeroEquipData equip;
  // The portrait and the costume.
  HeroLookData look;
  // The look snapshot, rebuilt whenever it is asked for.
  HeroSkinData skinData;

  CharacterType Type() const override { return CharacterType::Hero; }
  const ICharacterSkinData* GetLookData() override;
  // Another hero or an alter ego; any other character looks different.
  bool EqualsSkins(CharacterData* data) override;
  // The worn item of a slot; none for an empty slot or a number the inventory no longer holds.
  Item::ItemData* GetEquipItem(int slot) const override;
  // The sub type of the worn item; None for an empty slot.
  SubType GetEquipItemSubType(int slot) const override;

  // The worn items of the equipment slots in slot order, empty slots left out (hero_equip_queries.cpp).
  void GetEquipItems(std::vector<Item::ItemData*>& equipItems) const;
  // The same over the six stat-stone slots.
  void GetEquipStones(std::vector<Item::ItemData*>& equipItems) const;
  // The options of the worn stones summed by option; the map is emptied first.
  void GetApplyStoneOptions(ItemOptionDoubleMap& applyOptions) const;
};
