/*
 * Turns imported shop lines into rows and finds them again by id or by group. The explicit
 * instantiations at the end answer the extern template declarations of the header, so units that
 * include it rely on this one for the table code.
 */
#include "data/break_shop_data.h"

#include "data/table/table_lookup.h"
#include "data/table/table_types.h"

namespace ZELRA::Data {

BreakShopData::BreakShopData(const OriginBreakShopData& origin) : breakGroup(origin.break_group), rank(origin.rank) {
  origin.FillData(*this);
}

const BreakShopData* BreakShopDataTable::GetValue(int32_t id) const {
  return table_lookup::GetOrLog(*this, id, "Not exist BreakShopData id : {0}");
}

// Scans the whole table on each call. The pointers are borrowed from the table's rows and must not
// outlive them.
std::vector<const ShopData*> BreakShopDataTable::GetListDataInGroup(int32_t eventGroupId) const {
  std::vector<const ShopData*> list;
  for (const auto& entry : Entries())
    if (entry.row->breakGroup == eventGroupId) list.push_back(entry.row.get());
  return list;
}

BreakShopDataTableAsset::~BreakShopDataTableAsset() = default;

}  // namespace ZELRA::Data

template class Table<ZELRA::Data::BreakShopData>;
template class TableAsset<ZELRA::Data::BreakShopData, ZELRA::Data::BreakShopDataTable>;
template class KeyedTableAsset<ZELRA::Data::BreakShopData, ZELRA::Data::BreakShopDataTable,
                               &ZELRA::Data::BreakShopData::id>;

void RegisterBreakShopTableTypes() {
  TableTypes::Add<ZELRA::Data::BreakShopDataTableAsset>("BreakShopDataTableAsset");
}
