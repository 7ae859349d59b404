/*
 * Sorts item options by their place in optionList, using a hash table that the first lookup
 * builds. Later changes to optionList don't reach a table already built.
 */
#include "ui/windows/inventory/stat_display_order.h"

#include <algorithm>

int StatDisplayOrder::GetOrder(ItemOption option) {
  if (!orderTable_) {
    orderTable_.emplace();
    orderTable_->reserve(optionList.size());
    // try_emplace keeps the first index of a duplicate: for A, B, A, option A stays at 0.
    for (size_t i = 0; i < optionList.size(); ++i) orderTable_->try_emplace(optionList[i], static_cast<int>(i));
  }
  const auto it = orderTable_->find(option);
  return it == orderTable_->end() ? -1 : it->second;
}

std::vector<ItemOption>& StatDisplayOrder::Sort(std::optional<std::vector<ItemOption>>& list,
                                                const std::vector<ItemOption>& options) {
  if (!list) {
    list.emplace();
    list->reserve(options.size());
  }
  return Sort(*list, options);
}

std::vector<ItemOption>& StatDisplayOrder::Sort(std::vector<ItemOption>& list, const std::vector<ItemOption>& options) {
  // The two vectors must be distinct, since assign can't read from the vector it overwrites.
  list.assign(options.begin(), options.end());
  std::sort(list.begin(), list.end(), [this](ItemOption a, ItemOption b) { return GetOrder(a) < GetOrder(b); });
  return list;
}
