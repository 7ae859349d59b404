/*
 * Carries each sign-in request from the title window or the account-switch popup to the
 * authentication client and turns its answer into a ReqResult for the caller. Login and
 * CreateLinking first bind the client's front-end hooks, then pass a lambda that writes the login
 * type and id to the protected store on success and calls the caller back last. Logout ends the
 * service session but leaves the stored login in place; clearing that is the separate job of
 * resetLoginInfo. The title window is looked up anew for each use and may be absent.
 */
#include "app/scenes/sign_in_manager.h"

#include <utility>

#include "app/scenes/title_window.h"
#include "core/log_util.h"
#include "net/auth_manager.h"
#include "platform/engine.h"
#include "platform/preferences.h"
#include "platform/protected_preferences.h"
#include "platform/services/attribution.h"
#include "platform/services/authentication_service.h"
#include "platform/services/device.h"
#include "platform/services/google_sign_in.h"
#include "ui/framework/ui_manager.h"
#include "ui/windows/meta/sign_out_channel.h"
#include "ui/windows/meta/ui_login_popup.h"

namespace ZELRA {
namespace {

// Null without a UI manager. Nobody keeps the pointer, since the window can close between two
// uses.
TitleWindow* OpenTitleWindow() {
  if (!UI::UIManager::HasInstance()) return nullptr;
  return UI::UIManager::Instance()->GetActiveWidget<TitleWindow>();
}

std::string TypeName(ZELRALoginType type) { return platform::EnumToString(type); }

// The sign-in client with its front-end seams bound to this front end: a failed guest sign-in
// shows the title window's login panel, a Google account of another player opens the
// account-switch popup.
AuthManager* BoundAuthManager() {
  // The hooks are set again on each call, which does no harm because they capture nothing. Login
  // and linking both come through here, so neither can start with the hooks unset.
  AuthManager* auth = AuthManager::Instance();
  if (auth == nullptr) return nullptr;
  auth->showLoginPanel = [] {
    // Asks HasInstance() first because Instance() would build a manager, and its Init() would
    // itself show the panel or start a guest login.
    if (SignInManager::HasInstance()) SignInManager::Instance()->ShowPanel();
  };
  auth->openAccountSwitchPopup = [] { UiLoginPopup::Show(); };
  return auth;
}

// The popup's sign-out; the manager is made on first use, as for any other caller.
class SignOutRoute final : public SignOutChannel::Route {
 public:
  void Logout(SignOutChannel::Callback callback, bool includeGoogle) override {
    SignInManager::Instance()->Logout(std::move(callback), includeGoogle);
  }
  void CreateLinking(ZELRALoginType loginType, SignOutChannel::LinkCallback callback) override {
    SignInManager::Instance()->CreateLinking(
        loginType, [callback = std::move(callback)](ZELRALoginType type, SignInManager::ReqResult result, const std::string& info) {
          // The cast goes by number, so LoginResult has to keep the values of ReqResult: a Cancel
          // arrives here as 3 and is passed on as 3.
          if (callback) callback(type, static_cast<LoginResult>(result), info);
        });
  }
  void ResetLoginInfo() override { SignInManager::Instance()->resetLoginInfo(); }
};

}  // namespace

SignInManager* SignInManager::Instance() {
  if (!instance_) {
    // The pointer is set before Init() runs, so a call to Instance() from within Init() gets this
    // object and does not build a second one.
    instance_.reset(new SignInManager());
    instance_->Init();
  }
  return instance_.get();
}

void SignInManager::Init() {
  const platform::AuthenticationService* auth = AuthManager::Authentication();
  // A missing service counts as no session and leads to the panel as well.
  if (auth == nullptr || !auth->sessionTokenExists()) {
    ShowPanel();
    return;
  }
  if (TitleWindow* window = OpenTitleWindow()) window->Login(ZELRALoginType::Guest);
}

namespace {
// The last login lives in the protected store, apart from the player's own settings.
platform::PreferenceStore& Stored() { return platform::ProtectedPreferences::Current(); }
}  // namespace

std::string SignInManager::UserId() const { return Stored().GetString(LAST_LOGIN_ID, ""); }

ZELRALoginType SignInManager::GetLastLoginType() const {
  // A missing key reads as -1. Stored values are the enum's own numbers, so renumbering
  // ZELRALoginType would change the meaning of logins already saved on devices.
  return static_cast<ZELRALoginType>(Stored().GetInt(LAST_LOGIN_TYPE, -1));
}

void SignInManager::setLoginInfo(ZELRALoginType loginType, const std::string& loginId) { StoreLoginInfo(loginType, loginId); }

void SignInManager::StoreLoginInfo(ZELRALoginType loginType, const std::string& loginId) {
  Stored().SetInt(LAST_LOGIN_TYPE, static_cast<int>(loginType));
  Stored().SetString(LAST_LOGIN_ID, loginId);
  // One save after both writes, so type and id go out together.
  Stored().Save();
}

// Touches the stored login and the attribution id only; the service's session stays until Logout
// ends it.
void SignInManager::resetLoginInfo() {
  Stored().DeleteKey(LAST_LOGIN_TYPE);
  Stored().DeleteKey(LAST_LOGIN_ID);
  Stored().Save();
  // The forgotten player must not go on being attributed.
  platform::Attribution::SetCustomerUserId("");
}

std::string SignInManager::GetEditorLoginId() {
  // Tests for the key, not for a non-empty value: an id stored as empty is returned as it is and
  // the device id is not used.
  if (Stored().HasKey(LAST_LOGIN_ID)) return UserId();
  const std::string id = platform::Device::deviceUniqueIdentifier();
  Stored().SetString(LAST_LOGIN_ID, id);
  Stored().Save();
  return id;
}

void SignInManager::LoginForEditor(ZELRALoginType loginType, const std::string& loginId, Callback callback) {
  if (!editorLoginEnabled_) {
    LogUtil::LogError("SigninManager LoginForEditor: the developer sign-in is switched off");
    if (callback) callback(loginType, ReqResult::Fail, "editor login disabled");
    return;
  }
  setLoginInfo(loginType, loginId);
  if (callback) callback(loginType, ReqResult::Success, loginId);
}

void SignInManager::Login(ZELRALoginType loginType, Callback callback) {
  LogUtil::LogFormat("SigninManager Login loginType : {0}", TypeName(loginType));
  AuthManager* auth = BoundAuthManager();
  if (auth == nullptr) {
    if (callback) callback(loginType, ReqResult::Fail, "the sign-in client is not running");
    return;
  }
  // The lambda holds copies of the type and callback and no pointer to the manager, so a late
  // answer does not depend on the instance.
  auth->login(loginType, [loginType, callback](LoginResult result, const std::string& info) {
    LogUtil::LogFormat("SigninManager Login result : {0}, info : {1}", platform::EnumToString(result), info);
    // Starts as Fail, so a result that matches no case is still reported as a failure.
    ReqResult mapped = ReqResult::Fail;
    std::string text = info;
    switch (result) {
      case LoginResult::Cancel:
        mapped = ReqResult::Cancel;
        break;
      case LoginResult::Fail:
        mapped = ReqResult::Fail;
        break;
      case LoginResult::Success: {
        LogUtil::LogFormat("SigninManager Login setLoginInfo loginType : {0}, info : {1}", TypeName(loginType), info);
        // The guest's info is "Success": the id worth keeping is the signed-in player's.
        const platform::AuthenticationService* service = AuthManager::Authentication();
        // Stored before the callback runs, so a caller that reads UserId() there gets the new id.
        // The callback's text stays the client's info: a guest login hands over "Success" while
        // the player id goes to the store.
        StoreLoginInfo(loginType, service != nullptr ? service->playerId() : info);
        mapped = ReqResult::Success;
        break;
      }
      case LoginResult::None:
        mapped = ReqResult::Fail;
        text = "None";
        break;
    }
    if (callback) callback(loginType, mapped, text);
  });
}

void SignInManager::CreateLinking(ZELRALoginType loginType, Callback callback) {
  // Any other type, Guest for example, is answered at once with LINKED_TYPE_FAIL, before the
  // client is touched.
  if (loginType != ZELRALoginType::Google && loginType != ZELRALoginType::Apple) {
    if (callback) callback(loginType, ReqResult::Fail, LINKED_TYPE_FAIL);
    return;
  }
  AuthManager* auth = BoundAuthManager();
  if (auth == nullptr) {
    if (callback) callback(loginType, ReqResult::Fail, "the sign-in client is not running");
    return;
  }
  auth->link(loginType, [loginType, callback](LoginResult result, const std::string& info) {
    switch (result) {
      case LoginResult::Cancel:
        if (callback) callback(loginType, ReqResult::Cancel, "");
        return;
      case LoginResult::Fail:
        if (callback) callback(loginType, ReqResult::Fail, info);
        return;
      case LoginResult::Success:
        StoreLoginInfo(loginType, info);
        if (callback) callback(loginType, ReqResult::Success, info);
        return;
      case LoginResult::None:
        if (callback) callback(loginType, ReqResult::Fail, "None");
        return;
    }
  });
}

void SignInManager::Logout(LogoutCallback callback, bool includeGoogle) {
  LogUtil::LogFormat("SigninManager Logout LoginType : {0}, UserId : {1}", TypeName(GetLastLoginType()), UserId());
  if (includeGoogle) {
    // Each service is optional: an absent one is skipped, and the callback still receives true.
    if (platform::GoogleSignIn* google = AuthManager::Google()) {
      google->SignOut();
      google->Disconnect();
    }
  }
  if (platform::AuthenticationService* service = AuthManager::Authentication()) service->SignOut(true);
  if (callback) callback(true, "success");
  if (AuthManager* auth = AuthManager::instance()) auth->loginFinished = false;
}

void SignInManager::DeleteAccount(LogoutCallback callback) {
  (void)callback;
  LogUtil::LogFormat("SigninManager DeleteAccount LoginType : {0}, UserId : {1}", TypeName(GetLastLoginType()), UserId());
}

void SignInManager::ShowPanel() {
  if (TitleWindow* window = OpenTitleWindow()) {
    LogUtil::Log("TitleWindow found, showing login panel");
    window->ShowLogInPanel();
    return;
  }
  LogUtil::LogError("TitleWindow not found");
}

void SignInManager::ClosePanel() {
  LogUtil::Log("SignInManager ClosePanel called");
  // Looks the window up when it runs, not when it is posted, so a window that closes in between is
  // not used.
  const auto close = [] {
    if (TitleWindow* window = OpenTitleWindow()) {
      LogUtil::Log("TitleWindow found, closing login panel");
      window->CloseLogInPanel();
      return;
    }
    LogUtil::LogError("TitleWindow not found");
  };
  // Without a running engine there is no dispatcher to post to, and the panel closes within this
  // call.
  if (platform::Engine* engine = platform::Engine::Current()) {
    engine->dispatcher().Post(close);
    return;
  }
  close();
}

void RegisterSignOutRoute() {
  // The channel is given a bare pointer, so the route must outlive this call; as a static it does,
  // and registering again sets the same object.
  static SignOutRoute route;
  SignOutChannel::SetRoute(&route);
}

}  // namespace ZELRA
