#pragma once
// Every item of the hero in one table keyed by item number, all item types together.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "model/items/item_data.h"

class InventoryData {
 public:
  // The owned item of that number, or null.
  Item::ItemData* Get(int32_t itemNo) const {
    const auto it = itemTable.find(itemNo);
    return it == itemTable.end() ? nullptr : it->second.get();
  }
  bool HasItem(int32_t itemNo) const { return itemTable.contains(itemNo); }
  // Copies held; 0 without an entry.
  int32_t GetItemCount(int32_t itemNo) const {
    const Item::ItemData* item = Get(itemNo);
    return item != nullptr ? item->count : 0;
  }

  // The inventory owns its items; everyone else holds them by pointer.
  std::unordered_map<int32_t, std::unique_ptr<Item::ItemData>> itemTable;
};
