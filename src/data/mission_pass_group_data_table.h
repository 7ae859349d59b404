#pragma once
// The mission pass groups by id.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/mission_pass_group_data.h"
#include "data/table.h"
#include "data/table_asset.h"

namespace ZELRA::Data {

class MissionPassGroupDataTable : public Table<MissionPassGroupData> {
 public:
  // The group of the daily mission pass.
  static constexpr int32_t DAILY_MISSION_PASS_GROUP_ID = 100001;

  using Table<MissionPassGroupData>::Table;

  // The group, or null with the log "Not exist MissionPassGroupData id : {0}".
  const MissionPassGroupData* GetValue(int32_t id) const;
  // The open groups of a kind, in load order.
  std::vector<const MissionPassGroupData*> GetGroupList(MissionPassType passType) const;
};

class MissionPassGroupDataTableAsset : public TableAsset<MissionPassGroupData, MissionPassGroupDataTable> {
 public:
  std::unique_ptr<MissionPassGroupDataTable> CreateTable(int capacity) override {
    return std::make_unique<MissionPassGroupDataTable>(capacity);
  }
  int32_t GetKey(MissionPassGroupData& row) override { return row.id; }
  // One group per line. An end date must be empty or read as a UTC date in the data's one form;
  // any other text stops the import at its line.
  void LoadFromTextAsset(const platform::TextAsset* textAsset) override;
  std::string_view CsvAddress() const override { return OriginMissionPassGroupData::CSV_DATA.TableAddress; }

  // The row of a group line; a RowImportError for an end date that does not read.
  static MissionPassGroupData ToRow(const OriginMissionPassGroupData& origin);
};

}  // namespace ZELRA::Data
