/*
 * Registers the summon item table without a row function of its own.
 */
#include "data/summon_item_table.h"
#include "data/table/table_importers.h"

void RegisterSummonItemImporters() { TableImporters::Register<Game::Summon::SummonItemTableAsset>(); }
