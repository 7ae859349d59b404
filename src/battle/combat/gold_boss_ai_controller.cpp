/*
 * Orders a zero move direction in place of approaching the target.
 */
#include "battle/combat/gold_boss_ai_controller.h"

#include "battle/characters/character.h"

void GoldBossAIController::UpdateMove(Character*) { Owner->MoveDir(platform::Vector3::zero()); }
