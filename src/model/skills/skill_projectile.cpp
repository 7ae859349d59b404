/*
 * Resolves a skill's projectile by name through BattleAssets and answers two questions about it.
 * UseCharacterAction and HitAction both go through Get, so they share its cached pointer and its
 * fallback when nothing is found.
 */
#include "model/skills/skill_projectile.h"

#include "resources/resource_manager.h"
#include "battle/combat/projectile_data.h"
#include "battle/world/battle_assets.h"
#include "core/composite_format.h"
#include "core/log_util.h"

const ProjectileData* SkillProjectile::Get(const std::string& projectileName, int32_t skillNo) const {
  if (projectileName.empty()) return nullptr;
  const ResourceManager* resources = ResourceManager::HasInstance() ? ResourceManager::Instance() : nullptr;
  // The name is not compared here, so one object must always be asked for the same projectile.
  if (data != nullptr && owner == resources) return data;
  data = resources != nullptr ? BattleAssets::GetProjectileData(*resources, projectileName) : nullptr;
  // A failed lookup leaves both fields null, so the next call searches again.
  owner = data != nullptr ? resources : nullptr;
  if (data == nullptr)
    LogUtil::LogWarning(core::Format("프로젝타일 데이터를 찾을 수 없습니다. projectile_name : {0} skillNO : {1}",
                                     projectileName, skillNo));
  return data;
}

bool SkillProjectile::UseCharacterAction(const std::string& projectileName, int32_t skillNo) const {
  const ProjectileData* projectile = Get(projectileName, skillNo);
  return projectile != nullptr && projectile->UseCharacterAction;
}

ProjectileHitAction SkillProjectile::HitAction(const std::string& projectileName, int32_t skillNo) const {
  const ProjectileData* projectile = Get(projectileName, skillNo);
  return projectile != nullptr ? projectile->hitAction : ProjectileHitAction::None;
}
