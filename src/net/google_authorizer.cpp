/*
 * Obtains an identity token through two coroutines. The outer one runs a silent sign-in, then an
 * interactive one if the first failed, and reports once to the caller; run_google_sign waits frame
 * by frame for a single task. The sign-in object is shared by all requests, while each request's
 * result lives in its own shared state.
 */
#include "net/google_authorizer.h"

#include <atomic>
#include <cstdlib>
#include <memory>
#include <utility>

#include "platform/log.h"

namespace {

platform::GoogleSignIn* gGoogle = nullptr;

// Development default only; a release sets the setting.
constexpr const char* kDevelopmentWebClientId = "dev-authorizer-client.apps.example.invalid";

// The text is written before the result is published; the reader checks the result first.
struct SignOutcome {
  std::string text;
  std::atomic<LoginResult> result{LoginResult::None};
};

}  // namespace

void GoogleAuthorizer::UseGoogleSignIn(platform::GoogleSignIn* google) { gGoogle = google; }

// An empty setting counts as unset.
void GoogleAuthorizer::init() {
  const char* value = std::getenv(kWebClientIdSetting);
  WEB_CLIENT_ID = value != nullptr && *value != '\0' ? std::string(value) : std::string(kDevelopmentWebClientId);
}

void GoogleAuthorizer::req_google_id_token(TokenCallback callback) {
  StartRoutine(google_id_token_with_google_sign(std::move(callback)));
}

// The callback is taken by value because the coroutine goes on using it after the starting call
// has returned.
platform::Routine GoogleAuthorizer::google_id_token_with_google_sign(TokenCallback callback) {
  if (gGoogle == nullptr) {
    callback(LoginResult::Fail, "Google sign-in is not available");
    co_return;
  }
  // A configuration already present is left alone, so a client id changed after the first request
  // does not reach it.
  if (!gGoogle->configuration().has_value()) gGoogle->SetConfiguration({WEB_CLIENT_ID, true, false, false});

  struct Collected {
    LoginResult result = LoginResult::None;
    std::string text;
  };
  auto collected = std::make_shared<Collected>();
  // Holds the shared state by pointer, so both sign-in runs write to the same result and the
  // second replaces the first.
  auto collect = [collected](LoginResult result, const std::string& text) {
    switch (result) {
      case LoginResult::Success:
      case LoginResult::Fail:
        collected->result = result;
        collected->text = text;
        break;
      case LoginResult::Cancel:
        collected->result = LoginResult::Cancel;  // the earlier text stays
        break;
      default:
        collected->result = LoginResult::Fail;
        break;
    }
  };
  co_await run_google_sign(gGoogle->SignInSilently(), collect);
  // A cancelled silent sign-in ends the request without an interactive one. If the silent one
  // fails and the interactive one is cancelled, the callback gets Cancel with the silent failure's
  // message.
  if (collected->result == LoginResult::Fail) co_await run_google_sign(gGoogle->SignIn(), collect);
  callback(collected->result, collected->text);
}

platform::Routine GoogleAuthorizer::run_google_sign(platform::ServiceTask<platform::GoogleSignInUser> sign_in,
                                                    TokenCallback callback) {
  platform::Log::Info("GoogleAuthorizer.run_google_sign() ss");
  // Shared with the completion handler, so the state exists for as long as either side holds it.
  auto outcome = std::make_shared<SignOutcome>();
  sign_in.OnCompleted([outcome](const platform::ServiceTask<platform::GoogleSignInUser>& task) {
    if (task.canceled()) {
      platform::Log::Info("GoogleAuthorizer.run_google_sign() is canceled");
      outcome->result.store(LoginResult::Cancel, std::memory_order_release);
    } else if (task.failed()) {
      const platform::ServiceError& error = task.error();
      if (error.status != 0) {
        platform::Log::Info("GoogleAuthorizer.run_google_sign() faulted - Got Error: " +
                            platform::EnumToString(static_cast<platform::GoogleSignInStatus>(error.status)) + " " +
                            error.message);
      } else {
        platform::Log::Info("GoogleAuthorizer.run_google_sign() faulted - Got Unexpected Exception : " + error.message);
      }
      // Text first, then the release store: the waiting loop's acquire load of a result other than
      // None makes the finished text visible. In the other order the loop could read a
      // half-written string.
      outcome->text = error.message;
      outcome->result.store(LoginResult::Fail, std::memory_order_release);
    } else {
      outcome->text = task.result().idToken;
      platform::Log::Info("GoogleAuthorizer.run_google_sign() succeeded");
      outcome->result.store(LoginResult::Success, std::memory_order_release);
    }
  });
  while (outcome->result.load(std::memory_order_acquire) == LoginResult::None) co_await platform::NextFrame{};
  platform::Log::Info("GoogleAuthorizer.run_google_sign() ee");
  callback(outcome->result.load(std::memory_order_acquire), outcome->text);
}

void GoogleAuthorizer::req_google_signout() {
  platform::Log::Info("GoogleAuthorizer.req_google_signout() ss");
  if (gGoogle != nullptr) gGoogle->SignOut();
}

template class MonoSingleton<GoogleAuthorizer>;
