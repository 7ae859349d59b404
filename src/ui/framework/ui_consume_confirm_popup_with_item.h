#pragma once
// The spend confirmation of items by item number, in the same shape as the goods confirmation: one
// answer per opening, confirm gives (true, the caller's very map), every other way out (false, no
// map); a Show while a creation is under way is ignored.
//
// The template's parts: "Popup/Message" (label), the item rows (the children of "Popup" with a
// UIConsumeItem, in order), "Popup/BtnCancel" and "Popup/BtnOk" (buttons).
#include "ui/framework/spend_confirm_popup.h"
#include "ui/framework/spend_list_info.h"
#include "ui/framework/ui_consume_item.h"

class UIConsumeConfirmPopupWithItem : public UI::SpendConfirmPopup<SpendListItemInfo, UIConsumeItem> {
 public:
  static constexpr const char* ClassName = "UIConsumeConfirmPopupWithItem";

  UIConsumeConfirmPopupWithItem() = default;
  UIConsumeConfirmPopupWithItem(const UIConsumeConfirmPopupWithItem& other) = default;

  static void Show(SpendListItemInfo spendListInfo, Callback callback);
  // A creation is under way.
  static bool IsLoading() { return isLoading; }

 protected:
  void ShowRow(UIConsumeItem& row, const int32_t& itemNo, int64_t amount) override;

 private:
  static inline bool isLoading = false;
};
