#pragma once
// The hero's hit reaction: the shared red tint, with the hit or critical-hit sound.
#include "battle/combat/character_hit.h"

class HeroHit : public CharacterHit {
 public:
  using CharacterHit::CharacterHit;
  using CharacterHit::OnEnter;
  void OnEnter(const ProjectileHitData& data) override;
};
