/*
 * Turns the monster ids of a Dokkebe floor row into table rows and tells whether the floor has a
 * wave to spawn; the map asset's type is registered here too.
 */
#include "battle/world/modes/dokkebe/dokkebe_map_info.h"

#include "battle/world/modes/dokkebe/dokkebe_monster_info.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "data/mode_monster_table.h"
#include "data/table/table_types.h"
#include "data/table_manager.h"

namespace ZELRA::Dokkebe {

const std::vector<const MonsterInfo*>& DokkebeMapInfo::SpawnMonsters() const {
  // An empty list is stored as well, so the lookup and its error message happen once per row
  // object. The returned reference points into this row.
  if (!spawnMonsters) {
    std::vector<const MonsterInfo*> list;
    if (mob1 < 1) {
      LogUtil::LogError("유효하지 않은 몬스터 아이디 입니다.");
    } else if (TableManager::HasInstance()) {
      for (const int32_t id : {mob1, mob2}) {
        // mob2 may be absent: ids 7 and 0 give a list of one, if row 7 is found.
        if (id < 1) continue;
        if (const MonsterInfo* row = TableManager::Instance()->GetModeMonsterInfo<DokkebeMonsterTable>(*this, id))
          list.push_back(row);
      }
    }
    spawnMonsters = std::move(list);
  }
  return *spawnMonsters;
}

bool DokkebeMapInfo::IsValidMonsterData() const {
  const auto& monsters = SpawnMonsters();
  if (monsters.empty()) return false;
  for (const MonsterInfo* row : monsters)
    if (row == nullptr) return false;
  return true;
}

std::string DokkebeMapInfo::GetMapName() const {
  return StringManager::Instance()->GetText("equip_floor", false, {std::to_string(floor)});
}

DokkebeMapTableAsset::~DokkebeMapTableAsset() = default;

}  // namespace ZELRA::Dokkebe

RPG_MODE_MAP_TABLE_INSTANCES(, ZELRA::Dokkebe::DokkebeMapInfo, ZELRA::Dokkebe::DokkebeMapTable)

void RegisterDokkebeMapTableTypes() {
  TableTypes::Add<ZELRA::Dokkebe::DokkebeMapTableAsset>("DokkebeMapTableAsset");
}
