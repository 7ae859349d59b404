#pragma once
// The rows of the Cow ranch floors: an experience run against up to two kinds of Cow monster, no
// boss. The table orders the floors like every map table; a row's key is its number.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "battle/world/map_info.h"
#include "data/map_table.h"
#include "data/table/csv_data.h"

class CowMapInfo : public MapInfo {
 public:
  static constexpr CSVData CSV_DATA{"CowMapTable", "no"};
  // Seconds of one run.
  static constexpr int32_t LIMIT_TIME = 90;

  int32_t floor = 0;
  int32_t mob1 = 0;  // Cow monster ids, below 1 for none
  int32_t mob2 = 0;
  int32_t level = 0;
  int32_t reward = 0;

  int32_t CurrentLevel() const override { return floor; }
  const MonsterInfo* SpawnBoss() const override { return nullptr; }
  // The Cow monster rows of mob1, then mob2 (each when above 0 and found; a repeated id twice). A
  // mob1 below 1 is logged and gives the empty list.
  const std::vector<const MonsterInfo*>& SpawnMonsters() const override;
  // At least one monster to spawn.
  bool IsValidMonsterData() const override;
  // "cow_nextfloor" with the floor as its parameter.
  std::string GetMapName() const override;

  template <class Self = CowMapInfo>
  static constexpr auto AssetFields() {
    using M = Self;
    using platform::Field;
    return std::tuple_cat(MapInfo::AssetFields<Self>(),
                          std::make_tuple(Field("floor", &M::floor), Field("mob1", &M::mob1), Field("mob2", &M::mob2),
                                          Field("level", &M::level), Field("reward", &M::reward)));
  }

 private:
  mutable std::optional<std::vector<const MonsterInfo*>> spawnMonsters;
};

class CowMapTable : public MapTable<CowMapInfo> {
 public:
  using MapTable<CowMapInfo>::MapTable;
};

class CowMapTableAsset : public MapTableInAsset<CowMapInfo, CowMapTable> {
 public:
  ~CowMapTableAsset() override;
};

extern template class Table<CowMapInfo>;
extern template class MapTable<CowMapInfo>;
extern template class TableAsset<CowMapInfo, CowMapTable>;
extern template class KeyedTableAsset<CowMapInfo, CowMapTable, &CowMapInfo::no>;
extern template class MapTableInAsset<CowMapInfo, CowMapTable>;
