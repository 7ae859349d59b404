#pragma once
// A self-contained way to obtain a Google identity token: a silent sign-in first, an interactive
// one when that fails. Several requests may run at once; each holds its own result.
#include <functional>
#include <string>

#include "core/mono_singleton.h"
#include "net/login_type.h"
#include "platform/routine.h"
#include "platform/services/google_sign_in.h"

class GoogleAuthorizer : public MonoSingleton<GoogleAuthorizer> {
 public:
  using TokenCallback = std::function<void(LoginResult, const std::string&)>;

  // Its own OAuth web client id; unset, a development default is used.
  static constexpr const char* kWebClientIdSetting = "RPG_GOOGLE_AUTHORIZER_WEB_CLIENT_ID";

  // The sign-in it uses; set before a request, it must outlive the requests.
  static void UseGoogleSignIn(platform::GoogleSignIn* google);

  // callback gets (Success, the identity token) or (Fail/Cancel, the failure message).
  void req_google_id_token(TokenCallback callback);
  // Waits for one sign-in task and reports its outcome; the token is never logged.
  platform::Routine run_google_sign(platform::ServiceTask<platform::GoogleSignInUser> sign_in, TokenCallback callback);
  void req_google_signout();

  std::string WEB_CLIENT_ID;

 protected:
  void init() override;

 private:
  platform::Routine google_id_token_with_google_sign(TokenCallback callback);
};

// Compiled once, in google_authorizer.cpp.
extern template class MonoSingleton<GoogleAuthorizer>;
