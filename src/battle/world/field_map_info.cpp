#include "battle/world/field_map_info.h"

#include <algorithm>

#include "data/field_monster_info.h"
#include "data/table_manager.h"

const MonsterInfo* FieldMapInfo::SpawnBoss() const {
  if (!spawnBoss && boss >= 1) spawnBoss = TableManager::Instance()->Get<FieldMonsterInfo>(boss);
  return spawnBoss;
}

const std::vector<const MonsterInfo*>& FieldMapInfo::SpawnMonsters() const {
  if (!spawnMonsters) {
    std::vector<const MonsterInfo*> list;
    list.reserve(3);
    for (const int32_t id : {mob1, mob2, mob3}) {
      if (id <= 0) continue;
      const MonsterInfo* monster = TableManager::Instance()->Get<FieldMonsterInfo>(id);
      if (monster && std::find(list.begin(), list.end(), monster) == list.end()) list.push_back(monster);
    }
    spawnMonsters = std::move(list);
  }
  return *spawnMonsters;
}
