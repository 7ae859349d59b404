#pragma once
// The row of the town and the field maps: a map that belongs to a chapter and spawns up to three
// kinds of field monster and a boss.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "battle/world/map_info.h"
#include "data/table/csv_data.h"

class FieldMapInfo : public MapInfo {
 public:
  static constexpr CSVData CSV_DATA{"FieldMapTable", "no"};
  static constexpr double GOLDMONSTER_DEATH_DROP_BONUS = 99.0;
  static constexpr int32_t GOLDMONSTER_DROP_GOLD_COUNT = 20;

  // The texts of the field-travel window, built once from the row.
  struct UIDataInfo {
    std::string buttonImage;      // "mapbutton" + button
    std::string monsterInfoStr;   // "lv.<level> <name>" per spawn monster, each line ended
    std::string bossInfoStr;      // "lv.<level> <name>" of the boss
    std::string dropItemInfoStr;  // one coloured line per droppable item that is not goods
  };

  int32_t chapter = 0;
  std::string chapter_name;  // text key
  std::string chapter_img;
  int32_t button = 0;  // number of the map button picture
  int32_t mob1 = 0;    // field monsters, below 1 for none
  int32_t mob2 = 0;
  int32_t mob3 = 0;
  int32_t level = 0;
  int64_t viability = 0;  // recommended combat power
  int32_t stage = 0;      // place within the chapter

  // A field map's level is its number.
  int32_t CurrentLevel() const override { return no; }
  // The field monster row of boss when boss is at least 1.
  const MonsterInfo* SpawnBoss() const override;
  // mob1, mob2, mob3 in that order: each number above 0 that names a field monster, once.
  const std::vector<const MonsterInfo*>& SpawnMonsters() const override;
  // One reward: item drop_reward, count 1; false (and nothing) when that item does not exist.
  bool GetFirClearReward(std::vector<Item::RewardItemData>& list) const override;
  // Field maps at once; the town only with spawn monsters, a boss and every monster resolved.
  bool IsValidMonsterData() const override;
  // The drops of field monster mob1 (the gold monster's drops on this map), or the shared empty ones.
  const Game::Drop::MonsterDropInfo& GoldMonsterDeathDrop() const;
  const UIDataInfo& UIData() const;

  template <class Self = FieldMapInfo>
  static constexpr auto AssetFields() {
    using M = Self;
    using platform::Field;
    return std::tuple_cat(
        MapInfo::AssetFields<Self>(),
        std::make_tuple(Field("chapter", &M::chapter), Field("chapter_name", &M::chapter_name),
                        Field("chapter_img", &M::chapter_img), Field("button", &M::button), Field("mob1", &M::mob1),
                        Field("mob2", &M::mob2), Field("mob3", &M::mob3), Field("level", &M::level),
                        Field("viability", &M::viability), Field("stage", &M::stage)));
  }

 private:
  mutable std::optional<std::vector<const MonsterInfo*>> spawnMonsters;
  mutable const MonsterInfo* spawnBoss = nullptr;
  mutable const Game::Drop::MonsterDropInfo* goldMonsterDeathDrop = nullptr;
  mutable std::optional<UIDataInfo> uIData;
};
