#pragma once
// The daily missions by number.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/mission_daily_data.h"
#include "data/row_import.h"
#include "data/table.h"

namespace ZELRA::Data {

class MissionDailyDataTable : public Table<MissionDailyData> {
 public:
  using Table<MissionDailyData>::Table;

  // The row, or null with the log "Not exist MissionDailyData no : {0}".
  const MissionDailyData* GetValue(int32_t no) const;
  // The first row in load order with the quest type, open or not.
  const MissionDailyData* GetValue(QuestType questType) const;
  // Every mission number, in load order.
  std::vector<int32_t> GetListId() const;
};

class MissionDailyDataTableAsset
    : public TableAssetHasCheckedConvertClass<MissionDailyData, MissionDailyDataTable, OriginMissionDailyData> {
 public:
  std::unique_ptr<MissionDailyDataTable> CreateTable(int capacity) override {
    return std::make_unique<MissionDailyDataTable>(capacity);
  }
  int32_t GetKey(MissionDailyData& row) override { return row.no; }
};

}  // namespace ZELRA::Data
