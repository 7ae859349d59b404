#pragma once
// The data of a spawned monster: which row of which map type's monster table, the boss flag and the
// spawn point. The row is found on first use and kept while the map type and number stay.
#include <cstdint>
#include <string>

#include "battle/characters/i_npc_character_data.h"
#include "battle/characters/npc_look_data.h"
#include "battle/world/map_type.h"
#include "core/class_pool.h"
#include "data/monster_info.h"
#include "data/monster_sub_type.h"
#include "model/player/character_data.h"
#include "platform/math_types.h"

class MonsterData : public CharacterData, public IReusableClass, public INpcCharacterData {
 public:
  MonsterData();
  ~MonsterData() override;

  float RunSpeedBase() const override { return 90.0f; }
  CharacterType Type() const override { return CharacterType::Monster; }
  // The skeleton address of the row; an empty address without a row.
  const ICharacterSkinData* GetLookData() override;
  // Monsters wear nothing: asking throws std::logic_error.
  ::SubType GetEquipItemSubType(int slot) const override;

  // Back to the pooled state.
  void Reset() override;
  int PoolSize() const override { return 50; }
  // The clip of the row's skill; "attack" without a row, a clip list or a clip at that index.
  std::string GetCustomSkillClipName(int skillIndex) const override;
  virtual bool IsSummoned() const { return false; }

  // The row of mapType and no; none for a number below 1 or a missing row (logged). Town and field
  // maps read the field monster table.
  // The kept row is checked inline: the AI and the HUD ask for it many times a step.
  const MonsterInfo* Info() const {
    if (info != nullptr && info->no == no) return info;
    return LookUpInfo();
  }
  bool IsBoss() const { return isBoss; }
  MonsterSubType SubType() const {
    const MonsterInfo* row = Info();
    return row != nullptr ? row->sub_type : MonsterSubType::Monster;
  }
  uint64_t Exp() const;
  float Scale() const;
  float Visibility() const;

  // A fresh monster of that row at that point: level and name from the row, basic stats cleared.
  void Refresh(MapType type, int32_t tableNo, platform::Vector3 spawnAt, bool boss);
  // Name, map type, number, position, level and boss flag, the target's basic stats cleared and the
  // runtime stats copied; the target's row cache stays.
  void CopyTo(MonsterData& target) const;
  // A monster summoned by this one's skill comes from this one's table.
  void RefreshSummonMonster(const MonsterData& owner, int32_t tableNo, platform::Vector3 spawnAt);
  // By the summoner's kind: a monster's own table, a creature's the field table; any other kind
  // is logged and changes nothing.
  void RefreshSummonMonster(const CharacterData& owner, int32_t tableNo, platform::Vector3 spawnAt);
  // A boss the HUD shows a boss bar for: every boss but the dragon.
  bool IsEnableUIBossStatus() const;
  // The place of the skill in the row's skill list; -1 without a row or that skill.
  int GetSkillIndex(int skillno) const;

  MapType mapType = MapType::Field;
  int32_t no = 0;
  platform::Vector3 spawnPosition{};
  float idleRadius = 50.0f;

 private:
  const MonsterInfo* LookUpInfo() const;

  bool isBoss = false;
  mutable const MonsterInfo* info = nullptr;
  NPCLookData lookData;
};

// A monster summoned by another's skill, living for lifeTime seconds.
class SummonMonsterData : public MonsterData {
 public:
  bool IsSummoned() const override { return true; }
  float lifeTime = 0.0f;
};
