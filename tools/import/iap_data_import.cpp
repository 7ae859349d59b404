/*
 * Registers the IAP table with the shared import from origin rows.
 */
#include "data/iap_data.h"
#include "data/table/row_import.h"
#include "data/table/table_importers.h"

void RegisterIAPDataImporters() {
  TableImporters::Register<IAPDataTableAsset,
                           &row_import::ImportRowsFromOrigins<OriginIAPData, IAPDataTableAsset>>();
}
