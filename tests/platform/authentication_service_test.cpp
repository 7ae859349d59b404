/*
 * Runs the embedded authentication service through guest sessions, Google sign-in, account links,
 * refused tokens and injected failures. An operation returns a task that ends on the main thread
 * in a later frame, so the tests pass it to Await before reading its result. Initialisation has to
 * come first, and its absence is reported through the task's error. The session is kept in a
 * folder, which lets a later service on that folder resume the same player. SignOut(false) keeps
 * that session and SignOut(true) erases it.
 */
#include "platform/services/authentication_service.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/game_services_fixture.h"
#include "platform/log.h"
#include "platform/services/identity_token.h"

namespace {

using platform::EmbeddedAuthenticationService;
using platform::IdentityToken;
using platform::ServiceErrorKind;
using platform_test::GameServicesTest;

using AuthenticationTest = GameServicesTest;

// Only the sign-in is awaited; the initialisation started before it must have ended by then as
// well.
TEST_F(AuthenticationTest, TasksEndOnTheMainThreadOnALaterFrame) {
  const std::thread::id mainThread = std::this_thread::get_id();
  auto init = auth->InitializeAsync();
  auto signIn = auth->SignInAnonymouslyAsync();
  // A default id belongs to no thread, so the comparison below also fails if the callback never
  // runs.
  std::thread::id endedOn;
  signIn.OnCompleted([&](const auto&) { endedOn = std::this_thread::get_id(); });
  // However fast the worker is, nothing ends before the next frame drains the dispatcher.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_FALSE(init.isDone());
  EXPECT_FALSE(signIn.isDone());
  EXPECT_FALSE(auth->isSignedIn());
  Await(signIn);
  EXPECT_TRUE(init.succeeded());
  EXPECT_TRUE(signIn.succeeded());
  EXPECT_EQ(endedOn, mainThread);
}

TEST_F(AuthenticationTest, GuestSignInMakesAPlayerAndTheSignOutForgetsIt) {
  // With nobody signed in, asking for the player id throws at once, unlike the asynchronous
  // operations, which report through their task.
  EXPECT_THROW(auth->playerId(), std::logic_error);
  Await(auth->InitializeAsync());
  EXPECT_FALSE(auth->sessionTokenExists());
  const std::string player = SignedInGuest();
  EXPECT_EQ(player.size(), 28u);
  EXPECT_TRUE(auth->isSignedIn());
  EXPECT_EQ(auth->playerId(), player);
  EXPECT_TRUE(auth->sessionTokenExists());

  // Signing out without clearing keeps the session: the next guest sign-in is the same player.
  auth->SignOut(false);
  EXPECT_FALSE(auth->isSignedIn());
  EXPECT_THROW(auth->playerId(), std::logic_error);
  EXPECT_TRUE(auth->sessionTokenExists());
  EXPECT_EQ(Await(auth->SignInAnonymouslyAsync()).result(), player);

  auth->SignOut(true);
  EXPECT_FALSE(auth->sessionTokenExists());
  const auto& fresh = Await(auth->SignInAnonymouslyAsync());
  ASSERT_TRUE(fresh.succeeded());
  EXPECT_NE(fresh.result(), player);
}

// The fixture's own services are destroyed before the second one starts, so no live object can
// hand it the session.
TEST_F(AuthenticationTest, TheCachedSessionLastsIntoAnotherServiceOnTheSameFolder) {
  const std::string player = SignedInGuest();
  cloud.reset();
  auth.reset();
  EmbeddedAuthenticationService second(engine->dispatcher(), folder);
  EXPECT_FALSE(second.sessionTokenExists());  // not known before the initialisation
  Await(second.InitializeAsync());
  EXPECT_TRUE(second.sessionTokenExists());
  EXPECT_FALSE(second.isSignedIn());
  EXPECT_EQ(Await(second.SignInAnonymouslyAsync()).result(), player);

  // A cleared sign-out is kept for the next run as well.
  second.SignOut(true);
  // The second service is still alive here, so the cleared session must already be gone from the
  // folder and can't wait for a destructor to remove it.
  EmbeddedAuthenticationService third(engine->dispatcher(), folder);
  Await(third.InitializeAsync());
  EXPECT_FALSE(third.sessionTokenExists());
}

// Nothing here initialises the service. Both kinds of sign-in must end as failed tasks with
// NotInitialized instead of throwing.
TEST_F(AuthenticationTest, EveryOperationFailsUntilInitialised) {
  const auto& guest = Await(auth->SignInAnonymouslyAsync());
  ASSERT_TRUE(guest.failed());
  EXPECT_EQ(guest.error().kind, ServiceErrorKind::NotInitialized);
  const auto& google = Await(auth->SignInWithGoogleAsync(GoogleToken("g-1")));
  ASSERT_TRUE(google.failed());
  EXPECT_EQ(google.error().kind, ServiceErrorKind::NotInitialized);
  EXPECT_FALSE(auth->isSignedIn());
}

// Follows who owns which account: g-1 goes to the guest and g-2 to a second player, who is then
// refused both g-1 and g-3.
TEST_F(AuthenticationTest, GoogleSignInFindsTheLinkedPlayerAndLinkingRefusesAnotherPlayersAccount) {
  const std::string guest = SignedInGuest();
  ASSERT_TRUE(Await(auth->LinkWithGoogleAsync(GoogleToken("g-1"))).succeeded());
  // Linking the same account again to the same player is no change.
  EXPECT_TRUE(Await(auth->LinkWithGoogleAsync(GoogleToken("g-1"))).succeeded());

  // Another device (here: the same device after a cleared sign-out) signs in with that account.
  auth->SignOut(true);
  const auto& back = Await(auth->SignInWithGoogleAsync(GoogleToken("g-1")));
  ASSERT_TRUE(back.succeeded());
  // The cleared sign-out removed the session, so only the link made above can lead back to the
  // guest.
  EXPECT_EQ(back.result(), guest);
  EXPECT_EQ(auth->playerId(), guest);
  EXPECT_TRUE(auth->sessionTokenExists());

  // An account nobody has linked yet gets a new player.
  auth->SignOut(true);
  const auto& other = Await(auth->SignInWithGoogleAsync(GoogleToken("g-2")));
  ASSERT_TRUE(other.succeeded());
  EXPECT_NE(other.result(), guest);

  // That player may not take the first account: it belongs to the guest.
  const auto& taken = Await(auth->LinkWithGoogleAsync(GoogleToken("g-1")));
  ASSERT_TRUE(taken.failed());
  // The two refusals differ in kind, so a caller can tell an account owned by another player from
  // a player who already has one.
  EXPECT_EQ(taken.error().kind, ServiceErrorKind::AlreadyLinked);
  // Nor a second Google account next to its own.
  const auto& second = Await(auth->LinkWithGoogleAsync(GoogleToken("g-3")));
  ASSERT_TRUE(second.failed());
  EXPECT_EQ(second.error().kind, ServiceErrorKind::Other);
  auth->SignOut(true);
  // The refused link must not have moved the account: g-1 still leads to the guest.
  EXPECT_EQ(Await(auth->SignInWithGoogleAsync(GoogleToken("g-1"))).result(), guest);
}

TEST_F(AuthenticationTest, TheLinkedIdentitiesFollowTheSignInAndTheLinks) {
  using Providers = std::vector<std::string>;
  const std::string guest = SignedInGuest();
  EXPECT_EQ(auth->linkedIdentities(), Providers{}) << "an anonymous player";
  ASSERT_TRUE(Await(auth->LinkWithGoogleAsync(GoogleToken("g-1"))).succeeded());
  EXPECT_EQ(auth->linkedIdentities(), Providers{EmbeddedAuthenticationService::kGoogleProviderId});
  // A refused link adds nothing.
  auth->SignOut(true);
  // The session was cleared, so this is a new anonymous player, for whom g-1 already belongs to
  // somebody else.
  ASSERT_TRUE(Await(auth->SignInAnonymouslyAsync()).succeeded());
  EXPECT_EQ(auth->linkedIdentities(), Providers{});
  EXPECT_TRUE(Await(auth->LinkWithGoogleAsync(GoogleToken("g-1"))).failed());
  EXPECT_EQ(auth->linkedIdentities(), Providers{});
  // Signed in again as the linked player, from the store; none once signed out.
  auth->SignOut(true);
  ASSERT_EQ(Await(auth->SignInWithGoogleAsync(GoogleToken("g-1"))).result(), guest);
  // Written as a literal where the check above uses the constant, so a change to the constant's
  // value fails here.
  EXPECT_EQ(auth->linkedIdentities(), Providers{"google"});
  // Even a sign-out that keeps the session empties the list, since it describes the player signed
  // in now.
  auth->SignOut(false);
  EXPECT_EQ(auth->linkedIdentities(), Providers{});
}

TEST_F(AuthenticationTest, OnlyTokensTheStandInSignedAreAccepted) {
  // A signed-in player is needed for the link checks below: without one, linking fails with the
  // same Authentication kind and would say nothing about the token.
  const std::string guest = SignedInGuest();
  const std::string good = GoogleToken("g-1");
  std::string tampered = good;
  // Swaps in A or B depending on what is there, so the character really changes whatever the token
  // holds.
  tampered[5] = tampered[5] == 'A' ? 'B' : 'A';
  IdentityToken::SetKeyForTest("anotherKey");
  // Made between the two key calls, so it names the same account as the good token but is signed
  // with a different key.
  const std::string foreign = GoogleToken("g-1");
  IdentityToken::SetKeyForTest("");
  platform::LogCapture logs;
  for (const std::string& token : {tampered, foreign, std::string("v1.abc"), std::string(), good + "x"}) {
    const auto& link = Await(auth->LinkWithGoogleAsync(token));
    ASSERT_TRUE(link.failed()) << token;
    EXPECT_EQ(link.error().kind, ServiceErrorKind::Authentication);
    const auto& signIn = Await(auth->SignInWithGoogleAsync(token));
    ASSERT_TRUE(signIn.failed());
    EXPECT_EQ(signIn.error().kind, ServiceErrorKind::Authentication);
  }
  EXPECT_EQ(auth->playerId(), guest);  // a refused sign-in leaves the session as it was
  // No log line may hold this twelve-character piece of the token. The last token tried contains
  // it whole, so writing that one to the log would be caught.
  for (const auto& line : logs.Lines()) EXPECT_EQ(line.text.find(good.substr(3, 12)), std::string::npos);

  // The unchanged token still verifies, which shows that the refusals came from the alterations
  // and not from the token they started with.
  const auto claims = IdentityToken::Verify(good);
  ASSERT_TRUE(claims.has_value());
  EXPECT_EQ(claims->subject, "g-1");
  EXPECT_EQ(claims->email, "g-1@example.com");
}

TEST_F(AuthenticationTest, LinkingNeedsASignedInPlayer) {
  // Initialised but not signed in, so the error must be Authentication and not NotInitialized.
  Await(auth->InitializeAsync());
  const auto& link = Await(auth->LinkWithGoogleAsync(GoogleToken("g-1")));
  ASSERT_TRUE(link.failed());
  EXPECT_EQ(link.error().kind, ServiceErrorKind::Authentication);
}

TEST_F(AuthenticationTest, InjectedFailuresAndCancellationsLeaveTheSessionAlone) {
  // Awaited before a hook is set, so that the sign-in is the operation that meets it.
  Await(auth->InitializeAsync());
  auth->testHooks().FailNext(ServiceErrorKind::RateLimit, "slow down");
  const auto& failed = Await(auth->SignInAnonymouslyAsync());
  ASSERT_TRUE(failed.failed());
  EXPECT_EQ(failed.error().kind, ServiceErrorKind::RateLimit);
  EXPECT_EQ(failed.error().message, "slow down");
  EXPECT_FALSE(auth->isSignedIn());
  // The failed sign-in must not leave a session behind either, or the next start would resume a
  // player nobody was given.
  EXPECT_FALSE(auth->sessionTokenExists());

  auth->testHooks().CancelNext();
  // A cancelled task is a separate outcome from a failed one and is asked for separately.
  EXPECT_TRUE(Await(auth->SignInWithGoogleAsync(GoogleToken("g-1"))).canceled());
  EXPECT_FALSE(auth->isSignedIn());
  // The hooks are spent: the next sign-in goes through.
  EXPECT_TRUE(Await(auth->SignInAnonymouslyAsync()).succeeded());
}

TEST_F(AuthenticationTest, AHeldSignInEndsOnAFrameAfterItsRelease) {
  Await(auth->InitializeAsync());
  auth->testHooks().HoldNext();
  auto signIn = auth->SignInAnonymouslyAsync();
  while (!auth->testHooks().isHolding()) std::this_thread::yield();
  // The wait above makes sure the operation has reached the hold. Without it, these frames could
  // pass while the worker was still on its way, and the checks would prove nothing about holding.
  Frames(5);
  EXPECT_FALSE(signIn.isDone());
  EXPECT_FALSE(auth->isSignedIn());
  // Has to come before the Await, which would otherwise wait for a task that is still held.
  auth->testHooks().Release();
  Await(signIn);
  EXPECT_TRUE(signIn.succeeded());
  EXPECT_EQ(auth->playerId(), signIn.result());
}

}  // namespace
