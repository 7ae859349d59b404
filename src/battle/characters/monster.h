#pragma once
// A field or mode monster: an NPC that fights by itself, with a boss flag that takes the boss
// damage bonus and, when a skill summoned it, a life time.
#include <memory>
#include <string>

#include "battle/characters/npc.h"

class MonsterInfo;
class SummonMonsterData;

class Monster : public NPC {
 public:
  Monster() = default;
  Monster(const Monster& other) : NPC(other) {}

  CharacterType Type() const override { return CharacterType::Monster; }
  // The row's min_range; 0 without a monster row.
  float MinRange() const override;
  bool IsRangeAttack() const override;
  // The row's projectile; none without a monster row.
  std::string GetBaseWeaponFxName(bool isRangeAttack, EquipSlot weaponSlot) override;
  std::unique_ptr<AIController> CreateAIController() override;
  // The look's skins only: the body collider was switched on when the monster was popped.
  void LoadSkins() override;
  // A boss takes truncate(damage × bonus) in single precision; a bonus of exactly 1 changes nothing.
  double GetApplyBossDamageBonus(double damage, double bossDamageBonus) const override;
  void Refresh(CharacterData* data, bool refreshRuntimeStat) override;
  void OnPush() override;
  // The NPC's step, then the summoned monster's life time.
  bool OnUpdate(float deltaTime) override;

  bool IsSummonMonster() const { return summonData != nullptr; }
  // The monster's row; none when its data is not a monster's.
  const MonsterInfo* Info() const;

  bool IsBoss = false;
  // The data when a skill summoned this monster; owned by the spawner.
  SummonMonsterData* summonData = nullptr;
};
