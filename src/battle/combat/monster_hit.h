#pragma once
// The hit reaction of monsters, creatures and NPCs: the shared tint (not on the golden and dragon
// bosses) with the kind's own hit sound, or the critical-hit sound.
#include <string>

#include "battle/combat/character_hit.h"

class MonsterHit : public CharacterHit {
 public:
  using CharacterHit::CharacterHit;
  using CharacterHit::OnEnter;

  void Refresh() override;
  void OnEnter(const ProjectileHitData& data) override;
  // A normal hit plays the kind's sound by name when it has one.
  void PlayHitSound(bool isCritical);
  // The monster's or creature's row sound; none for an NPC or without data.
  virtual std::string GetHitSoundName();

  std::string soundName;
  bool ignoreHitColor = false;

 protected:
  void ApplyHitColor() override;
};
