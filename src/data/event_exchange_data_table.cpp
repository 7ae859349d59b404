/*
 * Loads the exchange table from CSV text, building one shared row from each raw row, and looks
 * rows up by id.
 */
#include "data/event_exchange_data_table.h"

#include "core/log_util.h"
#include "data/csv_reader.h"
#include "data/row_import.h"
#include "data/table_lookup.h"

namespace ZELRA::Data {

const EventExchangeData* EventExchangeDataTable::GetValue(int32_t id) const {
  return table_lookup::GetOrLog(*this, id, "Not exist EventExchangeData id : {0}");
}

void EventExchangeDataTableAsset::LoadFromTextAsset(const platform::TextAsset* textAsset) {
  std::vector<int> lines;
  // A failed import leaves here, so neither the duplicate report nor the success log runs.
  if (!row_import::ImportOneRowPerLine<OriginEventExchangeData>(
          *this, textAsset, [](const OriginEventExchangeData& o) { return std::make_shared<EventExchangeData>(o); }, lines))
    return;
  ReportDuplicateKeys(lines, textAsset->name, "id");
  LogUtil::Log("Load Success!!!");
}

}  // namespace ZELRA::Data
