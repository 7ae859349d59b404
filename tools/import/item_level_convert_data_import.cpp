/*
 * Registers the equipment and weapon level convert tables, both read by the shared row function
 * item_grade_step_import::ImportRows.
 */
#include "data/item_level_convert_data.h"
#include "data/table/table_importers.h"
#include "tools/import/item_grade_step_import.h"

void RegisterItemLevelConvertImporters() {
  using namespace ZELRA::Data;
  TableImporters::Register<EquipLevelConvertDataTableAsset, &item_grade_step_import::ImportRows>();
  TableImporters::Register<WeaponLevelConvertDataTableAsset, &item_grade_step_import::ImportRows>();
}
