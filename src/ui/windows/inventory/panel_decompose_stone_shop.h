#pragma once
// The break-stone shop page: the products of break-shop group 1 and the break-stone counter.
//
// The template's parts: "ShopSection" (an instance of the shop section part) and the counter of
// BreakStoneCounter, its button bound to ShowBreakStoneCountToolTip.
#include <vector>

#include "ui/windows/inventory/panel_decompose.h"

class ShopData;
class UIShopSection;

class PanelDecomposeStoneShop : public PanelDecompose {
 public:
  static constexpr int32_t SHOP_GROUP = 1;

  PanelDecomposeStoneShop() = default;
  PanelDecomposeStoneShop(const PanelDecomposeStoneShop& other) : PanelDecompose(other) {}

  void Refresh() override;
  void UpdateUiWealthExpansion(const WealthChangeData& change) { counter.UpdateUiWealthExpansion(change); }
  void ShowBreakStoneCountToolTip() { counter.ShowBreakStoneCountToolTip(); }
  void HideTooltip() { counter.HideTooltip(); }

  // The products the page was last refreshed with.
  const std::vector<const ShopData*>& Rows() const { return rows_; }

  UIShopSection* uiShopSection = nullptr;
  BreakStoneCounter counter;

 protected:
  void Awake() override;

 private:
  std::vector<const ShopData*> rows_;
};
