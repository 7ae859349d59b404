#pragma once
// The older shop window: the older shop's categories as tabs in priority order (disabled ones take
// none), and the products of the shown category in titled sections of big or small cards. No menu
// opens it; its buy button only logs. A refresh rebuilds the shown category; reopening shows the
// category last shown.
//
// The template's parts: the tabs under "Tabs" (UIShopCategoryToggle each), "Scroll" (the template
// scroll view, hidden, cloned per category, with "Viewport/Content"), and the hidden templates
// "Templates/BigCard", "Templates/SmallCard", "Templates/Section", "Templates/BigLayout" and
// "Templates/SmallLayout".
#include <any>
#include <map>
#include <string>
#include <vector>

#include "model/items/legacy/shop_info.h"
#include "ui/framework/bottom_window.h"

class UIShopCategoryToggle;
namespace Game::Shop::Legacy {
class ShopCategoryInfo;
}
namespace platform {
class SceneNode;
}

namespace UI::Battle::Legacy {

class UIShopListItem;
class UIShopListItemPool;
class UIShopSection;
class UIShopSectionPool;
class UIShopSectionLayoutGroup;
class UIShopSectionLayoutGroupPool;

class ShopWindow : public UI::Battle::BottomWindow {
 public:
  static constexpr const char* ClassName = "Legacy.ShopWindow";
  static constexpr const char* MILEAGE_CATEGORY_NAME = "mileage";

  ShopWindow() = default;
  ShopWindow(const ShopWindow& other) : UI::Battle::BottomWindow(other) {}

  WindowType Type() const override { return WindowType::Shop; }
  void OnCreate(GameScene* scene) override;
  void Refresh() override;
  // A category id (std::string) is shown; any other value only clears and refreshes.
  void Refresh(const std::any& data) override;
  void OnClose() override;

  void on_tab_toggle(UIShopCategoryToggle* tab);
  void OnToggleCategory(const std::string& category);
  void Clear();
  void OnClickBuy(UIShopListItem* card);
  void OnBuyComplete(const Game::Shop::Legacy::ShopProduct& product, bool isSuccess);

  const std::string& CurrentCategory() const { return currentCategory; }
  const std::string& LastCategory() const { return lastCategory; }
  platform::SceneNode* CurrentScrollRect() const { return currentScrollRect; }
  platform::SceneNode* ScrollRectOf(const std::string& category) const;
  const std::vector<UIShopSection*>& Sections() const { return _list_ui_section; }
  UIShopSectionLayoutGroup* LayoutOf(const std::string& section) const;
  const std::vector<Game::Shop::Legacy::ShopProduct>& CurrentShopList() const { return currentShopList; }
  bool Buyable(const std::string& productId) const;
  // How many times the shown category was built.
  int BuildCount() const { return buildCount; }

  std::vector<UIShopCategoryToggle*> _list_ui_toggle;

 protected:
  void Awake() override;

 private:
  void SetupTabs();
  platform::SceneNode* Content() const;

  UIShopListItemPool* bigItemPool = nullptr;
  UIShopListItemPool* smallItemPool = nullptr;
  UIShopSectionPool* sectionPool = nullptr;
  UIShopSectionLayoutGroupPool* bigLayoutPool = nullptr;
  UIShopSectionLayoutGroupPool* smallLayoutPool = nullptr;
  platform::SceneNode* scrollRect = nullptr;
  std::map<std::string, platform::SceneNode*> scrollRectTable;
  platform::SceneNode* currentScrollRect = nullptr;
  std::vector<UIShopSection*> _list_ui_section;
  std::map<std::string, UIShopSectionLayoutGroup*> layoutGroup;
  Game::Shop::Legacy::ShopTable* shopTable = nullptr;
  std::string currentCategory;
  std::string lastCategory;
  std::vector<Game::Shop::Legacy::ShopProduct> currentShopList;
  std::map<std::string, bool> buyableTable;
  std::vector<UIShopListItem*> cards;
  int buildCount = 0;
  bool created = false;
};

}  // namespace UI::Battle::Legacy
