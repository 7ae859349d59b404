#pragma once
// The shop: the bottom window of kind Shop, one tab and page per browsable shop type (Normal, Gem,
// Event, Mileage); each tab's red dot marks a product free to take now.
//
// The template's parts: "Tabs" (ToggleGroup) whose four children are the tabs in shop-type order
// (Toggle, with a "Label" label and a "NotiBadge" red dot), "Pages" (where the pages go) and
// "Pages/PageTemplate" (UIShopPage, hidden, copied per page); the "btnClose" button is bound to
// OnClickClose.
#include <any>
#include <vector>

#include "data/shop_type.h"
#include "platform/routine.h"
#include "ui/framework/bottom_window.h"

namespace platform {
class Label;
class SceneNode;
class Toggle;
}  // namespace platform
class UIShopPage;

class ShopWindow : public UI::Battle::BottomWindow {
 public:
  static constexpr const char* ClassName = "ShopWindow";
  // The opener's tab is switched on this long after the window shows its first page.
  static constexpr float GO_SHOP_TYPE_DELAY = 0.1f;

  ShopWindow() = default;
  ShopWindow(const ShopWindow& other) : UI::Battle::BottomWindow(other) {}

  WindowType Type() const override { return WindowType::Shop; }
  void Refresh() override;
  // A ShopType switches to its tab a moment later; other values only reach the base.
  void Refresh(const std::any& data) override;
  // Shows page `index` (0 to 3).
  void Refresh(int index);
  void OnClose() override;

  void GoShopType();
  void RefreshListPage(int pageIndex);
  void UpdateNotiBadge();
  int GetEnableIndex() const;
  void OnItemUpdate();
  void onTab(bool isOn);

  int ActiveShopIndex() const { return activeShopIndex; }
  ShopType GoShopTypeValue() const { return goShopType; }
  // The page shown, or none.
  UIShopPage* ActivePage() const;

  std::vector<platform::Toggle*> listToggle;
  std::vector<platform::SceneNode*> listToggleNotiBadge;
  std::vector<platform::Label*> listTextToggle;
  std::vector<UIShopPage*> listShopPage;
  platform::SceneNode* pageParent = nullptr;
  platform::SceneNode* pageTemplate = nullptr;

 protected:
  void Awake() override;

 private:
  platform::Routine GoShopTypeLater();

  ShopType goShopType = ShopType::None;
  int activeShopIndex = -1;
  platform::RoutineHandle goShopRoutine;
};
