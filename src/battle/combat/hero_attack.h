#pragma once
// The weapon attack of one hand of a hero (and of the alter ego): a random attack clip of the held
// item's kind on that hand, its hit at the clip's event time, the aim of ranged items on the
// shoulder, and the weapon's swing trails. HeroAttackWeapon strikes with the main hand,
// HeroAttackAuxiliary with the off hand.
#include <cstdint>
#include <string>

#include "battle/characters/character_look.h"
#include "battle/characters/hero_look_parts.h"
#include "battle/combat/attack_action_behaviour.h"
#include "battle/combat/attack_error.h"
#include "battle/combat/attack_event_behaviour.h"
#include "battle/combat/character_action.h"
#include "battle/combat/weapon_swing_behaviour.h"
#include "model/items/equip_slot.h"
#include "model/items/sub_type.h"
#include "model/stats/stat_type.h"

class HeroEquipWeaponParts;

template <class T>
class HeroAttack : public CharacterAction, public IAttackAction, public IWeaponSwingAction {
 public:
  static constexpr int32_t DEFAULT_ANIMATION_COUNT = 3;
  static constexpr const char* DEFAULT_PROJECTILE = "hero_melee_attack";
  static constexpr const char* RANGE_PROJECTILE = "hero_bullet";

  // The number of attack clips of an item sub-type; 3 for a sub-type the table leaves out.
  static int32_t AnimationCount(SubType subType);

  explicit HeroAttack(CharacterActionController* controller);

  // The slots of a hand, in order.
  virtual EquipSlot WeaponSlot() const = 0;
  CharacterActionType Type() const override = 0;
  virtual CharacterLook::MainType AnimationBodyType() const = 0;
  virtual StatType AttackSpeedStatType() const = 0;
  virtual float GetRange() const = 0;
  virtual bool IsAttackable() const = 0;

  void Refresh() override;
  void Clear() override;
  // Not running, a hand to strike with, a live registered target within range, the lock passed;
  // the first failure is kept in LastAttackError.
  bool IsStartable() override;
  void OnEnter() override;
  bool OnUpdate(float deltaTime) override;
  void OnExit() override;
  // A melee hand may strike a new target at once; a swing whose hit is not made yet is cancelled.
  void OnChangeTarget() override;
  void OnCreateProjectile() override;
  void OnSwingFx(bool isStart) override;

  ZELRA::AttackError LastAttackError = ZELRA::AttackError::None;

  const AttackActionBehaviour& ActionBehaviour() const { return attackActionBehaviour; }
  const AttackEventBehaviour& AttackEvent() const { return attackEvent; }
  const WeaponSwingBehaviour& SwingFx() const { return swingFxBehaviour; }
  SubType ItemSubType() const { return itemSubType; }
  bool IsRangeAttack() const { return isRangeAttack; }
  float SplashDistance() const { return splashDistance; }
  const std::string& BulletEffectName() const { return bulletEffectName; }
  const std::string& SoundName() const { return soundName; }
  bool UseSound() const { return useSound; }
  int32_t AnimationCount() const { return animationCount; }
  int32_t AnimationIndex() const { return animationIndex; }
  int32_t TargetId() const { return targetId; }
  T* HandParts() const { return handParts; }

 protected:
  // The hand part and the weapon part of this hand from the owner's look; a kind calls it once
  // it is constructed, when its slots answer.
  void PickParts();

 private:
  void UpdateAim();
  float AttackSpeed() const;

  AttackActionBehaviour attackActionBehaviour;
  AttackEventBehaviour attackEvent;
  WeaponSwingBehaviour swingFxBehaviour;
  SubType itemSubType = SubType::None;
  bool isRangeAttack = false;
  float splashDistance = 0.0f;
  std::string bulletEffectName;
  std::string soundName;
  bool useSound = false;
  T* handParts = nullptr;
  HeroEquipWeaponParts* equpItemParts = nullptr;
  int32_t animationCount = DEFAULT_ANIMATION_COUNT;
  int32_t animationIndex = 0;
  int32_t targetId = -1;
};

extern template class HeroAttack<HeroLookRightHandParts>;
extern template class HeroAttack<HeroLookLeftHandParts>;

class HeroAttackWeapon : public HeroAttack<HeroLookRightHandParts> {
 public:
  explicit HeroAttackWeapon(CharacterActionController* controller);
  EquipSlot WeaponSlot() const override { return EquipSlot::Weapon; }
  CharacterActionType Type() const override { return CharacterActionType::AttackWeapon; }
  CharacterLook::MainType AnimationBodyType() const override { return CharacterLook::MainType::HandRight; }
  StatType AttackSpeedStatType() const override { return StatType::AttackSpeedWeapon; }
  float GetRange() const override;
  bool IsAttackable() const override;
};

class HeroAttackAuxiliary : public HeroAttack<HeroLookLeftHandParts> {
 public:
  explicit HeroAttackAuxiliary(CharacterActionController* controller);
  EquipSlot WeaponSlot() const override { return EquipSlot::SubWeapon; }
  CharacterActionType Type() const override { return CharacterActionType::AttackAuxiliary; }
  CharacterLook::MainType AnimationBodyType() const override { return CharacterLook::MainType::HandLeft; }
  StatType AttackSpeedStatType() const override { return StatType::AttackSpeedSubWeapon; }
  float GetRange() const override;
  bool IsAttackable() const override;
};
