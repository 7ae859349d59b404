#pragma once
// The event shops: shop rows by id, each of one event group's shop, indexed per event group with
// the goods that group's rows are priced in.
#include <cstdint>
#include <set>
#include <span>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "data/shop_data.h"
#include "data/table/table.h"
#include "data/table/table_asset.h"
#include "platform/data_asset.h"

namespace ZELRA::Data {

class OriginEventShopData : public OriginShopData {
 public:
  int32_t event_group = 0;

  template <class Self = OriginEventShopData>
  static constexpr auto AssetFields() {
    return std::tuple_cat(OriginShopData::AssetFields<Self>(),
                          std::make_tuple(platform::Field("event_group", &Self::event_group)));
  }
};

class EventShopData : public ShopData {
 public:
  static constexpr const char* ClassName = "EventShopData";

  EventShopData() = default;
  explicit EventShopData(const OriginEventShopData& origin) : eventGroup(origin.event_group) { origin.FillData(*this); }

  int32_t eventGroup = 0;  // the event group whose shop sells the row

  template <class Self = EventShopData>
  static constexpr auto AssetFields() {
    return std::tuple_cat(ShopData::AssetFields<Self>(),
                          std::make_tuple(platform::Field("eventGroup", &Self::eventGroup)));
  }
};

class EventShopDataTable : public Table<EventShopData> {
 public:
  using RowList = std::vector<const EventShopData*>;

  using Table<EventShopData>::Table;

  // Indexes the rows per event group; a later load empties the lists and sets and keeps the groups.
  void OnLoad() override;

  // The row, or null with the log "Not exist EventShopData id : {0}".
  const EventShopData* GetValue(int32_t id) const;
  // The group's own rows in load order, or null when the group has none (no log).
  const RowList* GetListDataInGroup(int32_t eventGroupId) const;
  // Whether a row of the group priced in priceType costs something.
  bool IsAvaliableDrop(int32_t eventGroupId, GoodsType priceType) const;
  // Whether any of the groups passes the test above; false for no group.
  bool IsAvaliableDrop(std::span<const int32_t> eventGroupIds, GoodsType priceType) const;

 private:
  std::unordered_map<int32_t, RowList> eventGroupTable;
  std::unordered_map<int32_t, std::set<GoodsType>> priceTypeSetTable;
};

class EventShopDataTableAsset : public KeyedTableAsset<EventShopData, EventShopDataTable, &EventShopData::id> {
 public:
  ~EventShopDataTableAsset() override;
  std::string_view CsvAddress() const override { return "EventShopDataTable"; }
};

}  // namespace ZELRA::Data

extern template class Table<ZELRA::Data::EventShopData>;
extern template class TableAsset<ZELRA::Data::EventShopData, ZELRA::Data::EventShopDataTable>;
extern template class KeyedTableAsset<ZELRA::Data::EventShopData, ZELRA::Data::EventShopDataTable,
                                      &ZELRA::Data::EventShopData::id>;
