/*
 * Finds what a monster skill's projectile does on a hit from the data its name leads to, and sets
 * up the table types. The answer is kept on the row, so a later change of projectile_name doesn't
 * alter it.
 */
#include "model/skills/monster_skill_info.h"

#include "battle/combat/projectile_data.h"
#include "data/table/table_types.h"

::ProjectileHitAction MonsterSkillInfo::ProjectileHitAction() const {
  if (projectileHitAction) return *projectileHitAction;
  // The assignment returns the optional, so the star reads the value just stored.
  if (projectile_name.empty()) return *(projectileHitAction = ::ProjectileHitAction::None);
  const ProjectileData* data = ProjectileInfo();
  // Missing data is not kept: the next read after the load finds it.
  if (data == nullptr) return ::ProjectileHitAction::None;
  return *(projectileHitAction = data->hitAction);
}

MonsterSkillTableInAsset::~MonsterSkillTableInAsset() = default;

template class Table<MonsterSkillInfo>;
template class TableAsset<MonsterSkillInfo, Table<MonsterSkillInfo>>;
template class KeyedTableAsset<MonsterSkillInfo, Table<MonsterSkillInfo>, &MonsterSkillInfo::no>;

void RegisterMonsterSkillTableTypes() { TableTypes::Add<MonsterSkillTableInAsset>("MonsterSkillTableInAsset"); }
