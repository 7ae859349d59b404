// The title window's sign-in through the sign-in facade and the embedded authentication service.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/login_fixture.h"
#include "platform/log.h"
#include "platform/services/application.h"
#include "platform/services/device.h"
#include "ui/framework/ui_common_popup.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/meta/ui_login_popup.h"

namespace {

using ZELRA::SignInManager;
using ReqResult = SignInManager::ReqResult;

// A null part counts as not shown, and so does a part that is active itself under an inactive
// parent. EXPECT_FALSE on the result therefore can't tell a missing part from a hidden one, while
// EXPECT_TRUE proves both that it exists and that it is visible.
bool Shown(const platform::Component* part) { return part != nullptr && part->node()->activeInHierarchy(); }
bool Shown(const platform::SceneNode* node) { return node != nullptr && node->activeInHierarchy(); }

// Fixture that turns the callback-driven sign-in into straight-line steps: a helper starts an
// operation, runs frames until its answer arrives and returns the answer. Helpers that return a
// value report trouble through EXPECT or an empty or descriptive string, because gtest's ASSERT
// macros need a void function; the calling test then asserts on what it got.
class SignInTest : public login_test::LoginTest {
 protected:
  // The title window opened on a loaded scene, its refresh done.
  TitleWindow* OpenWindow() {
    scene = engine->CreateNode("Scene")->AddComponent<PlainGameScene>(GameScene::SceneType::Main);
    scene->IsLoadingComplete = true;
    TitleWindow* window = UIManager::Instance()->CreateWidget<TitleWindow>(scene);
    EXPECT_NE(window, nullptr);
    // A missing window is recorded as a failure and still returned as null, so each caller has to
    // assert on the pointer before using it.
    if (window != nullptr) {
      EXPECT_TRUE(RunUntil([window] { return window->IsReady(); }));
    }
    return window;
  }

  using Answer = std::pair<ReqResult, std::string>;
  // The front end's sign-in and link, run until they answer.
  Answer SignIn(ZELRALoginType type) { return Run(&SignInManager::Login, type); }
  Answer Link(ZELRALoginType type) { return Run(&SignInManager::CreateLinking, type); }
  // Login and CreateLinking share one signature, so a member pointer picks between them. The
  // callback may answer inside the call or some frames later; both work, because the wait looks at
  // whether the optional is filled.
  Answer Run(void (SignInManager::*operation)(ZELRALoginType, SignInManager::Callback), ZELRALoginType type) {
    std::optional<Answer> answer;
    (SignInManager::Instance()->*operation)(type, [&answer](ZELRALoginType, ReqResult result, const std::string& text) {
      answer.emplace(result, text);
    });
    EXPECT_TRUE(RunUntil([&answer] { return answer.has_value(); }));
    // When the wait runs out, the result is None with "no answer", which matches neither Success
    // nor Fail in the callers' comparisons.
    return answer.value_or(Answer{ReqResult::None, "no answer"});
  }

  // A Google account that has a player of its own; then this phone signed in as a new guest. The
  // Google account's player id, empty when a step failed.
  std::string GoogleOwnerThenGuest() {
    // The order matters: the Google sign-in has to come first so that the account already belongs
    // to a player when the guest later tries to link it.
    EXPECT_TRUE(Await(auth->InitializeAsync()).succeeded());
    google->AnswerWithAccount("g-7", "seven@example.com", "Seven");
    if (SignIn(ZELRALoginType::Google).first != ReqResult::Success) return {};
    const std::string owner = auth->playerId();
    // Passing true also drops the session token, as the logout test checks. The guest sign-in that
    // follows thus gets a new player instead of resuming the Google one.
    SignInManager::Instance()->Logout(nullptr, true);
    if (SignIn(ZELRALoginType::Guest).first != ReqResult::Success) return {};
    return owner;
  }

  // What went wrong in the confirmed switch; empty when it went as the player should see it.
  std::string ConfirmSwitch() {
    // An empty title scene is enough here: the switch has to load something under that name, and
    // FindLoadedScene then finds it without the real title content.
    engine->RegisterScene(GameScenes::TITLE, [](platform::Scene&) {});
    const std::string owner = GoogleOwnerThenGuest();
    if (owner.empty()) return "no Google player and guest to start from";
    // The failure is the wanted outcome: the Google account already has its own player, and this
    // refusal is what brings up the switch popup.
    if (Link(ZELRALoginType::Google).first != ReqResult::Fail) return "the link did not fail";
    UiLoginPopup* popup = nullptr;
    // The predicate stores the pointer on each poll, so the popup that ends the wait is the one
    // used below.
    if (!RunUntil([&popup] { return (popup = UIManager::Instance()->GetActiveWidget<UiLoginPopup>()) != nullptr; }))
      return "no switch popup";
    platform::Button* confirm = UI::FindPart<platform::Button>(popup->node(), "Popup/BtnConfirm");
    if (confirm == nullptr) return "no confirm button";
    confirm->Click();
    // The sign-out and the new sign-in take frames. The notice marks their end, so the checks
    // below wait for it.
    if (!RunUntil([popup] { return popup->RestartNotice() != nullptr; })) return "no restart notice";
    // From here on mismatches are collected rather than returned one at a time, so a single
    // failing run lists them together. The earlier steps return at once because the later ones
    // can't go on without them.
    std::string wrong;
    if (auth->playerId() != owner) wrong += "signed in as " + auth->playerId() + ", not the Google account's player; ";
    const std::vector<std::string> toasts = Toasts();
    if (std::find(toasts.begin(), toasts.end(), Text("interlock_success")) == toasts.end()) wrong += "no success toast; ";
    // The reason is optional, so its presence is tested before its message is read.
    const auto& reason = ZELRA::ZELRAStatics::GetRestartInfo();
    if (!reason || reason->message != Text("msg_restart_for_account_link")) wrong += "no restart reason; ";
    if (!NetworkManager::Instance()->IsAutoSaveLocked()) wrong += "saving not locked; ";
    UISystemNoticePopup* notice = popup->RestartNotice();
    if (notice->MessageLabel()->text() != Text("notice_game_restart")) wrong += "notice says " + notice->MessageLabel()->text() + "; ";
    // With both buttons hidden the player can't dismiss the notice; the countdown alone leads back
    // to the title.
    if (notice->OkButton()->node()->activeSelf() || notice->CancelButton()->node()->activeSelf()) wrong += "the notice has a button; ";
    if (notice->LimitTimeSec() != 3) wrong += "the countdown starts at " + std::to_string(notice->LimitTimeSec()) + "; ";
    // No frame has run since the notice appeared, so this must stay ahead of the wait below, which
    // runs the countdown down and loads the scene.
    if (engine->FindLoadedScene(GameScenes::TITLE) != nullptr) wrong += "the title scene came before the countdown; ";
    if (!RunUntil([this] { return engine->FindLoadedScene(GameScenes::TITLE) != nullptr; }))
      wrong += "the title scene did not load after the countdown; ";
    if (platform::Application::hasQuit()) wrong += "the app quit; ";
    return wrong;
  }

  // A missing key and a stored empty id both read as empty here. Tests that must prove nothing was
  // written ask HasKey instead.
  static std::string StoredId() { return platform::ProtectedPreferences::Current().GetString(SignInManager::LAST_LOGIN_ID, ""); }
  // A missing type reads as -1.
  static int StoredType() { return platform::ProtectedPreferences::Current().GetInt(SignInManager::LAST_LOGIN_TYPE, -1); }

  // Set by OpenWindow and replaced at each call; null until the first one.
  PlainGameScene* scene = nullptr;
};

TEST_F(SignInTest, AFirstRunShowsTheLoginPanelAndStoresNothing) {
  TitleWindow* window = OpenWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(Shown(window->accountButtons_google));
  EXPECT_TRUE(Shown(window->btnGuest_google));
  EXPECT_TRUE(Shown(window->btnGoogle_google));
  EXPECT_TRUE(Shown(window->btnStart));
  EXPECT_FALSE(Shown(window->accountButtons));
  EXPECT_FALSE(Shown(window->btnEditor));
  EXPECT_FALSE(auth->isSignedIn());
  EXPECT_FALSE(platform::ProtectedPreferences::Current().HasKey(SignInManager::LAST_LOGIN_ID));
}

TEST_F(SignInTest, ACachedSessionSignsInAsGuestWithoutAButtonAndStoresThePlayer) {
  const std::string player = SignedInGuest();
  ASSERT_FALSE(player.empty());
  // The capture starts before the window opens, because the cached session signs in without a
  // click and its log line could otherwise be missed.
  platform::LogCapture logs;
  TitleWindow* window = OpenWindow();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(RunUntil([] { return !StoredId().empty(); }));
  Frames(2);
  EXPECT_EQ(StoredType(), static_cast<int>(ZELRALoginType::Guest));
  // The guest's info text is "Success": the stored id is the signed-in player's.
  EXPECT_EQ(StoredId(), player);
  EXPECT_EQ(SignInManager::Instance()->UserId(), player);
  EXPECT_EQ(SignInManager::Instance()->GetLastLoginType(), ZELRALoginType::Guest);
  EXPECT_FALSE(Shown(window->accountButtons_google));
  // No main scene is current here to hand the login to.
  EXPECT_TRUE(logs.Contains(platform::LogLevel::Error, "GameScene is null in TitleWindow.OnLogin"));
}

TEST_F(SignInTest, TheGuestButtonWarnsFirstAndOnlyOkSignsIn) {
  // Cancel has to go first: the ok round leaves a stored id and a signed-in guest, which would
  // break the cancel round's checks that neither exists.
  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "ok" : "cancel");
    // Each round starts with a new facade, so nothing the previous round left in it carries over.
    SignInManager::ResetInstance();
    TitleWindow* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    window->btnGuest_google->Click();
    UISystemNoticePopup* warning = window->GuestWarning();
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->MessageLabel()->text(), Text("guest_login_warring"));
    (ok ? warning->OkButton() : warning->CancelButton())->Click();
    EXPECT_EQ(window->GuestWarning(), nullptr) << "any answer closes the warning";
    if (ok) {
      ASSERT_TRUE(RunUntil([] { return !StoredId().empty(); }));
      EXPECT_EQ(StoredId(), auth->playerId());
    } else {
      // There is no event to wait for when nothing should happen, so ten frames give an unwanted
      // sign-in time to show itself.
      Frames(10);
      EXPECT_FALSE(auth->isSignedIn());
      EXPECT_TRUE(StoredId().empty());
    }
    // The window is closed and the manager updated once, so the next round doesn't open its window
    // beside this one.
    window->Close();
    UIManager::Instance()->OnUpdate(0.0f);
  }
}

TEST_F(SignInTest, AFailedSignInShowsTheToastAndTheLoginPanelAgain) {
  TitleWindow* window = OpenWindow();
  ASSERT_NE(window, nullptr);
  // The panel is hidden first; otherwise finding it visible at the end would prove nothing about
  // the failure.
  window->CloseLogInPanel();
  // Initialisation is finished before the failure is armed, so that the failure is left for the
  // sign-in itself.
  ASSERT_TRUE(Await(auth->InitializeAsync()).succeeded());
  auth->testHooks().FailNext(platform::ServiceErrorKind::Other, "no network");
  platform::LogCapture logs;
  window->Login(ZELRALoginType::Guest);
  ASSERT_TRUE(RunUntil([] { return !Toasts().empty(); }));
  EXPECT_EQ(Toasts().back(), Text("notice_gameserver_connect_fail"));
  EXPECT_TRUE(Shown(window->accountButtons_google));
  // The sign-in client asked the game's front end for the panel, besides the window's own answer.
  EXPECT_TRUE(logs.Contains(platform::LogLevel::Info, "TitleWindow found, showing login panel"));
  EXPECT_FALSE(Shown(window->btnEditor));
  EXPECT_FALSE(platform::ProtectedPreferences::Current().HasKey(SignInManager::LAST_LOGIN_ID));
}

// A guest sign-in that fails outside the title window's own request (the sign-in client asked
// directly) still brings the panel back: through the binding the game's front end made.
TEST_F(SignInTest, AFailedGuestSignInShowsThePanelThroughTheGamesBinding) {
  TitleWindow* window = OpenWindow();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(Await(auth->InitializeAsync()).succeeded());
  // The front end's first sign-in binds the client.
  ASSERT_EQ(SignIn(ZELRALoginType::Guest).first, ReqResult::Success);
  window->CloseLogInPanel();
  Frames(2);
  // Guards the final check: the panel must really be hidden now for its return to mean anything.
  ASSERT_FALSE(Shown(window->accountButtons_google));
  // The guest from the binding step is signed out, so the request below has to sign in afresh and
  // meets the armed failure.
  auth->SignOut(true);
  auth->testHooks().FailNext(platform::ServiceErrorKind::Other, "no network");
  std::optional<LoginResult> answer;
  // This goes past SignInManager and the window's Login, so the callback here gets the answer
  // instead of the window's handler, the one that raises the toast.
  AuthManager::Instance()->login(ZELRALoginType::Guest, [&answer](LoginResult result, const std::string&) { answer = result; });
  ASSERT_TRUE(RunUntil([&answer] { return answer.has_value(); }));
  EXPECT_EQ(*answer, LoginResult::Fail);
  EXPECT_TRUE(Shown(window->accountButtons_google));
  EXPECT_TRUE(Toasts().empty()) << "the window's own answer did not run";
}

TEST_F(SignInTest, LinkingAGoogleAccountOfAnotherPlayerOpensTheSwitchPopupAndCancelClosesIt) {
  const std::string owner = GoogleOwnerThenGuest();
  ASSERT_FALSE(owner.empty());
  const std::string guest = auth->playerId();
  ASSERT_NE(guest, owner);
  // Dismissing the popup leaves the guest and the Google owner as they were, so the second round
  // can repeat the same link and get the same refusal.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "cancel button" : "back key");
    const auto linked = Link(ZELRALoginType::Google);
    EXPECT_EQ(linked, std::make_pair(ReqResult::Fail, std::string(AuthManager::kAlreadyLinkedText)));
    UiLoginPopup* popup = nullptr;
    ASSERT_TRUE(RunUntil([&popup] { return (popup = UIManager::Instance()->GetActiveWidget<UiLoginPopup>()) != nullptr; }));
    if (round == 0) {
      platform::Button* cancel = UI::FindPart<platform::Button>(popup->node(), "Popup/BtnCancel");
      ASSERT_NE(cancel, nullptr);
      cancel->Click();
    } else {
      popup->OnClickClose();
    }
    // One manager update follows the close before the popup is looked up again.
    UIManager::Instance()->OnUpdate(0.0f);
    EXPECT_EQ(UIManager::Instance()->GetActiveWidget<UiLoginPopup>(), nullptr);
    EXPECT_EQ(auth->playerId(), guest) << "still the guest";
  }
}

// Confirming the switch signs out, signs in with the Google account and returns to the title
// scene with a restart reason; the reason stays for the rest of the process, so this runs in a
// child process.
TEST_F(SignInTest, ConfirmingTheSwitchSignsInToTheGoogleAccountsPlayerAndReturnsToTheTitle) {
  // In this style gtest starts the test binary again for the child and runs this test there from
  // the beginning. The child has its own fixture and folders, and the parent process keeps no
  // restart reason.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const std::string wrong = ConfirmSwitch();
        std::fprintf(stderr, "%s\n", wrong.c_str());
        // The child leaves through exit, past the fixture's clean-up: its folders go here.
        std::error_code ignored;
        std::filesystem::remove_all(content.path(), ignored);
        std::filesystem::remove_all(folder, ignored);
        std::exit(wrong.empty() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(SignInTest, OnlyGoogleAndAppleLinkTheOthersFailAtOnce) {
  // No frames are run in this loop, so an answer that came later than the call itself would fail
  // the has_value check.
  for (const ZELRALoginType type : {ZELRALoginType::None, ZELRALoginType::Guest, ZELRALoginType::GameCenter}) {
    std::optional<std::pair<ReqResult, std::string>> answer;
    SignInManager::Instance()->CreateLinking(type, [&answer, type](ZELRALoginType got, ReqResult result, const std::string& text) {
      EXPECT_EQ(got, type);
      answer.emplace(result, text);
    });
    ASSERT_TRUE(answer.has_value()) << "answered at once, without the authentication client";
    EXPECT_EQ(answer->first, ReqResult::Fail);
    EXPECT_EQ(answer->second, "linked type fail");
  }
}

TEST_F(SignInTest, TheEditorLoginIdIsThisDevicesIdStoredOnce) {
  SignInManager* signIn = SignInManager::Instance();
  const std::string first = signIn->GetEditorLoginId();
  EXPECT_EQ(first, platform::Device::deviceUniqueIdentifier());
  EXPECT_EQ(StoredId(), first);
  // A value that differs from the device id is needed here: with the device id still stored,
  // reading it back and making it anew would look the same.
  platform::ProtectedPreferences::Current().SetString(SignInManager::LAST_LOGIN_ID, "kept-id");
  EXPECT_EQ(signIn->GetEditorLoginId(), "kept-id") << "a stored id is read back, not replaced";
}

TEST_F(SignInTest, TheDeveloperSignInAnswersFailUntilItsSettingIsOn) {
  TitleWindow* window = OpenWindow();
  ASSERT_NE(window, nullptr);
  window->OnBtnEditor();
  ASSERT_TRUE(RunUntil([] { return !Toasts().empty(); }));
  EXPECT_EQ(Toasts().back(), Text("notice_gameserver_connect_fail"));
  EXPECT_FALSE(Shown(window->btnEditor));

  std::vector<ReqResult> answers;
  const auto into = [&answers](ZELRALoginType, ReqResult result, const std::string&) { answers.push_back(result); };
  // The key is removed first, so its absence after the refused call shows that the refusal wrote
  // nothing.
  platform::ProtectedPreferences::Current().DeleteKey(SignInManager::LAST_LOGIN_ID);
  SignInManager::Instance()->LoginForEditor(ZELRALoginType::Google, "dev-1", into);
  EXPECT_FALSE(platform::ProtectedPreferences::Current().HasKey(SignInManager::LAST_LOGIN_ID));
  SignInManager::SetEditorLoginEnabled(true);
  SignInManager::Instance()->LoginForEditor(ZELRALoginType::Google, "dev-1", into);
  // Both calls answer before returning, so the list holds them in call order: Fail with the
  // setting off, then Success with it on.
  EXPECT_EQ(answers, (std::vector<ReqResult>{ReqResult::Fail, ReqResult::Success}));
  EXPECT_EQ(StoredId(), "dev-1");
  EXPECT_EQ(StoredType(), static_cast<int>(ZELRALoginType::Google));
}

TEST_F(SignInTest, LogoutSignsOutAndClearsTheLoginFlag) {
  SignedInGuest();
  // Set by hand so that the logout has a flag to clear; the guest sign-in helper isn't relied on
  // for it.
  AuthManager::Instance()->loginFinished = true;
  std::optional<std::pair<bool, std::string>> answer;
  SignInManager::Instance()->Logout([&answer](bool done, const std::string& text) { answer.emplace(done, text); }, true);
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(*answer, (std::pair<bool, std::string>{true, "success"}));
  EXPECT_FALSE(auth->isSignedIn());
  EXPECT_FALSE(auth->sessionTokenExists());
  EXPECT_FALSE(AuthManager::Instance()->loginFinished);
}

}  // namespace

namespace {

TEST_F(SignInTest, TheAccountCheckKeepsTheStartButtonOrForgetsTheLoginWhenItFails) {
  TitleWindow* window = OpenWindow();
  ASSERT_NE(window, nullptr);
  // A known guest: the guest notice, whose answer shows the start button.
  SignInManager::Instance()->setLoginInfo(ZELRALoginType::Guest, "guest-1");
  // Filled in by hand, so the first check can show that the id survives and the second that it is
  // cleared.
  platform::Attribution::SetCustomerUserId("guest-1");
  platform::RoutineHandle check = window->StartRoutine(window->CheckUser(ZELRALoginType::Guest, "guest-1"));
  // The check is a routine that advances with the frames; its handle stops running once the check
  // is over, and the window is inspected after that.
  ASSERT_TRUE(RunUntil([&check] { return !check.IsRunning(); }));
  EXPECT_FALSE(Shown(window->accountButtons_google));
  UICommonPopup* notice = UIManager::Instance()->GetActiveWidget<UICommonPopup>();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->MessageLabel()->text(), Text("itsguest2"));
  notice->OkButton()->Click();
  // No frame runs between the click and this check, so the notice's answer must show the button at
  // once.
  EXPECT_TRUE(Shown(window->btnStart));
  EXPECT_EQ(StoredId(), "guest-1");
  EXPECT_EQ(platform::Attribution::customerUserId(), "guest-1");

  // The check itself failing: the stored login goes, with the attribution's user id, and the
  // login panel is back.
  server->FailNext(500, 10);
  // The same login is checked again, now against the failing server, so the different outcome
  // comes from the failure and not from the account.
  check = window->StartRoutine(window->CheckUser(ZELRALoginType::Guest, "guest-1"));
  ASSERT_TRUE(RunUntil([&check] { return !check.IsRunning(); }));
  EXPECT_FALSE(platform::ProtectedPreferences::Current().HasKey(SignInManager::LAST_LOGIN_ID));
  EXPECT_TRUE(platform::Attribution::customerUserId().empty());
  EXPECT_TRUE(Shown(window->accountButtons_google));
}

}  // namespace
