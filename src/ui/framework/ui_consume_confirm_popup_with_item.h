#pragma once
// The spend confirmation of items by item number, in the same shape as the goods confirmation: one
// answer per opening, confirm gives (true, the caller's very map), every other way out (false, no
// map); a Show while a creation is under way is ignored.
//
// The template's parts: "Popup/Message" (label), the item rows (the children of "Popup" with a
// UIConsumeItem, in order), "Popup/BtnCancel" and "Popup/BtnOk" (buttons).
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/routine.h"
#include "platform/ui/label.h"
#include "ui/framework/spend_list_info.h"
#include "ui/framework/ui_consume_item.h"
#include "ui/framework/ui_window.h"

class GameScene;

class UIConsumeConfirmPopupWithItem : public UI::UIWindow {
 public:
  static constexpr const char* ClassName = "UIConsumeConfirmPopupWithItem";
  using Callback = std::function<void(bool, std::shared_ptr<SpendListItemInfo::Spend>)>;

  UIConsumeConfirmPopupWithItem() = default;
  UIConsumeConfirmPopupWithItem(const UIConsumeConfirmPopupWithItem& other) : UI::UIWindow(other) {}

  bool Reusable() const override { return true; }

  static void Show(SpendListItemInfo spendListInfo, Callback callback);
  // A creation is under way.
  static bool IsLoading() { return isLoading; }

  void Refresh(const std::any& uiData) override;
  void Refresh(const SpendListItemInfo& info);
  using UI::UIWindow::Refresh;
  void OnBtnConfirm();
  void OnClose() override;

  platform::Label* txtMessage = nullptr;
  std::vector<UIConsumeItem*> listUiWealthCost;
  std::optional<SpendListItemInfo> spendListInfo;
  Callback callback;

 protected:
  void Awake() override;

 private:
  // Gives an attached callback (false, no map) once.
  void AnswerRefusal();

  static inline bool isLoading = false;
};
