#pragma once
// The shop page of the stat-stone window: every row of the stone shop, drawn by a shop section;
// buying is the shop item's own flow.
//
// The template's parts, below the page's node: "ShopSection" (an instance of the shop section part).
#include <vector>

#include "ui/windows/growth/page_stat_stone.h"

namespace ZELRA::Data {
class StoneShopInfo;
}
class UIShopSection;

class PageStatStoneShop : public PageStatStone {
 public:
  static constexpr const char* ClassName = "PageStatStoneShop";

  PageStatStoneShop() = default;
  PageStatStoneShop(const PageStatStoneShop& other) : PageStatStone(other) {}

  void Refresh() override;

  UIShopSection* uiShopSection = nullptr;
  std::vector<const ZELRA::Data::StoneShopInfo*> shopDataList;

 protected:
  void Awake() override;
};
