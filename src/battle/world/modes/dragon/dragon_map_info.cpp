/*
 * Finds the dragon's monster row from the map's boss id on first use, keeps the answer, and lets
 * it decide whether the dragon's effects join the map's address list.
 */
#include "battle/world/modes/dragon/dragon_map_info.h"

#include <algorithm>

#include "battle/characters/effect_table.h"
#include "battle/world/modes/dragon/dragon_monster_info.h"
#include "core/log_util.h"
#include "data/mode_monster_table.h"
#include "data/table/table_types.h"
#include "data/table_manager.h"

namespace ZELRA::Dragon {

const std::vector<const MonsterInfo*> DragonMapInfo::spawnMonsters;

// The optional tells whether the lookup was made, the pointer inside whether it found a row. A
// null answer is kept too: a boss id of 0 logs once, and a first call without a TableManager
// leaves this row without a boss.
const MonsterInfo* DragonMapInfo::SpawnBoss() const {
  if (!spawnBoss) {
    if (boss < 1) {
      LogUtil::LogError("유효하지 않은 몬스터 아이디 입니다.");
      spawnBoss = nullptr;
    } else {
      spawnBoss = TableManager::HasInstance()
                      ? TableManager::Instance()->GetModeMonsterInfo<DragonMonsterTable>(*this, boss)
                      : nullptr;
    }
  }
  return *spawnBoss;
}

void DragonMapInfo::GetMonsterSpineDataAddressList(std::vector<std::string>& list) const {
  MapInfo::GetMonsterSpineDataAddressList(list);
  if (SpawnBoss() == nullptr) return;
  for (const char* effect : {DRAGON_FX_NAME, DRAGON_TARGET_FX_NAME}) {
    const std::string& address = Game::Effect::EffectTable::GetSpineAddressByName(effect);
    // The search covers the base addresses as well; an effect without an address is skipped.
    if (!address.empty() && std::find(list.begin(), list.end(), address) == list.end()) list.push_back(address);
  }
}

DragonMapTableAsset::~DragonMapTableAsset() = default;

}  // namespace ZELRA::Dragon

RPG_MODE_MAP_TABLE_INSTANCES(, ZELRA::Dragon::DragonMapInfo, ZELRA::Dragon::DragonMapTable)

void RegisterDragonMapTableTypes() { TableTypes::Add<ZELRA::Dragon::DragonMapTableAsset>("DragonMapTableAsset"); }
