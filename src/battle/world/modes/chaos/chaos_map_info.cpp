/*
 * Resolves a floor row's ids into monsters, boss, rewards and name. Monster, boss and drop-group
 * lookups are kept in mutable fields on first use, so even const calls write to the row and later
 * calls return the first answer. Reward rolls are made anew each time.
 */
#include "battle/world/modes/chaos/chaos_map_info.h"

#include "battle/world/modes/chaos/chaos_monster_info.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "data/mode_monster_table.h"
#include "data/table/table_types.h"
#include "data/table_manager.h"
#include "model/items/drop_table.h"
#include "model/items/reward_item_data.h"

namespace {

// Gives none while there is no TableManager. SpawnMonsters and SpawnBoss keep that answer, so they
// should first be called once the tables are in place.
const MonsterInfo* ModeMonster(const MapInfo& map, int32_t id) {
  return TableManager::HasInstance() ? TableManager::Instance()->GetModeMonsterInfo<ChaosMonsterTable>(map, id)
                                     : nullptr;
}

}  // namespace

const std::vector<const MonsterInfo*>& ChaosMapInfo::SpawnMonsters() const {
  // The optional tells "not looked up" from "looked up and empty", so a bad mob id is logged once
  // per row object.
  if (!spawnMonsters) {
    std::vector<const MonsterInfo*> list;
    if (mob < 1)
      LogUtil::LogError("유효하지 않은 몬스터 아이디 입니다.");
    else
      // A missing row stays in the list as an empty entry, so that the floor reads as invalid.
      list.push_back(ModeMonster(*this, mob));
    spawnMonsters = std::move(list);
  }
  return *spawnMonsters;
}

const MonsterInfo* ChaosMapInfo::SpawnBoss() const {
  // A stored null means the boss was looked up and not found; it is not searched for again.
  if (!spawnBoss) spawnBoss = boss >= 1 ? ModeMonster(*this, boss) : nullptr;
  return *spawnBoss;
}

const Game::Drop::DropGroup& ChaosMapInfo::RewrdGroup() const {
  if (reward == 0) return Game::Drop::DropGroup::Empty();
  if (rewrdGroup == nullptr) rewrdGroup = &TableManager::Instance()->GetDropGroup(reward);
  return *rewrdGroup;
}

bool ChaosMapInfo::GetReward(std::vector<Item::RewardItemData>& list, int32_t clearCount) const {
  list.clear();
  std::vector<const Game::Drop::DropInfo*> rows;
  TableManager::Instance()->GetDropItems(rows, reward);
  for (const Game::Drop::DropInfo* row : rows) {
    // Each clear draws its own amount: a sweep of n clears is n draws, not one draw n times.
    int64_t amount = 0;
    // Two clears drawing 3 and 5 give one entry of 8. A clearCount of 0 still lists the rolled
    // rows, with amount 0.
    for (int32_t i = 0; i < clearCount; ++i) amount += row->GetRealValue();
    list.emplace_back().Refresh(*row, amount, false);
  }
  return !rows.empty();
}

bool ChaosMapInfo::IsValidMonsterData() const {
  const std::vector<const MonsterInfo*>& monsters = SpawnMonsters();
  if (monsters.empty()) return false;
  for (const MonsterInfo* monster : monsters)
    if (monster == nullptr) return false;
  return SpawnBoss() != nullptr;
}

std::string ChaosMapInfo::GetMapName() const {
  const char* key = nullptr;
  switch (difficulty) {
    case MapDifficulty::Normal:
      key = "chaos_name";
      break;
    case MapDifficulty::Hard:
      key = "chaos_name_hard";
      break;
    case MapDifficulty::Nightmare:
      key = "chaos_name_night";
      break;
    default:
      return std::string();
  }
  // Hard on floor 7 takes "chaos_name_hard" with "[n]" turned into "7"; when no text comes back
  // the name is empty.
  return StringManager::Instance()->GetTextReplace(key, "[n]", std::to_string(floor)).value_or(std::string());
}

ChaosMapTableInAsset::~ChaosMapTableInAsset() = default;

RPG_MODE_MAP_TABLE_INSTANCES(, ChaosMapInfo, ChaosMapTable)

void RegisterChaosMapTableTypes() { TableTypes::Add<ChaosMapTableInAsset>("ChaosMapTableInAsset"); }
