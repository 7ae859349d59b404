#pragma once
// A shop row of one event group's shop.
#include <cstdint>
#include <memory>
#include <tuple>

#include "data/shop_data.h"
#include "platform/data_asset.h"

namespace ZELRA::Data {

class OriginEventShopData : public OriginShopData {
 public:
  int32_t event_group = 0;

  static constexpr auto AssetFields() {
    return std::tuple_cat(OriginShopData::AssetFields(),
                          std::make_tuple(platform::Field("event_group", &OriginEventShopData::event_group)));
  }
};

class EventShopData : public ShopData {
 public:
  static constexpr const char* ClassName = "EventShopData";

  EventShopData() = default;
  explicit EventShopData(const OriginEventShopData& origin) : eventGroup(origin.event_group) { origin.FillData(*this); }

  int32_t eventGroup = 0;  // the event group whose shop sells the row

  static constexpr auto AssetFields() {
    return std::tuple_cat(ShopData::AssetFields(), std::make_tuple(platform::Field("eventGroup", &EventShopData::eventGroup)));
  }
};

}  // namespace ZELRA::Data
