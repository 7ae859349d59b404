/*
 * Gives category rows their integer keys from their text ids, and holds the table's template
 * instantiations and type registration.
 */
#include "model/items/legacy/shop_category_info.h"

#include "data/table/table_types.h"

namespace Game::Shop::Legacy {

ShopCategoryTableInAsset::~ShopCategoryTableInAsset() = default;

int32_t ShopCategoryTableInAsset::GetKey(ShopCategoryInfo& row) {
  return RememberedStringKey(keyTable, idGenerator, row.id);
}

}  // namespace Game::Shop::Legacy

// The header declares these instantiations extern, so they have to be defined here for the program
// to link.
template class Table<Game::Shop::Legacy::ShopCategoryInfo>;
template class TableByStringKey<Game::Shop::Legacy::ShopCategoryInfo>;
template class TableAsset<Game::Shop::Legacy::ShopCategoryInfo, Game::Shop::Legacy::ShopCategoryTable>;

void RegisterLegacyShopCategoryTableTypes() {
  TableTypes::Add<Game::Shop::Legacy::ShopCategoryTableInAsset>("ShopCategoryTableInAsset");
}
