#include "platform/services/google_sign_in.h"

#include "platform/services/identity_token.h"

namespace platform {

GoogleSignIn::GoogleSignIn(Dispatcher& dispatcher) : dispatcher_(dispatcher) {}

void GoogleSignIn::SetConfiguration(GoogleSignInConfiguration configuration) { configuration_ = std::move(configuration); }

ServiceTask<GoogleSignInUser> GoogleSignIn::Answer(std::optional<GoogleSignInUser> account, GoogleSignInStatus status,
                                                   std::string message) {
  ServiceTask<GoogleSignInUser> task;
  if (account) {
    // A fresh token for every sign-in, as the provider issues.
    account->idToken = configuration_->requestIdToken ? IdentityToken::Issue({account->userId, account->email}) : "";
    signedIn_ = account;
    dispatcher_.Post([task, user = *account] { task.Succeed(user); });
  } else {
    dispatcher_.Post([task, error = ServiceError{ServiceErrorKind::Authentication, std::move(message), static_cast<int>(status)}] {
      task.Fail(error);
    });
  }
  return task;
}

ServiceTask<GoogleSignInUser> GoogleSignIn::SignIn() {
  ++signInCount_;
  if (!configuration_) return Answer(std::nullopt, GoogleSignInStatus::Error, "Google sign-in is not configured.");
  if (answerFailure_)
    return Answer(std::nullopt, static_cast<GoogleSignInStatus>(answerFailure_->status), answerFailure_->message);
  return Answer(answerAccount_, GoogleSignInStatus::Success, "");
}

ServiceTask<GoogleSignInUser> GoogleSignIn::SignInSilently() {
  ++signInCount_;
  if (!configuration_) return Answer(std::nullopt, GoogleSignInStatus::Error, "Google sign-in is not configured.");
  if (!signedIn_) return Answer(std::nullopt, GoogleSignInStatus::SignInRequired, "Sign in required.");
  return Answer(signedIn_, GoogleSignInStatus::Success, "");
}

void GoogleSignIn::SignOut() {
  ++signOutCount_;
  signedIn_.reset();
}

void GoogleSignIn::Disconnect() {
  ++disconnectCount_;
  signedIn_.reset();
}

void GoogleSignIn::AnswerWithAccount(std::string userId, std::string email, std::string displayName) {
  answerAccount_ = GoogleSignInUser{std::move(userId), std::move(email), std::move(displayName), ""};
  answerFailure_.reset();
}

void GoogleSignIn::AnswerWithFailure(GoogleSignInStatus status, std::string message) {
  answerFailure_ = ServiceError{ServiceErrorKind::Authentication, std::move(message), static_cast<int>(status)};
}

}  // namespace platform
