/*
 * Registers the equipment and weapon level trans tables, both read by the shared row function
 * item_grade_step_import::ImportRows.
 */
#include "data/item_level_trans_data.h"
#include "data/table/table_importers.h"
#include "tools/import/item_grade_step_import.h"

void RegisterItemLevelTransImporters() {
  using namespace ZELRA::Data;
  TableImporters::Register<EquipLevelTransDataTableAsset, &item_grade_step_import::ImportRows>();
  TableImporters::Register<WeaponLevelTransDataTableAsset, &item_grade_step_import::ImportRows>();
}
