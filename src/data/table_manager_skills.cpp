/*
 * Lends the skill table's UI display table by address; null without that table.
 */
#include "data/table_manager.h"
#include "model/skills/active_skill_info.h"

const ActiveSkillTable::UiDisplayTable* TableManager::hero_active_skill_data() {
  ActiveSkillTable* table = GetTable<ActiveSkillInfo, ActiveSkillTable>();
  return table ? &table->GetUiDisplayTable() : nullptr;
}
