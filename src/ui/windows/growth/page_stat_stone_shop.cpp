/*
 * Fills the stone shop page: Awake finds the shop section, and Refresh collects the rows of the
 * shop table and hands them to it.
 */
#include "ui/windows/growth/page_stat_stone_shop.h"

#include "data/stone_shop_info.h"
#include "data/table_manager.h"
#include "model/items/goods_type.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/shop/ui_shop_section.h"

void PageStatStoneShop::Awake() {
  PageStatStone::Awake();
  uiShopSection = UI::FindPart<UIShopSection>(node(), "ShopSection");
}

void PageStatStoneShop::Refresh() {
  PageStatStone::Refresh();
  using ZELRA::Data::StoneShopTable;
  const StoneShopTable* table = TableManager::HasInstance() ? TableManager::Instance()->GetTable<StoneShopTable>() : nullptr;
  if (table == nullptr || table->Count() == 0) return;
  shopDataList.clear();
  shopDataList.reserve(table->Count());
  // The list only borrows the rows. The table's entries own them, so the pointers last no longer
  // than those rows do.
  for (const auto& entry : *table) shopDataList.push_back(entry.row.get());
  // No section name, no goods counter, no update callback.
  if (uiShopSection != nullptr) uiShopSection->Refresh(std::string(), shopDataList, GoodsType::None, nullptr);
}
