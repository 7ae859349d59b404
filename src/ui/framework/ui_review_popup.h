#pragma once
// The popup that asks for a store review: its button saves (through its own save object, with the
// save button's throttle) and then opens the store's review page, whatever the save's outcome.
//
// The template's parts: "Popup/BtnReview", "Popup/BtnClose" (buttons).
#include <memory>

#include "ui/framework/ui_window.h"
#include "ui/hud/ui_save.h"

class UIReviewPopup : public UI::UIWindow {
 public:
  // Asks the current scene to create the popup; nothing while a creation runs.
  static void Show();
  static bool isLoading() { return isLoading_; }

  void Refresh() override {}
  using UI::UIWindow::Refresh;
  void OnClickReview();
  void OnClickClose() override;

 protected:
  void Awake() override;

 private:
  std::shared_ptr<UISave> uiSave;
  static inline bool isLoading_ = false;
};
