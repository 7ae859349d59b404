#pragma once
// Stat-stone growth: per upgrade step, the rate, the stones of the same kind consumed and the stat
// bonus; per level, the stone pieces of one level-up. Prices exist for Rare and Unique stones only.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "data/table/csv_data.h"
#include "data/table/table.h"
#include "data/table/table_asset.h"
#include "model/items/goods_type.h"
#include "model/items/item_grade.h"
#include "platform/data_asset.h"

namespace ZELRA::Data {

class StoneUpgradeInfo {
 public:
  static constexpr const char* ClassName = "StoneUpgradeInfo";
  static constexpr CSVData CSV_DATA{"", "upgrade_count"};

  int32_t upgrade_count = 0;
  // Success rate of the next upgrade, out of 10000.
  int32_t prob = 0;
  // Stones of the same kind that the next upgrade of a Rare or a Unique stone consumes.
  int32_t rare = 0;
  int32_t unique = 0;
  float stat_bonus = 0.0f;
  // Whether the failure gauge counts at this step.
  bool use_up_me = false;

  // Unique and Rare: their count and true; any other grade logs and gives false with 0.
  bool TryGetPrice(ItemGrade itemGrade, int64_t& priceValue) const;

  template <class Self = StoneUpgradeInfo>
  static constexpr auto AssetFields() {
    using R = Self;
    return std::make_tuple(platform::Field("upgrade_count", &R::upgrade_count), platform::Field("prob", &R::prob),
                           platform::Field("rare", &R::rare), platform::Field("unique", &R::unique),
                           platform::Field("stat_bonus", &R::stat_bonus), platform::Field("use_up_me", &R::use_up_me));
  }
};

class StoneUpgradeTableAsset
    : public KeyedTableAsset<StoneUpgradeInfo, Table<StoneUpgradeInfo>, &StoneUpgradeInfo::upgrade_count> {
 public:
  ~StoneUpgradeTableAsset() override;
  // upgrade_count, prob, rare, unique, stat_bonus joined by ","; the gauge flag is not part of it.
  std::string GetDataString(StoneUpgradeInfo& row) override;
  std::string_view CsvAddress() const override { return "StoneUpgradeTable"; }
};

namespace Stone {

class StoneLevelUpInfo {
 public:
  static constexpr const char* ClassName = "StoneLevelUpInfo";
  static constexpr CSVData CSV_DATA{"", "level"};

  int32_t level = 0;
  // Stone pieces for one level-up of a Rare or a Unique stone at this level.
  int32_t rare = 0;
  int32_t unique = 0;

  // Unique and Rare: StonePiece with their count and true; any other grade logs and gives false
  // with None and 0.
  bool TryGetPrice(ItemGrade itemGrade, GoodsType& goodsType, int64_t& priceValue) const;

  template <class Self = StoneLevelUpInfo>
  static constexpr auto AssetFields() {
    using R = Self;
    return std::make_tuple(platform::Field("level", &R::level), platform::Field("rare", &R::rare),
                           platform::Field("unique", &R::unique));
  }
};

class StoneLevelUpTableAsset
    : public KeyedTableAsset<StoneLevelUpInfo, Table<StoneLevelUpInfo>, &StoneLevelUpInfo::level> {
 public:
  ~StoneLevelUpTableAsset() override;
  // level, rare, unique joined by ",".
  std::string GetDataString(StoneLevelUpInfo& row) override;
  std::string_view CsvAddress() const override { return "StoneLevelUpTable"; }
};

}  // namespace Stone
}  // namespace ZELRA::Data

extern template class Table<ZELRA::Data::StoneUpgradeInfo>;
extern template class TableAsset<ZELRA::Data::StoneUpgradeInfo, Table<ZELRA::Data::StoneUpgradeInfo>>;
extern template class KeyedTableAsset<ZELRA::Data::StoneUpgradeInfo, Table<ZELRA::Data::StoneUpgradeInfo>,
                                      &ZELRA::Data::StoneUpgradeInfo::upgrade_count>;
extern template class Table<ZELRA::Data::Stone::StoneLevelUpInfo>;
extern template class TableAsset<ZELRA::Data::Stone::StoneLevelUpInfo, Table<ZELRA::Data::Stone::StoneLevelUpInfo>>;
extern template class KeyedTableAsset<ZELRA::Data::Stone::StoneLevelUpInfo, Table<ZELRA::Data::Stone::StoneLevelUpInfo>,
                                      &ZELRA::Data::Stone::StoneLevelUpInfo::level>;
