#pragma once
// The event exchange rows by id.
#include <cstdint>
#include <memory>

#include "data/event_exchange_data.h"
#include "data/table.h"
#include "data/table_asset.h"

namespace ZELRA::Data {

class EventExchangeDataTable : public Table<EventExchangeData> {
 public:
  using Table<EventExchangeData>::Table;

  // The row, or null with the log "Not exist EventExchangeData id : {0}".
  const EventExchangeData* GetValue(int32_t id) const;
};

class EventExchangeDataTableAsset : public TableAsset<EventExchangeData, EventExchangeDataTable> {
 public:
  std::unique_ptr<EventExchangeDataTable> CreateTable(int capacity) override {
    return std::make_unique<EventExchangeDataTable>(capacity);
  }
  int32_t GetKey(EventExchangeData& row) override { return row.id; }
  void LoadFromTextAsset(const platform::TextAsset* textAsset) override;
  std::string_view CsvAddress() const override { return OriginEventExchangeData::CSV_DATA.TableAddress; }
};

}  // namespace ZELRA::Data
