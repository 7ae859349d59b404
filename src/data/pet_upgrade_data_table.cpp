/*
 * Finds pet upgrade rows by id or by the option they raise, and rebuilds the asset's rows from CSV
 * text.
 */
#include "data/pet_upgrade_data_table.h"

#include "core/log_util.h"
#include "data/table_lookup.h"
#include "data/csv_reader.h"
#include "data/row_import.h"

const PetUpgradeData* PetUpgradeDataTable::GetValue(int32_t id) const {
  return table_lookup::GetOrLog(*this, id, "Not exist PetUpgradeData id : {0}");
}

const PetUpgradeData* PetUpgradeDataTable::GetValue(ItemOption itemOption) const {
  // Linear scan in entry order: when two rows raise the same option, the earlier one hides the
  // later.
  for (const auto& entry : Entries())
    if (entry.row->itemOption == itemOption) return entry.row.get();
  LogUtil::LogFormat("Not exist PetUpgradeData itemOption : {0}", core::EnumToString(itemOption));
  return nullptr;
}

void PetUpgradeDataTableAsset::LoadFromTextAsset(const platform::TextAsset* textAsset) {
  std::vector<int> lines;
  if (!row_import::ImportOneRowPerLine<OriginPetUpgradeData>(*this, textAsset, [](const OriginPetUpgradeData& o) { return std::make_shared<PetUpgradeData>(o); }, lines)) return;
  // Needs the lines filled by the import above, so that a repeated id can be placed in the file.
  ReportDuplicateKeys(lines, textAsset->name, "id");
  LogUtil::Log("Load Success!!!");
}
