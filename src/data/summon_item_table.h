#pragma once
// One row per summon type: the rate group its summons roll and its summon-level reward.
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include "data/table/csv_data.h"
#include "data/table/table.h"
#include "data/table/table_asset.h"
#include "model/items/item_type.h"
#include "platform/data_asset.h"

namespace Item {
class RewardItemData;
}

namespace Game::Summon {

class SummonItemInfo {
 public:
  SummonItemInfo();
  ~SummonItemInfo();

  ItemType summonType = ItemType::None;  // the row key
  int32_t fixValue = 0;                  // summon experience needed for the reward
  int32_t fixReward = 0;                 // item of the reward
  int32_t fixRewardValue = 0;            // its count
  int32_t summonId = 0;                  // the rate group rolled

  // The summon-level reward, made on first use; the same record on every later call.
  const Item::RewardItemData& RewardItem() const;

  template <class Self = SummonItemInfo>
  static constexpr auto AssetFields() {
    using M = Self;
    using platform::Field;
    return std::make_tuple(Field("summonType", &M::summonType), Field("fixValue", &M::fixValue),
                           Field("fixReward", &M::fixReward), Field("fixRewardValue", &M::fixRewardValue),
                           Field("summonId", &M::summonId));
  }

 private:
  mutable std::unique_ptr<Item::RewardItemData> rewardItem;
};

class OriginSummonItemInfo : public IOriginTableData<SummonItemInfo> {
 public:
  static constexpr CSVData CSV_DATA{"SummonItemTable", "id"};

  int32_t id = 0;  // not carried into the row
  ItemType summon_type = ItemType::None;
  int32_t fix_value = 0;
  int32_t fix_reward = 0;
  int32_t fix_reward_value = 0;
  int32_t summon_id = 0;

  std::shared_ptr<SummonItemInfo> ToData() override;
  // The five values joined by "|", each a plain decimal number.
  std::string GetDataCheckString(SummonItemInfo& data) override;

  template <class Self = OriginSummonItemInfo>
  static constexpr auto AssetFields() {
    using M = Self;
    using platform::Field;
    return std::make_tuple(Field("id", &M::id), Field("summon_type", &M::summon_type),
                           Field("fix_value", &M::fix_value), Field("fix_reward", &M::fix_reward),
                           Field("fix_reward_value", &M::fix_reward_value), Field("summon_id", &M::summon_id));
  }
};

class SummonItemTable : public Table<SummonItemInfo> {
 public:
  using Table<SummonItemInfo>::Table;
};

// Keyed by the summon type, an enum, so not a KeyedTableAsset.
class SummonItemTableAsset : public TableAssetHasConvertClass<SummonItemInfo, SummonItemTable, OriginSummonItemInfo> {
 public:
  ~SummonItemTableAsset() override;
  std::unique_ptr<SummonItemTable> CreateTable(int capacity) override {
    return std::make_unique<SummonItemTable>(capacity);
  }
  int32_t GetKey(SummonItemInfo& row) override { return static_cast<int32_t>(row.summonType); }
  // The name of the summon type ("Weapon", "Stone", ...).
  std::string GetAssetKey(SummonItemInfo& row) override;
};

}  // namespace Game::Summon

extern template class Table<Game::Summon::SummonItemInfo>;
extern template class TableAsset<Game::Summon::SummonItemInfo, Game::Summon::SummonItemTable>;
extern template class TableAssetHasConvertClass<Game::Summon::SummonItemInfo, Game::Summon::SummonItemTable,
                                                Game::Summon::OriginSummonItemInfo>;
