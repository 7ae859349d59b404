/*
 * Decides where the pet walks, as a small state machine stepped by OnUpdate. Idle picks the goal:
 * a pet too far from its master turns back, otherwise it goes for the nearest drop, and without a
 * drop it goes to a spot beside the master. Eat and MoveToMaster only watch the walk and fall back
 * to Idle, which picks again on a later step. The walk itself is the owner's MoveToPosition
 * action, so both modes read their progress from that action.
 */
#include "battle/characters/pet_ai_controller.h"

#include <cmath>
#include <numbers>

#include "battle/characters/drop_object.h"
#include "battle/characters/drop_object_manager.h"
#include "battle/characters/hero.h"
#include "battle/characters/pet.h"
#include "battle/combat/character_action_type.h"
#include "platform/random.h"

namespace ZELRA {

namespace {

bool MasterAvailable(const Hero* master) { return master != nullptr && !master->IsFinish && master->Data != nullptr; }

}  // namespace

PetAIController::PetAIController(Pet* pet) : AIController(pet), owner(pet) {}

void PetAIController::Refresh() {
  AIController::Refresh();
  eatTarget = nullptr;
  mode = Mode::Idle;
}

void PetAIController::Clear() {
  eatTarget = nullptr;
  mode = Mode::Idle;
}

bool PetAIController::OnUpdate(float deltaTime) {
  if (!AIController::OnUpdate(deltaTime) || owner == nullptr || owner->Data == nullptr) return false;
  const Hero* master = owner->Master();
  // While the master is missing, finished or dead nothing is decided, and mode and target keep
  // their values.
  if (!MasterAvailable(master) || !master->IsLive()) return false;
  switch (mode) {
    case Mode::Idle:
      UpdateIdle();
      break;
    case Mode::Eat:
      UpdateEat();
      break;
    case Mode::MoveToMaster:
      // There is no arrival test: once the move action is no longer active, for whatever reason,
      // the walk counts as over.
      if (!owner->IsActiveAction(CharacterActionType::MoveToPosition)) mode = Mode::Idle;
      break;
    case Mode::WaitMaterRebirth:
      if (master->IsLive()) mode = Mode::Idle;
      break;
  }
  return true;
}

void PetAIController::UpdateIdle() {
  const Hero* master = owner->Master();
  const platform::Vector3 masterPosition = master->Data->position;
  // Squared lengths are compared, which saves the root: a pet 800 away gives 640000, more than
  // 490000, and turns back before a drop is looked for.
  if ((owner->Data->position - masterPosition).sqrMagnitude() > MAX_DISTANCE_POW) {
    TryMoveToMasterStart();
    return;
  }
  DropObject* drop = DropObjectManager::HasInstance() ? DropObjectManager::Instance()->GetNearleastTarget(owner) : nullptr;
  if (drop == nullptr) {
    TryMoveToMasterStart();
    return;
  }
  // A drop far from the master is left, and the pet holds still this step.
  if ((drop->LocalPosition() - masterPosition).sqrMagnitude() > MAX_DISTANCE_POW) {
    eatTarget = nullptr;
    return;
  }
  eatTarget = platform::ObjectRef<DropObject>(drop);
  mode = Mode::Eat;
  owner->MoveToPosition(drop->LocalPosition(), false);
}

void PetAIController::UpdateEat() {
  // A pooled drop that was picked up and handed out again counts as gone: its runtime id is new.
  const DropObject* target = eatTarget.Get();
  const bool waiting = target != nullptr && !target->IsGet && target->RuntimeID() != -1 && target->IsActiveSensor() &&
                       owner->IsActiveAction(CharacterActionType::MoveToPosition);
  if (waiting) return;
  eatTarget = nullptr;
  mode = Mode::Idle;
}

bool PetAIController::TryMoveToMasterStart() {
  platform::Vector3 position = owner->Data->position;
  // The position goes in as the pet's own and comes out as the goal.
  if (!TryNearMasterPosition(position)) return false;
  owner->MoveToPosition(position, false);
  mode = Mode::MoveToMaster;
  ++moveToMasterCount;
  return true;
}

bool PetAIController::TryNearMasterPosition(platform::Vector3& position) {
  const Hero* master = owner != nullptr ? owner->Master() : nullptr;
  if (!MasterAvailable(master)) return false;
  const platform::Vector3 masterPosition = master->Data->position;
  const platform::Vector3 d = position - masterPosition;
  // With the master at (0, 0), a pet at (30, 35) stays, since 900 + 1225 = 2125 is within 2500; at
  // (30, -35) it is as near but gets a new spot.
  if (position.y > masterPosition.y && d.x * d.x + d.y * d.y <= NEAR_MASTER_DISTANCE * NEAR_MASTER_DISTANCE)
    return false;
  const float theta =
      platform::Random::Range(NEAR_MASTER_MIN_ANGLE, NEAR_MASTER_MAX_ANGLE) * std::numbers::pi_v<float> / 180.0f;
  // The angle is measured from the y axis, so sine gives x and cosine gives y: 30 degrees is about
  // (25, 43.3) and 60 degrees (43.3, 25). The y stays above the master's, as the test for staying
  // needs.
  position = masterPosition +
             platform::Vector3(NEAR_MASTER_DISTANCE * std::sin(theta), NEAR_MASTER_DISTANCE * std::cos(theta), 0.0f);
  return true;
}

}  // namespace ZELRA
