/*
 * Runs the sign-in and link operations against two services held as file-wide pointers, which
 * UseServices must set before init runs. login and link store the caller's callback, start the
 * step for the chosen type and hand it a bound on_login or on_link; that method then passes the
 * outcome to the stored callback. The steps wait on service tasks, so the object may be gone when
 * one completes, and the completions test for that before they touch it. Cancelling is reported
 * apart from failing throughout.
 */
#include "net/auth_manager.h"

#include <cstdlib>
#include <utility>

#include "net/network_manager.h"
#include "platform/dispatcher.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/object.h"

namespace {

// Not owned here; while these are null, the operations that need them answer Fail instead of
// calling through them.
platform::AuthenticationService* gAuthentication = nullptr;
platform::GoogleSignIn* gGoogle = nullptr;

// Development default only; a release sets the setting.
constexpr const char* kDevelopmentWebClientId = "dev-web-client.apps.example.invalid";

std::string WebClientIdSetting() {
  const char* value = std::getenv(AuthManager::kWebClientIdSetting);
  // A variable that is set but empty counts as unset.
  return value != nullptr && *value != '\0' ? std::string(value) : std::string(kDevelopmentWebClientId);
}

}  // namespace

void AuthManager::UseServices(platform::AuthenticationService* authentication, platform::GoogleSignIn* google) {
  gAuthentication = authentication;
  gGoogle = google;
}

platform::AuthenticationService* AuthManager::Authentication() { return gAuthentication; }
platform::GoogleSignIn* AuthManager::Google() { return gGoogle; }

void AuthManager::ConnectLoginFinished(NetworkManager& network) {
  network.loginFinished = [] {
    // Looks the instance up on each call instead of capturing it, so the function may outlive this
    // object and then reads false.
    const AuthManager* auth = AuthManager::instance();
    return auth != nullptr && auth->loginFinished;
  };
}

void AuthManager::init() {
  // The id must be in place before Init, whose completion builds the Google configuration from it.
  webClientId = WebClientIdSetting();
  if (NetworkManager::HasInstance()) ConnectLoginFinished(*NetworkManager::Instance());
  Init();
}

void AuthManager::Init() {
  if (gAuthentication == nullptr || gGoogle == nullptr) {
    platform::Log::Exception("AuthManager.Init: the game services are not available");
    return;
  }
  platform::ObjectRef<AuthManager> self(this);
  // Google sign-in is configured only after the services have started; if the start fails or is
  // canceled, `configuration` stays empty.
  gAuthentication->InitializeAsync().OnCompleted([self](const platform::ServiceTask<platform::NoResult>& task) {
    if (!self.IsAlive()) return;
    if (!task.succeeded()) {
      // Only a failed task has an error to quote, so a canceled one gets a fixed text.
      platform::Log::Exception(task.failed() ? task.error().message : std::string("InitializeAsync was canceled."));
      return;
    }
    platform::GoogleSignInConfiguration made{self.Get()->webClientId, true, true, false};
    // The copy is kept before `made` is moved into the service; the other order would store a
    // moved-from value.
    self.Get()->configuration = made;
    gGoogle->SetConfiguration(std::move(made));
  });
}

void AuthManager::login(ZELRALoginType login_type, LoginCallback callback) {
  platform::Log::Info("AuthManager.login login_type : " + platform::EnumToString(login_type));
  // login and link share this one slot. Starting a second operation before the first has reported
  // sends both outcomes to the newer callback, so run one at a time.
  _callback_login = std::move(callback);
  switch (login_type) {
    case ZELRALoginType::Guest:
      login_guest(Bound(&AuthManager::on_login));
      break;
    case ZELRALoginType::Google:
      StartRoutine(login_google_routine());
      break;
    default:
      break;
  }
}

// Reports through `callback` from within the task's completion, or at once when there is no
// service.
void AuthManager::login_guest(LoginCallback callback) {
  if (gAuthentication == nullptr) {
    callback(LoginResult::Fail, "the game services are not available");
    return;
  }
  platform::ObjectRef<AuthManager> self(this);
  gAuthentication->SignInAnonymouslyAsync().OnCompleted(
      [self, callback](const platform::ServiceTask<std::string>& task) {
        if (task.canceled()) {
          platform::Log::Info("AuthManager.login_guest SignInAnonymouslyAsync was canceled.");
          callback(LoginResult::Cancel, "Cancel");
        } else if (task.failed()) {
          platform::Log::Info("AuthManager.login_guest SignInAnonymouslyAsync encountered an error: " + task.error().message);
          callback(LoginResult::Fail, task.error().message);
          // The panel comes after the callback, which may have destroyed this object, hence the
          // fresh check on `self`.
          if (self.IsAlive() && self.Get()->showLoginPanel) self.Get()->showLoginPanel();
        } else {
          platform::Log::Info("AuthManager.login_guest User signed in successfully.");
          callback(LoginResult::Success, "Success");
        }
      });
}

platform::Routine AuthManager::login_google_routine() {
  // The sign-in runs as a routine of its own. This one ends a frame later without waiting for it,
  // and the outcome arrives through on_login.
  StartRoutine(run_login_google(Bound(&AuthManager::on_login)));
  co_await platform::NextFrame{};
}

// Works in two stages: Google yields an id token, then the authentication service signs in with
// that token. A stage that does not succeed reports and ends the routine, so the callback gets one
// answer.
platform::Routine AuthManager::run_login_google(LoginCallback callback) {
  if (gAuthentication == nullptr || gGoogle == nullptr) {
    callback(LoginResult::Fail, "Google Sign-In failed: the game services are not available");
    co_return;
  }
  // Drops the account of an earlier Google sign-in, so that the next line does not start from it.
  // Linking does not do this.
  gGoogle->SignOut();
  const auto google = gGoogle->SignIn();
  co_await google;
  // The user's cancel can arrive as a canceled task or as a failed one with the Canceled status.
  // Both must be caught before the failure branch, which would report them as Fail.
  if (google.canceled() || (google.failed() && google.error().status == static_cast<int>(platform::GoogleSignInStatus::Canceled))) {
    platform::Log::Info("Google Sign-In canceled by user.");
    callback(LoginResult::Cancel, "Google Sign-In canceled by user.");
    co_return;
  }
  if (google.failed()) {
    const std::string text = "Google Sign-In failed: " + google.error().message;
    platform::Log::Error(text);
    callback(LoginResult::Fail, text);
    co_return;
  }
  platform::Log::Info("Google SignIn completed.");
  const auto suite = gAuthentication->SignInWithGoogleAsync(google.result().idToken);
  platform::Log::Info("SignIn with Google started.");
  co_await suite;
  if (suite.succeeded()) {
    // Success goes through the dispatcher and arrives on a later frame, while the other outcomes
    // are reported directly from here.
    PostReport(callback, LoginResult::Success, "Success");
  } else if (suite.canceled()) {
    platform::Log::Info("SignInWithGoogleAsync was canceled.");
    callback(LoginResult::Cancel, "SignInWithGoogleAsync was canceled.");
  } else {
    const std::string text = "SignInWithGoogleAsync failed: " + suite.error().message;
    platform::Log::Error(text);
    callback(LoginResult::Fail, text);
  }
}

void AuthManager::on_login(LoginResult result, const std::string& info) {
  platform::Log::Info("AuthManager.on_login result : " + platform::EnumToString(result));
  // Copied: the callback may start another operation that replaces it.
  LoginCallback callback = _callback_login;
  switch (result) {
    case LoginResult::Success:
      platform::Log::Info(" invoke _callback_login Success");
      if (callback) callback(LoginResult::Success, info);
      // Set after the callback returns, so code running inside the callback of a first login still
      // reads false.
      loginFinished = true;
      break;
    case LoginResult::Fail:
      platform::Log::Info(info);
      if (callback) callback(LoginResult::Fail, info);
      break;
    case LoginResult::Cancel:
      if (callback) callback(LoginResult::Cancel, info);
      break;
    // None is not passed on: the stored callback is not called.
    case LoginResult::None:
      break;
  }
}

void AuthManager::link(ZELRALoginType login_type, LoginCallback callback) {
  platform::Log::Info("AuthManager.link login_type : " + platform::EnumToString(login_type));
  _callback_login = std::move(callback);
  switch (login_type) {
    case ZELRALoginType::Google:
      StartRoutine(run_link_google(Bound(&AuthManager::on_link)));
      break;
    case ZELRALoginType::Apple:
      run_link_apple(Bound(&AuthManager::on_link));
      break;
    default:
      break;
  }
}

void AuthManager::run_link_apple(LoginCallback callback) {
  // No Apple sign-in on this platform: answered at once rather than left waiting.
  platform::Log::Info("AuthManager.run_link_apple Apple sign-in is not available");
  callback(LoginResult::Fail, kAppleUnavailableText);
}

// Gets an id token from Google and hands it to LinkWithGoogleAsync, which checks the
// authentication service itself; that is why only the Google service is tested here.
platform::Routine AuthManager::run_link_google(LoginCallback callback) {
  if (gGoogle == nullptr) {
    callback(LoginResult::Fail, "Google SignIn failed: the game services are not available");
    co_return;
  }
  const auto google = gGoogle->SignIn();
  while (!google.isDone()) co_await platform::NextFrame{};
  if (google.succeeded()) {
    platform::Log::Info("Google SignIn succeeded.");
    // From here on the answer is LinkWithGoogleAsync's to give. The error is read in the next
    // branch only, where the task is known not to have succeeded.
    LinkWithGoogleAsync(google.result().idToken, callback);
  } else if (google.canceled() || google.error().status == static_cast<int>(platform::GoogleSignInStatus::Canceled)) {
    platform::Log::Info("Google SignIn was canceled.");
    callback(LoginResult::Cancel, "Google SignIn was canceled.");
  } else {
    const std::string text = "Google SignIn failed: " + google.error().message;
    platform::Log::Error(text);
    callback(LoginResult::Fail, text);
  }
}

void AuthManager::LinkWithGoogleAsync(const std::string& idToken, LoginCallback callback) {
  if (gAuthentication == nullptr) {
    callback(LoginResult::Fail, "the game services are not available");
    return;
  }
  platform::ObjectRef<AuthManager> self(this);
  gAuthentication->LinkWithGoogleAsync(idToken).OnCompleted(
      [self, callback](const platform::ServiceTask<platform::NoResult>& task) {
        // Once this object is gone nothing is reported, since the branches below use its hooks and
        // its dispatcher.
        if (!self.IsAlive()) return;
        if (task.succeeded()) {
          platform::Log::Info("Link is successful.");
          self.Get()->PostReport(callback, LoginResult::Success, "Success");
        } else if (task.canceled()) {
          callback(LoginResult::Cancel, "LinkWithGoogleAsync was canceled.");
        } else if (task.error().kind == platform::ServiceErrorKind::AlreadyLinked) {
          platform::Log::Error(kAlreadyLinkedText);
          if (self.Get()->openAccountSwitchPopup) self.Get()->openAccountSwitchPopup();
          callback(LoginResult::Fail, kAlreadyLinkedText);
        } else {
          // Any other refusal reaches the caller too, so that it is not left waiting.
          platform::Log::Exception(task.error().message);
          callback(LoginResult::Fail, task.error().message);
        }
      });
}

// Passes Success, Fail and Cancel on unchanged. Unlike on_login it leaves loginFinished alone, as
// linking is not a login.
void AuthManager::on_link(LoginResult result, const std::string& info) {
  platform::Log::Info("AuthManager.on_link result : " + platform::EnumToString(result));
  if (result == LoginResult::None) return;
  if (result == LoginResult::Cancel) platform::Log::Info("AuthManager.on_link link was canceled");
  if (result == LoginResult::Fail) platform::Log::Info(info);
  LoginCallback callback = _callback_login;
  if (callback) callback(result, info);
}

// Wraps a member function as a plain callback. It holds an object reference that can be tested,
// not a bare `this`, because services may call it long after the operation began.
AuthManager::LoginCallback AuthManager::Bound(void (AuthManager::*step)(LoginResult, const std::string&)) {
  return [self = platform::ObjectRef<AuthManager>(this), step](LoginResult result, const std::string& info) {
    if (self.IsAlive()) (self.Get()->*step)(result, info);
  };
}

void AuthManager::PostReport(LoginCallback callback, LoginResult result, std::string info) {
  platform::Engine* engine = this->engine();
  // Without an engine there is no dispatcher, and the report is dropped.
  if (engine == nullptr) return;
  // Callback and text are moved into the posted function, since the caller's own copies may be
  // gone by the time it runs.
  engine->dispatcher().Post([callback = std::move(callback), result, info = std::move(info)] { callback(result, info); });
}

template class MonoSingleton<AuthManager>;
