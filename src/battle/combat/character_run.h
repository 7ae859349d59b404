#pragma once
// Running along the owner's move direction, steered by whoever writes that direction; it stops when
// the direction becomes zero.
#include "battle/combat/action_data.h"
#include "battle/combat/character_action.h"
#include "platform/math_types.h"

class CharacterRun : public AnimationAction, public IActionWidthData<MoveData>, public IMoveAction {
 public:
  using AnimationAction::AnimationAction;

  CharacterActionType Type() const override { return CharacterActionType::Run; }
  // Move speed over the kind's base run speed; 1 without an owner or data.
  float AnimationSpeed() const override;
  bool IsStartable() override { return AnimationAction::IsStartable() && !IsActive(); }
  // Without data: logs and does not run.
  void OnEnter() override;
  void OnEnter(const MoveData& data) override;
  bool OnUpdate(float deltaTime) override;
  const MoveData& ActionData() const override { return actionData; }

  // Map units per second.
  platform::Vector3 moveVec;
  float moveSpeed = 0.0f;

 private:
  MoveData actionData;
};

// The clip rate of a move at the owner's current move speed; 1 without an owner or data.
float MoveAnimationSpeed(const Character* owner);
