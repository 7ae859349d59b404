#pragma once
// The repeat missions by number.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/mission_repeat_data.h"
#include "data/table.h"
#include "data/table_asset.h"

namespace ZELRA::Data {

class MissionRepeatDataTable : public Table<MissionRepeatData> {
 public:
  using Table<MissionRepeatData>::Table;

  // The row, or null with the log "Not exist MissionRepeatData no : {0}".
  const MissionRepeatData* GetValue(int32_t no) const;
  // The first row in load order with the quest type, open or not.
  const MissionRepeatData* GetValue(QuestType questType) const;
  // Every mission number, in load order.
  std::vector<int32_t> GetListId() const;
};

class MissionRepeatDataTableAsset
    : public TableAssetHasConvertClass<MissionRepeatData, MissionRepeatDataTable, OriginMissionRepeatData> {
 public:
  std::unique_ptr<MissionRepeatDataTable> CreateTable(int capacity) override {
    return std::make_unique<MissionRepeatDataTable>(capacity);
  }
  int32_t GetKey(MissionRepeatData& row) override { return row.no; }
};

}  // namespace ZELRA::Data
