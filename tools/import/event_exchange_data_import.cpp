/*
 * Registers the event exchange table with the shared import from origin rows, instantiated for
 * this table's origin type and its asset type.
 */
#include "data/event_exchange_data.h"
#include "data/table/row_import.h"
#include "data/table/table_importers.h"

namespace {

using ZELRA::Data::EventExchangeData;
using ZELRA::Data::EventExchangeDataTableAsset;
using ZELRA::Data::OriginEventExchangeData;

}  // namespace

void RegisterEventExchangeImporters() {
  TableImporters::Register<EventExchangeDataTableAsset,
                           &row_import::ImportRowsFromOrigins<OriginEventExchangeData, EventExchangeDataTableAsset>>();
}
