/*
 * Fills the shop section with the products of one break-shop group and keeps a break-stone counter
 * up to date. Awake finds the parts and subscribes to wealth changes, which go to the counter;
 * Refresh reads the rows anew and hands them to the section.
 */
#include "ui/windows/inventory/panel_decompose_stone_shop.h"

#include "data/break_shop_data.h"
#include "data/table_manager.h"
#include "platform/scene_node.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/hud/hud_channel_listener.h"
#include "ui/windows/shop/ui_shop_section.h"

void PanelDecomposeStoneShop::Awake() {
  PanelDecompose::Awake();
  uiShopSection = UI::FindPart<UIShopSection>(node(), "ShopSection");
  counter.Find(this);
  if (UI::UIManager::HasInstance())
    if (GameEventWealthChange* channel = UI::UIManager::Instance()->onChangeWealth) {
      const platform::ObjectRef<PanelDecomposeStoneShop> self(this);
      // The listener tests its reference on each change, because the channel belongs to the window
      // manager and not to this page.
      UI::HudChannels().ListenTo<WealthChangeData>(node(), channel, "onChangeWealth", [self](WealthChangeData change) {
        if (PanelDecomposeStoneShop* page = self.Get()) page->UpdateUiWealthExpansion(change);
      });
    }
}

void PanelDecomposeStoneShop::Refresh() {
  // 1.
  PanelDecompose::Refresh();
  // 2.
  using ZELRA::Data::BreakShopDataTable;
  const BreakShopDataTable* table = TableManager::Instance()->GetTable<BreakShopDataTable>();
  rows_ = table != nullptr ? table->GetListDataInGroup(SHOP_GROUP) : std::vector<const ShopData*>{};
  // Leaving here also protects rows_.front() below, which needs at least one row.
  if (rows_.empty()) return;
  // 3.
  counter.ShowHeld();
  // 4. The page has no badges to recompute after a purchase: no update callback.
  if (uiShopSection != nullptr) uiShopSection->Refresh(rows_.front()->sectionName, rows_, GoodsType::None, nullptr);
}
