#pragma once
// The catalogue of the field maps by difficulty and chapter, in the order of the field chain.
#include <cstdint>
#include <vector>

#include "battle/world/map_difficulty.h"
#include "core/ordered_dictionary.h"
#include "data/table/table.h"

class FieldMapInfo;

namespace ZELRA::Data {

class FieldChapterInfo {
 public:
  FieldChapterInfo() = default;
  explicit FieldChapterInfo(int32_t chapter) : chapter(chapter) {}

  int32_t chapter = 0;
  // The maps of the chapter, in chain order.
  std::vector<const FieldMapInfo*> listLevel;
};

class FieldDifficultyInfo {
 public:
  FieldDifficultyInfo() = default;
  explicit FieldDifficultyInfo(MapDifficulty difficulty) : difficulty(difficulty) {}

  MapDifficulty difficulty = MapDifficulty::Normal;
  core::OrderedDictionary<int32_t, FieldChapterInfo> dicChapter;
};

class FieldData {
 public:
  FieldData() = default;
  // Files every map reachable from the first chapter-0 map along next_map, whatever its chapter
  // and difficulty. The walk ends at a next_map of 0 (that map is the last filed) or below (that
  // map is not filed); a link to a missing map, or one that comes round again, ends it with an error.
  explicit FieldData(const Table<FieldMapInfo>& dicOrgData);

  core::OrderedDictionary<MapDifficulty, FieldDifficultyInfo> dicDifficulty;
};

}  // namespace ZELRA::Data
