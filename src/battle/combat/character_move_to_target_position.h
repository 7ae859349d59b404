#pragma once
// Walking to a point. A start while it runs only changes the destination; the walk ends exactly on
// the point.
#include "battle/combat/action_data.h"
#include "battle/combat/character_action.h"
#include "platform/math_types.h"

class CharacterMoveToTargetPosition : public AnimationAction,
                                      public IActionWidthData<MoveToTargetPositionData>,
                                      public IMoveAction {
 public:
  using AnimationAction::AnimationAction;

  CharacterActionType Type() const override { return CharacterActionType::MoveToPosition; }
  float AnimationSpeed() const override;
  // Without data: logs and does not run.
  void OnEnter() override;
  void OnEnter(const MoveToTargetPositionData& data) override;
  bool OnUpdate(float deltaTime) override;
  const MoveToTargetPositionData& ActionData() const override { return actionData; }
  // The destination as clamped into the world.
  platform::Vector3 GetTargetPosition() const { return targetPosition; }

  float moveSpeed = 0.0f;
  platform::Vector2 moveVec;
  platform::Vector3 targetPosition;

 private:
  void Retarget();

  MoveToTargetPositionData actionData;
};
