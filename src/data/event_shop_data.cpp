/*
 * Builds two indexes over the loaded shop rows and answers the group queries from them. OnLoad
 * fills both in one pass, so the queries find nothing before it has run. The lists hold plain
 * pointers to rows the table's entries own.
 */
#include "data/event_shop_data.h"

#include "data/table/table_lookup.h"
#include "data/table/table_types.h"

namespace ZELRA::Data {

void EventShopDataTable::OnLoad() {
  Table<EventShopData>::OnLoad();
  // Empties the lists but keeps their keys, so a group missing from a reload yields an empty list
  // rather than null.
  for (auto& [group, rows] : eventGroupTable) rows.clear();
  for (auto& [group, prices] : priceTypeSetTable) prices.clear();
  for (const auto& entry : Entries()) {
    const EventShopData* row = entry.row.get();
    eventGroupTable[row->eventGroup].push_back(row);
    // A row priced 0 stays in the group's list but adds no goods type here, so it cannot make
    // IsAvaliableDrop true.
    if (row->priceValue >= 1) priceTypeSetTable[row->eventGroup].insert(row->priceType);
  }
}

const EventShopData* EventShopDataTable::GetValue(int32_t id) const {
  return table_lookup::GetOrLog(*this, id, "Not exist EventShopData id : {0}");
}

const EventShopDataTable::RowList* EventShopDataTable::GetListDataInGroup(int32_t eventGroupId) const {
  const auto it = eventGroupTable.find(eventGroupId);
  return it == eventGroupTable.end() ? nullptr : &it->second;
}

bool EventShopDataTable::IsAvaliableDrop(int32_t eventGroupId, GoodsType priceType) const {
  const auto it = priceTypeSetTable.find(eventGroupId);
  return it != priceTypeSetTable.end() && it->second.contains(priceType);
}

bool EventShopDataTable::IsAvaliableDrop(std::span<const int32_t> eventGroupIds, GoodsType priceType) const {
  for (const int32_t id : eventGroupIds)
    if (IsAvaliableDrop(id, priceType)) return true;
  return false;
}

EventShopDataTableAsset::~EventShopDataTableAsset() = default;

}  // namespace ZELRA::Data

// Matches the extern template declarations in the header, which keep other sources from
// instantiating these implicitly.
template class Table<ZELRA::Data::EventShopData>;
template class TableAsset<ZELRA::Data::EventShopData, ZELRA::Data::EventShopDataTable>;
template class KeyedTableAsset<ZELRA::Data::EventShopData, ZELRA::Data::EventShopDataTable, &ZELRA::Data::EventShopData::id>;

void RegisterEventShopTableTypes() {
  TableTypes::Add<ZELRA::Data::EventShopDataTableAsset>("EventShopDataTableAsset");
}
