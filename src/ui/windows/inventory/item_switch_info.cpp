/*
 * Builds a switch row's price from its four counts and copies all of it, or the switch books
 * alone, into the caller's map. The counts must be final before the first SwitchPrice call,
 * because the built price is kept.
 */
#include "ui/windows/inventory/item_switch_info.h"

const ItemSwitchInfo::SwitchPriceMap& ItemSwitchInfo::SwitchPrice() const {
  return switchPrice.Get([this] {
    SwitchPriceMap price;
    if (ugemCount > 0) price.try_emplace(UGemType(), ugemCount);
    if (sgemCount > 0) price.try_emplace(GoodsType::SGem, sgemCount);
    if (bookCount > 0) price.try_emplace(GoodsType::ExchangeBook, bookCount);
    if (switchCount > 0) price.try_emplace(GoodsType::SwitchBook, switchCount);
    return price;
  });
}

bool ItemSwitchInfo::TryGetPrice(bool isSwitchOnly, GoodsPriceMap& priceValueList) const {
  priceValueList.clear();
  if (!usable) return false;
  const SwitchPriceMap& price = SwitchPrice();
  if (isSwitchOnly) {
    const auto book = price.find(GoodsType::SwitchBook);
    if (book == price.end()) return false;
    priceValueList[GoodsType::SwitchBook] = book->second;
    return true;
  }
  for (const auto& [goods, count] : price) priceValueList[goods] = count;
  // A usable row whose counts are all 0 gives true with an empty map, unlike the switch-only case.
  return true;
}
