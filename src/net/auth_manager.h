#pragma once
// The one door to the game services' sign-in: starts them, configures Google sign-in, signs in as
// a guest or with Google and links a guest with a Google account. Each operation answers a
// LoginResult and a text to one callback, always on the main thread.
#include <functional>
#include <optional>
#include <string>

#include "core/mono_singleton.h"
#include "net/login_type.h"
#include "platform/routine.h"
#include "platform/services/authentication_service.h"
#include "platform/services/google_sign_in.h"

class NetworkManager;

class AuthManager : public MonoSingleton<AuthManager> {
 public:
  using LoginCallback = std::function<void(LoginResult, const std::string&)>;

  // The OAuth web client id; unset, a development default is used.
  static constexpr const char* kWebClientIdSetting = "RPG_GOOGLE_WEB_CLIENT_ID";
  static constexpr const char* kAlreadyLinkedText = "This user is already linked with another account. Log in instead.";
  static constexpr const char* kAppleUnavailableText = "Apple sign-in is not available";

  // The live instance, or nullptr.
  static AuthManager* instance() { return HasInstance() ? Instance() : nullptr; }

  // The services Init and the sign-ins use; set before the object loads, they must outlive it.
  static void UseServices(platform::AuthenticationService* authentication, platform::GoogleSignIn* google);
  // The services set by UseServices, or nullptr.
  static platform::AuthenticationService* Authentication();
  static platform::GoogleSignIn* Google();

  // Makes the save road read loginFinished of the live instance (done at load when a
  // NetworkManager already exists).
  static void ConnectLoginFinished(NetworkManager& network);

  void Init();
  void login(ZELRALoginType login_type, LoginCallback callback);
  void link(ZELRALoginType login_type, LoginCallback callback);
  void on_login(LoginResult result, const std::string& info);
  void on_link(LoginResult result, const std::string& info);
  void LinkWithGoogleAsync(const std::string& idToken, LoginCallback callback);

  std::string webClientId;
  std::optional<platform::GoogleSignInConfiguration> configuration;
  // True after a successful login; the front end clears it on logout.
  bool loginFinished = false;

  // Front-end seams: the title window's login panel after a failed guest sign-in, and the
  // account-switch popup after a link refused as already linked. The sign-in front end binds both
  // when it signs in or links through this object; unset, nothing is shown.
  std::function<void()> showLoginPanel;
  std::function<void()> openAccountSwitchPopup;

 protected:
  void init() override;

 private:
  void login_guest(LoginCallback callback);
  platform::Routine login_google_routine();
  platform::Routine run_login_google(LoginCallback callback);
  platform::Routine run_link_google(LoginCallback callback);
  void run_link_apple(LoginCallback callback);
  // The step as a callback that does nothing once this object is gone.
  LoginCallback Bound(void (AuthManager::*step)(LoginResult, const std::string&));
  // Hands a report to the main-thread dispatcher: it arrives on a later frame.
  void PostReport(LoginCallback callback, LoginResult result, std::string info);

  LoginCallback _callback_login;
};

// Compiled once, in auth_manager.cpp.
extern template class MonoSingleton<AuthManager>;
