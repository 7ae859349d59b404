#pragma once
// The main scene's first window: the start button and the sign-in buttons. A successful sign-in
// closes the login panel and hands over to the main scene's login.
//
// The template's parts: "btnStart" (button with a "Text" label), "accountButtons" (group with the
// buttons "btnGuest", "btnGoogle", "btnApple", each with a "Text" label), "accountButtons_google"
// (the login panel: "btnGuest_google", "btnGoogle_google") and "btnEditor" (with "Text").
#include <cstdint>
#include <string>

#include "app/scenes/sign_in_manager.h"
#include "net/login_type.h"
#include "platform/routine.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_window.h"

class UISystemNoticePopup;

class TitleWindow : public UI::UIWindow {
 public:
  using ReqResult = ZELRA::SignInManager::ReqResult;

  static constexpr const char* ClassName = "TitleWindow";
  // The most frames the refresh waits for the sign-in client to start.
  static constexpr int kSignInStartFrames = 600;

  TitleWindow() = default;
  TitleWindow(const TitleWindow& other) : UI::UIWindow(other) {}

  void Refresh() override;
  using UI::UIWindow::Refresh;

  void OnBtnStart();
  void OnBtnGuest();
  void OnBtnGoogle();
  void OnBtnApple() {}
  void OnBtnEditor();
  // The back key does not close the title window.
  void OnClickClose() override {}

  void Login(ZELRALoginType loginType);
  void OnLogin(ZELRALoginType loginType, ReqResult result, const std::string& sub_info);
  void ShowLogInPanel();
  void CloseLogInPanel();
  void UpdateLoginButtons();
  // The game-server account check.
  platform::Routine CheckUser(ZELRALoginType loginType, std::string loginId);

  platform::Button* btnStart = nullptr;
  platform::Label* txtBtnStart = nullptr;
  platform::SceneNode* accountButtons = nullptr;
  platform::SceneNode* accountButtons_google = nullptr;
  platform::Button* btnGuest = nullptr;
  platform::Button* btnGuest_google = nullptr;
  platform::Label* txtBtnGuest = nullptr;
  platform::Button* btnGoogle = nullptr;
  platform::Button* btnGoogle_google = nullptr;
  platform::Label* txtBtnGoogle = nullptr;
  platform::Button* btnApple = nullptr;
  platform::Label* txtBtnApple = nullptr;
  platform::Button* btnEditor = nullptr;
  platform::Label* txtBtnEditor = nullptr;
  ZELRALoginType loginTypeForEditor = ZELRALoginType::None;
  std::string loginIdForEditor;

  // The guest warning while it is open, or nullptr.
  UISystemNoticePopup* GuestWarning() const;
  // The refresh routine has finished (the start button shows).
  bool IsReady() const { return ready; }

 protected:
  void Awake() override;

 private:
  platform::Routine RefreshRoutine();
  static void SetShown(platform::Button* button, bool shown);
  static void SetShown(platform::SceneNode* node, bool shown);

  platform::RoutineHandle refreshRoutine;
  platform::ObjectRef<UISystemNoticePopup> guestWarning;
  bool ready = false;
};
