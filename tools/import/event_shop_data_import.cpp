/*
 * Registers the event shop table with the shared import from origin rows, instantiated for this
 * table's origin and asset types.
 */
#include "data/event_shop_data.h"
#include "data/table/row_import.h"
#include "data/table/table_importers.h"

namespace {

using ZELRA::Data::EventShopData;
using ZELRA::Data::EventShopDataTableAsset;
using ZELRA::Data::OriginEventShopData;

}  // namespace

void RegisterEventShopImporters() {
  TableImporters::Register<EventShopDataTableAsset,
                           &row_import::ImportRowsFromOrigins<OriginEventShopData, EventShopDataTableAsset>>();
}
