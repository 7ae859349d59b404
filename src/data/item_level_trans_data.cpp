/*
 * Builds and merges level transfer rows, and finds them by grade and upgrade step. The constructor
 * writes the id text and both GetValue methods rebuild the same text to search by, so that format
 * ties loading to lookup. MergeData collects the target prices of rows with one id.
 */
#include "data/item_level_trans_data.h"

#include "core/string_helper.h"
#include "data/table/table_types.h"
#include "platform/enum_names.h"

namespace ZELRA::Data {

namespace {

// The row of "<grade name>_<upgrade count>", keyed in a pooled builder.
template <class T>
const T* FindByGradeAndStep(const TableByStringKey<T>& table, ItemGrade itemGrade, int32_t upgrade_count) {
  // The text has to match the constructor's id character for character: grade Rare with step 5
  // gives "Rare_5" in both places, and a change to one alone makes lookups miss.
  core::StringHelper key;
  key.Append(platform::EnumToString(itemGrade)).Append('_').Append(upgrade_count);
  // The view points into key's builder, so key has to stay alive until TryGetValue returns.
  return table.TryGetValue(std::string_view(*key.Builder()));
}

}  // namespace

ItemLevelTransData::ItemLevelTransData(const OriginItemLevelTransData& origin)
    : id(platform::EnumToString(static_cast<ItemGrade>(origin.grade)) + "_" + std::to_string(origin.upgrade_count)),
      upgrade_count(origin.upgrade_count),
      grade(static_cast<ItemGrade>(origin.grade)),
      usable(origin.usable == 1) {
  // The target goes in twice, as the dictionary key and as item_grade, so a price read on its own
  // still names its grade.
  const auto target = static_cast<ItemGrade>(origin.target_grade);
  ItemLevelTransPriceData price;
  price.item_grade = target;
  price.ugem_count = origin.ugem_count;
  price.sgem_count = origin.sgem_count;
  price.gold_count = origin.gold_count;
  dic_targetgrade_price.try_emplace(target, price);
}

bool ItemLevelTransData::MergeData(const ItemLevelTransData& data) {
  if (id != data.id) return false;
  // One unusable row makes the merged row unusable in whatever order rows are joined. Prices do
  // depend on the order: on a shared target grade, the row being merged into keeps its own.
  usable = usable && data.usable;
  for (const auto& [targetGrade, price] : data.dic_targetgrade_price) dic_targetgrade_price.try_emplace(targetGrade, price);
  return true;
}

const EquipLevelTransData* EquipLevelTransDataTable::GetValue(ItemGrade itemGrade, int32_t upgrade_count) const {
  return FindByGradeAndStep(*this, itemGrade, upgrade_count);
}

const WeaponLevelTransData* WeaponLevelTransDataTable::GetValue(ItemGrade itemGrade, int32_t upgrade_count) const {
  return FindByGradeAndStep(*this, itemGrade, upgrade_count);
}

EquipLevelTransDataTableAsset::~EquipLevelTransDataTableAsset() = default;
WeaponLevelTransDataTableAsset::~WeaponLevelTransDataTableAsset() = default;

}  // namespace ZELRA::Data

// The header declares these extern, so other sources that include it rely on the member code
// generated here.
template class Table<ZELRA::Data::EquipLevelTransData>;
template class TableByStringKey<ZELRA::Data::EquipLevelTransData>;
template class TableAsset<ZELRA::Data::EquipLevelTransData, ZELRA::Data::EquipLevelTransDataTable>;
template class ZELRA::Data::ItemGradeStepTableAsset<
    ZELRA::Data::EquipLevelTransData, ZELRA::Data::EquipLevelTransDataTable, ZELRA::Data::OriginItemLevelTransData>;
template class Table<ZELRA::Data::WeaponLevelTransData>;
template class TableByStringKey<ZELRA::Data::WeaponLevelTransData>;
template class TableAsset<ZELRA::Data::WeaponLevelTransData, ZELRA::Data::WeaponLevelTransDataTable>;
template class ZELRA::Data::ItemGradeStepTableAsset<
    ZELRA::Data::WeaponLevelTransData, ZELRA::Data::WeaponLevelTransDataTable, ZELRA::Data::OriginItemLevelTransData>;

void RegisterItemLevelTransTableTypes() {
  TableTypes::Add<ZELRA::Data::EquipLevelTransDataTableAsset>("EquipLevelTransDataTableAsset");
  TableTypes::Add<ZELRA::Data::WeaponLevelTransDataTableAsset>("WeaponLevelTransDataTableAsset");
}
