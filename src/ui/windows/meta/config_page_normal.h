#pragma once
// The options window's account page: who the player is (name, creation date, player id with a
// copy button), the outside links, quitting, and the account actions (linking with Google,
// logging out, deleting the account). A successful action leaves a restart notice for the title
// scene, locks automatic saving and returns to the title scene.
//
// Parts, the child nodes named as the fields: labels "txtNickName", "txtDataCreation", "txtUID";
// objects "objFrameAOS" (holding "objLoginGoogle_google", with its button, and "objLogoutGoogle"),
// "objFrameIOS" (holding "objLoginGoogle_ios", "objLoginApple", "objLogoutApple"), "objQuit" and
// "objDeleteAccount".
// The buttons are bound to the handlers in the template.
#include <string>

#include "net/login_type.h"
#include "net/network_request_result.h"
#include "platform/component.h"
#include "platform/object.h"

class UISystemNoticePopup;
namespace platform {
class Label;
class SceneNode;
}  // namespace platform

class ConfigPageNormal : public platform::Component {
 public:
  static constexpr const char* ClassName = "ConfigPageNormal";

  ConfigPageNormal() = default;
  ConfigPageNormal(const ConfigPageNormal& other) : platform::Component(other) {}

  void Refresh();

  void OnBtnCopyUID();
  void OnBtnYouTube();
  void OnBtnTermsAndConditions();
  void OnBtnPrivacyPolicy();
  void OnBtnQuit();
  void OnBtnLounge() {}
  void OnBtnReview() {}
  void OnBtnLinkGoogle();
  void OnBtnLinkAppleId();
  void OnBtnLogoutGoogle();
  void OnBtnLogoutAppleId();
  void OnBtnDeletedAppleAccount();

  // result is numbered as the sign-in manager's request results: None, Success, Fail, Cancel.
  void OnAccountLinkResult(ZELRALoginType loginType, LoginResult result, const std::string& info);
  void RequestLogout();
  void RequestDeleteAccountLink();

  bool PlayBtnAction() const { return playBtnAction; }
  // The countdown notice of a successful link; null before.
  UISystemNoticePopup* RestartNotice() const { return restartNotice.Get(); }

  platform::Label* txtNickName = nullptr;
  platform::Label* txtDataCreation = nullptr;
  platform::Label* txtUID = nullptr;
  platform::SceneNode* objFrameAOS = nullptr;
  platform::SceneNode* objFrameIOS = nullptr;
  platform::SceneNode* objQuit = nullptr;
  platform::SceneNode* objLoginGoogle_google = nullptr;
  platform::SceneNode* objLoginGoogle_ios = nullptr;
  platform::SceneNode* objLoginApple = nullptr;
  platform::SceneNode* objLogoutGoogle = nullptr;
  platform::SceneNode* objLogoutApple = nullptr;
  platform::SceneNode* objDeleteAccount = nullptr;

 protected:
  void Awake() override { Load(); }

 private:
  void Load();
  // False (and nothing done) while an account action runs; else marks one as running.
  bool BeginAction();
  void OnWithdraw(int spinner, NetworkRequestResult result);
  void OpenLink(const char* constantKey);

  bool loaded_ = false;
  bool playBtnAction = false;
  platform::ObjectRef<UISystemNoticePopup> restartNotice;
};
