/*
 * Plays out the hero's death over a fixed delay. OnEnter tells the owner, puts up the tombstone,
 * informs the projectiles and starts the effect; OnUpdate then waits and reports the end.
 */
#include "battle/combat/hero_death.h"

#include "battle/characters/character.h"
#include "battle/characters/effect_manager.h"
#include "battle/characters/hero_look.h"
#include "battle/combat/projectile_manager.h"

void HeroDeath::Refresh() {
  Clear();
  const Character* owner = Owner();
  // OnEnter relies on this pointer, so without a Refresh beforehand no tombstone appears.
  look = owner != nullptr ? dynamic_cast<HeroLook*>(owner->Look()) : nullptr;
}

void HeroDeath::OnEnter() {
  CharacterAction::OnEnter();
  Character* owner = Owner();
  if (owner == nullptr) return;
  owner->OnStartDeathAction();
  if (look != nullptr) {
    look->ClearAnimation();
    look->SetTombstone(true);
  }
  if (ProjectileManager::HasInstance()) ProjectileManager::Instance()->OnDeath(owner->RuntimeID());
  if (Game::Effect::EffectManager::HasInstance())
    Game::Effect::EffectManager::Instance()->Play(DEATH_EFFECT, owner, owner->RuntimeID());
}

bool HeroDeath::OnUpdate(float deltaTime) {
  CharacterAction::OnUpdate(deltaTime);
  if (elapsed < DELAY) return true;
  // Reported in the same step that returns false.
  if (Character* owner = Owner()) owner->OnFinishDeathAction(false);
  return false;
}
