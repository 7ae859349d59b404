/*
 * Steps a dying monster through clip, fade and finish. OnEnter tells the projectile manager and
 * the owner about the death, and OnUpdate moves status forward; the owner hears of the end when
 * the look reports its fade done.
 */
#include "battle/combat/monster_death.h"

#include "battle/characters/character.h"
#include "battle/characters/npc_look.h"
#include "battle/combat/character_action_controller.h"
#include "battle/combat/monster_hit.h"
#include "battle/combat/projectile_manager.h"

MonsterDeath::MonsterDeath(CharacterActionController* controller) : AnimationAction(controller) {
  const Character* owner = Owner();
  // Null for any look that is not an NPCLook; the death then goes on without a visible fade.
  look = owner != nullptr ? dynamic_cast<NPCLook*>(owner->Look()) : nullptr;
}

void MonsterDeath::Refresh() {
  Clear();
  // Looked up at refresh and not in the constructor, as the controller's table is still being
  // filled while its actions are made.
  hitAction = Controller != nullptr ? dynamic_cast<MonsterHit*>((*Controller)[CharacterActionType::Hit]) : nullptr;
}

void MonsterDeath::Clear() {
  AnimationAction::Clear();
  status = Status::None;
  alphaElapsed = 0.0f;
}

void MonsterDeath::OnEnter() {
  AnimationAction::OnEnter();
  Character* owner = Owner();
  if (owner != nullptr && ProjectileManager::HasInstance()) ProjectileManager::Instance()->OnDeath(owner->RuntimeID());
  if (owner != nullptr) owner->OnStartDeathAction();
  status = Status::PlayAnimation;
  alphaElapsed = 0.0f;
  // The killing blow is heard even though no hit reaction starts after death.
  if (hitAction != nullptr && !hitAction->IsActive()) hitAction->PlayHitSound(false);
}

bool MonsterDeath::OnUpdate(float deltaTime) {
  switch (status) {
    case Status::PlayAnimation:
      // The step that ends the clip only sets the fade to 0; its deltaTime is not counted, and the
      // fade time starts with the next step.
      if (!AnimationAction::OnUpdate(deltaTime)) {
        status = Status::AlphaAnimation;
        alphaElapsed = 0.0f;
        if (look != nullptr) look->SetDeathAlpha(0.0f);
      }
      return true;
    case Status::AlphaAnimation:
      alphaElapsed += deltaTime;
      // A false from SetDeathAlpha ends the fade, and so does a missing look, at the first fade
      // step. This step still returns true; the next one finds Finish and returns false.
      if (look == nullptr || !look->SetDeathAlpha(alphaElapsed)) {
        if (Character* owner = Owner()) owner->OnFinishDeathAction(true);
        status = Status::Finish;
      }
      return true;
    case Status::Finish:
      return false;
    case Status::None:
    default:
      return true;
  }
}
