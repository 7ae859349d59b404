#pragma once
// Cost schedules of active skills: points to learn and to level, the hero level to learn, and the
// gold by level tier. Several skills share one schedule.
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include "core/serialize_dictionary.h"
#include "data/table/csv_data.h"
#include "data/table/table.h"
#include "data/table/table_asset.h"
#include "platform/data_asset.h"

class ActiveSkillLevelUpInfo {
 public:
  // Pairs the model does not read.
  struct Condition {
    int32_t skillPoint = 0;
    int32_t gold = 0;
  };

  int32_t no = 0;
  int32_t learnPoint = 0;
  int32_t levelupPoint = 0;  // for each level above 1
  int32_t activeLevel = 0;   // hero level needed to learn
  // Gold by level tier; the keys 5, 10, 15, 20 in that order.
  QD::SerializeDictionary<int32_t, int64_t> levelUpPriceGold;

  // The key-5 price; false and 0 without it.
  bool TryGetLearnGold(int64_t& gold) const;
  // The gold for level currentSkillLevel + 1: the price of the largest tier key not above it (at
  // least the key-5 tier). Always true; 0 when that tier has no price.
  bool TryGetLevelUpGold(int32_t currentSkillLevel, int64_t& goldCost) const;
  // How many of the next levelUpCount levels currentGold pays for, and their sum. The max level is
  // the caller's to apply.
  bool TryGetLevelUpGold(int32_t currentSkillLevel, int32_t levelUpCount, int64_t currentGold, int64_t& goldCost,
                         int32_t& realLevelUpCount) const;

  template <class Self = ActiveSkillLevelUpInfo>
  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("no", &Self::no),
                           platform::Field("learnPoint", &Self::learnPoint),
                           platform::Field("levelupPoint", &Self::levelupPoint),
                           platform::Field("activeLevel", &Self::activeLevel),
                           platform::Field("levelUpPriceGold", &Self::levelUpPriceGold));
  }
};

class OriginActiveSkillLevelUpInfo : public IOriginTableData<ActiveSkillLevelUpInfo> {
 public:
  static constexpr CSVData CSV_DATA{"ActiveSkillLevelUpTable", "no"};

  int32_t no = 0;
  int32_t learn_point = 0;
  int32_t levelup_point = 0;
  int32_t active_level = 0;
  int64_t level_5_condition_gold = 0;
  int64_t level_10_condition_gold = 0;
  int64_t level_15_condition_gold = 0;
  int64_t level_20_condition_gold = 0;

  std::shared_ptr<ActiveSkillLevelUpInfo> ToData() override;
  // The record copied back into this row, as the row's JSON.
  std::string GetDataCheckString(ActiveSkillLevelUpInfo& data) override;

  template <class Self = OriginActiveSkillLevelUpInfo>
  static constexpr auto AssetFields() {
    using O = Self;
    return std::make_tuple(platform::Field("no", &O::no), platform::Field("learn_point", &O::learn_point),
                           platform::Field("levelup_point", &O::levelup_point),
                           platform::Field("active_level", &O::active_level),
                           platform::Field("level_5_condition_gold", &O::level_5_condition_gold),
                           platform::Field("level_10_condition_gold", &O::level_10_condition_gold),
                           platform::Field("level_15_condition_gold", &O::level_15_condition_gold),
                           platform::Field("level_20_condition_gold", &O::level_20_condition_gold));
  }
};

class ActiveSkillLevelUpTable : public Table<ActiveSkillLevelUpInfo> {
 public:
  using Table<ActiveSkillLevelUpInfo>::Table;
};

class ActiveSkillLevelUpTableAsset
    : public KeyedTableAsset<ActiveSkillLevelUpInfo, ActiveSkillLevelUpTable, &ActiveSkillLevelUpInfo::no,
                             TableAssetHasConvertClass<ActiveSkillLevelUpInfo, ActiveSkillLevelUpTable,
                                                       OriginActiveSkillLevelUpInfo>> {
 public:
  ~ActiveSkillLevelUpTableAsset() override;
  // "no||learnPoint||levelupPoint||activeLevel||p||[level,gold]..." in price order.
  std::string GetDataString(ActiveSkillLevelUpInfo& row) override;
};

extern template class Table<ActiveSkillLevelUpInfo>;
extern template class TableAsset<ActiveSkillLevelUpInfo, ActiveSkillLevelUpTable>;
extern template class TableAssetHasConvertClass<ActiveSkillLevelUpInfo, ActiveSkillLevelUpTable,
                                                OriginActiveSkillLevelUpInfo>;
extern template class KeyedTableAsset<
    ActiveSkillLevelUpInfo, ActiveSkillLevelUpTable, &ActiveSkillLevelUpInfo::no,
    TableAssetHasConvertClass<ActiveSkillLevelUpInfo, ActiveSkillLevelUpTable, OriginActiveSkillLevelUpInfo>>;
