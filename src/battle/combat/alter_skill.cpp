/*
 * Answers the skill action's lookups from the owner's alter data, which Data() fetches anew at
 * each call. Without such data the lookups give null or -1 and the check refuses every skill.
 */
#include "battle/combat/alter_skill.h"

#include "battle/characters/alter_data.h"
#include "battle/characters/character.h"

namespace ZELRA {

const AlterData* AlterSkill::Data() const {
  const Character* owner = Owner();
  return owner != nullptr ? dynamic_cast<const AlterData*>(owner->Data) : nullptr;
}

const ActiveSkillData* AlterSkill::GetEquipSlotSkill(int index) const {
  const AlterData* data = Data();
  if (data == nullptr || index < 0 || static_cast<size_t>(index) >= data->skills.size()) return nullptr;
  // Points into the alter data's own list, so the result holds only as long as that list is
  // neither changed nor freed.
  return &data->skills[static_cast<size_t>(index)];
}

int AlterSkill::GetEquipSlotIndex(int32_t skillNo) const {
  const AlterData* data = Data();
  if (data == nullptr) return -1;
  for (size_t i = 0; i < data->skills.size(); ++i)
    if (data->skills[i].no == skillNo) return static_cast<int>(i);
  return -1;
}

SkillAttackActionBehaviour::AvailableCheck AlterSkill::GetIsAvaliableSkill() const {
  const AlterData* data = Data();
  if (data == nullptr) return [](int32_t) { return false; };
  // The check keeps the data pointer, not the owner, and must not be used after that data is gone.
  return [data](int32_t skillNo) { return data->IsAvaliableWeaponInUseActiveSKill(skillNo); };
}

const ActiveSkillData* AlterSkill::GetActiveSkillByID(int32_t skillNo) const {
  const AlterData* data = Data();
  return data != nullptr ? data->GetActiveSkillByID(skillNo) : nullptr;
}

}  // namespace ZELRA
