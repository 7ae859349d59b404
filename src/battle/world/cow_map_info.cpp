/*
 * Resolves a Cow floor's monster ids into rows on first use, builds its display name, and
 * instantiates and registers the floor table's types.
 */
#include "battle/world/cow_map_info.h"

#include "battle/world/cow_monster_info.h"
#include "core/log_util.h"
#include "data/mode_monster_table.h"
#include "data/table/table_types.h"
#include "data/table_manager.h"
#include "core/string_manager.h"

const std::vector<const MonsterInfo*>& CowMapInfo::SpawnMonsters() const {
  // Built once and then kept, even when empty, so a bad mob1 is logged once per row object. The
  // table manager must be able to find the monsters by the first call.
  if (!spawnMonsters) {
    std::vector<const MonsterInfo*> list;
    if (mob1 < 1) {
      LogUtil::LogError("유효하지 않은 몬스터 아이디 입니다.");
    } else {
      for (const int32_t id : {mob1, mob2}) {
        if (id <= 0) continue;
        if (const MonsterInfo* monster = TableManager::Instance()->GetModeMonsterInfo<CowMonsterTable>(*this, id))
          list.push_back(monster);
      }
    }
    spawnMonsters = std::move(list);
  }
  return *spawnMonsters;
}

bool CowMapInfo::IsValidMonsterData() const { return !SpawnMonsters().empty(); }

std::string CowMapInfo::GetMapName() const { return StringManager::Instance()->GetText("cow_nextfloor", false, {std::to_string(floor)}); }

CowMapTableAsset::~CowMapTableAsset() = default;

// The header declares these instantiations extern, so they have to be defined here for other files
// to link.
template class Table<CowMapInfo>;
template class MapTable<CowMapInfo>;
template class TableAsset<CowMapInfo, CowMapTable>;
template class KeyedTableAsset<CowMapInfo, CowMapTable, &CowMapInfo::no>;
template class MapTableInAsset<CowMapInfo, CowMapTable>;

void RegisterCowMapTableTypes() { TableTypes::Add<CowMapTableAsset>("CowMapTableAsset"); }
