#pragma once
// The event pass groups by id, and their reward steps, one row per pass group.
#include <cstdint>
#include <memory>

#include "data/event_pass_group_data.h"
#include "data/event_pass_reward_data.h"
#include "data/table.h"
#include "data/table_asset.h"

namespace ZELRA::Data {

class EventPassGroupDataTable : public Table<EventPassGroupData> {
 public:
  using Table<EventPassGroupData>::Table;

  // The pass group, or null with the log "Not exist EventPassGroupData id : {0}".
  const EventPassGroupData* GetValue(int32_t id) const;
};

class EventPassGroupDataTableAsset : public TableAsset<EventPassGroupData, EventPassGroupDataTable> {
 public:
  std::unique_ptr<EventPassGroupDataTable> CreateTable(int capacity) override {
    return std::make_unique<EventPassGroupDataTable>(capacity);
  }
  int32_t GetKey(EventPassGroupData& row) override { return row.id; }
  void LoadFromTextAsset(const platform::TextAsset* textAsset) override;
  std::string_view CsvAddress() const override { return OriginEventPassGroupData::CSV_DATA.TableAddress; }
};

class EventPassRewardDataTable : public Table<EventPassGroupRewardData> {
 public:
  using Table<EventPassGroupRewardData>::Table;

  // The steps of a pass group, or null with the log "Not exist EventPassGroupRewardData groupId : {0}".
  const EventPassGroupRewardData* GetGroupData(int32_t groupId) const;
  // The first step of the id, searching the groups in load order; null with the log
  // "Not exist EventPassRewardData id : {0}".
  const EventPassRewardData* GetValue(int32_t id) const;
};

class EventPassRewardDataTableAsset : public TableAsset<EventPassGroupRewardData, EventPassRewardDataTable> {
 public:
  std::unique_ptr<EventPassRewardDataTable> CreateTable(int capacity) override {
    return std::make_unique<EventPassRewardDataTable>(capacity);
  }
  int32_t GetKey(EventPassGroupRewardData& row) override { return row.passGroupId; }
  // Steps grouped by pass group; a step id given twice within a group stops the import.
  void LoadFromTextAsset(const platform::TextAsset* textAsset) override;
  std::string_view CsvAddress() const override { return OriginEventPassRewardData::CSV_DATA.TableAddress; }
};

}  // namespace ZELRA::Data
