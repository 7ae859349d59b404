/*
 * Plays out an alter ego's death: entering notifies the owner and the projectile manager, then
 * each update fades the look until the fade reports its end.
 */
#include "battle/combat/alter_death.h"

#include "battle/characters/alter_look.h"
#include "battle/characters/character.h"
#include "battle/combat/projectile_manager.h"

namespace ZELRA {

void AlterDeath::Refresh() {
  Clear();
  const Character* owner = Owner();
  look = owner != nullptr ? dynamic_cast<AlterLook*>(owner->Look()) : nullptr;
}

void AlterDeath::OnEnter() {
  CharacterAction::OnEnter();
  Character* owner = Owner();
  if (owner == nullptr) return;
  owner->OnStartDeathAction();
  if (look != nullptr) look->ClearAnimation();
  if (ProjectileManager::HasInstance()) ProjectileManager::Instance()->OnDeath(owner->RuntimeID());
}

bool AlterDeath::OnUpdate(float deltaTime) {
  CharacterAction::OnUpdate(deltaTime);
  // A true result keeps the action running. Without an AlterLook there is no fade, so the first
  // update finishes the death.
  if (look != nullptr && look->SetDeathAlpha(elapsed)) return true;
  if (Character* owner = Owner()) owner->OnFinishDeathAction(true);
  return false;
}

}  // namespace ZELRA
