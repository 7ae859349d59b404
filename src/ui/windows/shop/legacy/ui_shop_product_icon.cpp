/*
 * Fills a reward icon from a shop row, then shows at most one of three extra lines beside the base
 * picture. Both Refresh overloads find the parts first, so either may run before Awake, and both
 * leave the picture itself to the base icon. Once it has a row, the product overload hides the
 * extra lines before it picks one, so a reused icon doesn't mix two rows.
 */
#include "ui/windows/shop/legacy/ui_shop_product_icon.h"

#include "data/table_manager.h"
#include "model/items/item_info.h"
#include "model/items/legacy/shop_info.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_wealth_cost.h"

namespace UI::Battle::Legacy {

void UIShopProductIcon::Awake() {
  UIRewardIcon::Awake();
  FindParts();
}

void UIShopProductIcon::FindParts() {
  if (partsFound_) return;
  partsFound_ = true;
  itemTypeLabel = UI::FindPart<platform::Label>(node(), "ItemTypeLabel");
  bottomCountLabel = UI::FindPart<platform::Label>(node(), "BottomCount");
  wealthCount = UI::FindPart<UIWealthCost>(node(), "WealthCount");
}

void UIShopProductIcon::HideShopLines() {
  UI::SetPartActive(itemTypeLabel, false);
  UI::SetPartActive(bottomCountLabel, false);
  UI::SetPartActive(wealthCount, false);
}

void UIShopProductIcon::Refresh(const Item::RewardItemData& item, float scale) {
  FindParts();
  HideShopLines();
  UI::SetPartActive(countLabel, true);
  UIRewardIcon::Refresh(item, scale);
}

void UIShopProductIcon::Refresh(const Game::Shop::Legacy::ShopProduct& product, float iconRootScale) {
  FindParts();
  const Game::Shop::Legacy::ShopInfo* row = product.Info();
  if (row == nullptr) return;
  float imgScale = 1.0f;
  const Item::RewardItemData& display = row->GetShopDisplayData(imgScale);
  // With an image scale of 1.2 under a root at 0.8 the base gets 1.5; a root scale of zero skips
  // the division.
  UIRewardIcon::Refresh(display, iconRootScale != 0.0f ? imgScale / iconRootScale : imgScale);
  HideShopLines();
  // Hidden but not emptied, since the item case below copies its text into the bottom line.
  UI::SetPartActive(countLabel, false);
  switch (display.type()) {
    case RewardItemType::Goods:
      if (wealthCount != nullptr) {
        UI::SetPartActive(wealthCount, true);
        wealthCount->Refresh(static_cast<GoodsType>(display.subType), display.count);
      }
      RefreshGrade(display.grade, display.rank);
      break;
    case RewardItemType::Item: {
      const Item::ItemInfo* info = TableManager::Instance()->Get<Item::ItemInfo>(display.no);
      // An item missing from the table takes the count branch, like one that isn't usable.
      if (info != nullptr && info->itemType == ItemType::Usable) {
        UI::SetPartActive(itemTypeLabel, true);
        UIHelper::SetItemTypeLabel(itemTypeLabel, ItemType::Usable);
      } else if (bottomCountLabel != nullptr) {
        bottomCountLabel->SetText(countLabel != nullptr ? countLabel->text() : std::string());
        UI::SetPartActive(bottomCountLabel, true);
      }
      break;
    }
    default: break;
  }
}

}  // namespace UI::Battle::Legacy
