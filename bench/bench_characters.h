/*
 * Supplies the least a Character needs to run without artwork, equipment or decisions of its own.
 * A LoopLook on a node below the model root answers animation calls with fixed values, and a
 * BenchData passed to Refresh carries the stats. Hero and monsters can share both, while
 * BenchCharacter serves only as the monster.
 */
#pragma once
// A battle character for the benchmarks: a look whose clips all loop, a record with HP, and a
// monster with an empty AI.
#include <memory>
#include <string>

#include "battle/characters/character.h"
#include "battle/characters/character_look.h"
#include "battle/combat/ai_controller.h"

namespace bench_support {

// Every clip loops.
class LoopLook : public CharacterLook {
 public:
  void SetTintColor(platform::Color) override {}
  bool IsPlaying(MainType, CharacterActionType, int) override { return true; }
  float PlayAnimation(CharacterActionType, int) override { return 1.0f; }
  float PlayAnimation(MainType, CharacterActionType, int) override { return 1.0f; }
  float PlaySkillAnimation(SkillActionType, SubType) override { return 1.0f; }
  // Skill clips, unlike the others, count as finished at once, so a wait for their end does not
  // hang.
  bool IsSkillPlaying(SkillActionType, SubType) override { return false; }
  void OnUpdate(float deltaTime) override { time += deltaTime; }
  void UpdateAnimationSpeed(float) override {}
  void LoadSkins(CharacterData*) override {}
  void RelaseSkins() override {}
  // With no event table there are no clip events to time a projectile by.
  const EventTable* GetCreateProjectileEventTable(MainType) override { return nullptr; }
  std::string GetLastPlayAnimationClipName(MainType) override { return {}; }
  float time = 0.0f;
};

class BenchData : public CharacterData {
 public:
  BenchData() {
    // Current and maximum HP are equal, so the character starts alive and at full health.
    RuntimeStat.Set(StatType::MaxHP, 100);
    RuntimeStat.Set(StatType::HP, 100);
  }
  CharacterType Type() const override { return CharacterType::Npc; }
  const ICharacterSkinData* GetLookData() override { return nullptr; }
  SubType GetEquipItemSubType(int) const override { return SubType::None; }
};

class BenchCharacter : public Character {
 public:
  CharacterType Type() const override { return CharacterType::Monster; }
  std::unique_ptr<AIController> CreateAIController() override { return std::make_unique<EmptyAIController>(this); }
  std::string GetBaseWeaponFxName(bool, EquipSlot) override { return {}; }
};

}  // namespace bench_support
