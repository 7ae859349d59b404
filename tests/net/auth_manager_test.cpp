/*
 * Drives sign-in, account linking and token requests against test doubles of the player services
 * and of Google sign-in, with the engine's frames run by hand. A test sets the next answer, starts
 * an operation with a callback that collects reports, then runs frames until a report arrives or
 * enough have passed to show that none will. The managers and the services they use are reached
 * through static state, so the fixture installs its doubles on construction and takes them out
 * again at the end. The last tests cover the nonce digest and the server switch, which need none
 * of this.
 */
#include "net/auth_manager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "net/apple_authorizer.h"
#include "net/google_authorizer.h"
#include "net/network_manager.h"
#include "net/pel_global.h"
#include "platform/game_services_fixture.h"
#include "platform/log.h"
#include "platform/services/google_sign_in.h"
#include "platform/services/identity_token.h"

namespace {

using platform::GoogleSignInStatus;
using platform::LogLevel;
using platform::ServiceErrorKind;

// Pairs the two callback arguments so that one comparison checks both the result and its text.
struct Report {
  LoginResult result;
  std::string text;
  bool operator==(const Report&) const = default;
};

class AuthManagerTest : public platform_test::GameServicesTest {
 protected:
  // The Google double gets the engine's dispatcher, so its answers are tied to frames that the
  // test runs. Both users of Google sign-in are pointed at the same double, which lets its
  // counters cover either of them.
  AuthManagerTest() : google(engine->dispatcher()) {
    AuthManager::UseServices(auth.get(), &google);
    GoogleAuthorizer::UseGoogleSignIn(&google);
  }
  ~AuthManagerTest() override {
    // Clears the static pointers while google still exists, since members are destroyed only after
    // this body has run.
    AuthManager::UseServices(nullptr, nullptr);
    GoogleAuthorizer::UseGoogleSignIn(nullptr);
  }

  // The manager, loaded and with its start-up finished.
  AuthManager& Manager() {
    AuthManager* manager = AuthManager::Instance();
    // The configuration is filled in at the end of a successful start-up, so its presence is the
    // signal to wait for. After a failed start it never comes, and this wait would run out.
    RunUntil([manager] { return manager->configuration.has_value(); });
    return *manager;
  }

  template <class Predicate>
  void RunUntil(Predicate done) {
    // Each round lets a millisecond of real time pass as well as a frame, so work that does not
    // depend on frames can finish too. The limit of 2000 rounds turns a lost answer into a failure
    // instead of a hang.
    for (int i = 0; i < 2000 && !done(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Frames(1);
    }
    // The condition is evaluated once more here, so it must have no side effects. A failed
    // assertion leaves only this helper and the caller goes on, so callers that read a result must
    // allow for its absence.
    ASSERT_TRUE(done());
  }

  AuthManager::LoginCallback Into(std::vector<Report>& reports) {
    // The callback holds a reference to the vector, which must therefore outlive any answer still
    // to come.
    return [&reports](LoginResult result, const std::string& text) { reports.push_back({result, text}); };
  }

  // The one answer of login or link, after a few more frames show no second one.
  Report Answer(void (AuthManager::*operation)(ZELRALoginType, AuthManager::LoginCallback), ZELRALoginType type) {
    std::vector<Report> reports;
    (Manager().*operation)(type, Into(reports));
    // Fits only login types that do answer. For the silent ones this wait would run to its limit
    // and fail.
    RunUntil([&] { return !reports.empty(); });
    Frames(3);
    EXPECT_EQ(reports.size(), 1u);
    // After a failed wait there is no front element to read, so a None report is returned and the
    // caller's comparison fails cleanly.
    return reports.empty() ? Report{LoginResult::None, ""} : reports.front();
  }
  Report LoginAnswer(ZELRALoginType type) { return Answer(&AuthManager::login, type); }
  Report LinkAnswer(ZELRALoginType type) { return Answer(&AuthManager::link, type); }

  // Searches for a part of a line at every log level, where Contains is given one level. The
  // checks that a token stays out of the log need this breadth.
  static bool AnyLineHolds(const platform::LogCapture& capture, const std::string& part) {
    for (const auto& line : capture.Lines())
      if (line.text.find(part) != std::string::npos) return true;
    return false;
  }

  platform::GoogleSignIn google;
};

TEST_F(AuthManagerTest, StartUpInitialisesTheServicesAndConfiguresGoogleSignIn) {
  AuthManager& manager = Manager();
  EXPECT_EQ(AuthManager::instance(), &manager);
  ASSERT_TRUE(google.configuration().has_value());
  const auto& made = *google.configuration();
  EXPECT_EQ(made.webClientId, manager.webClientId);
  EXPECT_FALSE(made.webClientId.empty());
  EXPECT_TRUE(made.requestIdToken);
  EXPECT_TRUE(made.forceTokenRefresh);
  EXPECT_FALSE(made.useGameSignIn);

  // A second object loading later removes itself.
  platform::SceneNode* extra = engine->CreateNode("extra");
  extra->AddComponent<AuthManager>();
  // Gives the second object time to load and remove itself, after which the first must still be
  // the registered instance.
  Frames(2);
  EXPECT_EQ(AuthManager::instance(), &manager);
}

TEST_F(AuthManagerTest, AFailedStartIsLoggedAndLeavesGoogleUnconfigured) {
  platform::LogCapture capture;
  // The failure must be set before the manager is created, because it is the start-up's own
  // request that has to take it.
  auth->testHooks().FailNext(ServiceErrorKind::Other, "suite down");
  AuthManager* manager = AuthManager::Instance();
  // Waits for the logged exception and not through Manager(), whose configuration would never
  // arrive in this test.
  RunUntil([&] { return capture.Contains(LogLevel::Exception, "suite down"); });
  Frames(2);
  EXPECT_FALSE(manager->configuration.has_value());
  EXPECT_FALSE(google.configuration().has_value());
  // Later sign-ins then fail through the services.
  std::vector<Report> reports;
  manager->login(ZELRALoginType::Guest, Into(reports));
  RunUntil([&] { return !reports.empty(); });
  EXPECT_EQ(reports.front().result, LoginResult::Fail);
  EXPECT_FALSE(manager->loginFinished);
}

TEST_F(AuthManagerTest, GuestSignInAnswersSuccessAndSetsLoginFinished) {
  platform::LogCapture capture;
  AuthManager& manager = Manager();
  EXPECT_FALSE(manager.loginFinished);
  EXPECT_EQ(LoginAnswer(ZELRALoginType::Guest), (Report{LoginResult::Success, "Success"}));
  EXPECT_TRUE(manager.loginFinished);
  // The manager's success has to match the services' state, so a player must really exist behind
  // the answer.
  EXPECT_FALSE(auth->playerId().empty());
  for (const char* line : {"AuthManager.login login_type : Guest", "AuthManager.login_guest User signed in successfully.",
                           "AuthManager.on_login result : Success", " invoke _callback_login Success"})
    EXPECT_TRUE(capture.Contains(LogLevel::Info, line)) << line;
}

TEST_F(AuthManagerTest, GuestSignInFailureOrCancelAnswersAndAFailureShowsTheLoginPanel) {
  AuthManager& manager = Manager();
  int panels = 0;
  // The panel hook counts its calls, which shows that a cancel leaves the panel closed and only
  // the failure opens it.
  manager.showLoginPanel = [&panels] { ++panels; };

  auth->testHooks().CancelNext();
  EXPECT_EQ(LoginAnswer(ZELRALoginType::Guest), (Report{LoginResult::Cancel, "Cancel"}));
  EXPECT_EQ(panels, 0);

  // The services' own message becomes the text of the answer, unlike the cancel above, which gives
  // a fixed word.
  auth->testHooks().FailNext(ServiceErrorKind::RateLimit, "too many");
  EXPECT_EQ(LoginAnswer(ZELRALoginType::Guest), (Report{LoginResult::Fail, "too many"}));
  EXPECT_EQ(panels, 1);
  EXPECT_FALSE(manager.loginFinished);
}

TEST_F(AuthManagerTest, OtherLoginTypesDoNothing) {
  AuthManager& manager = Manager();
  for (ZELRALoginType type : {ZELRALoginType::GameCenter, ZELRALoginType::Apple, ZELRALoginType::None}) {
    std::vector<Report> reports;
    manager.login(type, Into(reports));
    // For these types the callback is never called, not even with a failure, so a caller waiting
    // for an answer would wait forever. Linking with Apple differs and does answer.
    Frames(5);
    EXPECT_TRUE(reports.empty()) << static_cast<int>(type);
  }
  EXPECT_EQ(google.signInCount(), 0);
  EXPECT_FALSE(auth->isSignedIn());
}

TEST_F(AuthManagerTest, GoogleSignInSucceedsOnALaterFrameWithoutLoggingTheToken) {
  platform::LogCapture capture;
  AuthManager& manager = Manager();
  google.AnswerWithAccount("g-1", "one@example.com", "One");
  std::vector<Report> reports;
  manager.login(ZELRALoginType::Google, Into(reports));
  RunUntil([&] { return auth->isSignedIn(); });
  // The player is already signed in with the services at this point, but the callback runs only in
  // a later frame. Code that polls the services can thus see the sign-in before the callback does.
  EXPECT_TRUE(reports.empty());  // the success goes through the dispatcher
  RunUntil([&] { return !reports.empty(); });
  EXPECT_EQ(reports.front(), (Report{LoginResult::Success, "Success"}));
  EXPECT_TRUE(manager.loginFinished);
  EXPECT_EQ(google.signOutCount(), 1);  // signed out of Google first
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "Google SignIn completed."));
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "SignIn with Google started."));
  EXPECT_FALSE(AnyLineHolds(capture, "v1."));

  // The same account signs in as the same player again.
  const std::string player = auth->playerId();
  // Signing out forces the next login to go through Google again. The account set earlier still
  // answers, and the equal player id shows that the account and not the session decides the
  // player.
  auth->SignOut(true);
  EXPECT_EQ(LoginAnswer(ZELRALoginType::Google).result, LoginResult::Success);
  EXPECT_EQ(auth->playerId(), player);
}

TEST_F(AuthManagerTest, GoogleSignInFailuresAnswerTheirTexts) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    Report expected;
  };
  // The first two cases fail on the Google side before the services are asked, the last two after
  // Google has given an account. Failure texts carry the underlying message behind a prefix, while
  // cancel texts are fixed, so closed does not appear.
  const std::vector<Case> cases = {
      {"chooser closed", [this] { google.AnswerWithFailure(GoogleSignInStatus::Canceled, "closed"); },
       {LoginResult::Cancel, "Google Sign-In canceled by user."}},
      {"phone failure", [this] { google.AnswerWithFailure(GoogleSignInStatus::Error, "no network"); },
       {LoginResult::Fail, "Google Sign-In failed: no network"}},
      {"services refuse",
       [this] {
         google.AnswerWithAccount("g-2", "two@example.com", "Two");
         auth->testHooks().FailNext(ServiceErrorKind::Authentication, "token refused");
       },
       {LoginResult::Fail, "SignInWithGoogleAsync failed: token refused"}},
      {"services cancel",
       [this] {
         google.AnswerWithAccount("g-2", "two@example.com", "Two");
         auth->testHooks().CancelNext();
       },
       {LoginResult::Cancel, "SignInWithGoogleAsync was canceled."}},
  };
  // The manager must finish its start-up before the cases begin, or that start-up would take the
  // failure meant for a login.
  AuthManager& manager = Manager();
  for (const Case& c : cases) {
    // The answer is set just before the login that uses it, so no case can consume another's
    // failure.
    c.arrange();
    EXPECT_EQ(LoginAnswer(ZELRALoginType::Google), c.expected) << c.name;
    EXPECT_FALSE(manager.loginFinished) << c.name;
    EXPECT_FALSE(auth->isSignedIn()) << c.name;
  }
}

TEST_F(AuthManagerTest, LinkingAGuestKeepsThePlayerAndNeverSetsLoginFinished) {
  AuthManager& manager = Manager();
  // The guest signs in directly with the services, bypassing the manager, so loginFinished can be
  // true below only if linking set it.
  ASSERT_TRUE(Await(auth->SignInAnonymouslyAsync()).succeeded());
  const std::string guest = auth->playerId();
  google.AnswerWithAccount("g-3", "three@example.com", "Three");
  EXPECT_EQ(LinkAnswer(ZELRALoginType::Google), (Report{LoginResult::Success, "Success"}));
  EXPECT_FALSE(manager.loginFinished);
  EXPECT_EQ(google.signOutCount(), 0);  // no sign-out before linking

  // Another device signing in with that account is the linked guest.
  auth->SignOut(true);
  EXPECT_EQ(LoginAnswer(ZELRALoginType::Google).result, LoginResult::Success);
  EXPECT_EQ(auth->playerId(), guest);
}

TEST_F(AuthManagerTest, LinkRefusalsAnswerFailAndAnAlreadyLinkedAccountOpensThePopup) {
  AuthManager& manager = Manager();
  int popups = 0;
  manager.openAccountSwitchPopup = [&popups] { ++popups; };
  google.AnswerWithAccount("g-4", "four@example.com", "Four");
  // Ties account g-4 to a player of its own first. The fresh guest signed in afterwards then tries
  // to link an account that is already taken.
  ASSERT_TRUE(Await(auth->SignInWithGoogleAsync(GoogleToken("g-4"))).succeeded());
  auth->SignOut(true);
  ASSERT_TRUE(Await(auth->SignInAnonymouslyAsync()).succeeded());
  const std::string guest = auth->playerId();

  platform::LogCapture capture;
  EXPECT_EQ(LinkAnswer(ZELRALoginType::Google), (Report{LoginResult::Fail, AuthManager::kAlreadyLinkedText}));
  EXPECT_EQ(popups, 1);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, AuthManager::kAlreadyLinkedText));
  // A refused link leaves the current session alone: the guest is still signed in as the same
  // player.
  EXPECT_EQ(auth->playerId(), guest);

  // Any other refusal reaches the caller with the services' message, without the popup.
  auth->testHooks().FailNext(ServiceErrorKind::Other, "request failed");
  EXPECT_EQ(LinkAnswer(ZELRALoginType::Google), (Report{LoginResult::Fail, "request failed"}));
  EXPECT_EQ(popups, 1);
  EXPECT_TRUE(capture.Contains(LogLevel::Exception, "request failed"));
  EXPECT_FALSE(AnyLineHolds(capture, "v1."));
}

TEST_F(AuthManagerTest, LinkGoogleSignInFailuresAndAppleAnswerAtOnce) {
  AuthManager& manager = Manager();
  ASSERT_TRUE(Await(auth->SignInAnonymouslyAsync()).succeeded());
  google.AnswerWithFailure(GoogleSignInStatus::Canceled, "closed");
  // The cancel and failure texts of linking differ from those of login for the same Google
  // answers, so code must not compare one against the other.
  EXPECT_EQ(LinkAnswer(ZELRALoginType::Google), (Report{LoginResult::Cancel, "Google SignIn was canceled."}));
  google.AnswerWithFailure(GoogleSignInStatus::Error, "no network");
  EXPECT_EQ(LinkAnswer(ZELRALoginType::Google), (Report{LoginResult::Fail, "Google SignIn failed: no network"}));

  std::vector<Report> reports;
  manager.link(ZELRALoginType::Apple, Into(reports));
  // The report is there as soon as link returns, with no frame run in between, so a caller must be
  // ready for its callback to run inside the call.
  EXPECT_EQ(reports, (std::vector<Report>{{LoginResult::Fail, AuthManager::kAppleUnavailableText}}));
  for (ZELRALoginType type : {ZELRALoginType::Guest, ZELRALoginType::GameCenter, ZELRALoginType::None}) {
    reports.clear();
    manager.link(type, Into(reports));
    Frames(3);
    EXPECT_TRUE(reports.empty());
  }
}

TEST_F(AuthManagerTest, ANewOperationTakesOverTheCallbackOfOneStillRunning) {
  AuthManager& manager = Manager();
  std::vector<Report> first, second;
  google.AnswerWithAccount("g-5", "five@example.com", "Five");
  manager.login(ZELRALoginType::Google, Into(first));
  // The manager holds a single callback. The Google sign-in started above goes on and delivers its
  // success to second, and first never hears of it.
  manager.login(ZELRALoginType::GameCenter, Into(second));  // does nothing but replace the callback
  RunUntil([&] { return !second.empty(); });
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(second.front(), (Report{LoginResult::Success, "Success"}));
}

TEST_F(AuthManagerTest, TheSaveRoadReadsLoginFinished) {
  NetworkManager* network = NetworkManager::Instance();
  AuthManager& manager = Manager();
  // The network manager holds a callable, and calling an empty one would throw, so its presence is
  // asserted before it is used.
  ASSERT_TRUE(network->loginFinished);
  EXPECT_FALSE(network->loginFinished());
  LoginAnswer(ZELRALoginType::Guest);
  EXPECT_TRUE(network->loginFinished());
  // The callable reads the flag on each call instead of a copy taken at login, so a logout takes
  // effect for saving at once.
  manager.loginFinished = false;  // the front end's logout
  EXPECT_FALSE(network->loginFinished());
}

class GoogleAuthorizerTest : public AuthManagerTest {
 protected:
  // On success the text of the report is the identity token itself, so it can be passed straight
  // to verification.
  Report TokenAnswer() {
    std::vector<Report> reports;
    GoogleAuthorizer::Instance()->req_google_id_token(Into(reports));
    RunUntil([&] { return !reports.empty(); });
    EXPECT_EQ(reports.size(), 1u);
    return reports.front();
  }
};

TEST_F(GoogleAuthorizerTest, SilentFirstThenInteractiveAndItsOwnConfiguration) {
  platform::LogCapture capture;
  google.AnswerWithAccount("g-6", "six@example.com", "Six");
  const Report first = TokenAnswer();  // silent fails (nobody signed in), interactive succeeds
  ASSERT_EQ(first.result, LoginResult::Success);
  // The token is verified and its subject compared, which proves that it belongs to account g-6
  // without relying on the token's exact text.
  const auto claims = platform::IdentityToken::Verify(first.text);
  ASSERT_TRUE(claims.has_value());
  EXPECT_EQ(claims->subject, "g-6");
  // Counts both attempts, the silent one that failed and the interactive one that followed. The
  // next request adds a single silent attempt and makes it 3.
  EXPECT_EQ(google.signInCount(), 2);
  ASSERT_TRUE(google.configuration().has_value());
  // The authorizer sets a configuration with its own client id, separate from the one AuthManager
  // makes during its start-up.
  EXPECT_EQ(google.configuration()->webClientId, GoogleAuthorizer::Instance()->WEB_CLIENT_ID);
  EXPECT_TRUE(AnyLineHolds(capture, "GoogleAuthorizer.run_google_sign() faulted - Got Error: SignInRequired "));
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "GoogleAuthorizer.run_google_sign() ss"));
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "GoogleAuthorizer.run_google_sign() ee"));
  EXPECT_FALSE(AnyLineHolds(capture, first.text));

  // Signed in now: the silent sign-in answers alone.
  EXPECT_EQ(TokenAnswer().result, LoginResult::Success);
  EXPECT_EQ(google.signInCount(), 3);

  GoogleAuthorizer::Instance()->req_google_signout();
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "GoogleAuthorizer.req_google_signout() ss"));
  EXPECT_EQ(google.signOutCount(), 1);
}

TEST_F(GoogleAuthorizerTest, FailuresAnswerFailWithTheInteractiveMessage) {
  platform::LogCapture capture;
  struct Case {
    GoogleSignInStatus status;
    const char* message;
    const char* logged;
  };
  // A closed chooser is a failure with the Canceled status, not a cancelled task.
  for (const Case& c : {Case{GoogleSignInStatus::Error, "no network", "Got Error: Error no network"},
                        Case{GoogleSignInStatus::Canceled, "closed", "Got Error: Canceled closed"}}) {
    google.AnswerWithFailure(c.status, c.message);
    // A closed chooser is reported as Fail here, while a login through AuthManager reports Cancel
    // for the same Google status.
    EXPECT_EQ(TokenAnswer(), (Report{LoginResult::Fail, c.message}));
    // The capture spans both cases, but the status and message in each expected line differ, so
    // one case's line cannot satisfy the other.
    EXPECT_TRUE(AnyLineHolds(capture, std::string("GoogleAuthorizer.run_google_sign() faulted - ") + c.logged)) << c.logged;
  }
}

TEST(AppleAuthorizer, NonceIsTheLowercaseSha256OfTheText) {
  struct Case {
    const char* raw;
    const char* digest;
  };
  // The expected digests are 64 lowercase hexadecimal digits; the comparison is exact, so
  // uppercase output would fail.
  for (const Case& c : {Case{"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
                        Case{"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"}})
    EXPECT_EQ(AppleAuthorizer::generate_nonce(c.raw), c.digest) << c.raw;
}

TEST(PelGlobal, TheTestSwitchSelectsTargetsAndPrefixes) {
  // The values below depend on the switch being on, so the test stops here if something else has
  // changed it.
  ASSERT_TRUE(PelGlobal::TEST_SERVER_CONNECT);
  EXPECT_STREQ(PelGlobal::Asset_download_target(), "Dev");
  EXPECT_STREQ(PelGlobal::RoomVersionPrefix(), "ZELRA_001_TEST_");
  EXPECT_STREQ(PelGlobal::ChatVersionPrefix(), "ZELRA_001_TEST_");
  PelGlobal::TEST_SERVER_CONNECT = false;
  EXPECT_STREQ(PelGlobal::Asset_download_target(), "Live");
  EXPECT_STREQ(PelGlobal::RoomVersionPrefix(), "ZELRA_001_");
  EXPECT_STREQ(PelGlobal::ChatVersionPrefix(), "ZELRA_001_");
  // The switch is static and would stay off for later tests. The checks above do not end the test
  // when they fail, so this line is reached in that case too.
  PelGlobal::TEST_SERVER_CONNECT = true;
}

}  // namespace
