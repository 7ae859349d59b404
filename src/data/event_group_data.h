#pragma once
// The catalogue of every event the game knows, by id: its kind, what it runs, its goods and its
// look. When an event runs is not here: the server announces it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "data/table/csv_data.h"
#include "data/table/table.h"
#include "data/table/table_asset.h"
#include "data/zelra_event_type.h"
#include "model/items/goods_type.h"
#include "platform/data_asset.h"

namespace ZELRA::Data {

class EventGroupData {
 public:
  int32_t id = 0;
  ZELRA_EventType eventType = ZELRA_EventType::None;
  int32_t eventInfo = 0;  // Attendance: attendance type; Pass: pass group; MobSpawn: field monster row
  GoodsType eventGoodsType = GoodsType::None;  // the event's coin, counted per event group
  ZELRA_EventControl serverControl = ZELRA_EventControl::Client;
  std::string titleId;  // text key
  std::string txtId;
  std::string txtInfoId;
  std::string img;
  int32_t listClose = 0;  // 2: leaves the running list once the player has no rewards left
  int32_t sort = 0;
  int32_t addBtnOrder = 0;  // priority on the event button; 0 or less: never shown there
  std::string addBtnImg;

  template <class Self = EventGroupData>
  static constexpr auto AssetFields() {
    return std::make_tuple(
        platform::Field("id", &Self::id),
        platform::Field("eventType", &Self::eventType),
        platform::Field("eventInfo", &Self::eventInfo),
        platform::Field("eventGoodsType", &Self::eventGoodsType),
        platform::Field("serverControl", &Self::serverControl),
        platform::Field("titleId", &Self::titleId),
        platform::Field("txtId", &Self::txtId),
        platform::Field("txtInfoId", &Self::txtInfoId),
        platform::Field("img", &Self::img),
        platform::Field("listClose", &Self::listClose),
        platform::Field("sort", &Self::sort),
        platform::Field("addBtnOrder", &Self::addBtnOrder),
        platform::Field("addBtnImg", &Self::addBtnImg));
  }
};

class OriginEventGroupData {
 public:
  static constexpr CSVData CSV_DATA{"EventGroupDataTable", "id"};

  int32_t id = 0;
  int32_t event_group = 0;
  int32_t event_type = 0;
  int32_t event_info = 0;
  int32_t event_goods_type = 0;
  int32_t server_control = 0;
  std::string title_id;
  std::string txt_id;
  std::string txt_info_id;
  std::string img;
  int32_t list_close = 0;
  int32_t sort = 0;
  int32_t add_btn_order = 0;
  std::string add_btn_img;

  // The event_group column is not carried into the row.
  std::shared_ptr<EventGroupData> ToData() const;

  template <class Self = OriginEventGroupData>
  static constexpr auto AssetFields() {
    return std::make_tuple(
        platform::Field("id", &Self::id),
        platform::Field("event_group", &Self::event_group),
        platform::Field("event_type", &Self::event_type),
        platform::Field("event_info", &Self::event_info),
        platform::Field("event_goods_type", &Self::event_goods_type),
        platform::Field("server_control", &Self::server_control),
        platform::Field("title_id", &Self::title_id),
        platform::Field("txt_id", &Self::txt_id),
        platform::Field("txt_info_id", &Self::txt_info_id),
        platform::Field("img", &Self::img),
        platform::Field("list_close", &Self::list_close),
        platform::Field("sort", &Self::sort),
        platform::Field("add_btn_order", &Self::add_btn_order),
        platform::Field("add_btn_img", &Self::add_btn_img));
  }
};

class EventGroupDataTable : public Table<EventGroupData> {
 public:
  using Table<EventGroupData>::Table;

  // The group, or null with the log "Not exist EventGroupData id : {0}".
  const EventGroupData* GetValue(int32_t id) const;
  // The groups whose event goods are goodsType, in load order.
  std::vector<const EventGroupData*> GetEventGroupList(GoodsType goodsType) const;
};

class EventGroupDataTableAsset : public KeyedTableAsset<EventGroupData, EventGroupDataTable, &EventGroupData::id> {
 public:
  ~EventGroupDataTableAsset() override;
  std::string_view CsvAddress() const override { return OriginEventGroupData::CSV_DATA.TableAddress; }
};

}  // namespace ZELRA::Data

extern template class Table<ZELRA::Data::EventGroupData>;
extern template class TableAsset<ZELRA::Data::EventGroupData, ZELRA::Data::EventGroupDataTable>;
extern template class KeyedTableAsset<ZELRA::Data::EventGroupData, ZELRA::Data::EventGroupDataTable,
                                      &ZELRA::Data::EventGroupData::id>;
