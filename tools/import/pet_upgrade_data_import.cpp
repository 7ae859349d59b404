#include <memory>
#include <vector>

#include "core/log_util.h"
#include "data/pet_upgrade_data.h"
#include "data/table/row_import.h"
#include "data/table/table_importers.h"
#include "tools/import/saved_index_id_check.h"

namespace {

// One row per line. An id outside 0 to the number of rows fails the data build: it indexes the
// saved list of pet upgrade levels, which holds one entry per row and one more.
void ImportPetUpgradeRows(PetUpgradeDataTableAsset& asset, const platform::TextAsset* textAsset) {
  std::vector<int> lines;
  const auto make = [](const OriginPetUpgradeData& origin) { return std::make_shared<PetUpgradeData>(origin); };
  if (!row_import::ImportOneRowPerLine<OriginPetUpgradeData>(asset, textAsset, make, lines)) return;
  saved_index_id_check::ReportIdsOutsideRowCount(asset, lines, textAsset->name, "pet upgrade levels");
  row_import::ReportDuplicateKeys(asset, lines, textAsset->name, "id");
  LogUtil::Log("Load Success!!!");
}

}  // namespace

void RegisterPetUpgradeImporters() { TableImporters::Register<PetUpgradeDataTableAsset, &ImportPetUpgradeRows>(); }
