#pragma once
// The mission pass reward steps, one row per pass group.
#include <cstdint>
#include <memory>

#include "data/mission_pass_reward_data.h"
#include "data/table.h"
#include "data/table_asset.h"

namespace ZELRA::Data {

class MissionPassRewardDataTable : public Table<MissionPassGroupRewardData> {
 public:
  using Table<MissionPassGroupRewardData>::Table;

  // The steps of a group, or null with the log "Not exist MissionPassGroupRewardData groupId : {0}".
  const MissionPassGroupRewardData* GetGroupData(int32_t groupId) const;
  // The first step of the id, searching the groups in load order; null with the log
  // "Not exist MissionPassRewardData id : {0}".
  const MissionPassRewardData* GetValue(int32_t id) const;
};

class MissionPassRewardDataTableAsset : public TableAsset<MissionPassGroupRewardData, MissionPassRewardDataTable> {
 public:
  std::unique_ptr<MissionPassRewardDataTable> CreateTable(int capacity) override {
    return std::make_unique<MissionPassRewardDataTable>(capacity);
  }
  int32_t GetKey(MissionPassGroupRewardData& row) override { return row.passGroupId; }
  void LoadFromTextAsset(const platform::TextAsset* textAsset) override;
  std::string_view CsvAddress() const override { return OriginMissionPassRewardData::CSV_DATA.TableAddress; }
};

}  // namespace ZELRA::Data
