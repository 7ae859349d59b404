#pragma once
// The account-switch popup: opened when a Google account that a guest tried to link already
// belongs to another player, it offers to sign in to that player instead. Confirming signs out,
// signs in with Google and, once signed in, returns to the title scene with a restart notice; a
// failure on the way quits, since nobody is signed in any more.
//
// The template's parts: "Popup/BtnConfirm" and "Popup/BtnCancel" (buttons). Its setting
// "isBlock" keeps close requests away while set.
#include "platform/object.h"
#include "ui/framework/ui_widget.h"

class UISystemNoticePopup;

class UiLoginPopup : public UI::UIWidget {
 public:
  static constexpr const char* ClassName = "UiLoginPopup";

  // Opens the popup through the window manager.
  static void Show();

  bool IgnoreEscapeKey() const override { return false; }

  void OnConfirm();
  void OnCancel();
  void OnClickClose() override;

  // The restart notice of a confirmed switch; null before.
  UISystemNoticePopup* RestartNotice() const { return restartNotice.Get(); }

  bool isBlock = false;

 protected:
  void Awake() override;

 private:
  void OnSignedIn();

  bool confirming = false;
  platform::ObjectRef<UISystemNoticePopup> restartNotice;
};
