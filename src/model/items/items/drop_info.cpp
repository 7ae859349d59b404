#include "model/items/items/drop_info.h"

#include "core/wide_range.h"

namespace Game::Drop {

int32_t DropInfo::GetRealValue() const {
  if (maxValue == 0) return minValue;
  // maxValue + 1 in 64 bits: the row's maximum may be the int maximum.
  return static_cast<int32_t>(core::WideRange(minValue, static_cast<int64_t>(maxValue) + 1));
}

const DropGroup& DropGroup::Empty() {
  static const DropGroup empty(0);
  return empty;
}

void DropGroup::Add(const DropInfo* drop) {
  if (!drop || drop->prob < 1) return;
  if (drop->prob >= STATIC_PROB) {
    staticList.push_back(drop);
    return;
  }
  randomList.push_back(drop);
  randomSumProb_ += drop->prob;
}

}  // namespace Game::Drop
