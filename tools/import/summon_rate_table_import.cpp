/*
 * Registers the summon rate table without a row function of its own.
 */
#include "data/summon_rate_table.h"
#include "data/table/table_importers.h"

void RegisterSummonRateImporters() { TableImporters::Register<SummonRateTableInAsset>(); }
