#pragma once
// The experience each hero level needs, the highest level and the level-up rule.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "data/table/csv_data.h"
#include "data/table/table.h"
#include "data/table/table_asset.h"
#include "platform/data_asset.h"

class CharacterExpInfo {
 public:
  static constexpr CSVData CSV_DATA{"CharacterExpTable", "level"};

  int32_t level = 0;
  uint64_t exp = 0;  // needed to rise from level - 1 to level

  template <class Self = CharacterExpInfo>
  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("level", &Self::level),
                           platform::Field("exp", &Self::exp));
  }
};

class CharacterExpTable : public Table<CharacterExpInfo> {
 public:
  using Table<CharacterExpInfo>::Table;

  // The highest level, worked out on first use and kept; 1 for an empty table.
  int32_t MaxLevel() const;
  // The same value worked out afresh.
  int32_t GetMaxLevel() const;
  bool IsMaxLevel(int32_t level) const { return level == MaxLevel(); }

  // UpdateLevel up to MaxLevel.
  int32_t UpdateHeroLevel(int32_t& level, uint64_t& exp) const { return UpdateLevel(level, exp, MaxLevel()); }
  // Applies gathered experience: while the next level's row exists, the experience covers it and
  // the level is below maxLevel, rises one level and pays for it. A level of 0 counts as 1; a level
  // at or above maxLevel ends at maxLevel with no experience. Each level gained counts one
  // hero_level_up on the current hero's missions (none without a current hero). Returns the levels
  // gained.
  int32_t UpdateLevel(int32_t& level, uint64_t& exp, int32_t maxLevel) const;

 private:
  mutable std::optional<int32_t> maxLevel;
};

class CharacterExpTableInAsset
    : public KeyedTableAsset<CharacterExpInfo, CharacterExpTable, &CharacterExpInfo::level> {
 public:
  static constexpr int SAME_FRAME_LOAD_COUNT = 5000;

  ~CharacterExpTableInAsset() override;
  int SameFrameLoadCount() const override { return SAME_FRAME_LOAD_COUNT; }
  // "level,exp"
  std::string GetDataString(CharacterExpInfo& row) override {
    return std::to_string(row.level) + "," + std::to_string(row.exp);
  }
};

extern template class Table<CharacterExpInfo>;
extern template class TableAsset<CharacterExpInfo, CharacterExpTable>;
extern template class KeyedTableAsset<CharacterExpInfo, CharacterExpTable, &CharacterExpInfo::level>;
