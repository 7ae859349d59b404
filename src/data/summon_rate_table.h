#pragma once
// Weighted summon results grouped by summon id, and the roll over a group.
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/ordered_dictionary.h"
#include "core/random_index_generator.h"
#include "data/table/csv_data.h"
#include "data/table/table.h"
#include "data/table/table_asset.h"
#include "platform/data_asset.h"

namespace Item {
class RewardItemData;
}

class SummonRateInfo {
 public:
  int32_t id = 0;
  int32_t summonId = 0;    // rate group
  int32_t summonItem = 0;  // item of the result
  int32_t summonProb = 0;  // weight in the group
  int32_t minValue = 0;
  int32_t maxValue = 0;  // 0: always minValue

  // The count of one result: uniform over [minValue, maxValue], or minValue when maxValue is 0.
  int32_t GetRealValue() const;

  template <class Self = SummonRateInfo>
  static constexpr auto AssetFields() {
    using M = Self;
    using platform::Field;
    return std::make_tuple(Field("id", &M::id), Field("summonId", &M::summonId), Field("summonItem", &M::summonItem),
                           Field("summonProb", &M::summonProb), Field("minValue", &M::minValue),
                           Field("maxValue", &M::maxValue));
  }
};

class OriginSummonRateInfo : public IOriginTableData<SummonRateInfo> {
 public:
  static constexpr CSVData CSV_DATA{"SummonRateTable", "id"};

  int32_t id = 0;
  int32_t summon_id = 0;
  int32_t summon_item = 0;
  int32_t summon_prob = 0;
  int32_t minValue = 0;
  int32_t maxValue = 0;

  std::shared_ptr<SummonRateInfo> ToData() override;
  std::string GetDataCheckString(SummonRateInfo& data) override;

  template <class Self = OriginSummonRateInfo>
  static constexpr auto AssetFields() {
    using M = Self;
    using platform::Field;
    return std::make_tuple(Field("id", &M::id), Field("summon_id", &M::summon_id),
                           Field("summon_item", &M::summon_item), Field("summon_prob", &M::summon_prob),
                           Field("minValue", &M::minValue), Field("maxValue", &M::maxValue));
  }
};

// The rows of one rate group that can be rolled (weight 1 or more), in the order added.
class SummonGroup {
 public:
  explicit SummonGroup(int32_t summonId) : SummonId(summonId) {}

  // A row whose weight is below 1 is left out.
  void Add(const SummonRateInfo* row) {
    if (row->summonProb < 1) return;
    randomList.push_back(row);
  }

  int32_t SummonId = 0;
  std::vector<const SummonRateInfo*> randomList;
};

class SummonRateTable : public Table<SummonRateInfo> {
 public:
  using Table<SummonRateInfo>::Table;

  // The groups are built again on the first roll after a load.
  void OnLoad() override;

  // Empties the list, then fills it with summonCount weighted rolls of the group; with mergeList
  // a result whose item is in the list already adds to that reward's count. False, with the list
  // empty, when the group does not exist or has no row that can be rolled.
  bool GetSummonItems(std::vector<Item::RewardItemData>& list, int32_t summonDropId, int32_t summonCount,
                      bool mergeList);

  // The group of a summon id, or null; builds the groups when needed.
  const SummonGroup* GetGroup(int32_t summonId);

 private:
  void MakeSummonGroupTable();

  core::OrderedDictionary<int32_t, SummonGroup> groupTable{4};
  // One generator for every roll on this table.
  RandomIndexGenerator random{2};
};

class SummonRateTableInAsset
    : public KeyedTableAsset<SummonRateInfo, SummonRateTable, &SummonRateInfo::id,
                             TableAssetHasConvertClass<SummonRateInfo, SummonRateTable, OriginSummonRateInfo>> {
 public:
  ~SummonRateTableInAsset() override;
};

extern template class Table<SummonRateInfo>;
extern template class TableAsset<SummonRateInfo, SummonRateTable>;
extern template class TableAssetHasConvertClass<SummonRateInfo, SummonRateTable, OriginSummonRateInfo>;
extern template class KeyedTableAsset<SummonRateInfo, SummonRateTable, &SummonRateInfo::id,
                                      TableAssetHasConvertClass<SummonRateInfo, SummonRateTable, OriginSummonRateInfo>>;
