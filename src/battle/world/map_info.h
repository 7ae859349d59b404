#pragma once
// The map row: the columns every map has, base of the town and field rows and of the rows of every
// dungeon mode. Each kind of row says what its level is and which monsters it spawns.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "battle/world/map_difficulty.h"
#include "battle/world/map_type.h"
#include "platform/data_asset.h"
#include "platform/math_types.h"

class MonsterInfo;
namespace Game::Drop {
class DropGroup;
class MonsterDropInfo;
}  // namespace Game::Drop
namespace Item {
class RewardItemData;
}

class MapInfo {
 public:
  virtual ~MapInfo();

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
  // Clears the list, then the skeleton addresses to preload, each once: on field maps the event
  // monsters', then the spawn monsters', then the boss's.
  virtual void GetMonsterSpineDataAddressList(std::vector<std::string>& list) const;
  // Clears the list and rolls drop_reward once: one reward per rolled row, its amount in the row's
  // range. True when the roll gave anything.
  virtual bool GetFirClearReward(std::vector<Item::RewardItemData>& list) const;
  // The text of name.
  virtual std::string GetMapName() const;
  // Every monster the map needs resolves.
  virtual bool IsValidMonsterData() const = 0;

  // The drop slots of each spawn monster by monster number, built on first use.
  const std::map<int32_t, const Game::Drop::MonsterDropInfo*>& MonsterDrops() const;
  // The boss's drop slots, or the shared empty ones without a boss.
  const Game::Drop::MonsterDropInfo& BossDrops() const;
  // The drop group drop_reward, or the shared empty group for 0.
  const Game::Drop::DropGroup& FirstRewardDropGroup() const;
  // The hero joins a shared room on town and field maps only.
  bool IsEnableOnline() const { return type == MapType::Town || type == MapType::Field; }
  bool IsUsablePet() const {
    return type == MapType::Field || type == MapType::Dokkebe || type == MapType::GoldCave;
  }
  // Clears the list, then the sound addresses of the distinct monsters (event monsters on field
  // maps, the spawn monsters, the boss) and of their skills, each address once.
  void GetMonsterSoundAddressList(std::vector<std::string>& list) const;

  // 2D vectors in JSON as {"x": .., "y": ..}.
  struct Vector2Converter {
    static void Write(platform::AssetJson& json, platform::Vector2 value);
    // Throws platform::AssetFormatError for another shape.
    static platform::Vector2 Read(const platform::AssetJson& json);
  };

  template <class Self = MapInfo>
  static constexpr auto AssetFields() {
    return std::make_tuple(
        platform::Field("no", &Self::no), platform::Field("name", &Self::name),
        platform::Field("img", &Self::img), platform::Field("type", &Self::type),
        platform::Field("difficulty", &Self::difficulty), platform::Field("monster_max", &Self::monster_max),
        platform::Field("boss", &Self::boss), platform::Field("bgm", &Self::bgm),
        platform::Field("prev_map", &Self::prev_map), platform::Field("next_map", &Self::next_map),
        platform::Field("boss_summon", &Self::boss_summon), platform::Field("drop_reward", &Self::drop_reward),
        platform::Field("open", &Self::open));
  }

 protected:
  // Out of line: every kind of row and many units build them.
  MapInfo();
  MapInfo(const MapInfo&);
  MapInfo& operator=(const MapInfo&);

  // The distinct monster rows whose looks and sounds a map needs, in the order above.
  void CollectMonsterRows(std::vector<const MonsterInfo*>& rows) const;

 private:
  mutable std::optional<std::map<int32_t, const Game::Drop::MonsterDropInfo*>> monsterDrops;
  mutable const Game::Drop::DropGroup* firstRewardDropGroup = nullptr;
};
