#pragma once
// The older shop's product picture: the reward icon of a row's first product (or the row's own
// sprite) at the row's scale, with the goods amount for goods and the type or count line for items.
//
// The template's parts, each optional: "ItemTypeLabel", "BottomCount" (labels) and "WealthCount"
// (UIWealthCost), beside the reward icon's own.
#include "core/object_pool.h"
#include "ui/framework/ui_reward_icon.h"

class UIWealthCost;
namespace Game::Shop::Legacy {
class ShopProduct;
}
namespace platform {
class Label;
}

namespace UI::Battle::Legacy {

class UIShopProductIcon : public UIRewardIcon {
 public:
  static constexpr const char* ClassName = "Legacy.UIShopProductIcon";

  UIShopProductIcon() = default;
  UIShopProductIcon(const UIShopProductIcon& other) : UIRewardIcon(other) {}

  using UIRewardIcon::Refresh;
  // A reward as such: its own count line shown, the shop's lines hidden.
  void Refresh(const Item::RewardItemData& item, float scale) override;
  // A row's display reward at img_scale / iconRootScale.
  void Refresh(const Game::Shop::Legacy::ShopProduct& product, float iconRootScale);

  platform::Label* itemTypeLabel = nullptr;
  platform::Label* bottomCountLabel = nullptr;
  UIWealthCost* wealthCount = nullptr;

 protected:
  void Awake() override;

 private:
  void FindParts();
  void HideShopLines();
  bool partsFound_ = false;
};

class UIShopProductIconPool : public ComponentPool<UIShopProductIcon> {
 public:
  static constexpr const char* ClassName = "Legacy.UIShopProductIconPool";
};

}  // namespace UI::Battle::Legacy
