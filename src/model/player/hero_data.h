#pragma once
// The player's hero record.
#include <string>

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

  CharacterType Type() const override { return CharacterType::Hero; }
  // The worn item of a slot; none for an empty slot or a number the inventory no longer holds.
  Item::ItemData* GetEquipItem(int slot) const override;
  // The sub type of the worn item; None for an empty slot.
  SubType GetEquipItemSubType(int slot) const override;
};
