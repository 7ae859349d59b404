#include "data/pet_upgrade_data.h"
#include "data/table/table_importers.h"

namespace {

// One row per line, made from the line's origin row.
void ImportUpgradeLines(PetUpgradeDataTableAsset& asset, const platform::TextAsset* textAsset) {
  std::vector<int> lines;
  const auto make = [](const OriginPetUpgradeData& origin) { return std::make_shared<PetUpgradeData>(origin); };
  if (!row_import::ImportOneRowPerLine<OriginPetUpgradeData>(asset, textAsset, make, lines)) return;
  row_import::ReportDuplicateKeys(asset, lines, textAsset->name, "id");
  LogUtil::Log("Load Success!!!");
}

}  // namespace

void RegisterPetUpgradeImporters() { TableImporters::Register<PetUpgradeDataTableAsset, &ImportUpgradeLines>(); }
