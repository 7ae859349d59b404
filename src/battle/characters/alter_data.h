#pragma once
// The alter ego's data: a share of its master's stats, the master's look and weapons for a while.
#include <cstdint>
#include <map>

#include "battle/characters/hero_look_data.h"
#include "model/player/character_data.h"

class AlterData : public CharacterData {
 public:
  AlterData() : items{{EquipSlot::Weapon, nullptr}, {EquipSlot::SubWeapon, nullptr}} {}

  CharacterType Type() const override { return CharacterType::Alter; }
  const ICharacterSkinData* GetLookData() override { return &skinData; }
  Item::ItemData* GetEquipItem(int slot) const override;
  SubType GetEquipItemSubType(int slot) const override;

  // Runtime id of the master hero.
  int32_t MasterID = 0;
  // Seconds left.
  float lifeTime = 0.0f;
  // The share of the master's stats.
  float StatRate = 0.0f;
  // The master's look, taken at the summon.
  HeroSkinData skinData;
  // The master's worn weapons, by slot.
  std::map<EquipSlot, Item::ItemData*> items;
};
