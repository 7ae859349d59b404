#pragma once
// A boss gold monster's AI: a monster's, except that it stands where it is while it fights.
#include "battle/combat/monster_ai_controller.h"

class GoldBossAIController : public MonsterAIController {
 public:
  using MonsterAIController::MonsterAIController;

  void UpdateMove(Character* target) override;
  void OnHit() override {}
};
