#pragma once
// The stand-in for Google account sign-in on the phone: a configuration, interactive and silent
// sign-in, sign-out and disconnect. An interactive sign-in answers what was set (an account, or a
// failure with a status: Canceled when the user closes the chooser); a silent one answers the
// account of the last successful sign-in until a sign-out or disconnect. With an identity token
// requested, the account carries a token issued by IdentityToken, which the embedded
// authentication accepts. Tasks end on the main thread at the next drain. Main thread only.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/dispatcher.h"
#include "platform/enum_names.h"
#include "platform/services/service_task.h"

namespace platform {

enum class GoogleSignInStatus : int32_t { Success = 0, Error = 1, Canceled = 2, SignInRequired = 3 };

template <class = void>
constexpr auto DescribeEnum(GoogleSignInStatus) {
  using enum GoogleSignInStatus;
  return platform::MakeEnumTable<GoogleSignInStatus>(
      "GoogleSignInStatus", {{"Success", Success}, {"Error", Error}, {"Canceled", Canceled}, {"SignInRequired", SignInRequired}});
}

struct GoogleSignInConfiguration {
  std::string webClientId;
  bool requestIdToken = false;
  bool forceTokenRefresh = false;
  bool useGameSignIn = false;
};

struct GoogleSignInUser {
  std::string userId;
  std::string email;
  std::string displayName;
  std::string idToken;  // empty unless the configuration requests one
};

class GoogleSignIn {
 public:
  explicit GoogleSignIn(Dispatcher& dispatcher);

  void SetConfiguration(GoogleSignInConfiguration configuration);
  const std::optional<GoogleSignInConfiguration>& configuration() const { return configuration_; }

  // Failures carry a GoogleSignInStatus in ServiceError::status (kind Authentication).
  ServiceTask<GoogleSignInUser> SignIn();
  ServiceTask<GoogleSignInUser> SignInSilently();
  void SignOut();
  void Disconnect();

  // What later interactive sign-ins answer (at first: an account "stand-in-user").
  void AnswerWithAccount(std::string userId, std::string email, std::string displayName);
  void AnswerWithFailure(GoogleSignInStatus status, std::string message);

  int signInCount() const { return signInCount_; }
  int signOutCount() const { return signOutCount_; }
  int disconnectCount() const { return disconnectCount_; }

 private:
  ServiceTask<GoogleSignInUser> Answer(std::optional<GoogleSignInUser> account, GoogleSignInStatus status, std::string message);

  Dispatcher& dispatcher_;
  std::optional<GoogleSignInConfiguration> configuration_;
  GoogleSignInUser answerAccount_{"stand-in-user", "stand-in-user@example.com", "Stand-in User", ""};
  std::optional<ServiceError> answerFailure_;
  std::optional<GoogleSignInUser> signedIn_;
  int signInCount_ = 0;
  int signOutCount_ = 0;
  int disconnectCount_ = 0;
};

}  // namespace platform
