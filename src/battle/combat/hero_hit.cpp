/*
 * Adds a sound to the shared hit reaction, chosen by whether the hit was critical, and stays
 * silent without a SoundManager.
 */
#include "battle/combat/hero_hit.h"

#include "sound/sound_manager.h"

void HeroHit::OnEnter(const ProjectileHitData& data) {
  CharacterHit::OnEnter(data);
  if (!SoundManager::HasInstance()) return;
  SoundManager::Instance()->PlaySFX(data.IsCriticalHit() ? SoundManager::SFXType::CriticalHit
                                                         : SoundManager::SFXType::Hit);
}
