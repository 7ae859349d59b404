#pragma once
// A player's hero on the battle map: the player's own one (the only one that takes input) and the
// heroes of other players. It gains experience and levels, drinks potions by itself, keeps a target
// the player tapped, and attacks with both hands.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "battle/characters/character.h"

class CharacterPhotonSync;
class GameEventCharacter;
class HeroAIController;
class HeroLocalChat;
namespace Item {
class ItemData;
}

class Hero : public Character {
 public:
  static constexpr std::array<BodyAnimationType, 3> bodyAnimationTypes = {
      BodyAnimationType::idle, BodyAnimationType::walk, BodyAnimationType::run};

  // Out of line: a node copy clones the hero through them.
  Hero();
  Hero(const Hero&);
  ~Hero() override;

  CharacterType Type() const override { return CharacterType::Hero; }
  // The character's step, then natural recovery and the automatic potions while not finished.
  bool OnUpdate(float deltaTime) override;
  // The character's creation, then the room links of the hero's object.
  void OnCreat() override;
  // Leaves the room (view id 0) on its way back to the pool.
  void OnPush() override;
  // The character's refresh; the potion thresholds are read again from the player's options.
  void Refresh(CharacterData* data, bool refreshRuntimeStat) override;
  // The weapon, and then in every case the off hand; true when either started.
  bool Attack(Character* target) override;
  bool IsAttackable() override;
  // The startable test of the two attacks and the skill; false for any other type.
  bool IsAttackable(CharacterActionType type);
  // Ignored while a tapped target lives; once it is gone the fix is let go.
  void SetAttackTarget(Character* target) override;
  // A target within reach first, then one at any distance.
  void OnKeyDownAttack() override;
  int GetEquipActiveSkillNo(int index) const override;
  SkillDamageType GetWeaponSkillDamageType() const override;
  std::string GetBaseWeaponFxName(bool isRangeAttack, EquipSlot equipSlot) override;
  std::unique_ptr<AIController> CreateAIController() override;
  // Steering by hand checks the target again and picks one in reach.
  void OnInputEvent(const InputEventData& inputEvent) override;

  // Adds experience (the bonus only when asked and above 1); the levels gained. The experience
  // channel is raised even when nothing was added.
  int32_t AddExp(uint64_t addExp, bool applyExpBonus);
  // The online buffs of the new level, the full refresh, the level channel and the guide quest.
  void OnLevelUp();
  // The developer options' level entry reaches this; it changes nothing.
  void SetLevel(int32_t targetLevel);
  // Adds to the hero's inventory; a new item refreshes the stats. None without a hero's data.
  Item::ItemData* AddItem(int32_t itemNo, int32_t count);
  void RefreshPotionUseRate();
  // The Skill action refreshes the quick slots whose skill or level changed; true when any did, and
  // the skills' resources need loading.
  bool CheckRefreshSkills();
  void SetMyCharacter(bool isMine) { SetIsControllable(isMine); }
  // The room's view id of the hero, passed to its room synchronisation; 0 while offline (and
  // always without the synchronisation).
  void SetViewID(int32_t id);
  int32_t ViewID() const;
  HeroAIController* GetAIController() const;
  // Walks to the gate of the next map.
  bool StartMoveToNextMap(platform::Vector3 gatePosition);
  // With bossTarget a live boss anywhere becomes the fixed target; else the registry's pick.
  Character* FindAttackTargetForAI(float targetMaxDistance, bool bossTarget);
  // A tap on a character: it becomes the fixed target, and a walk to a position stops.
  void SetFixAttackTarget(Character* target);
  // Starts the action when it is an attack.
  bool BaseAttack(CharacterActionType action);
  // Field gates take the hero only while it lives and, in auto battle, only on an input frame.
  bool EanbleWarp() const;
  // Uses the quick-slot potions when HP or MP fell below their thresholds.
  void CheckPotionUse();

  // The room links of the hero's object, found at creation; none on a template without them.
  CharacterPhotonSync* photonSync = nullptr;
  GameEventCharacter* expGetEvent = nullptr;
  GameEventCharacter* levelUpEvent = nullptr;
  float hpPotionUseRate = 1.0f;
  float mpPotionUseRate = 1.0f;
  HeroLocalChat* localChat = nullptr;
  int32_t FixAttackTargetID = INVALID_ID;

 private:
  void UsePotion(EquipSlot slot);
};
