#pragma once
// The event groups by id.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/event_group_data.h"
#include "data/table.h"
#include "data/table_asset.h"

namespace ZELRA::Data {

class EventGroupDataTable : public Table<EventGroupData> {
 public:
  using Table<EventGroupData>::Table;

  // The group, or null with the log "Not exist EventGroupData id : {0}".
  const EventGroupData* GetValue(int32_t id) const;
  // The groups whose event goods are goodsType, in load order.
  std::vector<const EventGroupData*> GetEventGroupList(GoodsType goodsType) const;
};

class EventGroupDataTableAsset : public TableAsset<EventGroupData, EventGroupDataTable> {
 public:
  std::unique_ptr<EventGroupDataTable> CreateTable(int capacity) override {
    return std::make_unique<EventGroupDataTable>(capacity);
  }
  int32_t GetKey(EventGroupData& row) override { return row.id; }
  void LoadFromTextAsset(const platform::TextAsset* textAsset) override;
  std::string_view CsvAddress() const override { return OriginEventGroupData::CSV_DATA.TableAddress; }
};

}  // namespace ZELRA::Data
