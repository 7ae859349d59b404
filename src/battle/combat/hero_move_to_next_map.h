#pragma once
// The hero's walk to the gate of the next map: the run clip, from the move speed up to five times
// it at three move speeds per second, ending exactly on the gate. Nothing but a death or a hit
// reaction starts while it runs.
#include "battle/combat/action_data.h"
#include "battle/combat/character_action.h"
#include "platform/math_types.h"

class HeroMoveToNextMap : public AnimationAction,
                          public IActionWidthData<MoveToTargetPositionData>,
                          public IMoveAction {
 public:
  static constexpr float ACC_RATE = 3.0f;
  static constexpr float MAX_SPEED_RATE = 5.0f;

  using AnimationAction::AnimationAction;

  CharacterActionType Type() const override { return CharacterActionType::MoveToNextMap; }
  CharacterActionType AnimationType() const override { return CharacterActionType::Run; }
  // The current speed over the base run speed; 1 without an owner or data.
  float AnimationSpeed() const override;
  // Without data: logs and does not run.
  void OnEnter() override;
  void OnEnter(const MoveToTargetPositionData& data) override;
  bool OnUpdate(float deltaTime) override;
  const MoveToTargetPositionData& ActionData() const override { return actionData; }

  platform::Vector3 targetPosition;
  float accSpeed = 0.0f;
  float speed = 0.0f;
  float maxSpeed = 0.0f;

 private:
  void AimAtTarget();

  MoveToTargetPositionData actionData;
};
