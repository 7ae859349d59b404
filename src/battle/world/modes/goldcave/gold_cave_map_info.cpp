/*
 * Resolves a floor row's monster ids into rows of the Gold Cave monster table and registers the
 * map table's types. Both lookups run on first use and cache their answer in the row, so the const
 * getters write to mutable state; IsValidMonsterData triggers them too.
 */
#include "battle/world/modes/goldcave/gold_cave_map_info.h"

#include "battle/world/modes/goldcave/gold_cave_monster_info.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "data/mode_monster_table.h"
#include "data/table/table_types.h"
#include "data/table_manager.h"

namespace ZELRA::GoldCave {

namespace {
constexpr const char* kInvalidMonsterId = "유효하지 않은 몬스터 아이디 입니다.";

const MonsterInfo* ModeMonster(const MapInfo& map, int32_t id) {
  return TableManager::HasInstance() ? TableManager::Instance()->GetModeMonsterInfo<GoldCaveMonsterTable>(map, id)
                                     : nullptr;
}
}  // namespace

const MonsterInfo* GoldCaveMapInfo::SpawnBoss() const {
  // There are two kinds of none: an empty optional means not looked up yet, one holding nullptr
  // means looked up without result. A miss is thus kept, and a boss id changed afterwards has no
  // effect.
  if (!spawnBoss) {
    if (boss < 1) {
      LogUtil::LogError(kInvalidMonsterId);
      spawnBoss = nullptr;
    } else {
      spawnBoss = ModeMonster(*this, boss);
    }
  }
  return *spawnBoss;
}

const std::vector<const MonsterInfo*>& GoldCaveMapInfo::SpawnMonsters() const {
  if (!spawnMonsters) {
    std::vector<const MonsterInfo*> list;
    if (mob1 < 1) {
      LogUtil::LogError(kInvalidMonsterId);
    } else if (const MonsterInfo* monster = ModeMonster(*this, mob1)) {
      list.push_back(monster);
    }
    // An empty list is stored as well, so a failed lookup is not repeated.
    spawnMonsters = std::move(list);
  }
  return *spawnMonsters;
}

bool GoldCaveMapInfo::IsValidMonsterData() const { return !SpawnMonsters().empty() && SpawnBoss() != nullptr; }

std::string GoldCaveMapInfo::GetMapName() const {
  return StringManager::Instance()->GetText("goldcave_name", false, {std::to_string(floor)});
}

GoldCaveMapTableAsset::~GoldCaveMapTableAsset() = default;

}  // namespace ZELRA::GoldCave

// The empty first argument makes these the definitions behind the header's extern declarations;
// units that rely on those declarations link against the code generated here.
RPG_MODE_MAP_TABLE_INSTANCES(, ZELRA::GoldCave::GoldCaveMapInfo, ZELRA::GoldCave::GoldCaveMapTable)

void RegisterGoldCaveMapTableTypes() {
  TableTypes::Add<ZELRA::GoldCave::GoldCaveMapTableAsset>("GoldCaveMapTableAsset");
}
