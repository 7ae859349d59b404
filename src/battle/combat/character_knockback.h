#pragma once
// Being pushed: a start speed that falls linearly to 0 within APPLY_TIME. Crowd control starts it;
// it ends its own crowd-control entry when it exits.
#include <cstdint>

#include "battle/combat/action_data.h"
#include "battle/combat/character_action.h"
#include "platform/math_types.h"

class CharacterKnockback : public CharacterAction, public IActionWidthData<KnockbackData> {
 public:
  static constexpr float APPLY_TIME = 0.2f;

  using CharacterAction::CharacterAction;

  // The start speed that covers the distance in APPLY_TIME under the linear slow-down; 0 for 0.
  static float DistanceToPower(float distance);

  CharacterActionType Type() const override { return CharacterActionType::Knockback; }
  bool IsStartable() override { return CharacterAction::IsStartable() && !IsActive(); }
  void Refresh() override { ccLockId = 0; }
  void Clear() override;
  // Without data: logs and does not run.
  void OnEnter() override;
  void OnEnter(const KnockbackData& data) override;
  bool OnUpdate(float deltaTime) override;
  void OnExit() override;
  const KnockbackData& ActionData() const override { return actionData; }

  platform::Vector3 direction;
  float speed = 0.0f;
  float accSpeed = 0.0f;
  platform::Vector3 position;
  int32_t ccLockId = 0;

 private:
  void EndCC();

  KnockbackData actionData;
};
