/*
 * Turns gathered experience into hero levels and knows the top level. Requests come through
 * TableManager, which logs a missing table and otherwise hands over to the table; its loop reads
 * the next level's row as the price of rising. The top level is cached on first use, so ask for it
 * only once the rows are loaded.
 */
#include "data/character_exp_table.h"

#include <algorithm>

#include "core/game_context.h"
#include "data/table/table_types.h"
#include "data/table_manager.h"
#include "model/player/hero_data.h"

int32_t CharacterExpTable::MaxLevel() const {
  if (!maxLevel) maxLevel = GetMaxLevel();
  return *maxLevel;
}

int32_t CharacterExpTable::GetMaxLevel() const {
  if (Count() == 0) return 1;
  int32_t max = 0;
  for (const Entry& entry : Entries()) max = std::max(max, entry.row->level);
  return max;
}

int32_t CharacterExpTable::UpdateLevel(int32_t& level, uint64_t& exp, int32_t maxLevel) const {
  if (level == 0) level = 1;
  if (level >= maxLevel) {
    level = maxLevel;
    exp = 0;
    return 0;
  }
  int32_t gained = 0;
  // With 250 experience at level 1 and rows asking 100 for level 2 and 200 for level 3, the first
  // pass pays 100; the 150 left cannot cover 200, so the hero stays at level 2 with 150.
  while (true) {
    const CharacterExpInfo* next = TryGetValue(level + 1);
    if (!next) break;
    if (exp < next->exp) break;
    if (level >= maxLevel) break;
    ++gained;
    ++level;
    exp -= next->exp;
    // Each level gained is one hero level-up for the current hero's missions.
    if (HeroData* hero = GameContext::GetCurrentHeroData())
      hero->missionInfo.OnMissionEvent(ZELRA::Data::QuestType::hero_level_up, 1);
  }
  return gained;
}

CharacterExpTableInAsset::~CharacterExpTableInAsset() = default;

bool TableManager::IsMaxLevel(int32_t level) {
  CharacterExpTable* table = GetTable<CharacterExpTable>();
  if (!table) {
    LogUtil::LogError("not found expTable");
    return false;
  }
  return table->IsMaxLevel(level);
}

int32_t TableManager::GetMaxLevel() {
  CharacterExpTable* table = GetTable<CharacterExpTable>();
  if (!table) {
    LogUtil::LogError("not found expTable");
    // Differs from the 1 of an empty table.
    return -1;
  }
  return table->MaxLevel();
}

void TableManager::UpdateHeroLevel(int32_t& level, uint64_t& exp) {
  CharacterExpTable* table = GetTable<CharacterExpTable>();
  if (!table) {
    LogUtil::LogError("not found expTable");
    return;
  }
  table->UpdateHeroLevel(level, exp);
}

template class Table<CharacterExpInfo>;
template class TableAsset<CharacterExpInfo, CharacterExpTable>;
template class KeyedTableAsset<CharacterExpInfo, CharacterExpTable, &CharacterExpInfo::level>;

void RegisterCharacterExpTableTypes() { TableTypes::Add<CharacterExpTableInAsset>("CharacterExpTableInAsset"); }
