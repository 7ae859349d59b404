/*
 * Switches a monster between following the nearest hostile character and fleeing at random. OnHit
 * stamps the server time and starts the flight; OnUpdate ends it once the stamp is old enough and
 * goes on to tracing in that same step. Server seconds time the flight, summed step times the
 * changes of direction.
 */
#include "battle/combat/gold_monster_ai_controller.h"

#include <limits>

#include "battle/characters/character.h"
#include "battle/characters/character_manager.h"
#include "net/network_manager.h"
#include "platform/random.h"

int64_t GoldMonsterAIController::Now() { return NetworkManager::ServerTime(); }

void GoldMonsterAIController::Refresh() {
  isRun = false;
  runTime = 0.0f;
  lastHitTime = 0;
}

void GoldMonsterAIController::RunRandomDirection() {
  const platform::Vector2 direction = platform::Random::InsideUnitCircle();
  Owner->MoveDir({direction.x, direction.y, 0.0f});
}

void GoldMonsterAIController::OnHit() {
  lastHitTime = Now();
  // A hit during the flight renews only the stamp; the direction and its timer carry on.
  if (isRun) return;
  runTime = 0.0f;
  isRun = true;
  RunRandomDirection();
}

bool GoldMonsterAIController::OnUpdate(float deltaTime) {
  if (!AIController::OnUpdate(deltaTime)) return false;
  // Whole seconds: the flight holds through second 6 after the last hit and ends from 7 on.
  if (isRun && Now() - lastHitTime > static_cast<int64_t>(RUN_MAINTAIN_TIME) - 1) isRun = false;
  if (isRun) {
    runTime += deltaTime;
    if (runTime >= RUN_CHANGE_DIRECTION_TIME) {
      Owner->Idle();
      runTime = 0.0f;
      RunRandomDirection();
    }
    return true;
  }
  if (!CharacterManager::HasInstance()) return true;
  Character* target = CharacterManager::Instance()->GetNearleastTarget(Owner, RelationType::Hostile, true,
                                                                       std::numeric_limits<float>::max());
  if (target == nullptr || target->Data == nullptr || Owner->Data == nullptr) return true;
  const platform::Vector3 d = target->Data->position - Owner->Data->position;
  // Squared lengths are compared: 30 units give 900 and the monster halts, 60 give 3600 and it
  // walks.
  Owner->MoveDir(d.sqrMagnitude() > TRACE_SQR_DISTANCE ? d : platform::Vector3::zero());
  return true;
}
