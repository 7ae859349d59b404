/*
 * Imports event groups from CSV text through ToData() and serves them by id or by goods type.
 */
#include "data/event_group_data_table.h"

#include "core/log_util.h"
#include "data/csv_reader.h"
#include "data/row_import.h"
#include "data/table_lookup.h"

namespace ZELRA::Data {

const EventGroupData* EventGroupDataTable::GetValue(int32_t id) const {
  return table_lookup::GetOrLog(*this, id, "Not exist EventGroupData id : {0}");
}

// With goods A, B, A in rows 1, 2, 3, asking for A returns rows 1 and 3.
std::vector<const EventGroupData*> EventGroupDataTable::GetEventGroupList(GoodsType goodsType) const {
  std::vector<const EventGroupData*> groups;
  for (const auto& entry : Entries())
    if (entry.row->eventGoodsType == goodsType) groups.push_back(entry.row.get());
  return groups;
}

void EventGroupDataTableAsset::LoadFromTextAsset(const platform::TextAsset* textAsset) {
  std::vector<int> lines;
  if (!row_import::ImportOneRowPerLine<OriginEventGroupData>(
          *this, textAsset, [](const OriginEventGroupData& o) { return o.ToData(); }, lines))
    return;
  // Reached only after a successful import, with the same lines list that the import was given.
  ReportDuplicateKeys(lines, textAsset->name, "id");
  LogUtil::Log("Load Success!!!");
}

}  // namespace ZELRA::Data
