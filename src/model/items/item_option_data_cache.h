#pragma once
// The option values of one owned item at one level, kept with the item and rebuilt when its level
// or number changes.
#include <cstdint>
#include <memory>

#include "core/enum_equility_comparer.h"
#include "core/ordered_dictionary.h"
#include "model/items/item_option.h"

struct ItemOptionDataCacheInfo {
  ItemOption optionType = ItemOption::None;
  // The value at the cached level.
  float currValue = 0.0f;
  // What the next level adds; 0 when built from an option and a value alone.
  float upValue = 0.0f;

  ItemOptionDataCacheInfo() = default;
  ItemOptionDataCacheInfo(ItemOption option, float value) : optionType(option), currValue(value) {}
  ItemOptionDataCacheInfo(ItemOption option, float value, float up) : optionType(option), currValue(value), upValue(up) {}
};

class ItemOptionDataCache
    : public core::OrderedDictionary<ItemOption, ItemOptionDataCacheInfo, core::EnumComparerHash<ItemOptionComparer>,
                                     core::EnumComparerEqual<ItemOptionComparer>> {
 public:
  void Set(int32_t id, int32_t level) {
    ID = id;
    Level = level;
  }

  // The cache exists and holds that level of that stat row.
  static bool IsValid(const ItemOptionDataCache* cache, int32_t level, int32_t id) {
    return cache != nullptr && cache->Level == level && cache->ID == id;
  }

  // Makes the target when absent; leaves one of the same row and level alone; otherwise gives it
  // copies of this cache's entries, row and level.
  void CopyTo(std::unique_ptr<ItemOptionDataCache>& target) const;

  // The stat row id; -1 when new.
  int32_t ID = -1;
  // -1 when new.
  int32_t Level = -1;
};
