#pragma once
// The rows of the Gold Cave floors: one wave monster and a boss, a floor number and the hero level
// a floor asks for. The table orders the floors like every map table; a row's key is its number.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "battle/world/map_info.h"
#include "battle/world/modes/mode_table_instances.h"
#include "data/map_table.h"
#include "data/table/csv_data.h"

namespace ZELRA::GoldCave {

class GoldCaveMapInfo : public MapInfo {
 public:
  static constexpr CSVData CSV_DATA{"GoldCaveMapTable", "no"};
  // Seconds of one run.
  static constexpr int32_t LIMIT_TIME = 90;

  int32_t open_level = 0;
  int32_t floor = 0;
  int32_t mob1 = 0;  // the wave's Gold Cave monster id, below 1 for none

  int32_t CurrentLevel() const override { return floor; }
  // The Gold Cave monster row of boss, looked up once; none (logged) for a boss id below 1.
  const MonsterInfo* SpawnBoss() const override;
  // The row of mob1 when found, looked up once; a mob1 below 1 is logged and gives the empty list.
  const std::vector<const MonsterInfo*>& SpawnMonsters() const override;
  int32_t OpenLevel() const override { return open_level; }
  // A wave monster and a boss.
  bool IsValidMonsterData() const override;
  // "goldcave_name" with the floor as its parameter.
  std::string GetMapName() const override;

  template <class Self = GoldCaveMapInfo>
  static constexpr auto AssetFields() {
    using M = Self;
    using platform::Field;
    return std::tuple_cat(MapInfo::AssetFields<Self>(), std::make_tuple(Field("open_level", &M::open_level),
                                                                  Field("floor", &M::floor), Field("mob1", &M::mob1)));
  }

 private:
  mutable std::optional<std::vector<const MonsterInfo*>> spawnMonsters;
  mutable std::optional<const MonsterInfo*> spawnBoss;
};

class GoldCaveMapTable : public MapTable<GoldCaveMapInfo> {
 public:
  using MapTable<GoldCaveMapInfo>::MapTable;
};

class GoldCaveMapTableAsset : public MapTableInAsset<GoldCaveMapInfo, GoldCaveMapTable> {
 public:
  ~GoldCaveMapTableAsset() override;
};

}  // namespace ZELRA::GoldCave

RPG_MODE_MAP_TABLE_INSTANCES(extern, ZELRA::GoldCave::GoldCaveMapInfo, ZELRA::GoldCave::GoldCaveMapTable)
