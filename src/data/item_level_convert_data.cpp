/*
 * Builds level conversion rows from CSV lines and merges rows that share a grade and upgrade step.
 * A line first becomes a row with a single target price; MergeData then gathers the prices of rows
 * with the same id into one dictionary. The template instantiations and the registration of both
 * asset types follow.
 */
#include "data/item_level_convert_data.h"

#include "data/table/table_types.h"
#include "platform/enum_names.h"

namespace ZELRA::Data {

// Grade and step alone form the id, as in "Rare_5", so lines that differ only in target_grade get
// equal ids and can merge. Only the value 1 counts as usable; 0 or 2 gives false.
ItemLevelConvertData::ItemLevelConvertData(const OriginItemLevelConvertData& origin)
    : id(platform::EnumToString(static_cast<ItemGrade>(origin.grade)) + "_" + std::to_string(origin.upgrade_count)),
      upgrade_count(origin.upgrade_count),
      grade(static_cast<ItemGrade>(origin.grade)),
      usable(origin.usable == 1) {
  const auto target = static_cast<ItemGrade>(origin.target_grade);
  ItemLevelConvertPriceData price;
  price.item_grade = target;
  price.ugem_count = origin.ugem_count;
  price.sgem_count = origin.sgem_count;
  price.gold_count = origin.gold_count;
  price.book_count = origin.book_count;
  dic_targetgrade_price.try_emplace(target, price);
}

bool ItemLevelConvertData::MergeData(const ItemLevelConvertData& data) {
  if (id != data.id) return false;
  usable = usable && data.usable;
  // try_emplace leaves a present key alone, so with targets 3 and 4 here and 4 and 5 in data, the
  // result has 3, 4 and 5, and 4 keeps this row's price.
  for (const auto& [targetGrade, price] : data.dic_targetgrade_price) dic_targetgrade_price.try_emplace(targetGrade, price);
  return true;
}

EquipLevelConvertDataTableAsset::~EquipLevelConvertDataTableAsset() = default;
WeaponLevelConvertDataTableAsset::~WeaponLevelConvertDataTableAsset() = default;

}  // namespace ZELRA::Data

// These stand outside ZELRA::Data because an explicit instantiation must sit in a namespace that
// encloses its template, and Table and TableAsset are global.
template class Table<ZELRA::Data::EquipLevelConvertData>;
template class ZELRA::Data::ItemLevelConvertDataTable<ZELRA::Data::EquipLevelConvertData>;
template class TableAsset<ZELRA::Data::EquipLevelConvertData, ZELRA::Data::EquipLevelConvertDataTable>;
template class ZELRA::Data::ItemGradeStepTableAsset<
    ZELRA::Data::EquipLevelConvertData, ZELRA::Data::EquipLevelConvertDataTable,
    ZELRA::Data::OriginItemLevelConvertData>;
template class Table<ZELRA::Data::WeaponLevelConvertData>;
template class ZELRA::Data::ItemLevelConvertDataTable<ZELRA::Data::WeaponLevelConvertData>;
template class TableAsset<ZELRA::Data::WeaponLevelConvertData, ZELRA::Data::WeaponLevelConvertDataTable>;
template class ZELRA::Data::ItemGradeStepTableAsset<
    ZELRA::Data::WeaponLevelConvertData, ZELRA::Data::WeaponLevelConvertDataTable,
    ZELRA::Data::OriginItemLevelConvertData>;

void RegisterItemLevelConvertTableTypes() {
  TableTypes::Add<ZELRA::Data::EquipLevelConvertDataTableAsset>("EquipLevelConvertDataTableAsset");
  TableTypes::Add<ZELRA::Data::WeaponLevelConvertDataTableAsset>("WeaponLevelConvertDataTableAsset");
}
