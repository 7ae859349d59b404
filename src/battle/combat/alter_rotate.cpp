/*
 * Creates the alter ego's spin projectile: the skill is looked up by number in the owner's alter
 * data, and its projectile name is joined to the hit payload the spin has prepared.
 */
#include "battle/combat/alter_rotate.h"

#include "battle/characters/alter_data.h"
#include "battle/characters/character.h"
#include "battle/combat/projectile_manager.h"
#include "model/skills/active_skill_data.h"
#include "model/skills/active_skill_info.h"

namespace ZELRA {

int32_t AlterRotate::CreateProjectile(const RotateData& data) {
  const auto* alter = Owner() != nullptr ? dynamic_cast<const AlterData*>(Owner()->Data) : nullptr;
  const ActiveSkillData* skill = alter != nullptr ? alter->GetActiveSkillByID(data.skillNo) : nullptr;
  const ActiveSkillInfo* info = skill != nullptr ? skill->Info() : nullptr;
  // A missing owner, data of another kind, an unknown skill or a skill without info all arrive
  // here as null and give -1.
  if (info == nullptr || !ProjectileManager::HasInstance()) return -1;
  return ProjectileManager::Instance()->CreateSkillProjectile(data.hitData, info->projectile_name, data.weaponFxName, false,
                                                              0.0f, *skill);
}

}  // namespace ZELRA
