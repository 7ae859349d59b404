#pragma once
// The rows of the Chaos tower floors: one kind of monster, a boss called after monster_max kills,
// a reward group paid at every clear and a first-clear group. Floors chain per difficulty like
// every map table; a row's key is its number.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "battle/world/map_info.h"
#include "battle/world/modes/mode_table_instances.h"
#include "data/map_table.h"
#include "data/table/csv_data.h"

class ChaosMapInfo : public MapInfo {
 public:
  static constexpr CSVData CSV_DATA{"ChaosMapTable", "no"};
  // Seconds of one run.
  static constexpr int32_t LIMIT_TIME = 60;

  int32_t floor = 0;
  int32_t mob = 0;     // the floor's Chaos monster id, below 1 for none
  int32_t reward = 0;  // drop id of the reward of every clear

  int32_t CurrentLevel() const override { return floor; }
  // The Chaos monster row of mob on this floor and difficulty, looked up once; a mob below 1 is
  // logged and gives the empty list.
  const std::vector<const MonsterInfo*>& SpawnMonsters() const override;
  // The Chaos monster row of boss on this floor and difficulty, looked up once; none for a boss
  // below 1.
  const MonsterInfo* SpawnBoss() const override;
  // The drop group of reward, or the shared empty group for 0; looked up once.
  const Game::Drop::DropGroup& RewrdGroup() const;
  // Clears the list and rolls reward once; per rolled row one reward whose amount is the sum of
  // clearCount separate draws of the row's amount (not brought into the row's range). True when
  // the roll gave any row.
  bool GetReward(std::vector<Item::RewardItemData>& list, int32_t clearCount) const;
  // A monster row without empty entries, and a boss.
  bool IsValidMonsterData() const override;
  // "chaos_name", "chaos_name_hard" or "chaos_name_night" by difficulty with "[n]" replaced by the
  // floor; empty for any other difficulty.
  std::string GetMapName() const override;

  template <class Self = ChaosMapInfo>
  static constexpr auto AssetFields() {
    using M = Self;
    using platform::Field;
    return std::tuple_cat(MapInfo::AssetFields<Self>(),
                          std::make_tuple(Field("floor", &M::floor), Field("mob", &M::mob), Field("reward", &M::reward)));
  }

 private:
  mutable std::optional<std::vector<const MonsterInfo*>> spawnMonsters;
  mutable std::optional<const MonsterInfo*> spawnBoss;
  mutable const Game::Drop::DropGroup* rewrdGroup = nullptr;
};

class ChaosMapTable : public MapTable<ChaosMapInfo> {
 public:
  using MapTable<ChaosMapInfo>::MapTable;
};

class ChaosMapTableInAsset : public MapTableInAsset<ChaosMapInfo, ChaosMapTable> {
 public:
  ~ChaosMapTableInAsset() override;
};

RPG_MODE_MAP_TABLE_INSTANCES(extern, ChaosMapInfo, ChaosMapTable)
