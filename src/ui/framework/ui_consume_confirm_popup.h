#pragma once
// The spend confirmation: before a window spends goods it lists them here and asks once more. The
// answer comes once per opening: confirm gives (true, the caller's very map); every other way out
// (the close button, the back key, too many entries for the rows, a creation that failed) gives
// (false, no map). Only one popup is in creation at a time: a Show meanwhile is ignored.
//
// The template's parts: "Popup/Message" (label), the cost rows (the children of "Popup" with a
// UIWealthCost, in order), "Popup/BtnCancel" and "Popup/BtnOk" (buttons).
#include "ui/framework/spend_confirm_popup.h"
#include "ui/framework/spend_list_info.h"
#include "ui/framework/ui_wealth_cost.h"

class UIConsumeConfirmPopup : public UI::SpendConfirmPopup<SpendListInfo, UIWealthCost> {
 public:
  static constexpr const char* ClassName = "UIConsumeConfirmPopup";

  UIConsumeConfirmPopup() = default;
  UIConsumeConfirmPopup(const UIConsumeConfirmPopup& other) = default;

  static void Show(SpendListInfo spendListInfo, Callback callback);
  // A creation is under way.
  static bool IsLoading() { return isLoading; }

 protected:
  void ShowRow(UIWealthCost& row, const GoodsType& goods, int64_t amount) override;

 private:
  static inline bool isLoading = false;
};
