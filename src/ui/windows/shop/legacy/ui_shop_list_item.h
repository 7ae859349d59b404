#pragma once
// The older shop's product cards: the name (at half alpha when the hero cannot buy it), the
// explanation, the price and the product picture; the big card adds its background, sale, limit
// and daily lines with up to two icons, the small one its limit line and the owned mark of a pet.
// The buy button calls back with the card.
//
// The template's parts: "Name", "Explain" (labels), "BtnBuy" (button) with "BtnBuy/Cost"
// (UIWealthCost). Big: "Background" (image), "Garnish", "Sale",
// "RemainDay" (nodes), "Sale/Label", "BtnBuy/BuyLimit", "RemainDay/Label", "DailyPaid" (labels),
// "DefaultIcons" with its icons under "DefaultIcons/Root", "DailyIcons" with "DailyIcons/Root".
// Small: "IconRoot" with "IconRoot/ProductIcon" (UIShopProductIcon), "BuyLimit", "BtnBuy/AlreadyHas".
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/object_pool.h"
#include "model/items/legacy/shop_info.h"
#include "platform/color.h"
#include "platform/component.h"
#include "platform/math_types.h"

class HeroData;
class UIWealthCost;
namespace platform {
class Image;
class Label;
class SceneNode;
class Sprite;
}  // namespace platform

namespace UI::Battle::Legacy {

class UIShopProductIcon;

class UIShopListItem : public platform::Component, public IPoolItem {
 public:
  static constexpr const char* ClassName = "Legacy.UIShopListItem";
  using ClickCallback = std::function<void(UIShopListItem*)>;

  UIShopListItem() = default;
  UIShopListItem(const UIShopListItem& other) : platform::Component(other) {}

  void OnPop() override {}
  void OnPush() override {}
  void OnPoolDestroy() override {}
  virtual int IconMaxCount() const { return 1; }
  virtual void Refresh(const Game::Shop::Legacy::ShopProduct& shopProduct, const HeroData& heroData, bool buyable);
  virtual std::string GetNameString() const;
  // Takes the card's current size.
  void OnCreat() override;

  void OnClickBuy();
  void AddProductIcon(platform::SceneNode* parent, const Game::Shop::Legacy::ShopProduct& product);
  // The reward of one product entry, when it is an item, goods, a pet or a title.
  void AddProductIcon(const Game::Shop::Legacy::ShopInfo::Product& product);
  void ClearIcons() {}

  const Game::Shop::Legacy::ShopProduct& Data() const { return data_; }
  bool buyable = false;
  ClickCallback onClickBuy;
  platform::Vector2 Size;

  platform::Label* nameLabel = nullptr;
  platform::Label* explainLabel = nullptr;
  UIWealthCost* uiCost = nullptr;
  UIShopProductIcon* _ui_shop_product_icon = nullptr;

 protected:
  void Awake() override { FindParts(); }
  virtual void FindParts();
  bool partsFound_ = false;
  Game::Shop::Legacy::ShopProduct data_;
  bool hasData_ = false;
};

class UIShopListItemBig : public UIShopListItem {
 public:
  static constexpr const char* ClassName = "Legacy.UIShopListItemBig";

  int IconMaxCount() const override { return 2; }
  void Refresh(const Game::Shop::Legacy::ShopProduct& shopProduct, const HeroData& heroData, bool buyable) override;
  // Also keeps the background's colour and sprite and hides every icon.
  void OnCreat() override;

  platform::Image* background = nullptr;
  platform::SceneNode* garnishObj = nullptr;
  platform::SceneNode* saleObj = nullptr;
  platform::Label* saleLabel = nullptr;
  platform::Label* buyLimitLabel = nullptr;
  platform::SceneNode* remainDayObj = nullptr;
  platform::Label* reaminDayLabel = nullptr;
  platform::SceneNode* defaultIconlayout = nullptr;
  platform::SceneNode* defaultIconRoot = nullptr;
  std::vector<UIShopProductIcon*> _list_default_reward_product_icon;
  platform::SceneNode* dailyIconLayout = nullptr;
  platform::SceneNode* dailyIconRoot = nullptr;
  std::vector<UIShopProductIcon*> _list_daily_reward_product_icon;
  platform::Label* dailyPaidLabel = nullptr;
  platform::Color defaultColor = platform::Color::white();
  const platform::Sprite* defaultBg = nullptr;

 protected:
  void FindParts() override;
};

class UIShopListItemSmall : public UIShopListItem {
 public:
  static constexpr const char* ClassName = "Legacy.UIShopListItemSmall";

  void Refresh(const Game::Shop::Legacy::ShopProduct& shopProduct, const HeroData& heroData, bool buyable) override;
  std::string GetNameString() const override;

  platform::SceneNode* iconRoot = nullptr;
  platform::Label* buyLimitLabel = nullptr;
  platform::SceneNode* costObj = nullptr;
  platform::SceneNode* alreadyHasObj = nullptr;

 protected:
  void FindParts() override;
};

class UIShopListItemPool : public ComponentPool<UIShopListItem> {
 public:
  static constexpr const char* ClassName = "Legacy.UIShopListItemPool";
};

}  // namespace UI::Battle::Legacy
