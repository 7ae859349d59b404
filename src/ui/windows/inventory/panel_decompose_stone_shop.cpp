#include "ui/windows/inventory/panel_decompose_stone_shop.h"

#include "data/break_shop_data.h"
#include "data/table_manager.h"
#include "platform/scene_node.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/hud/hud_channel_listener.h"

void PanelDecomposeStoneShop::Awake() {
  PanelDecompose::Awake();
  uiShopSection = UI::FindNode(node(), "ShopSection");
  counter.Find(this);
  if (UI::UIManager::HasInstance())
    if (GameEventWealthChange* channel = UI::UIManager::Instance()->onChangeWealth) {
      const platform::ObjectRef<PanelDecomposeStoneShop> self(this);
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
  if (rows_.empty()) return;
  // 3.
  counter.ShowHeld();
  // 4. The shop section (the first row's section name, these rows, no owned-goods counter, no
  // update callback) is filled here once the shop windows provide it; until then the page shows
  // the counter only.
}
