#pragma once
// The row of the one Dragon map: its boss is the dragon's first phase, it has no wave, and the
// run it starts pays the drop group reward. Its level is always 1.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "battle/world/map_info.h"
#include "battle/world/modes/mode_table_instances.h"
#include "data/map_table.h"
#include "data/table/csv_data.h"

namespace ZELRA::Dragon {

class DragonMapInfo : public MapInfo {
 public:
  static constexpr CSVData CSV_DATA{"DragonMapTable", "no"};
  static constexpr const char* DRAGON_FX_NAME = "dragon";
  static constexpr const char* DRAGON_TARGET_FX_NAME = "indicator";
  // Seconds of one run.
  static constexpr int32_t LIMIT_TIME = 120;

  int32_t open_level = 0;
  int32_t reward = 0;  // the drop group a run pays

  int32_t CurrentLevel() const override { return 1; }
  // The Dragon monster row of boss, looked up once; none (logged) for a boss id below 1.
  const MonsterInfo* SpawnBoss() const override;
  // Always the shared empty list.
  const std::vector<const MonsterInfo*>& SpawnMonsters() const override { return spawnMonsters; }
  int32_t OpenLevel() const override { return open_level; }
  // The dragon is found.
  bool IsValidMonsterData() const override { return SpawnBoss() != nullptr; }
  // The base addresses, then with a boss the dragon's and the target indicator's effects, each once.
  void GetMonsterSpineDataAddressList(std::vector<std::string>& list) const override;

  template <class Self = DragonMapInfo>
  static constexpr auto AssetFields() {
    using M = Self;
    using platform::Field;
    return std::tuple_cat(MapInfo::AssetFields<Self>(),
                          std::make_tuple(Field("open_level", &M::open_level), Field("reward", &M::reward)));
  }

 private:
  static const std::vector<const MonsterInfo*> spawnMonsters;
  mutable std::optional<const MonsterInfo*> spawnBoss;
};

class DragonMapTable : public MapTable<DragonMapInfo> {
 public:
  static constexpr int32_t DRAGON_MAP_ID = 1;
  using MapTable<DragonMapInfo>::MapTable;
};

class DragonMapTableAsset : public MapTableInAsset<DragonMapInfo, DragonMapTable> {
 public:
  ~DragonMapTableAsset() override;
};

}  // namespace ZELRA::Dragon

RPG_MODE_MAP_TABLE_INSTANCES(extern, ZELRA::Dragon::DragonMapInfo, ZELRA::Dragon::DragonMapTable)
