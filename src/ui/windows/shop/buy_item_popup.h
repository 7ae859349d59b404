#pragma once
// The buy confirmation of every shop and of the pass tickets: the product's name, picture, limit,
// contents and information, a count chooser for rows sold several at once, and the total price.
// Confirm checks the count, the limit, a pass ticket's sale and the purse, in that order; every
// way out (confirm, cancel, the back key) answers the caller exactly once from the close.
//
// The template's parts, below "Popup": "Title" (name label); the icon cells "IconNormal",
// "IconGemNormal", "IconGemSpecial", "IconPackage" (UIShopItem, display only); "Restriction" and
// "ItemList" (labels); "Message" (the single-unit layout) with "Message/Price" (UIWealthCost) and
// "Message/Cash" (label); "Several" (the count layout) with "Several/Count" (label), "Several/Slider"
// (bound to OnSliderValue), "Several/Restriction" (label), "Several/Price" and "Several/Cash";
// "FreeIcon"; "Info" with "Info/Text" and the optional "Info/EndDate" (labels); "Tooltip" (image and
// ContentSizeFitter) with "Tooltip/Text"; "LayoutDefault" and "LayoutStone" (the two layouts).
// The buttons are bound to OnBtnPurchase, OnBtnCancel, OnBtnMinus, OnBtnPlus, OnBtnMinus10,
// OnBtnPlus10 and OnBtnItemInfoOpen.
#include <any>
#include <cstdint>
#include <functional>

#include "platform/routine.h"
#include "ui/framework/ui_window.h"

class ShopData;
class UIShopItem;
class UIWealthCost;
class BuyItemPopupDefaultLayout;
class BuyItemPopupStoneLayout;
namespace platform {
class ContentSizeFitter;
class Image;
class Label;
class SceneNode;
class Slider;
}  // namespace platform

class BuyItemPopup : public UI::UIWindow {
 public:
  static constexpr const char* ClassName = "BuyItemPopup";
  using Callback = std::function<void(const ShopData& row, bool confirm, int purchaseCount)>;

  BuyItemPopup() = default;
  BuyItemPopup(const BuyItemPopup& other) : UI::UIWindow(other) {}

  bool Reusable() const override { return true; }

  // Opens the popup for a row (kept by pointer: a table row); false, opening nothing, while
  // another opening is pending. subInfo: a pass ticket's pass group or event, 0 for shop rows.
  static bool Show(const ShopData& row, Callback callback, int subInfo);
  static bool IsLoading() { return isLoading; }
  static void ResetStatics() {
    isLoading = false;
    sub_info = 0;
  }

  void Refresh(const std::any& data) override;
  using UI::UIWindow::Refresh;
  void Refresh(const ShopData& row);
  void OnClose() override;
  void OnDisable() override;

  void SetName(const std::string& nameKey);
  void SetShopIcon(const ShopData& row);
  void SetPackageInfo(const ShopData& row);
  void SetRestrictionInfo(const ShopData& row);
  int GetMaxPurchaseCount() const;
  void SetPurchaseCount(int count);
  // False when it closed the popup (a pass ticket whose event ended).
  bool SetInfo();
  void SetTypeLayout(const ShopData& row);
  void SetTooltip(const ShopData& row);
  void SetPrice();

  void OnBtnPurchase();
  void OnBtnCancel();
  void OnBtnMinus();
  void OnBtnPlus();
  void OnBtnMinus10() {}
  void OnBtnPlus10() {}
  void OnBtnItemInfoOpen();
  void OnSliderValue(float value);
  void ShowToolTip();
  void HideTooltip();
  void ResetTooltipFrame();

  const ShopData* Row() const { return shopData; }
  int PurchaseCount() const { return purchaseCount; }
  int MaxPurchaseCount() const { return maxPurchaseCount; }
  int64_t UserWealthValue() const { return userWealthValue; }
  int SubInfo() const { return subInfo; }
  bool Confirmed() const { return confirm; }

  platform::Label* txtName = nullptr;
  UIShopItem* uiShopItemIcon_normal = nullptr;
  UIShopItem* uiShopItemIcon_gem_normal = nullptr;
  UIShopItem* uiShopItemIcon_gem_special = nullptr;
  UIShopItem* uiShopItemIcon_package = nullptr;
  platform::Label* txtRestriction = nullptr;
  platform::Label* txtRestriction_on_slider = nullptr;
  platform::Label* txtItemList = nullptr;
  platform::SceneNode* objTxtMessage = nullptr;
  platform::SceneNode* objSetPurchaseNumber = nullptr;
  platform::Label* txtPurchaseCount = nullptr;
  platform::Slider* sliderPurchaseCount = nullptr;
  UIWealthCost* uiWealthCost = nullptr;
  UIWealthCost* uiWealthCost_several = nullptr;
  platform::Label* txtCashPrice = nullptr;
  platform::Label* txtCashPrice_several = nullptr;
  platform::SceneNode* objFreeIcon = nullptr;
  platform::SceneNode* objFrameInfo = nullptr;
  platform::Label* txtInfo = nullptr;
  platform::Label* txtEndDate = nullptr;
  platform::SceneNode* goTooltip = nullptr;
  platform::Image* imgTooltip = nullptr;
  platform::ContentSizeFitter* sizeFitterTooltip = nullptr;
  platform::Label* txtTooltip = nullptr;
  BuyItemPopupDefaultLayout* typeLayoutDefault = nullptr;
  BuyItemPopupStoneLayout* typeLayoutStone = nullptr;

 protected:
  void Awake() override;

 private:
  // The purse pays this row's price type (not AD, Free or Cash).
  bool PaidFromPurse() const;
  int32_t Bought() const;
  void Forget();
  platform::Routine TooltipFrameLater();
  platform::Routine HideTooltipLater(float seconds);

  const ShopData* shopData = nullptr;
  Callback callback;
  int64_t userWealthValue = 0;
  int maxPurchaseCount = 1;
  int purchaseCount = 1;
  bool confirm = false;
  int subInfo = 0;
  platform::RoutineHandle frameRoutine;
  platform::RoutineHandle hideRoutine;

  static inline bool isLoading = false;
  static inline int sub_info = 0;
};
