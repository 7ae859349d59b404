#pragma once
// The data side of a battle character; each kind of character has its own record. The stat
// pipeline refreshes its runtime stats from it and the buff controller works on its buffs.
#include <cstdint>
#include <string>

#include "battle/characters/character_type.h"
#include "model/buffs/buff_status.h"
#include "model/items/sub_type.h"
#include "model/stats/character_runtime_stat.h"
#include "model/stats/character_stat.h"
#include "platform/math_types.h"

class ActiveSkillData;
class ICharacterSkinData;
class MonsterSkillInfo;
namespace Item {
class ItemData;
}  // namespace Item

class CharacterData {
 public:
  // Out of line: the stats and buffs are built in many units otherwise.
  CharacterData();
  CharacterData(const CharacterData&) = delete;
  CharacterData& operator=(const CharacterData&) = delete;
  virtual ~CharacterData();

  virtual float RunSpeedBase() const { return 180.0f; }
  virtual CharacterType Type() const = 0;
  // The look snapshot; the hero rebuilds its own first.
  virtual const ICharacterSkinData* GetLookData() = 0;
  // Whether both characters look the same, so that a look need not be loaded again.
  virtual bool EqualsSkins(CharacterData* data);
  virtual SubType GetEquipItemSubType(int slot) const = 0;
  // The item worn in a slot; none in the base.
  virtual Item::ItemData* GetEquipItem(int slot) const {
    (void)slot;
    return nullptr;
  }
  // Levels change elsewhere (the hero's through experience).
  virtual void SetLevel(int targetLevel) { (void)targetLevel; }

  // A skill's cool-down in seconds after the ReduceCooltime stat; 0 without a skill, when the
  // reduction reaches 100 % or when the skill has no cool-down.
  float GetActiveSkillCooltime(const ActiveSkillData* skill) const;
  float GetActiveSkillCooltime(const MonsterSkillInfo* skill) const;

  int partyId = 0;
  std::string name;
  int level = 0;
  // Highest combat power reached.
  int64_t maxCombatPower = 0;
  // Paid purchases made.
  int purchaseCount = 0;
  platform::Vector3 position{};
  float height = 0.0f;
  // The six basic stats.
  CharacterStat stat;
  // The final stats.
  CharacterRuntimeStat RuntimeStat;
  BuffStatus buffs{5};
  bool BothHandsAttack = false;
  bool RightAttackable = true;
  bool LeftAttackable = false;
};
