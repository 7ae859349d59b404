/*
 * Caches the owner's ranges and decides whether its AI may act this step.
 */
#include "battle/combat/ai_controller.h"

#include "battle/characters/character.h"

void AIController::RefreshRanges() {
  if (Owner == nullptr) return;
  const float minRange = Owner->MinRange();
  const float range = Owner->Range();
  // Kept squared, so a range of 5 is stored as 25 and must be compared with squared distances, not
  // plain ones.
  checkMinRange = minRange * minRange;
  checkMaxRange = range * range;
}

void AIController::Refresh() {
  if (Owner != nullptr) Owner->SetAttackTarget(nullptr);
  RefreshRanges();
  IsPause = false;
}

void AIController::OnChangeRange() { RefreshRanges(); }

bool AIController::OnUpdate(float) {
  if (!Use || IsPause || Owner == nullptr) return false;
  if (Owner->IsFinish || !Owner->IsLive()) return false;
  return Owner->AutoBattleType != AIBattleType::None;
}
