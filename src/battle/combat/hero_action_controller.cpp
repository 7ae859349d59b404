/*
 * Builds the hero's set of actions and asks for idle whenever the hero neither runs nor moves to a
 * position. InitializeActions sets the actions up and leaves none counted as running. Refresh and
 * ResetAttackAnimation work on the owner's look and skip that part when there is none.
 */
#include "battle/combat/hero_action_controller.h"

#include <memory>

#include "battle/characters/character.h"
#include "battle/characters/character_photon_sync.h"
#include "battle/characters/hero_look.h"
#include "battle/combat/character_knockback.h"
#include "battle/combat/character_move_to_target_position.h"
#include "battle/combat/character_run.h"
#include "battle/combat/character_stun.h"
#include "battle/combat/hero_dash.h"
#include "battle/combat/hero_attack.h"
#include "battle/combat/hero_death.h"
#include "battle/combat/hero_hit.h"
#include "battle/combat/hero_idle.h"
#include "battle/combat/hero_move_to_next_map.h"
#include "battle/combat/hero_rotate.h"
#include "battle/combat/hero_skill.h"
#include "platform/scene_node.h"

void HeroActionController::Initialize(Character* owner) {
  CharacterActionController::Initialize(owner);
  // Null without an owner or a node, so a user of startedActionSync has to test it.
  startedActionSync = owner != nullptr && owner->node() != nullptr ? owner->node()->GetComponent<CharacterPhotonSync>() : nullptr;
}

void HeroActionController::InitializeActions() {
  ClearActions();
  // Ownership of each action passes to the controller, while the action gets a plain pointer back
  // to it.
  InitializeAction(std::make_unique<HeroIdle>(this));
  InitializeAction(std::make_unique<CharacterRun>(this));
  InitializeAction(std::make_unique<HeroHit>(this));
  InitializeAction(std::make_unique<HeroDeath>(this));
  InitializeAction(std::make_unique<CharacterMoveToTargetPosition>(this));
  InitializeAction(std::make_unique<HeroAttackWeapon>(this));
  InitializeAction(std::make_unique<HeroAttackAuxiliary>(this));
  InitializeAction(std::make_unique<HeroSkill>(this));
  InitializeAction(std::make_unique<CharacterStun>(this));
  InitializeAction(std::make_unique<HeroDash>(this));
  InitializeAction(std::make_unique<HeroRotate>(this));
  InitializeAction(std::make_unique<HeroMoveToNextMap>(this));
  InitializeAction(std::make_unique<CharacterKnockback>(this));
  activeActions.clear();
}

void HeroActionController::Refresh() {
  // The cast gives null for a look of another kind; then only the base refresh runs.
  if (auto* look = Owner != nullptr ? dynamic_cast<HeroLook*>(Owner->Look()) : nullptr) look->SetTombstone(false);
  CharacterActionController::Refresh();
}

void HeroActionController::ResetAttackAnimation(int) {
  // Plays the clip on the look directly, whatever the layer asked for, and starts no Idle action.
  if (CharacterLook* look = Owner != nullptr ? Owner->Look() : nullptr) look->PlayAnimation(CharacterActionType::Idle, 0);
}

void HeroActionController::OnUpdate(float deltaTime) {
  CharacterActionController::OnUpdate(deltaTime);
  // Tested after the base update, so a run that ends in this step can give way to idle in the same
  // step. The request is repeated on each such step, also during a stun, whose lock on Idle is
  // held by the crowd control.
  if (!IsActive(CharacterActionType::Run) && !IsActive(CharacterActionType::MoveToPosition))
    StartAction(CharacterActionType::Idle, false);
}
