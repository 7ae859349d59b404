#pragma once
// The spend confirmation: before a window spends goods it lists them here and asks once more. The
// answer comes once per opening: confirm gives (true, the caller's very map); every other way out
// (the close button, the back key, too many entries for the rows, a creation that failed) gives
// (false, no map). Only one popup is in creation at a time: a Show meanwhile is ignored.
//
// The template's parts: "Popup/Message" (label), the cost rows (the children of "Popup" with a
// UIWealthCost, in order), "Popup/BtnCancel" and "Popup/BtnOk" (buttons).
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/routine.h"
#include "platform/ui/label.h"
#include "ui/framework/spend_list_info.h"
#include "ui/framework/ui_wealth_cost.h"
#include "ui/framework/ui_window.h"

class GameScene;

class UIConsumeConfirmPopup : public UI::UIWindow {
 public:
  static constexpr const char* ClassName = "UIConsumeConfirmPopup";
  using Callback = std::function<void(bool, std::shared_ptr<SpendListInfo::Spend>)>;

  UIConsumeConfirmPopup() = default;
  UIConsumeConfirmPopup(const UIConsumeConfirmPopup& other) : UI::UIWindow(other) {}

  bool Reusable() const override { return true; }

  static void Show(SpendListInfo spendListInfo, Callback callback);
  // A creation is under way.
  static bool IsLoading() { return isLoading; }

  void Refresh(const std::any& uiData) override;
  void Refresh(const SpendListInfo& info);
  using UI::UIWindow::Refresh;
  void OnBtnConfirm();
  void OnClose() override;

  platform::Label* txtMessage = nullptr;
  std::vector<UIWealthCost*> listUiWealthCost;
  std::optional<SpendListInfo> spendListInfo;
  Callback callback;

 protected:
  void Awake() override;

 private:
  // Gives an attached callback (false, no map) once.
  void AnswerRefusal();

  static inline bool isLoading = false;
};
