#pragma once
// The monster book: field monsters the player completes by killing them, each with a kill goal, a
// permanent bonus and a map to jump to, grouped after loading by difficulty and chapter through the
// field maps on which they appear.
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "battle/world/map_difficulty.h"
#include "core/ordered_dictionary.h"
#include "core/table_dictionaries.h"
#include "data/table/csv_data.h"
#include "data/table/table.h"
#include "data/table/table_asset.h"
#include "model/items/item_option.h"
#include "platform/data_asset.h"

class FieldMonsterInfo;
namespace Game::Drop {
class MonsterDropInfo;
}

class MonsterBookInfo {
 public:
  int32_t no = 0;  // the field monster
  int32_t chapter = 0;
  int32_t stage = 0;
  int32_t checkValue = 0;  // kill goal
  Dic_ItemOption_Float haveEffects;
  int32_t quickMove = 0;  // field map of the quick move
  bool open = false;

  // The field monster row, kept once found; null while the monster does not exist.
  const FieldMonsterInfo* MobInfo() const;
  // The monster's drop slots; null while the monster does not exist.
  const Game::Drop::MonsterDropInfo* DropInfo() const;

  template <class Self = MonsterBookInfo>
  static constexpr auto AssetFields() {
    using M = Self;
    using platform::Field;
    return std::make_tuple(Field("no", &M::no), Field("chapter", &M::chapter), Field("stage", &M::stage),
                           Field("checkValue", &M::checkValue), Field("haveEffects", &M::haveEffects),
                           Field("quickMove", &M::quickMove), Field("open", &M::open));
  }

 private:
  mutable const FieldMonsterInfo* mobInfo = nullptr;
};

// One chapter of the book, made after loading.
class MonsterBookChapterInfo {
 public:
  MapDifficulty difficulty = MapDifficulty::Normal;
  int32_t chpater = 0;
  std::vector<const MonsterBookInfo*> list;  // in the order found

  // The text of "chapter_index" with the chapter number.
  std::string GetChapterName() const;
};

class MonsterBookTable : public Table<MonsterBookInfo> {
 public:
  using ChapterTable = core::OrderedDictionary<int32_t, MonsterBookChapterInfo>;

  using Table<MonsterBookInfo>::Table;

  // Drops the closed entries, then builds the chapters from the field maps and monsters.
  void OnLoad() override;

  const core::OrderedDictionary<MapDifficulty, ChapterTable>& GetChapterTable() const { return chapterTable; }
  // The chapters of one difficulty; empty for a difficulty without chapters.
  const ChapterTable& GetChapterTable(MapDifficulty difficulty) const;
  // That chapter of the difficulty, or null.
  const MonsterBookChapterInfo* GetChapterInfo(MapDifficulty difficulty, int32_t chapter) const;
  // The chapter of that number in the first of Normal, Hard, Nightmare that has one, or null.
  const MonsterBookChapterInfo* GetChapterInfo(int32_t chapter) const;

 private:
  // Each entry goes into the chapter of the first field map, in table order, that spawns it.
  void MakeChapterTable();

  core::OrderedDictionary<MapDifficulty, ChapterTable> chapterTable;
};

// The CSV row of the book; the asset names it as its own OriginMonsterBookInfo.
class OriginMonsterBookInfo : public IOriginTableData<MonsterBookInfo> {
 public:
  static constexpr CSVData CSV_DATA{"MonsterBookTable", "no"};

  int32_t no = 0;
  int32_t stage = 0;  // chapter * 100 + stage
  int32_t check_value = 0;
  ItemOption have_effect = ItemOption::None;
  float have_effect_value = 0.0f;
  int32_t quick_move = 0;
  bool open = false;

  std::shared_ptr<MonsterBookInfo> ToData() override;
  std::string GetDataCheckString(MonsterBookInfo& data) override;

  template <class Self = OriginMonsterBookInfo>
  static constexpr auto AssetFields() {
    using M = Self;
    using platform::Field;
    return std::make_tuple(Field("no", &M::no), Field("stage", &M::stage), Field("check_value", &M::check_value),
                           Field("have_effect", &M::have_effect), Field("have_effect_value", &M::have_effect_value),
                           Field("quick_move", &M::quick_move), Field("open", &M::open));
  }
};

class MonsterBookTableInAsset
    : public KeyedTableAsset<MonsterBookInfo, MonsterBookTable, &MonsterBookInfo::no,
                             TableAssetHasConvertClass<MonsterBookInfo, MonsterBookTable, OriginMonsterBookInfo>> {
 public:
  using OriginMonsterBookInfo = ::OriginMonsterBookInfo;

  ~MonsterBookTableInAsset() override;
};

extern template class Table<MonsterBookInfo>;
extern template class TableAsset<MonsterBookInfo, MonsterBookTable>;
extern template class TableAssetHasConvertClass<MonsterBookInfo, MonsterBookTable, OriginMonsterBookInfo>;
extern template class KeyedTableAsset<
    MonsterBookInfo, MonsterBookTable, &MonsterBookInfo::no,
    TableAssetHasConvertClass<MonsterBookInfo, MonsterBookTable, OriginMonsterBookInfo>>;
