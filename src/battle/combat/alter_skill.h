#pragma once
// The alter ego's skill action: the hero's, with the skills taken from the alter data, usable by
// the alter data's weapon rule, and every skill open to the auto battle.
#include "battle/combat/hero_skill.h"

namespace ZELRA {

class AlterData;

class AlterSkill : public HeroSkill {
 public:
  using HeroSkill::HeroSkill;

  const ActiveSkillData* GetEquipSlotSkill(int index) const override;
  int GetEquipSlotIndex(int32_t skillNo) const override;
  SkillAttackActionBehaviour::AvailableCheck GetIsAvaliableSkill() const override;
  const ActiveSkillData* GetActiveSkillByID(int32_t skillNo) const override;
  // The player's auto-use switches are the master's, not the alter ego's.
  bool IsAutoUse(int) const override { return true; }

 private:
  const AlterData* Data() const;
};

}  // namespace ZELRA
