#pragma once
// What a spend confirmation lists: a message and the amounts to spend, by goods type or by item
// number, in the order the caller added them. The map is shared, not copied: a confirmation hands
// the caller's very map back.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "core/ordered_dictionary.h"
#include "model/items/goods_type.h"

class SpendListInfo {
 public:
  using Spend = core::OrderedDictionary<GoodsType, int64_t>;

  SpendListInfo() = default;
  SpendListInfo(std::string comment, std::shared_ptr<Spend> dicSpend)
      : comment(std::move(comment)), dicSpend(std::move(dicSpend)) {}

  std::string comment;
  std::shared_ptr<Spend> dicSpend = std::make_shared<Spend>();
};

class SpendListItemInfo {
 public:
  using Spend = core::OrderedDictionary<int32_t, int64_t>;

  SpendListItemInfo() = default;
  SpendListItemInfo(std::string comment, std::shared_ptr<Spend> dicSpend)
      : comment(std::move(comment)), dicSpend(std::move(dicSpend)) {}

  std::string comment;
  std::shared_ptr<Spend> dicSpend = std::make_shared<Spend>();
};
