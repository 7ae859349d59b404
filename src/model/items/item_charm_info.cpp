/*
 * Files the loaded charm rows under sub type, then grade, then option, so that a lookup by sub
 * type and grade yields a ready map of options. The index stores pointers to the base table's
 * rows, so it is rebuilt on each load, after the base class has loaded them.
 */
#include "model/items/item_charm_info.h"

#include "data/table/table_types.h"

void ItemCharmInfoTable::OnLoad() {
  Table<Item::ItemCharmInfo>::OnLoad();
  // Drops pointers from an earlier load, which would also block new rows, as Add keeps the first
  // row of a key.
  table.clear();
  for (const auto& entry : Entries()) Add(*entry.row);
}

bool ItemCharmInfoTable::Add(const Item::ItemCharmInfo& data) {
  if (data.up_stat == ItemOption::None) return false;
  GradeMap& grades = table[data.sub_type];
  if (grades.empty()) grades.reserve(7);
  auto [options, made] = grades.try_emplace(data.grade);
  if (made) options->second.reserve(1);
  return options->second.try_emplace(data.up_stat, &data).second;
}

const ItemCharmInfoTable::OptionMap* ItemCharmInfoTable::Get(SubType sub, ItemGrade grade) const {
  const auto grades = table.find(sub);
  if (grades == table.end()) return nullptr;
  const auto options = grades->second.find(grade);
  return options == grades->second.end() ? nullptr : &options->second;
}

ItemCharmInfoTableInAsset::~ItemCharmInfoTableInAsset() = default;

template class Table<Item::ItemCharmInfo>;
template class TableAsset<Item::ItemCharmInfo, ItemCharmInfoTable>;
template class KeyedTableAsset<Item::ItemCharmInfo, ItemCharmInfoTable, &Item::ItemCharmInfo::id>;

void RegisterItemCharmTableTypes() { TableTypes::Add<ItemCharmInfoTableInAsset>("ItemCharmInfoTableInAsset"); }
