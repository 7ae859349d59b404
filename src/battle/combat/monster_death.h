#pragma once
// The death of monsters, creatures and NPCs: the death clip, then the look's fade, then one more
// step; the character is reported finished when the fade is over and goes back to its pool.
#include "battle/combat/character_action.h"

class MonsterHit;
class NPCLook;

class MonsterDeath : public AnimationAction {
 public:
  enum class Status : int { None = 0, PlayAnimation = 1, AlphaAnimation = 2, Finish = 3 };

  explicit MonsterDeath(CharacterActionController* controller);

  CharacterActionType Type() const override { return CharacterActionType::Death; }
  void Refresh() override;
  void Clear() override;
  // Locks and liveness do not count; only a running death refuses.
  bool IsStartable() override { return !IsActive(); }
  void OnEnter() override;
  bool OnUpdate(float deltaTime) override;

  Status status = Status::None;
  float alphaElapsed = 0.0f;
  NPCLook* look = nullptr;
  MonsterHit* hitAction = nullptr;
};
