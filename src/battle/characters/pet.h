#pragma once
// The hero's pet: a companion that never fights. It keeps beside its master, walks to the drops
// near him and pulls the drops within its magnet.
#include <memory>
#include <string>

#include "battle/characters/character.h"

class Hero;

namespace ZELRA {

class Pet : public Character {
 public:
  // World units; until the first refresh.
  static constexpr float DEFAULT_DROP_ITEM_COLLISION_RADIUS = 10.0f;

  Pet() = default;
  Pet(const Pet& other) = default;

  // The character's step, then every drop overlapping the magnet flies to the pet.
  bool OnUpdate(float deltaTime) override;
  void OnPush() override;
  CharacterType Type() const override { return CharacterType::Pet; }
  // The character's refresh, then the magnet from the pet data (0 for other data) and auto battle.
  void Refresh(CharacterData* data, bool refreshRuntimeStat) override;
  void LoadSkins() override;
  std::unique_ptr<AIController> CreateAIController() override;
  std::string GetBaseWeaponFxName(bool, EquipSlot) override { return {}; }

  // The registered hero of the data's master id; none without data or master.
  Hero* Master() const;

  float dropItemCollisionRadius = DEFAULT_DROP_ITEM_COLLISION_RADIUS;
};

}  // namespace ZELRA
