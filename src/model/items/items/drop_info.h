#pragma once
// Drop rows and drop groups. Rows of a group that always drop have a weight of 10000 or more; of
// the others exactly one drops per roll, picked by weight.
#include <cstdint>
#include <tuple>
#include <vector>

#include "data/csv_data.h"
#include "platform/data_asset.h"

namespace Game::Drop {

class DropInfo {
 public:
  static constexpr CSVData CSV_DATA{"DropTable", "no"};

  int32_t no = 0;
  // The group the row belongs to.
  int32_t drop = 0;
  int32_t dropItem = 0;
  // Below 1 never drops, 10000 or more always drops, otherwise a weight in the group's pick.
  int32_t prob = 0;
  int32_t minValue = 0;
  // 0: the amount is always minValue.
  int32_t maxValue = 0;

  // minValue when maxValue is 0; otherwise uniform over [minValue, maxValue].
  int32_t GetRealValue() const;
  float GetAverageValue() const {
    return static_cast<float>((static_cast<double>(minValue) + static_cast<double>(maxValue)) * 0.5);
  }

  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("no", &DropInfo::no), platform::Field("drop", &DropInfo::drop),
                           platform::Field("dropItem", &DropInfo::dropItem), platform::Field("prob", &DropInfo::prob),
                           platform::Field("minValue", &DropInfo::minValue),
                           platform::Field("maxValue", &DropInfo::maxValue));
  }
};

// The rows of one group id, split into always rows and weighted rows, each in table order.
class DropGroup {
 public:
  static constexpr int32_t STATIC_PROB = 10000;

  explicit DropGroup(int32_t dropid) : dropID_(dropid) {}

  // The group with id 0 and no rows, shared by the whole program.
  static const DropGroup& Empty();

  int32_t DropID() const { return dropID_; }
  // Sum of the weights of the weighted rows, in 64 bits so that no number of rows overflows it.
  int64_t RandomSumProb() const { return randomSumProb_; }
  int Count() const { return static_cast<int>(randomList.size() + staticList.size()); }
  bool IsEmpty() const { return this == &Empty() || Count() == 0; }

  // Weight below 1: ignored; 10000 or more: always; otherwise weighted.
  void Add(const DropInfo* drop);

  std::vector<const DropInfo*> randomList;
  std::vector<const DropInfo*> staticList;

 private:
  int32_t dropID_;
  int64_t randomSumProb_ = 0;
};

}  // namespace Game::Drop
