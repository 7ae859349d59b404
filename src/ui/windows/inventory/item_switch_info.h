#pragma once
// The switch price row: what switching an item of a grade and upgrade step for an item of a target
// grade costs, in upgrade gems, S gems, exchange books and switch books.
#include <cstdint>
#include <string>
#include <tuple>

#include "core/enum_equility_comparer.h"
#include "core/ordered_dictionary.h"
#include "model/items/items/goods_type.h"
#include "model/items/items/item_grade.h"
#include "model/items/items/row_cache.h"
#include "platform/data_asset.h"

// Goods amounts by goods type, in the order the goods were added.
using GoodsPriceMap = core::OrderedDictionary<GoodsType, int64_t, core::EnumComparerHash<GoodsTypeComparer>,
                                              core::EnumComparerEqual<GoodsTypeComparer>>;

class ItemSwitchInfo {
 public:
  using SwitchPriceMap = core::OrderedDictionary<GoodsType, int32_t, core::EnumComparerHash<GoodsTypeComparer>,
                                                 core::EnumComparerEqual<GoodsTypeComparer>>;

  virtual ~ItemSwitchInfo() = default;

  // The goods paid for ugemCount.
  virtual GoodsType UGemType() const { return GoodsType::UpgradeGem; }

  // The price, built once on first use from the counts above 0: upgrade gems, S gems, exchange
  // books, switch books, in that order.
  const SwitchPriceMap& SwitchPrice() const;

  // Empties the map, then: false for a row that is not usable; with isSwitchOnly the switch-book
  // count alone (false when the row has none); otherwise every goods of the price.
  bool TryGetPrice(bool isSwitchOnly, GoodsPriceMap& priceValueList) const;

  std::string id;
  int32_t upgradeCount = 0;
  ItemGrade grade = ItemGrade::None;
  bool usable = false;
  ItemGrade targetGrade = ItemGrade::None;
  int32_t ugemCount = 0;
  int32_t sgemCount = 0;
  int32_t bookCount = 0;
  int32_t switchCount = 0;

  template <class Row>
  static constexpr auto SwitchFields() {
    return std::make_tuple(
        platform::Field("id", static_cast<std::string Row::*>(&ItemSwitchInfo::id)),
        platform::Field("upgradeCount", static_cast<int32_t Row::*>(&ItemSwitchInfo::upgradeCount)),
        platform::Field("grade", static_cast<ItemGrade Row::*>(&ItemSwitchInfo::grade)),
        platform::Field("usable", static_cast<bool Row::*>(&ItemSwitchInfo::usable)),
        platform::Field("targetGrade", static_cast<ItemGrade Row::*>(&ItemSwitchInfo::targetGrade)),
        platform::Field("ugemCount", static_cast<int32_t Row::*>(&ItemSwitchInfo::ugemCount)),
        platform::Field("sgemCount", static_cast<int32_t Row::*>(&ItemSwitchInfo::sgemCount)),
        platform::Field("bookCount", static_cast<int32_t Row::*>(&ItemSwitchInfo::bookCount)),
        platform::Field("switchCount", static_cast<int32_t Row::*>(&ItemSwitchInfo::switchCount)));
  }

 private:
  // Empty until first use.
  RowCache<SwitchPriceMap> switchPrice;
};
