#pragma once
// The sign-in facade between the title window and the authentication client: signs in with a
// login type, links accounts, signs out, keeps the last login id and type in the preferences and
// shows or hides the title window's login panel. One instance per process, made on first use.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "net/login_type.h"
#include "platform/enum_names.h"

namespace ZELRA {

class SignInManager {
 public:
  enum class ReqResult : int32_t { None = 0, Success = 1, Fail = 2, Cancel = 3 };
  using Callback = std::function<void(ZELRALoginType, ReqResult, const std::string&)>;
  using LogoutCallback = std::function<void(bool, const std::string&)>;

  static constexpr const char* LAST_LOGIN_TYPE = "ZELRA_LAST_LOGIN_TYPE";
  static constexpr const char* LAST_LOGIN_ID = "ZELRA_LOGIN_ID";
  static constexpr const char* LINKED_TYPE_FAIL = "linked type fail";

  // Made on first use, which runs Init().
  static SignInManager* Instance();
  static bool HasInstance() { return instance_ != nullptr; }
  // Forgets the instance, as a new process would start (tests).
  static void ResetInstance() { instance_.reset(); }

  // The developer sign-in (a chosen login type and id, no authentication) is a developer setting,
  // off unless switched on; while off its button stays hidden and the call answers Fail.
  static void SetEditorLoginEnabled(bool enabled) { editorLoginEnabled_ = enabled; }
  static bool EditorLoginEnabled() { return editorLoginEnabled_; }

  // Without a session token of the authentication service: the login panel; with one, the open
  // title window resumes the cached session as a guest.
  void Init();

  // The stored login id, empty when none is stored.
  std::string UserId() const;
  // The stored login type; None when none is stored.
  ZELRALoginType GetLastLoginType() const;
  void setLoginInfo(ZELRALoginType loginType, const std::string& loginId);
  void resetLoginInfo();
  // The stored login id; without one this device's unique id, then stored as the login id.
  std::string GetEditorLoginId();

  void LoginForEditor(ZELRALoginType loginType, const std::string& loginId, Callback callback);
  void Login(ZELRALoginType loginType, Callback callback);
  void CreateLinking(ZELRALoginType loginType, Callback callback);
  void Logout(LogoutCallback callback, bool includeGoogle);
  void DeleteAccount(LogoutCallback callback);

  void ShowPanel();
  // The panel closes in the next frame, on the main thread.
  void ClosePanel();

 private:
  SignInManager() = default;
  // The answers of the authentication client may come after the instance is forgotten: they
  // store through this, not through the instance.
  static void StoreLoginInfo(ZELRALoginType loginType, const std::string& loginId);

  static inline std::unique_ptr<SignInManager> instance_;
  static inline bool editorLoginEnabled_ = false;
};

// Lets the account-switch popup sign out through this manager (ui/windows/meta/sign_out_channel.h);
// set with the content types, beside the popup's type.
void RegisterSignOutRoute();

template <class = void>
constexpr auto DescribeEnum(SignInManager::ReqResult) {
  using enum SignInManager::ReqResult;
  return platform::MakeEnumTable<SignInManager::ReqResult>(
      "ReqResult", {{"None", None}, {"Success", Success}, {"Fail", Fail}, {"Cancel", Cancel}});
}

}  // namespace ZELRA
