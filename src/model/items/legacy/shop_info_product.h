#pragma once
// One product of an older shop row: what kind, which one, how many.
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "platform/data_asset.h"

namespace Item {
class RewardItemData;
}  // namespace Item

namespace Game::Shop::Legacy {

struct ShopInfoProduct {
  struct Type {
    static constexpr const char* ITEM = "item";
    static constexpr const char* WEALTH = "wealth";
    static constexpr const char* PET = "pet";
    static constexpr const char* TITLE = "title";
    static constexpr const char* PASS = "pass";
    static constexpr const char* AD_FREE = "ad_free";
  };

  ShopInfoProduct() = default;
  ShopInfoProduct(std::string type, std::string value, int32_t count)
      : type(std::move(type)), value(std::move(value)), count(count) {}

  std::string type;
  // Item number, goods type name, pet number ...
  std::string value;
  int32_t count = 0;

  // Its reward record, made from the product on first use.
  const Item::RewardItemData& GetRewardItemData() const;
  bool IsPet() const { return type == Type::PET; }
  // {"type":…,"value":…,"count":…}
  std::string ToJsonText() const;

  template <class Self = ShopInfoProduct>
  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("type", &Self::type),
                           platform::Field("value", &Self::value),
                           platform::Field("count", &Self::count));
  }

 private:
  mutable std::shared_ptr<Item::RewardItemData> reward_;
};

}  // namespace Game::Shop::Legacy
