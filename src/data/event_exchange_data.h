/*
 * Describes an exchange row in two shapes: one whose members carry the CSV column names, and one
 * that the table keeps. A raw row is turned into a kept row by the converting constructor, and the
 * asset names the CSV and uses the row's id as its key. Both shapes list their fields through
 * AssetFields, which pairs a name with a member pointer.
 */
#pragma once
// The event exchange rows by id.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "data/table/csv_data.h"
#include "data/table/table.h"
#include "data/table/table_asset.h"
#include "platform/data_asset.h"

namespace ZELRA::Data {

class OriginEventExchangeData {
 public:
  // CsvAddress() of the asset below reads its address from here, so the table name is written
  // once.
  static constexpr CSVData CSV_DATA{"EventExchangeDataTable", "id"};

  int32_t id = 0;
  int32_t event_group = 0;
  int32_t cost_item_id = 0;
  int32_t cost_item_value = 0;
  int32_t exchange_item_id = 0;
  int32_t exchange_item_value = 0;
  int32_t exchange_count = 0;
  int32_t lock_level = 0;

  template <class Self = OriginEventExchangeData>
  static constexpr auto AssetFields() {
    using R = Self;
    // A member added to the class must be added here too, or it is absent from the tuple that
    // callers receive.
    return std::make_tuple(platform::Field("id", &R::id), platform::Field("event_group", &R::event_group),
                           platform::Field("cost_item_id", &R::cost_item_id),
                           platform::Field("cost_item_value", &R::cost_item_value),
                           platform::Field("exchange_item_id", &R::exchange_item_id),
                           platform::Field("exchange_item_value", &R::exchange_item_value),
                           platform::Field("exchange_count", &R::exchange_count), platform::Field("lock_level", &R::lock_level));
  }
};

// No rule of the game reads these yet; they load with the other tables.
class EventExchangeData {
 public:
  // The constructor below suppresses the implicit default one, so it is requested here; a row made
  // this way is all zeros.
  EventExchangeData() = default;
  // Copies the columns unchanged; only the group changes its name. A raw row with id 7 and
  // event_group 3 becomes id 7 and eventGroup 3.
  explicit EventExchangeData(const OriginEventExchangeData& origin)
      : id(origin.id),
        eventGroup(origin.event_group),
        cost_item_id(origin.cost_item_id),
        cost_item_value(origin.cost_item_value),
        exchange_item_id(origin.exchange_item_id),
        exchange_item_value(origin.exchange_item_value),
        exchange_count(origin.exchange_count),
        lock_level(origin.lock_level) {}

  int32_t id = 0;
  int32_t eventGroup = 0;
  int32_t cost_item_id = 0;
  int32_t cost_item_value = 0;
  int32_t exchange_item_id = 0;
  int32_t exchange_item_value = 0;
  int32_t exchange_count = 0;
  int32_t lock_level = 0;

  template <class Self = EventExchangeData>
  static constexpr auto AssetFields() {
    using R = Self;
    // The group is listed as "eventGroup" here but "event_group" in the raw row, so the two field
    // lists are not interchangeable.
    return std::make_tuple(platform::Field("id", &R::id), platform::Field("eventGroup", &R::eventGroup),
                           platform::Field("cost_item_id", &R::cost_item_id),
                           platform::Field("cost_item_value", &R::cost_item_value),
                           platform::Field("exchange_item_id", &R::exchange_item_id),
                           platform::Field("exchange_item_value", &R::exchange_item_value),
                           platform::Field("exchange_count", &R::exchange_count), platform::Field("lock_level", &R::lock_level));
  }
};

class EventExchangeDataTable : public Table<EventExchangeData> {
 public:
  using Table<EventExchangeData>::Table;

  // The row, or null with the log "Not exist EventExchangeData id : {0}".
  const EventExchangeData* GetValue(int32_t id) const;
};

class EventExchangeDataTableAsset
    : public KeyedTableAsset<EventExchangeData, EventExchangeDataTable, &EventExchangeData::id> {
 public:
  // Defined in the source file, which keeps the destructor's code out of the including files.
  ~EventExchangeDataTableAsset() override;
  std::string_view CsvAddress() const override { return OriginEventExchangeData::CSV_DATA.TableAddress; }
};

}  // namespace ZELRA::Data

// Stops including files from instantiating these templates implicitly; the list has to stay in
// step with the definitions in the source file.
extern template class Table<ZELRA::Data::EventExchangeData>;
extern template class TableAsset<ZELRA::Data::EventExchangeData, ZELRA::Data::EventExchangeDataTable>;
extern template class KeyedTableAsset<ZELRA::Data::EventExchangeData, ZELRA::Data::EventExchangeDataTable,
                                      &ZELRA::Data::EventExchangeData::id>;
