#pragma once
// The quit-the-game dialog, opened by the back key when nothing else takes it and by the options'
// quit button. Quitting first saves what is marked and quits once that save has answered (with
// nothing marked it quits at once); a wait spinner shows meanwhile.
//
// The template's parts: "Popup/BtnExit", "Popup/BtnReview", "Popup/BtnClose" (buttons).
#include "ui/framework/ui_system_window.h"

class UIExitPopup : public UI::UISystemWindow {
 public:
  bool IgnoreEscapeKey() const override { return false; }

  // Saves what is marked, then asks the app to quit; further taps meanwhile do nothing.
  void OnClickExit();
  void OnClickReview() {}
  void OnClickClose() override;

  bool IsQuitting() const { return quitting_; }

 protected:
  void Awake() override;

 private:
  bool quitting_ = false;
};
