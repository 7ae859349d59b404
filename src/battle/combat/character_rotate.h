#pragma once
// The spin: a bone turned faster and faster while the spin's projectile lives. The kind decides the
// bone, the clip and the projectile.
#include <cstdint>

#include "battle/combat/action_data.h"
#include "battle/combat/character_action.h"

namespace platform {
class Bone;
}

class CharacterRotate : public CharacterAction, public IActionWidthData<RotateData>, public IAttackAction {
 public:
  static constexpr float ANGLE_SPEED_START = 360.0f;
  static constexpr float ANGLE_SPEED_ACC = 7200.0f;
  static constexpr float ANGLE_SPEED_MAX = 1800.0f;

  using CharacterAction::CharacterAction;

  CharacterActionType Type() const override { return CharacterActionType::Rotate; }
  void Refresh() override;
  void Clear() override;
  // Without data: logs and does not run.
  void OnEnter() override;
  // A new spin removes the projectile of one still running and starts afresh.
  void OnEnter(const RotateData& data) override;
  // Ends in the step in which the projectile is gone.
  bool OnUpdate(float deltaTime) override;
  void OnExit() override;
  const RotateData& ActionData() const override { return actionData; }
  // The spin's hit is its projectile: nothing here.
  void OnCreateProjectile() override {}

  int32_t ProjectileId() const { return projectileId; }

  float angle = 0.0f;
  float angleSpeed = 0.0f;
  platform::Bone* RotateBone = nullptr;

 protected:
  virtual platform::Bone* GetRotateBone() = 0;
  virtual void StartAnimation() = 0;
  // The runtime id of the spin's projectile; -1 for none.
  virtual int32_t CreateProjectile(const RotateData& data) = 0;
  virtual void ResetRoateBone() = 0;

 private:
  bool HoldsProjectile() const;
  void RemoveProjectile();

  RotateData actionData;
  int32_t projectileId = -1;
};
