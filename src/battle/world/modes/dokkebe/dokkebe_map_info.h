#pragma once
// The rows of the Dokkebe floors: two wave monsters, no boss, and the hero level a floor asks for.
// The table stores and finds the rows by floor, not by number.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "battle/world/map_info.h"
#include "battle/world/modes/mode_table_instances.h"
#include "data/map_table.h"
#include "data/table/csv_data.h"

namespace ZELRA::Dokkebe {

class DokkebeMapInfo : public MapInfo {
 public:
  static constexpr CSVData CSV_DATA{"DokkebeMapTable", "floor"};

  int32_t floor = 0;
  int32_t mob1 = 0;  // Dokkebe monster ids of the wave, below 1 for none
  int32_t mob2 = 0;
  int32_t open_level = 0;

  int32_t CurrentLevel() const override { return floor; }
  const MonsterInfo* SpawnBoss() const override { return nullptr; }
  // The rows of mob1 and then mob2 that are found, looked up once; a mob1 below 1 is logged and
  // gives the empty list.
  const std::vector<const MonsterInfo*>& SpawnMonsters() const override;
  int32_t OpenLevel() const override { return open_level; }
  // At least one wave monster.
  bool IsValidMonsterData() const override;
  // "equip_floor" with the floor as its parameter.
  std::string GetMapName() const override;
  bool IsOpen(int32_t heroLevel) const { return heroLevel >= open_level; }

  template <class Self = DokkebeMapInfo>
  static constexpr auto AssetFields() {
    using M = Self;
    using platform::Field;
    return std::tuple_cat(MapInfo::AssetFields<Self>(),
                          std::make_tuple(Field("floor", &M::floor), Field("mob1", &M::mob1), Field("mob2", &M::mob2),
                                          Field("open_level", &M::open_level)));
  }

 private:
  mutable std::optional<std::vector<const MonsterInfo*>> spawnMonsters;
};

class DokkebeMapTable : public MapTable<DokkebeMapInfo> {
 public:
  using MapTable<DokkebeMapInfo>::MapTable;
};

class DokkebeMapTableAsset : public MapTableInAsset<DokkebeMapInfo, DokkebeMapTable> {
 public:
  ~DokkebeMapTableAsset() override;
  // Floors are the keys.
  int32_t GetKey(DokkebeMapInfo& row) override { return row.floor; }
};

}  // namespace ZELRA::Dokkebe

RPG_MODE_MAP_TABLE_INSTANCES(extern, ZELRA::Dokkebe::DokkebeMapInfo, ZELRA::Dokkebe::DokkebeMapTable)
