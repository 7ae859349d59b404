/*
 * Registers the costume price table, naming no import function for it.
 */
#include "data/costume_price_info.h"
#include "data/table/table_importers.h"

void RegisterCostumePriceImporters() { TableImporters::Register<CostumePriceTableInAsset>(); }
