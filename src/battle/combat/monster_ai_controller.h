#pragma once
// A monster's AI: it takes the nearest enemy within its sight, tries a skill at most once a
// second, swings its weapon otherwise, and keeps its target between its two ranges.
#include "battle/combat/ai_controller.h"

class MonsterAIController : public AIController {
 public:
  static constexpr float SKILL_COOLTIME = 1.0f;

  using AIController::AIController;

  // The base refresh, a full skill wait and the sight of the monster's row.
  void Refresh() override;
  bool OnUpdate(float deltaTime) override;
  // Walks toward a target beyond the reach, away from one closer than the minimum range, and gives
  // no new order between the two.
  virtual void UpdateMove(Character* target);

  float visibility = 0.0f;
  // Seconds until the next skill may be tried.
  float skillCooltime = 0.0f;
};
