#include "data/pet_upgrade_data.h"
#include "data/table/table_importers.h"

void RegisterPetUpgradeImporters() {
  TableImporters::Register<PetUpgradeDataTableAsset,
                           &row_import::ImportRowsFromOrigins<OriginPetUpgradeData, PetUpgradeDataTableAsset>>();
}
