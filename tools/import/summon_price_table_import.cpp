/*
 * Registers the summon price table without a row function of its own.
 */
#include "data/summon_price_table.h"
#include "data/table/table_importers.h"

void RegisterSummonPriceImporters() { TableImporters::Register<ZELRA::Data::SummonPriceTableInAsset>(); }
