#include "data/event_group_data.h"

namespace ZELRA::Data {

std::shared_ptr<EventGroupData> OriginEventGroupData::ToData() const {
  auto row = std::make_shared<EventGroupData>();
  row->id = id;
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

}  // namespace ZELRA::Data
