/*
 * Turns raw event group rows into typed ones and answers two kinds of query: one row by id, or the
 * rows that share a goods type. It also compiles the table templates and registers the asset type.
 */
#include "data/event_group_data.h"

#include "data/table/table_lookup.h"
#include "data/table/table_types.h"

namespace ZELRA::Data {

std::shared_ptr<EventGroupData> OriginEventGroupData::ToData() const {
  auto row = std::make_shared<EventGroupData>();
  row->id = id;
  // The casts here keep the column's number as it is, so the CSV values must agree with the
  // enumerators.
  row->eventType = static_cast<ZELRA_EventType>(event_type);
  row->eventInfo = event_info;
  row->eventGoodsType = static_cast<GoodsType>(event_goods_type);
  row->serverControl = static_cast<ZELRA_EventControl>(server_control);
  row->titleId = title_id;
  row->txtId = txt_id;
  row->txtInfoId = txt_info_id;
  row->img = img;
  row->listClose = list_close;
  row->sort = sort;
  row->addBtnOrder = add_btn_order;
  row->addBtnImg = add_btn_img;
  return row;
}

const EventGroupData* EventGroupDataTable::GetValue(int32_t id) const {
  return table_lookup::GetOrLog(*this, id, "Not exist EventGroupData id : {0}");
}

// Scans the whole table on each call. The pointers are borrowed from the table's rows, so they
// must not outlive them; no match gives an empty list.
std::vector<const EventGroupData*> EventGroupDataTable::GetEventGroupList(GoodsType goodsType) const {
  std::vector<const EventGroupData*> groups;
  for (const auto& entry : Entries())
    if (entry.row->eventGoodsType == goodsType) groups.push_back(entry.row.get());
  return groups;
}

EventGroupDataTableAsset::~EventGroupDataTableAsset() = default;

}  // namespace ZELRA::Data

template class Table<ZELRA::Data::EventGroupData>;
template class TableAsset<ZELRA::Data::EventGroupData, ZELRA::Data::EventGroupDataTable>;
template class KeyedTableAsset<ZELRA::Data::EventGroupData, ZELRA::Data::EventGroupDataTable, &ZELRA::Data::EventGroupData::id>;

void RegisterEventGroupTableTypes() {
  TableTypes::Add<ZELRA::Data::EventGroupDataTableAsset>("EventGroupDataTableAsset");
}
