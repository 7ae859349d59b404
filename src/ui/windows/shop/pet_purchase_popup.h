#pragma once
// The confirmation of a pet purchase: the pet's stats and price. The confirm pays, gives and
// equips the pet, saves the pet part, waits for the answer, logs "펫 구매" and closes; the callback
// hears the outcome exactly once (false when the popup closes without a purchase).
//
// The template's parts: "Popup/PetIcon" (PetItemIcon), "Popup/Name", "Popup/StatusApply",
// "Popup/StatusHave" (labels), "Popup/WealthCost" (UIWealthCost) and "Popup/Free". The template
// binds the confirm button to OnBtnConfirm and the cancel button to OnClickClose.
#include <any>
#include <cstdint>
#include <functional>

#include "data/pet_data.h"
#include "model/items/goods_type.h"
#include "platform/routine.h"
#include "ui/framework/ui_window.h"

namespace platform {
class Label;
class SceneNode;
}  // namespace platform
class PetItemIcon;
class UIWealthCost;

class PetPurchasePopup : public UI::UIWindow {
 public:
  static constexpr const char* ClassName = "PetPurchasePopup";
  static constexpr const char* LOG_TITLE = "펫";
  static constexpr const char* LOG_ETC = "펫 구매";
  using Callback = std::function<void(bool purchased, const PetData& pet)>;

  PetPurchasePopup() = default;
  PetPurchasePopup(const PetPurchasePopup& other) : UI::UIWindow(other) {}
  static void RegisterType();

  // Opens the popup on a copy of the pet; false (nothing opened, no callback) while one is being
  // created.
  static bool Show(const PetData& pet, Callback callback);
  static bool IsLoading() { return isLoading; }
  static void ResetLoading() { isLoading = false; }
  void init(Callback value) { callback = std::move(value); }

  bool Reusable() const override { return true; }
  // The purchase is under way: the popup stays until the save has answered.
  bool IgnoreEscapeKey() const override { return purchasing; }
  using UI::UIWindow::Refresh;
  // A PetData is shown; any other value is ignored.
  void Refresh(const std::any& data) override;
  void Refresh(const PetData& pet);
  void OnBtnConfirm();
  void OnClickClose() override;
  void OnClose() override;

  GoodsType priceType = GoodsType::None;
  bool runPurchase = false;
  const PetData& Pet() const { return petData; }
  bool Purchasing() const { return purchasing; }

  PetItemIcon* uiPetIcon = nullptr;
  platform::Label* txtName = nullptr;
  platform::Label* txtStatusApply = nullptr;
  platform::Label* txtStatusHave = nullptr;
  UIWealthCost* uiWealthCost = nullptr;
  platform::SceneNode* objFree = nullptr;

 protected:
  void Awake() override;

 private:
  platform::Routine purchase();

  Callback callback;
  PetData petData;
  // The shown pet's price names goods (or it is free); a confirm without it buys nothing.
  bool priceKnown = false;
  bool purchasing = false;
  int idServerWaitWindow = -1;

  static inline bool isLoading = false;
};

// The goods that a pet's price item names: false (with the price error logged) when the item is
// missing or its code is no goods name.
bool PetPriceType(const PetData& pet, GoodsType& type);
