#pragma once
// The hero's alter ego: a black copy of its master that fights with his weapons and usable skills
// on a share of his stats until the skill that called it up is ready again.
#include <memory>
#include <string>

#include "battle/characters/character.h"

namespace ZELRA {

class AlterData;

class Alter : public Character {
 public:
  Alter() = default;
  Alter(const Alter& other) : Character(other) {}

  CharacterType Type() const override { return CharacterType::Alter; }
  platform::Color DefaultColor() const override { return platform::Color{0.0f, 0.0f, 0.0f, 1.0f}; }
  // Natural recovery, then the life time while it lives (ending it at 0), then the character step.
  bool OnUpdate(float deltaTime) override;
  // The data goes back to its class pool.
  void OnPush() override;
  void OnPoolDestroy() override;
  // The character refresh, then auto battle.
  void Refresh(CharacterData* data, bool refreshRuntimeStat) override;
  // Keeps the pooled data the alter ego was refreshed with until it is pushed back; other data goes
  // straight back to its pool.
  void HoldData(std::shared_ptr<AlterData> data);
  std::unique_ptr<AIController> CreateAIController() override;
  // The projectile of the slot's item row, or its image for a ranged attack without one.
  std::string GetBaseWeaponFxName(bool isRangeAttack, EquipSlot weaponSlot) override;

  // The startable test of the two attacks and the skill; false for any other type.
  bool IsAttackable(CharacterActionType type);
  using Character::IsAttackable;
  // Starts the action (not forced) when it is an attack.
  bool BaseAttack(CharacterActionType type);

  // The data when it is alter data.
  AlterData* alterData = nullptr;

 private:
  void ReleaseData();

  std::shared_ptr<AlterData> heldData;
};

}  // namespace ZELRA
