/*
 * Turns a CSV row of twelve item columns into a select box with a plain item list, writes such a
 * box as a check string, and holds the explicit instantiations that the header declares extern.
 */
#include "model/items/select_box_info.h"

#include "data/table/table_types.h"

std::shared_ptr<SelectBoxInfo> OriginSelectBoxInfo::ToData() {
  auto row = std::make_shared<SelectBoxInfo>();
  row->id = id;
  const int32_t columns[MAX_ITEM_COUNT] = {item_1, item_2, item_3, item_4,  item_5,  item_6,
                                           item_7, item_8, item_9, item_10, item_11, item_12};
  row->items.reserve(MAX_ITEM_COUNT);
  for (const int32_t item : columns) {
    // The first gap ends the list: columns 5, 7, 0, 9 give items 5 and 7, and the 9 is not read.
    if (item < 1) break;
    row->items.push_back(item);
  }
  return row;
}

// Reads the converted box it is given, not this row's columns; id 3 with items 5 and 7 gives
// {"id":3,"items":[5,7]}.
std::string OriginSelectBoxInfo::GetDataCheckString(SelectBoxInfo& data) {
  std::string text = "{\"id\":" + std::to_string(data.id) + ",\"items\":[";
  for (size_t i = 0; i < data.items.size(); ++i) {
    if (i > 0) text += ",";
    text += std::to_string(data.items[i]);
  }
  return text + "]}";
}

SelectBoxTableInAsset::~SelectBoxTableInAsset() = default;

// These match the header's extern declarations one for one; without one of them, units that rely
// on it can fail to link.
template class Table<SelectBoxInfo>;
template class TableAsset<SelectBoxInfo, Table<SelectBoxInfo>>;
template class TableAssetHasConvertClass<SelectBoxInfo, Table<SelectBoxInfo>, OriginSelectBoxInfo>;
template class KeyedTableAsset<SelectBoxInfo, Table<SelectBoxInfo>, &SelectBoxInfo::id,
                               TableAssetHasConvertClass<SelectBoxInfo, Table<SelectBoxInfo>, OriginSelectBoxInfo>>;

void RegisterSelectBoxTableTypes() { TableTypes::Add<SelectBoxTableInAsset>("SelectBoxTableInAsset"); }
