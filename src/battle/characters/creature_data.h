#pragma once
// The data of a creature a skill summons: its row, its master, its skill level as its level and the
// time it has left. The row is found on first use and kept while the number stays.
#include <cstdint>

#include "battle/characters/npc_look_data.h"
#include "core/class_pool.h"
#include "model/player/character_data.h"
#include "model/stats/stat_type.h"

class CreatureInfo;

class CreatureData : public CharacterData, public IReusableClass {
 public:
  CreatureData() { Reset(); }

  CharacterType Type() const override { return CharacterType::Creature; }
  // The skeleton of the row; an empty address without a row.
  const ICharacterSkinData* GetLookData() override;
  // Creatures wear nothing: asking throws std::logic_error.
  SubType GetEquipItemSubType(int slot) const override;

  void Reset() override;
  int PoolSize() const override { return 28; }

  // The row of No; none for a missing row.
  const CreatureInfo* Info() const;
  // "spine/npc/" + the row's look, empty without a row or a look.
  const std::string& SpineDataAddress() const;
  float Scale() const;
  // The row's share of the master's stat at the creature's level; 0 without a row.
  float GetStatRate(StatType stat) const;

  CreatureData& Refresh(int32_t no, int skillLevel, int32_t masterId, int partyId, float lifeTime);
  // Number, level, master, party, name, life time and the runtime stats.
  void CopyTo(CreatureData& target) const;

  float lifeTime = 0.0f;
  int32_t No = 0;
  int32_t MasterID = -1;

 private:
  mutable const CreatureInfo* info = nullptr;
  NPCLookData lookData;
};
