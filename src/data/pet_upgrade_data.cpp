/*
 * Builds upgrade rows from their CSV form, computes the capped stat for a level and finds rows by
 * id or option. Failed lookups return null after a log line, so callers must test the pointer.
 */
#include "data/pet_upgrade_data.h"

#include <algorithm>

#include "core/enum_helper.h"
#include "core/log_util.h"
#include "data/stat_value_format.h"
#include "data/table/table_lookup.h"
#include "data/table/table_types.h"

PetUpgradeData::PetUpgradeData(const OriginPetUpgradeData& origin)
    : id(origin.id),
      levelMax(origin.level_max),
      imgId(origin.img_id),
      txtId(origin.txt_id),
      perUp(origin.per_up),
      maxStatResult(origin.max_stat_result),
      activeLevel(origin.active_level),
      quest(origin.quest),
      upCandyValue(origin.up_candy_value) {
  // Parsed in the body because TryParse writes through a reference, after the member has started
  // as None.
  EnumHelper<ItemOption>::TryParse(origin.item_option, itemOption);
}

float PetUpgradeData::GetUpgradeValue(int32_t level) const {
  // Two caps apply: with perUp 0.5, levelMax 10 and maxStatResult 4, level 6 gives 3, while level
  // 12 counts as 10, makes 5 and is cut to 4.
  return std::min(perUp * static_cast<float>(std::min(level, levelMax)), maxStatResult);
}

std::string PetUpgradeData::GetValueFormat() const { return stat_value_format::Of(itemOption); }

const PetUpgradeData* PetUpgradeDataTable::GetValue(int32_t id) const {
  return table_lookup::GetOrLog(*this, id, "Not exist PetUpgradeData id : {0}");
}

const PetUpgradeData* PetUpgradeDataTable::GetValue(ItemOption itemOption) const {
  // A linear scan, since the option is not the table's key; when rows share an option, this finds
  // only the first.
  for (const auto& entry : Entries())
    if (entry.row->itemOption == itemOption) return entry.row.get();
  LogUtil::LogFormat("Not exist PetUpgradeData itemOption : {0}", platform::EnumToString(itemOption));
  return nullptr;
}

PetUpgradeDataTableAsset::~PetUpgradeDataTableAsset() = default;

template class Table<PetUpgradeData>;
template class TableAsset<PetUpgradeData, PetUpgradeDataTable>;
template class KeyedTableAsset<PetUpgradeData, PetUpgradeDataTable, &PetUpgradeData::id>;

void RegisterPetUpgradeTableTypes() { TableTypes::Add<PetUpgradeDataTableAsset>("PetUpgradeDataTableAsset"); }
