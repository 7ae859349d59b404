#pragma once
// The hit reaction: a red tint for half a second. A new hit restarts it; it runs beside whatever
// else the character does, stun and knockback included, but not after death has begun.
#include "battle/combat/character_action.h"
#include "battle/combat/projectile_hit_data.h"

class CharacterHit : public CharacterAction, public IActionWidthData<ProjectileHitData> {
 public:
  static constexpr float HIT_TIME = 0.5f;

  using CharacterAction::CharacterAction;

  CharacterActionType Type() const override { return CharacterActionType::Hit; }
  // Locks and liveness do not count: only a finished owner or a running death refuse it.
  bool IsStartable() override;
  void Refresh() override {}
  // Only the tint comes back; the running flag and the time stay.
  void Clear() override;
  // Without data: logs and does not run.
  void OnEnter() override;
  void OnEnter(const ProjectileHitData& data) override;
  bool OnUpdate(float deltaTime) override;
  void OnExit() override;
  // The payload is never kept.
  const ProjectileHitData& ActionData() const override { return actionData; }

 protected:
  // Pure red in the base.
  virtual void ApplyHitColor();
  void RestoreColor();

 private:
  ProjectileHitData actionData;
};
