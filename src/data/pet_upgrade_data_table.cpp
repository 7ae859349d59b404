#include "data/pet_upgrade_data_table.h"

#include "core/log_util.h"
#include "data/table_lookup.h"
#include "data/csv_reader.h"
#include "data/row_import.h"

const PetUpgradeData* PetUpgradeDataTable::GetValue(int32_t id) const {
  return table_lookup::GetOrLog(*this, id, "Not exist PetUpgradeData id : {0}");
}

const PetUpgradeData* PetUpgradeDataTable::GetValue(ItemOption itemOption) const {
  for (const auto& entry : Entries())
    if (entry.row->itemOption == itemOption) return entry.row.get();
  LogUtil::LogFormat("Not exist PetUpgradeData itemOption : {0}", core::EnumToString(itemOption));
  return nullptr;
}

void PetUpgradeDataTableAsset::LoadFromTextAsset(const platform::TextAsset* textAsset) {
  std::vector<std::shared_ptr<OriginPetUpgradeData>> origins;
  std::vector<int> lines;
  if (!CSVReader::TryParseList(origins, textAsset, &lines)) return;
  list.clear();
  list.reserve(origins.size());
  for (const auto& origin : origins) list.push_back(row_import::MakeEntry(*this, std::make_shared<PetUpgradeData>(*origin)));
  ReportDuplicateKeys(lines, textAsset->name, "id");
  LogUtil::Log("Load Success!!!");
}
