/*
 * Registers the active skill table and its level-up table, neither with an import function of its
 * own.
 */
#include "data/table/table_importers.h"
#include "model/skills/active_skill_info.h"
#include "model/skills/active_skill_level_up_info.h"

void RegisterActiveSkillImporters() {
  TableImporters::Register<ActiveSkillTableInAsset>();
  TableImporters::Register<ActiveSkillLevelUpTableAsset>();
}
