#pragma once
// A run to a target that ends in one melee strike, flat or as a jump along a curve. The run
// accelerates to ten times the move speed and re-aims every 0.2 s; below MIN_DISTANCE the strike
// clip plays and the hit comes at the clip's event time, counted from the start of the dash.
#include "battle/combat/action_data.h"
#include "battle/combat/attack_event_behaviour.h"
#include "battle/combat/character_action.h"
#include "battle/combat/projectile_hit_data.h"
#include "model/items/sub_type.h"
#include "platform/math_types.h"
#include "platform/object.h"

namespace platform {
class AnimationCurve;
}

class CharacterDash : public CharacterAction, public IActionWidthData<DashData>, public IMoveAction, public IAttackAction {
 public:
  enum class Status : int { None = 0, Run = 1, Attack = 2, Jump = 3 };

  static constexpr float MAX_SPEED = 10000.0f;
  static constexpr float DIRECTION_CHANGE_COOLTIME = 0.2f;
  static constexpr float MAXIMUM_TIME = 10.0f;
  static constexpr float MIN_DISTANCE = 50.0f;
  static constexpr const char* PROJECTILE_NAME = "hero_melee_attack";

  using CharacterAction::CharacterAction;

  CharacterActionType Type() const override { return CharacterActionType::Dash; }
  // Run and Jump: speed over the base run speed; Attack: the weapon attack speed; otherwise 1.
  virtual float AnimationSpeed() const;
  bool IsStartable() override { return CharacterAction::IsStartable() && !IsActive(); }
  void Refresh() override;
  void Clear() override;
  // Without data: logs and does not run.
  void OnEnter() override;
  void OnEnter(const DashData& data) override;
  bool OnUpdate(float deltaTime) override;
  void OnExit() override;
  const DashData& ActionData() const override { return actionData; }
  // The strike's hit.
  void OnCreateProjectile() override;

  Status CurrentStatus() const { return currentStatus; }
  Character* Target() const { return target.Get(); }
  const AttackEventBehaviour& AttackEvent() const { return attackEvent; }

  platform::Vector3 moveVec;
  float accSpeed = 0.0f;
  float maxSpeed = 0.0f;
  float speed = 0.0f;
  float checkDirectionCooltime = 0.0f;
  SubType equipItemSubType = SubType::None;
  ProjectileHitData hitData;
  const platform::AnimationCurve* jumpCurve = nullptr;
  float jumpHeight = 0.0f;
  float startDistance = 0.0f;

 private:
  void CheckDirection(bool force);
  // The 2D distance to a target that is registered, alive and not finished.
  bool TryGetTargetDistance(float& distance) const;
  // False when the target is lost; distance is what remains after the advance.
  bool MoveStep(float deltaTime, float& distance);
  bool JumpStep(float deltaTime);
  bool AttackStep();
  void StartAttack();
  // The name of the clip just played, from the part the kind strikes with.
  std::string LastClipName() const;
  void ResetJump();

  platform::ObjectRef<Character> target;
  Status currentStatus = Status::None;
  DashData actionData;
  AttackEventBehaviour attackEvent;
};
