// The title window's sign-in through the sign-in facade and the embedded authentication service.
#include <gtest/gtest.h>

#include <string>

#include "app/login_fixture.h"
#include "platform/log.h"
#include "platform/services/device.h"
#include "ui/framework/ui_common_popup.h"

namespace {

using ZELRA::SignInManager;
using ReqResult = SignInManager::ReqResult;

bool Shown(const platform::Component* part) { return part != nullptr && part->node()->activeInHierarchy(); }
bool Shown(const platform::SceneNode* node) { return node != nullptr && node->activeInHierarchy(); }

class SignInTest : public login_test::LoginTest {
 protected:
  // The title window opened on a loaded scene, its refresh done.
  TitleWindow* OpenWindow() {
    scene = engine->CreateNode("Scene")->AddComponent<PlainGameScene>(GameScene::SceneType::Main);
    scene->IsLoadingComplete = true;
    TitleWindow* window = UIManager::Instance()->CreateWidget<TitleWindow>(scene);
    EXPECT_NE(window, nullptr);
    if (window != nullptr) {
      EXPECT_TRUE(RunUntil([window] { return window->IsReady(); }));
    }
    return window;
  }

  static std::string StoredId() { return platform::ProtectedPreferences::Current().GetString(SignInManager::LAST_LOGIN_ID, ""); }
  static int StoredType() { return platform::ProtectedPreferences::Current().GetInt(SignInManager::LAST_LOGIN_TYPE, -1); }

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
  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "ok" : "cancel");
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
      Frames(10);
      EXPECT_FALSE(auth->isSignedIn());
      EXPECT_TRUE(StoredId().empty());
    }
    window->Close();
    UIManager::Instance()->OnUpdate(0.0f);
  }
}

TEST_F(SignInTest, AFailedSignInShowsTheToastAndTheLoginPanelAgain) {
  TitleWindow* window = OpenWindow();
  ASSERT_NE(window, nullptr);
  window->CloseLogInPanel();
  ASSERT_TRUE(Await(auth->InitializeAsync()).succeeded());
  auth->testHooks().FailNext(platform::ServiceErrorKind::Other, "no network");
  window->Login(ZELRALoginType::Guest);
  ASSERT_TRUE(RunUntil([] { return !Toasts().empty(); }));
  EXPECT_EQ(Toasts().back(), Text("notice_gameserver_connect_fail"));
  EXPECT_TRUE(Shown(window->accountButtons_google));
  EXPECT_FALSE(Shown(window->btnEditor));
  EXPECT_FALSE(platform::ProtectedPreferences::Current().HasKey(SignInManager::LAST_LOGIN_ID));
}

TEST_F(SignInTest, OnlyGoogleAndAppleLinkTheOthersFailAtOnce) {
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
  platform::ProtectedPreferences::Current().DeleteKey(SignInManager::LAST_LOGIN_ID);
  SignInManager::Instance()->LoginForEditor(ZELRALoginType::Google, "dev-1", into);
  EXPECT_FALSE(platform::ProtectedPreferences::Current().HasKey(SignInManager::LAST_LOGIN_ID));
  SignInManager::SetEditorLoginEnabled(true);
  SignInManager::Instance()->LoginForEditor(ZELRALoginType::Google, "dev-1", into);
  EXPECT_EQ(answers, (std::vector<ReqResult>{ReqResult::Fail, ReqResult::Success}));
  EXPECT_EQ(StoredId(), "dev-1");
  EXPECT_EQ(StoredType(), static_cast<int>(ZELRALoginType::Google));
}

TEST_F(SignInTest, LogoutSignsOutAndClearsTheLoginFlag) {
  SignedInGuest();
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
  platform::RoutineHandle check = window->StartRoutine(window->CheckUser(ZELRALoginType::Guest, "guest-1"));
  ASSERT_TRUE(RunUntil([&check] { return !check.IsRunning(); }));
  EXPECT_FALSE(Shown(window->accountButtons_google));
  UICommonPopup* notice = UIManager::Instance()->GetActiveWidget<UICommonPopup>();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->MessageLabel()->text(), Text("itsguest2"));
  notice->OkButton()->Click();
  EXPECT_TRUE(Shown(window->btnStart));
  EXPECT_EQ(StoredId(), "guest-1");

  // The check itself failing: the stored login goes and the login panel is back.
  server->FailNext(500, 10);
  check = window->StartRoutine(window->CheckUser(ZELRALoginType::Guest, "guest-1"));
  ASSERT_TRUE(RunUntil([&check] { return !check.IsRunning(); }));
  EXPECT_FALSE(platform::ProtectedPreferences::Current().HasKey(SignInManager::LAST_LOGIN_ID));
  EXPECT_TRUE(Shown(window->accountButtons_google));
}

}  // namespace
