/*
 * Imports the event shop rows from text and keeps them indexed by event group. OnLoad rebuilds the
 * row lists and the sets of price types together, and the lookups read only those indexes or the
 * base table.
 */
#include "data/event_shop_data_table.h"

#include "core/log_util.h"
#include "data/csv_reader.h"
#include "data/row_import.h"
#include "data/table_lookup.h"

namespace ZELRA::Data {

void EventShopDataTable::OnLoad() {
  Table<EventShopData>::OnLoad();
  for (auto& [group, rows] : eventGroupTable) rows.clear();
  // Must be emptied with the row lists, or price types from the previous load would still pass
  // IsAvaliableDrop.
  for (auto& [group, prices] : priceTypeSetTable) prices.clear();
  for (const auto& entry : Entries()) {
    const EventShopData* row = entry.row.get();
    eventGroupTable[row->eventGroup].push_back(row);
    // With prices 0 and 5 in two different goods types, only the second type enters the set.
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

void EventShopDataTableAsset::LoadFromTextAsset(const platform::TextAsset* textAsset) {
  std::vector<int> lines;
  // A failed import returns before the duplicate report and the success log; textAsset's name is
  // read only after success.
  if (!row_import::ImportOneRowPerLine<OriginEventShopData>(
          *this, textAsset, [](const OriginEventShopData& o) { return std::make_shared<EventShopData>(o); }, lines))
    return;
  ReportDuplicateKeys(lines, textAsset->name, "id");
  LogUtil::Log("Load Success!!!");
}

}  // namespace ZELRA::Data
