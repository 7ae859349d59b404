#pragma once
// One section of a shop: its title, an optional counter of one of the hero's goods, and one product
// cell per open row, sorted by the rows' sort key. Every shop fills its rows through it.
//
// The template's parts: "Title" (label), "WealthCost" (UIWealthCost, optional), "Items" (where the
// cells go) and "Items/ItemTemplate" (the product cell, hidden, copied for each listed row).
#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "data/shop_data.h"
#include "model/items/goods_type.h"
#include "platform/component.h"

namespace platform {
class Label;
class SceneNode;
}  // namespace platform
struct WealthChangeData;
class UIShopItem;
class UIWealthCost;

class UIShopSection : public platform::Component {
 public:
  static constexpr const char* ClassName = "UIShopSection";
  using Callback = std::function<void()>;

  UIShopSection() = default;
  // A copy (an instantiated template) keeps nothing of the original's parts or state.
  UIShopSection(const UIShopSection& other) : platform::Component(other) {}

  // The full build; sorts `rows` in place. The callback may be empty.
  template <class T>
  void Refresh(const std::string& sectionName, std::vector<const T*>& rows, GoodsType showGoods, Callback callbackUpdate) {
    static_assert(std::is_base_of_v<ShopData, T>, "a section lists shop rows");
    showUserGoodsType = showGoods;
    SetTitle(sectionName);
    RefreshWealth();
    RefreshListShopItem(rows, std::move(callbackUpdate));
  }
  // Refreshes the counter and the shown cells in place; with `onlyChanged` a cell still showing its
  // row in the same state keeps its drawing.
  void Refresh(bool onlyChanged = false);
  void OnChangedWealth(const WealthChangeData& change);

  template <class T>
  void RefreshListShopItem(std::vector<const T*>& rows, Callback callbackUpdate) {
    std::sort(rows.begin(), rows.end(), [](const T* a, const T* b) { return a->sort < b->sort; });
    std::vector<const ShopData*> listed;
    for (const T* row : rows)
      if (row != nullptr && row->open) listed.push_back(row);
    ShowRows(listed, callbackUpdate);
  }

  GoodsType ShowUserGoodsType() const { return showUserGoodsType; }
  // The cells shown, in order.
  std::vector<UIShopItem*> ShownItems() const;
  // The rows of the shown cells, in order.
  const std::vector<const ShopData*>& ShownRows() const { return shownRows; }

  platform::Label* txtSectionName = nullptr;
  UIWealthCost* uiWealthCost = nullptr;
  platform::SceneNode* itemParent = nullptr;
  platform::SceneNode* itemTemplate = nullptr;
  std::vector<UIShopItem*> listShopItem;

 protected:
  void Awake() override;

 private:
  void SetTitle(const std::string& sectionName);
  void RefreshWealth();
  void ShowRows(const std::vector<const ShopData*>& rows, const Callback& callbackUpdate);
  UIShopItem* ItemAt(size_t index);

  GoodsType showUserGoodsType = GoodsType::None;
  std::vector<const ShopData*> shownRows;
};
