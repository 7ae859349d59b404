#pragma once
// The cap of one stat, keyed in its table by the stat code.
#include <memory>
#include <tuple>

#include "data/table/csv_data.h"
#include "data/table/table.h"
#include "data/table/table_asset.h"
#include "model/stats/stat_type.h"
#include "platform/data_asset.h"

class MaxStatInfo {
 public:
  static constexpr CSVData CSV_DATA{"MaxStatTable", "stat"};

  StatType stat = StatType::None;
  double maxValue = 0;

  template <class Self = MaxStatInfo>
  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("stat", &Self::stat),
                           platform::Field("maxValue", &Self::maxValue));
  }
};

class MaxStatTableAsset : public TableAsset<MaxStatInfo, Table<MaxStatInfo>> {
 public:
  ~MaxStatTableAsset() override;
  std::unique_ptr<Table<MaxStatInfo>> CreateTable(int capacity) override {
    return std::make_unique<Table<MaxStatInfo>>(capacity);
  }
  // The stat code; the key member is an enum, so not a KeyedTableAsset.
  int32_t GetKey(MaxStatInfo& row) override { return static_cast<int32_t>(row.stat); }
};

extern template class Table<MaxStatInfo>;
extern template class TableAsset<MaxStatInfo, Table<MaxStatInfo>>;
