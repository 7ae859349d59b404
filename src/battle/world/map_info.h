#pragma once
// The map row: the columns every map has, base of the town and field rows and of the rows of every
// dungeon mode. Each kind of row says what its level is and which monsters it spawns.
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "battle/world/map_difficulty.h"
#include "battle/world/map_type.h"
#include "platform/data_asset.h"

class MonsterInfo;

class MapInfo {
 public:
  virtual ~MapInfo() = default;

  int32_t no = 0;
  std::string name;  // text key of the map name
  std::string img;   // the map template to load
  MapType type = MapType::Town;
  MapDifficulty difficulty = MapDifficulty::Normal;
  int32_t monster_max = 0;
  int32_t boss = 0;  // boss monster, below 1 for none
  std::string bgm;
  int32_t prev_map = 0;  // level of the previous map of the chain, 0 for none
  int32_t next_map = 0;  // level of the next map of the chain, 0 or less for none
  int32_t boss_summon = 0;
  int32_t drop_reward = 0;
  bool open = true;  // closed rows leave the table when it loads

  // The row's level within its table: the key that orders the maps of a difficulty.
  virtual int32_t CurrentLevel() const = 0;
  // The boss monster row, or null.
  virtual const MonsterInfo* SpawnBoss() const = 0;
  // The monster rows that spawn on the map.
  virtual const std::vector<const MonsterInfo*>& SpawnMonsters() const = 0;
  // The hero level a floor of a mode that opens by level asks for; rows without that column ask none.
  virtual int32_t OpenLevel() const { return 0; }

  static constexpr auto AssetFields() {
    return std::make_tuple(
        platform::Field("no", &MapInfo::no), platform::Field("name", &MapInfo::name),
        platform::Field("img", &MapInfo::img), platform::Field("type", &MapInfo::type),
        platform::Field("difficulty", &MapInfo::difficulty), platform::Field("monster_max", &MapInfo::monster_max),
        platform::Field("boss", &MapInfo::boss), platform::Field("bgm", &MapInfo::bgm),
        platform::Field("prev_map", &MapInfo::prev_map), platform::Field("next_map", &MapInfo::next_map),
        platform::Field("boss_summon", &MapInfo::boss_summon), platform::Field("drop_reward", &MapInfo::drop_reward),
        platform::Field("open", &MapInfo::open));
  }

 protected:
  MapInfo() = default;
  MapInfo(const MapInfo&) = default;
  MapInfo& operator=(const MapInfo&) = default;
};
