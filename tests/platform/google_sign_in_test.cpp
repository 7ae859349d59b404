/*
 * Signs in through GoogleSignIn with answers set by the test, and checks the results, the status
 * codes and the call counters. Requests finish as frames run, so the tests either pass the task to
 * Await or run one frame by hand. The last test feeds the resulting id token to the embedded
 * authentication service of the base fixture.
 */
#include "platform/services/google_sign_in.h"

#include <gtest/gtest.h>

#include "platform/game_services_fixture.h"
#include "platform/services/identity_token.h"

namespace {

using platform::GoogleSignIn;
using platform::GoogleSignInStatus;
using platform::IdentityToken;
using platform_test::GameServicesTest;

class GoogleSignInTest : public GameServicesTest {
 protected:
  // The base fixture has already created the engine here, so its dispatcher can be passed on.
  GoogleSignInTest() : google(engine->dispatcher()) {}
  GoogleSignIn google;
};

TEST_F(GoogleSignInTest, InteractiveSignInAnswersAsSetOnTheNextFrame) {
  // With no configuration set, the sign-in fails with Error. Await returns the task by value, and
  // binding it to a const reference keeps it alive to the end of the scope.
  const auto& unconfigured = Await(google.SignIn());
  ASSERT_TRUE(unconfigured.failed());
  EXPECT_EQ(unconfigured.error().status, static_cast<int>(GoogleSignInStatus::Error));

  google.SetConfiguration({"web-client", true, true, false});
  google.AnswerWithAccount("g-7", "seven@example.com", "Seven");
  auto task = google.SignIn();
  // The answer is already set, yet the task must stay open until a frame has run.
  EXPECT_FALSE(task.isDone());
  Frames(1);
  ASSERT_TRUE(task.succeeded());
  EXPECT_EQ(task.result().userId, "g-7");
  EXPECT_EQ(task.result().displayName, "Seven");
  const auto claims = IdentityToken::Verify(task.result().idToken);
  ASSERT_TRUE(claims.has_value());
  EXPECT_EQ(claims->subject, "g-7");

  struct Case {
    GoogleSignInStatus status;
    const char* message;
  };
  // Each pass sets a new failure before signing in, and both its status and its message must reach
  // the task's error.
  for (const Case& c : {Case{GoogleSignInStatus::Canceled, "closed"}, Case{GoogleSignInStatus::Error, "no network"}}) {
    google.AnswerWithFailure(c.status, c.message);
    const auto& failed = Await(google.SignIn());
    ASSERT_TRUE(failed.failed());
    EXPECT_EQ(failed.error().status, static_cast<int>(c.status));
    EXPECT_EQ(failed.error().message, c.message);
  }
  EXPECT_EQ(static_cast<int>(GoogleSignInStatus::Canceled), 2);
  // Failed attempts count too: one unconfigured, one successful and two from the loop.
  EXPECT_EQ(google.signInCount(), 4);
}

TEST_F(GoogleSignInTest, SilentSignInAnswersTheLastAccountUntilSignOutOrDisconnect) {
  google.SetConfiguration({"web-client", true, false, false});
  // No account has signed in yet, so the silent call has nothing to answer with.
  EXPECT_EQ(Await(google.SignInSilently()).error().status, static_cast<int>(GoogleSignInStatus::SignInRequired));
  Await(google.SignIn());
  const auto& silent = Await(google.SignInSilently());
  ASSERT_TRUE(silent.succeeded());
  // No account was set in this test, so the sign-in answers with the built-in default one.
  EXPECT_EQ(silent.result().userId, "stand-in-user");
  EXPECT_TRUE(IdentityToken::Verify(silent.result().idToken).has_value());

  google.SignOut();
  EXPECT_TRUE(Await(google.SignInSilently()).failed());
  Await(google.SignIn());
  google.Disconnect();
  EXPECT_TRUE(Await(google.SignInSilently()).failed());
  // Each counter follows its own call: Disconnect also ends the silent sign-in but does not raise
  // the sign-out count.
  EXPECT_EQ(google.signOutCount(), 1);
  EXPECT_EQ(google.disconnectCount(), 1);
}

TEST_F(GoogleSignInTest, ItsTokensSignInToTheEmbeddedAuthentication) {
  google.SetConfiguration({"web-client", false, false, false});
  EXPECT_TRUE(Await(google.SignIn()).result().idToken.empty());  // no token unless requested

  google.SetConfiguration({"web-client", true, false, false});
  Await(auth->InitializeAsync());
  // The inner Await must finish first, since its id token is the argument of the outer sign-in.
  const auto& signIn = Await(auth->SignInWithGoogleAsync(Await(google.SignIn()).result().idToken));
  ASSERT_TRUE(signIn.succeeded());
  auth->SignOut(true);
  // A second sign-in of the same account (a new token) finds the same player.
  EXPECT_EQ(Await(auth->SignInWithGoogleAsync(Await(google.SignIn()).result().idToken)).result(), signIn.result());
}

}  // namespace
