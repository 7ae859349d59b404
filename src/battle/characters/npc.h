#pragma once
// A non-player character placed on a map. One that offers something shows a shortcut button while
// the player's hero stands near it, and loads the voices of its lines. Monsters and creatures
// derive from it.
#include <memory>
#include <string>

#include "battle/characters/character.h"

class NPC : public Character {
 public:
  static constexpr float SHORTCUT_DISTANCE = 125.0f;
  // SHORTCUT_DISTANCE squared.
  static constexpr float SHORTCUT_CHECK_VALUE = 15625.0f;

  NPC() = default;
  // A template copy keeps the channels; the shortcut state is the object's own.
  NPC(const NPC& other)
      : Character(other), shortcutOnEvent(other.shortcutOnEvent), shortcutOffEvent(other.shortcutOffEvent) {}

  CharacterType Type() const override { return CharacterType::Npc; }
  std::string GetBaseWeaponFxName(bool, EquipSlot) override { return {}; }
  std::unique_ptr<AIController> CreateAIController() override;
  void OnPop() override;
  void OnPoolDestroy() override;
  // The character's refresh, then no AI, the model's scale and, for a town NPC, its shortcut and voices.
  void Refresh(CharacterData* data, bool refreshRuntimeStat) override;
  // The shortcut check, then the character's step.
  bool OnUpdate(float deltaTime) override;

  // The slots an NPC adds, in order.
  virtual bool IsRangeAttack() const { return false; }
  virtual float GetApplyedScale() const { return 1.0f; }

  // The squared distance between the player's hero and this NPC (logical positions); the largest
  // float without a player's hero.
  float GetPlayerSqrMagnitude() const;
  // Starts loading the sounds of the NPC's reply lines, found by its name.
  void LoadNpcSound();

  GameEventCharacter* shortcutOnEvent = nullptr;
  GameEventCharacter* shortcutOffEvent = nullptr;
  bool isShowShortcut = false;
  bool hasShortcut = false;

 private:
  void CheckShortcut();
};
