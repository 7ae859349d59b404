/*
 * Registers the buff table and the buff condition table for the data build.
 */
#include "data/table/table_importers.h"
#include "model/buffs/buff_condition_info.h"
#include "model/buffs/buff_info.h"

void RegisterBuffImporters() {
  TableImporters::Register<BuffInfoTableInAsset>();
  TableImporters::Register<BuffConditionTableInAsset>();
}
