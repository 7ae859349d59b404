/*
 * Looks up exchange rows by id, compiles the table templates for this row type, and registers the
 * asset type under its class name.
 */
#include "data/event_exchange_data.h"

#include "data/table/table_lookup.h"
#include "data/table/table_types.h"

namespace ZELRA::Data {

const EventExchangeData* EventExchangeDataTable::GetValue(int32_t id) const {
  return table_lookup::GetOrLog(*this, id, "Not exist EventExchangeData id : {0}");
}

EventExchangeDataTableAsset::~EventExchangeDataTableAsset() = default;

}  // namespace ZELRA::Data

// These match the extern declarations in the header; without them, files relying on those
// declarations can fail to link.
template class Table<ZELRA::Data::EventExchangeData>;
template class TableAsset<ZELRA::Data::EventExchangeData, ZELRA::Data::EventExchangeDataTable>;
template class KeyedTableAsset<ZELRA::Data::EventExchangeData, ZELRA::Data::EventExchangeDataTable,
                               &ZELRA::Data::EventExchangeData::id>;

void RegisterEventExchangeTableTypes() {
  TableTypes::Add<ZELRA::Data::EventExchangeDataTableAsset>("EventExchangeDataTableAsset");
}
