/*
 * Turns the counts of a switch row into a price and copies it, in full or switch books alone, into
 * the caller's map. The tables find the row by grade, upgrade step and target grade, then hand
 * over to TryGetPrice, which reads the cached map from SwitchPrice. The rest instantiates and
 * registers the equipment and weapon tables.
 */
#include "data/item_switch_info.h"

#include "data/table/table_types.h"

const ItemSwitchInfo::SwitchPriceMap& ItemSwitchInfo::SwitchPrice() const {
  // Counts have to be final before the first call, since later changes do not reach a map already
  // built.
  return switchPrice.Get([this] {
    SwitchPriceMap price;
    // The virtual call picks the gem: equipment rows pay EquipUpgradeGem, weapon rows UpgradeGem.
    // Counts of 5, 0, 2 and 0 give two entries, 5 gems and 2 exchange books.
    if (ugemCount > 0) price.try_emplace(UGemType(), ugemCount);
    if (sgemCount > 0) price.try_emplace(GoodsType::SGem, sgemCount);
    if (bookCount > 0) price.try_emplace(GoodsType::ExchangeBook, bookCount);
    if (switchCount > 0) price.try_emplace(GoodsType::SwitchBook, switchCount);
    return price;
  });
}

bool ItemSwitchInfo::TryGetPrice(bool isSwitchOnly, GoodsPriceMap& priceValueList) const {
  // Cleared before any check, so a false result never leaves an earlier price behind.
  priceValueList.clear();
  if (!usable) return false;
  const SwitchPriceMap& price = SwitchPrice();
  if (isSwitchOnly) {
    const auto book = price.find(GoodsType::SwitchBook);
    if (book == price.end()) return false;
    priceValueList[GoodsType::SwitchBook] = book->second;
    return true;
  }
  // Switch books are included here too. A usable row with no count above 0 gives true and an empty
  // map.
  for (const auto& [goods, count] : price) priceValueList[goods] = count;
  return true;
}

EquipSwitchTableAsset::~EquipSwitchTableAsset() = default;
WeaponSwitchTableAsset::~WeaponSwitchTableAsset() = default;

template class Table<EquipSwitchInfo>;
template class ItemSwitchTable<EquipSwitchInfo>;
template class OriginItemSwitchInfo<EquipSwitchInfo>;
template class TableAsset<EquipSwitchInfo, EquipSwitchTable>;
template class TableAssetHasConvertClass<EquipSwitchInfo, EquipSwitchTable,
                                         OriginItemSwitchInfo<EquipSwitchInfo>>;
template class ItemSwitchTableAsset<EquipSwitchInfo, EquipSwitchTable>;
template class Table<WeaponSwitchInfo>;
template class ItemSwitchTable<WeaponSwitchInfo>;
template class OriginItemSwitchInfo<WeaponSwitchInfo>;
template class TableAsset<WeaponSwitchInfo, WeaponSwitchTable>;
template class TableAssetHasConvertClass<WeaponSwitchInfo, WeaponSwitchTable,
                                         OriginItemSwitchInfo<WeaponSwitchInfo>>;
template class ItemSwitchTableAsset<WeaponSwitchInfo, WeaponSwitchTable>;

void RegisterItemSwitchTableTypes() {
  TableTypes::Add<EquipSwitchTableAsset>("EquipSwitchTableAsset");
  TableTypes::Add<WeaponSwitchTableAsset>("WeaponSwitchTableAsset");
}
