#pragma once
// One reward of a pass or attendance row: an item number and a count.
#include <cstdint>
#include <tuple>

#include "platform/data_asset.h"

namespace ZELRA::Data {

class RewardInfo {
 public:
  RewardInfo() = default;
  RewardInfo(int32_t item, int32_t amount) : itemId(item), count(amount) {}

  int32_t itemId = 0;  // the item table's number
  int32_t count = 0;

  bool operator==(const RewardInfo&) const = default;

  template <class Self = RewardInfo>
  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("itemId", &Self::itemId), platform::Field("count", &Self::count));
  }
};

}  // namespace ZELRA::Data
