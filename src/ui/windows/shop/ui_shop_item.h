#pragma once
// A product cell of every shop: name, picture, the purchase limit with the count bought, the price
// (goods, an ad, free or cash) and an optional decoration. Its button buys an ad-priced row at once
// and opens the buy popup for any other; a limited row that is sold out, or a row whose event is
// over, is refused with a toast. While its purchase runs the cell ignores its button.
//
// The template's parts: "Icon" (UIShopItemIcon), "Price" (UIWealthCost), "AdIcon", "FreeIcon",
// "CashPrice" (label) and "Complete" (the sold-out mark); optional "Name", "Restriction" and
// "RestrictionCount" (labels), "RestrictionFrame", "BtnSelect" (button, bound to OnBtnSelect),
// "Deco" (UIPackageShopItemDeco) and "NotiBadge".
#include <cstdint>
#include <functional>
#include <string>

#include "data/shop_restriction_type.h"
#include "platform/component.h"

class HeroData;
class ShopData;
class UIPackageShopItemDeco;
class UIShopItemIcon;
class UIWealthCost;
namespace platform {
class Button;
class Label;
class SceneNode;
}  // namespace platform

class UIShopItem : public platform::Component {
 public:
  static constexpr const char* ClassName = "UIShopItem";
  static constexpr const char* TOOLTIP_DROP_INFO_FONT_SIZE = "<size=22>";
  static constexpr const char* TOOLTIP_ITEM_INFO_FONT_SIZE = "<size=18>";

  using UpdateCallback = std::function<void()>;

  UIShopItem() = default;
  UIShopItem(const UIShopItem& other) : platform::Component(other) {}

  // The row is kept by pointer: a table row, which outlives the cell.
  void Refresh(const ShopData& row, UpdateCallback callbackUpate, int index);
  void Refresh();
  // Refresh() unless the cell already shows this row for the same hero, purchase count and ad-free
  // state: for a page re-reading the cells it has just built.
  void RefreshIfChanged();
  void Refresh(int32_t shopId, bool eventShop, UpdateCallback callbackUpate);
  void SetName(const std::string& nameKey);
  void SetRestrictionInfo(const ShopData& row);
  void SetPrice(const ShopData& row);

  void OnBtnSelect();
  void OnShowTooltip();
  void OnBuyItemPopup(const ShopData& row, bool confirm, int purchaseCount);
  void OnPurchase(const ShopData& row, bool success);
  std::string GetTextTooltip() const;

  const ShopData* Row() const { return shopData; }
  bool IsPurchasing() const { return playBtnAction; }

  // The units of a row bought in its current period: from the event data for event-shop rows.
  static int32_t BoughtCount(const ShopData& row);
  // The product's name text on the label, in its grade's font; the label hidden without a text.
  static void ShowName(platform::Label* label, const std::string& nameKey, const ShopData* row);
  // The limit line of a row: its limit type's format with (bought, limitCount); empty for no key.
  static std::string RestrictionText(const ShopData& row, int32_t bought);
  static bool HasRestrictionKey(ShopRestrictionType type);
  // The drop rows of a product as "name: amount" lines.
  static std::string DropLines(int32_t dropId);
  // The text of a Cash row's price: its store product's price with thousands separators.
  static std::string CashPriceText(const ShopData& row);

  UIShopItemIcon* uiShopItemIcon = nullptr;
  UIWealthCost* uiWealthCost = nullptr;
  platform::SceneNode* objAdIcon = nullptr;
  platform::SceneNode* objFreeIcon = nullptr;
  platform::Label* txtCashPrice = nullptr;
  platform::SceneNode* objComplete = nullptr;
  platform::Label* txtName = nullptr;
  platform::Label* txtRestriction = nullptr;
  platform::Label* txtRestrictionCount = nullptr;
  platform::SceneNode* objTxtRestrictionFrame = nullptr;
  platform::Button* btnSelect = nullptr;
  UIPackageShopItemDeco* uiDeco = nullptr;
  platform::SceneNode* objNotiBadge = nullptr;

 protected:
  void Awake() override;

 private:
  // Opens the popup; false when another opening was pending.
  bool OpenBuyPopup();

  // What the cell's drawing read that can change between two refreshes of one row.
  struct DrawnState {
    const ShopData* row = nullptr;
    const HeroData* hero = nullptr;
    int32_t bought = 0;
    bool adFree = false;
    bool operator==(const DrawnState&) const = default;
  };
  DrawnState CurrentState() const;

  const ShopData* shopData = nullptr;
  DrawnState drawn;
  UpdateCallback callbackUpate;
  bool playBtnAction = false;
};
