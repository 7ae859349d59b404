/*
 * Registers the creature table and the monster skill table in one call.
 */
#include "data/table/table_importers.h"
#include "model/skills/creature_info.h"
#include "model/skills/monster_skill_info.h"

void RegisterCreatureImporters() {
  TableImporters::Register<CreatureTableInAsset>();
  TableImporters::Register<MonsterSkillTableInAsset>();
}
