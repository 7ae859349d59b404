#pragma once
// The table of the town and field maps: the map chains of every difficulty, the rows by map type
// and chapter, and the field catalogue by difficulty and chapter.
#include <cstdint>
#include <string>
#include <vector>

#include "battle/world/field_map_info.h"
#include "core/ordered_dictionary.h"
#include "data/field_data.h"
#include "data/map_table.h"

class FieldMapTable : public MapTable<FieldMapInfo> {
 public:
  using ChapterTable = core::OrderedDictionary<int32_t, std::vector<const FieldMapInfo*>>;

  // The town, where the game falls back to.
  static constexpr int32_t TownMapID = 1;

  using MapTable<FieldMapInfo>::MapTable;

  // The chains, then the rows by type and chapter, then the catalogue.
  void OnLoad() override;

  // Another difficulty counts as wholly before (lower) or after (higher) the current map's; within
  // one difficulty the chain order decides. A number not in the table is neither.
  bool IsPrevMap(const FieldMapInfo& currentMap, int32_t prevId) const override;
  bool IsNextMap(const FieldMapInfo& currentMap, int32_t nextId) const override;

  // The rows of a map type by chapter, in table order; null for a type without rows.
  const ChapterTable* GetChapterTable(MapType type) const;
  // The catalogue of one difficulty, or null when the field chain never reaches it.
  const ZELRA::Data::FieldDifficultyInfo* GetDifficultyInfo(MapDifficulty difficulty) const;
  const ZELRA::Data::FieldData& GetFieldData() const { return fieldData; }
  // The chapter's first field map at that stage; null when the chapter or the stage is missing.
  const FieldMapInfo* GetFieldMap(int32_t chapter, int32_t stage) const;
  // The difficulty of the chapter's first field map; Normal when the chapter has none.
  MapDifficulty GetFieldDifficulty(int32_t chapter) const;

 private:
  core::OrderedDictionary<MapType, ChapterTable> typeTable;
  ZELRA::Data::FieldData fieldData;
};

class FieldMapTableInAsset : public MapTableInAsset<FieldMapInfo, FieldMapTable> {
 public:
  ~FieldMapTableInAsset() override;
  // Sixteen values joined by "||".
  std::string GetDataString(FieldMapInfo& row) override;
};

extern template class Table<FieldMapInfo>;
extern template class MapTable<FieldMapInfo>;
extern template class TableAsset<FieldMapInfo, FieldMapTable>;
extern template class KeyedTableAsset<FieldMapInfo, FieldMapTable, &FieldMapInfo::no>;
extern template class MapTableInAsset<FieldMapInfo, FieldMapTable>;
