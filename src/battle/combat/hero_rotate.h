#pragma once
// The hero's spin: the right hand's body bone turned while the spin's skill projectile lives, with
// the main weapon's trail drawn at the spin's own rate.
#include <cstdint>

#include "battle/combat/character_rotate.h"
#include "battle/combat/weapon_swing_behaviour.h"

class HeroLookRightHandParts;

class HeroRotate : public CharacterRotate {
 public:
  static constexpr float TRAIL_MARGIN = 10.0f;

  explicit HeroRotate(CharacterActionController* controller);

  void Refresh() override;
  void Clear() override;
  bool OnUpdate(float deltaTime) override;
  void OnExit() override;

  const WeaponSwingBehaviour& SwingFx() const { return swingFxBehaviour; }

  HeroLookRightHandParts* rightHands = nullptr;

 protected:
  platform::Bone* GetRotateBone() override;
  void StartAnimation() override;
  int32_t CreateProjectile(const RotateData& data) override;
  void ResetRoateBone() override;

 private:
  // The trail stopped and the hand given back its own clips.
  void ReleaseHand();

  WeaponSwingBehaviour swingFxBehaviour;
};
