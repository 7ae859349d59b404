#pragma once
// The alter ego's data: a share of its master's stats, the master's look, weapons and usable
// equipped skills, for as long as the skill that made it needs to be ready again.
#include <cstdint>
#include <map>
#include <vector>

#include "battle/characters/hero_look_data.h"
#include "core/class_pool.h"
#include "model/player/character_data.h"
#include "model/skills/active_skill_data.h"

class Hero;
class HeroData;
namespace Item {
class ItemInfo;
}

namespace ZELRA {

class AlterData : public CharacterData, public IReusableClass {
 public:
  AlterData() : items{{EquipSlot::Weapon, nullptr}, {EquipSlot::SubWeapon, nullptr}} {}

  CharacterType Type() const override { return CharacterType::Alter; }
  const ICharacterSkinData* GetLookData() override { return &skinData; }
  Item::ItemData* GetEquipItem(int slot) const override;
  // The sub-type of the slot's row; None without one.
  SubType GetEquipItemSubType(int slot) const override;

  // A pooled alter data keeps what it held until the next Refresh overwrites it.
  void Reset() override {}
  int PoolSize() const override { return 2; }

  // Copies the master: name, ids, look snapshot, usable equipped skills, weapons, hands and life.
  AlterData& Refresh(const Hero& master, int skillLevel, float lifeTime, float statRate);
  // The same from the master's data and runtime id.
  AlterData& Refresh(HeroData* master, int32_t masterId, int skillLevel, float lifeTime, float statRate);
  // Master, party, level, skills and life only: the rest comes with the next Refresh.
  void CopyTo(AlterData& target) const;
  // The row of the worn item; without one, the row of the number the snapshot recorded.
  const Item::ItemInfo* GetEquipItemInfo(int slot) const;
  const ActiveSkillData* GetActiveSkillByID(int32_t skillNo) const;
  bool IsAvaliableWeaponInUseActiveSKill(int32_t skillNo) const;
  void ReduceLifeTime(float deltaTime) { lifeTime -= deltaTime; }

  // Runtime id of the master hero.
  int32_t MasterID = 0;
  // Seconds left.
  float lifeTime = 0.0f;
  // The share of the master's stats.
  float StatRate = 0.0f;
  // The master's look, taken at the summon.
  HeroSkinData skinData;
  // Copies of the master's skills the alter ego may use, in the order of his quick slots: the
  // master may forget or reset his skills while the alter ego stands.
  std::vector<ActiveSkillData> skills;
  // The master's worn weapons, by slot.
  std::map<EquipSlot, Item::ItemData*> items;
};

}  // namespace ZELRA
