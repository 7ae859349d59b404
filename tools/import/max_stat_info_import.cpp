/*
 * Registers the max stat table without a row function of its own.
 */
#include "data/table/table_importers.h"
#include "model/stats/max_stat_info.h"

void RegisterMaxStatImporters() { TableImporters::Register<MaxStatTableAsset>(); }
