#pragma once
// The data of the hero's pet: its number (which picks the look), its master, its magnet and speed,
// the hero's potion thresholds carried along, and the stat bonuses of its upgrade levels.
#include <cstdint>

#include "battle/characters/npc_look_data.h"
#include "core/enum_equility_comparer.h"
#include "core/ordered_dictionary.h"
#include "model/items/equip_item_stat_info.h"
#include "model/items/item_grade.h"
#include "model/items/item_option.h"
#include "model/player/character_data.h"

class PetData;
class Hero;

// Upgrade levels by option.
using ItemOptionLevelMap = core::OrderedDictionary<ItemOption, int32_t, core::EnumComparerHash<ItemOptionComparer>,
                                                   core::EnumComparerEqual<ItemOptionComparer>>;

namespace ZELRA {

class PetRuntimeData : public CharacterData {
 public:
  static constexpr float DEFAULT_MAGNET_RANGE = 50.0f;
  static constexpr float DEFAULT_MOVE_SPEED = 60.0f;

  CharacterType Type() const override { return CharacterType::Pet; }
  // The skeleton of the pet's row; an empty address without a row.
  const ICharacterSkinData* GetLookData() override;
  // Pets wear nothing: asking throws std::logic_error.
  SubType GetEquipItemSubType(int slot) const override;

  // The hero becomes the master; the magnet and the speed start from the defaults and take the
  // largest values the hero's owned pets give.
  void SetMaster(Hero* master);
  // Takes the pet number, rebuilds the upgrade bonuses and keeps the two potion thresholds.
  void Refresh(int32_t skinId, const ItemOptionLevelMap& optionLevels, float hpPostionRate, float mpPotionRate);
  // The bonus of every option whose level is not 0 and that has an upgrade row.
  void RefreshBuffStats(const ItemOptionLevelMap& optionLevels);
  const ItemOptionFloatMap& GetBuffStats() const { return buffStats; }
  // The row of id, kept while the id stays; a found row names the pet.
  const PetData* SkinInfo();
  ItemGrade Grade();
  // The pet's own values; not the master, the equip flag or the base character data.
  void CopyTo(PetRuntimeData& target) const;

  int32_t id = 0;
  int32_t MasterID = -1;
  // Local units.
  float MagnetRange = DEFAULT_MAGNET_RANGE;
  float MoveSpeed = DEFAULT_MOVE_SPEED;
  bool IsEquip = false;
  float HpPotionRate = 0.1f;
  float MpPotionRate = 0.1f;
  ItemOptionFloatMap buffStats;

 private:
  const PetData* skinInfo = nullptr;
  NPCLookData lookData;
};

}  // namespace ZELRA
