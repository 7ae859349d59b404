// Character creation over the main scene of a guest with no player yet: the name rule, the look
// and outfit previews, each way the game server answers, and one creation through the loopback
// server up to the battle scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/login_fixture.h"
#include "core/server_wait_channel.h"
#include "model/items/inventory_data.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "net/badword_table.h"
#include "net/save_type.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "ui/framework/server_wait_window.h"
#include "ui/framework/toggle_object.h"
#include "ui/framework/ui_common_popup.h"
#include "ui/windows/shop/create_character_window.h"
#include "ui/windows/shop/ui_character_image.h"

namespace {

using Game::Network::Server::LoginData;
using R = NetworkRequestResult;
using ZELRA::SignInManager;
using json = nlohmann::ordered_json;

class CreateCharacterWindowTest : public login_test::LoginTest {
 protected:
  void SetUp() override {
    LoginTest::SetUp();
    const std::string built = table_test::BuiltContentFolder();
    AddBuiltIn(resources->GetPrefabAddress("CreateCharacterWindow"), built + "/templates/prefab/window/character_create.json");
    AddBuiltIn(UI::ServerWaitWindow::RES_ADDRESS, built + "/templates/builtin/prefab/window/system/server_wait.json");
    platform::Preferences::SetInt(MainScene::PREF_TERMS_CONFIRM, 1);
    player = SignedInGuest();
    SignInManager::Instance()->setLoginInfo(ZELRALoginType::Guest, player);
    AuthManager::Instance()->loginFinished = true;
  }

  UserData& user() { return *GameSceneManager::Instance()->userData; }
  HeroData& hero() { return *user().CurrentHero(); }

  MainScene* Scene() {
    if (scene != nullptr) return scene;
    scene = engine->CreateNode("MainScene")->AddComponent<MainScene>();
    scene->userData = &user();
    scene->IsLoadingComplete = true;
    GameSceneManager::Instance()->SetCurrentScene(scene);
    Frames(1);
    return scene;
  }

  // The account check as the game server answers it, then the guest button of the scene.
  CreateCharacterWindow* OpenAfterCheck() {
    bool answered = false;
    NetworkManager::Instance()->CheckUser(ZELRALoginType::Guest, player, [&](R, const std::string&) { answered = true; });
    EXPECT_TRUE(RunUntil([&] { return answered; }));
    Scene()->OnClickGuestLogin();
    EXPECT_TRUE(RunUntil([] { return Window() != nullptr; }));
    return Window();
  }
  static CreateCharacterWindow* Window() { return UIManager::Instance()->GetActiveWidget<CreateCharacterWindow>(); }

  // The window with a listener of its own in place of the main scene's.
  CreateCharacterWindow* OpenCounting() {
    CreateCharacterWindow* window = OpenAfterCheck();
    if (window == nullptr) return nullptr;
    window->onCreateCharacterSuccess.RemoveAllListeners();
    window->onCreateCharacterSuccess.AddListener([this] { ++successes; });
    return window;
  }

  static void Click(CreateCharacterWindow* window, const std::string& path) {
    auto* button = window->node()->Find(path) != nullptr ? window->node()->Find(path)->GetComponent<platform::Button>() : nullptr;
    ASSERT_NE(button, nullptr) << path;
    button->Click();
  }
  static bool SetShown(CreateCharacterWindow* window, int n) {
    return window->preveiwToggles.at(static_cast<size_t>(n - 1))->IsOn();
  }
  static UICommonPopup* Confirm() { return UIManager::Instance()->GetActiveWidget<UICommonPopup>(); }

  static NetworkManager::LoginReply ErrorAnswer(int code) {
    NetworkManager::Response<LoginData> reply;
    reply.success = false;
    reply.error = Game::Network::Server::Error{code, "refused", ""};
    return reply;
  }
  static NetworkManager::LoginReply RecordAnswer(const std::string& userId) {
    NetworkManager::Response<LoginData> reply;
    reply.success = true;
    reply.status = Game::Network::Server::Status{5, 200, "SUCCESS", ""};
    LoginData& data = reply.data.emplace();
    data.info.userId = userId;
    data.info.deviceIdentifier = "token-1";
    data.info.nickName = "server-name";
    data.info.joinDateTime = 1234;
    return reply;
  }

  std::string player;
  MainScene* scene = nullptr;
  int successes = 0;
};

TEST_F(CreateCharacterWindowTest, NamesAreCheckedInOrderByUtf16UnitsAndLetterClasses) {
  struct Case {
    std::string name;
    const char* reason;  // empty: valid
  };
  const std::vector<Case> cases = {
      {"", "name_empty"},
      {"a", "name_too_long"},
      {"xy", ""},
      {"xyzwvuts", ""},
      {"xyzwvutsr", "name_too_long"},
      {"xy zw", "bad_name2"},
      {"xy.zw", "bad_name2"},
      // An emoji is two UTF-16 units (so two pass the length, eight letters and it do not) and no letter.
      {"\xF0\x9F\x98\x80", "bad_name2"},
      {"xyzwvut\xF0\x9F\x98\x80", "name_too_long"},
      // Separate jamo: a compatibility consonant, a conjoining initial, an extension vowel.
      {"한\xE3\x84\xB1", "bad_name2"},
      {"\xE1\x84\x80가", "bad_name2"},
      {"가\xED\x9E\xB0", "bad_name2"},
      {"한별", ""},
      {"가나다라마바사아", ""},
      {"Éloïse7", ""},
      {"\xD9\xA1\xD9\xA2", ""},
      {"superadmin", "bad_name"},
      // The sample chat table holds "ab".
      {"ab", "bad_name"},
      // A bad word is found before the length.
      {"운영자", "bad_name"},
  };
  ASSERT_NE(TableManager::Instance()->GetTable<BadwordTable>(), nullptr);
  ASSERT_NE(TableManager::Instance()->GetTable<BadwordChatTable>(), nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string reason = "stale";
    EXPECT_EQ(CreateCharacterWindow::IsValidName(c.name, reason), std::string(c.reason).empty());
    EXPECT_EQ(reason, c.reason);
  }
  // Without the word tables no name passes.
  StringManager::SetBadwordSource([]() -> const BadwordList* { return nullptr; },
                                  []() -> const BadwordList* { return nullptr; });
  std::string reason;
  EXPECT_FALSE(CreateCharacterWindow::IsValidName("한별", reason));
  EXPECT_EQ(reason, "bad_name");
  EXPECT_FALSE(CreateCharacterWindow::IsValidName("", reason));
  EXPECT_EQ(reason, "name_empty");
  StringManager::SetBadwordSource(
      []() -> const BadwordList* { return TableManager::Instance()->GetTable<BadwordTable>(); },
      []() -> const BadwordList* { return TableManager::Instance()->GetTable<BadwordChatTable>(); });
}

TEST_F(CreateCharacterWindowTest, TheLookAndOutfitSetsPreviewACopyAndTheStepsSwitch) {
  CreateCharacterWindow* window = OpenCounting();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->skinGroups.size(), 6u);
  ASSERT_EQ(window->preveiwToggles.size(), 3u);
  ASSERT_NE(window->heroImg, nullptr);
  EXPECT_TRUE(window->IsSkinStep());
  EXPECT_FALSE(window->IsNameStep());
  HeroData& made = *window->heroData;
  EXPECT_EQ(window->heroImg->Data(), &made);
  EXPECT_EQ(window->heroImg->ForceDirection(), CharacterDirectionType::Right);

  // A selector step changes the new hero and redraws its row.
  const int32_t hair = made.look.portrait.hair.no;
  Click(window, "Skin/Skins/HairType/Next");
  EXPECT_EQ(made.look.portrait.hair.no, hair + 1);

  // An outfit dresses the copy only; the new hero keeps its look and wears nothing.
  Click(window, "Skin/Sets/Set2");
  EXPECT_EQ(window->currentSet, 2);
  EXPECT_TRUE(SetShown(window, 2));
  EXPECT_FALSE(SetShown(window, 1));
  EXPECT_EQ(window->heroImg->Data(), window->previewHeroData.get());
  EXPECT_EQ(window->previewHeroData->look.portrait.hair.no, hair + 1);
  EXPECT_NE(window->previewHeroData->equip.cloth, 0);
  EXPECT_EQ(made.equip.cloth, 0);

  // A look change while a set is on show: the hero without it, the set and its toggle kept.
  Click(window, "Skin/Skins/FaceType/Next");
  EXPECT_EQ(window->heroImg->Data(), &made);
  EXPECT_EQ(window->currentSet, 2);
  EXPECT_TRUE(SetShown(window, 2));
  // Another set shows with the new look; the set on show again takes it off.
  Click(window, "Skin/Sets/Set1");
  EXPECT_EQ(window->currentSet, 1);
  EXPECT_EQ(window->previewHeroData->look.portrait.face, made.look.portrait.face);
  Click(window, "Skin/Sets/Set1");
  EXPECT_EQ(window->currentSet, -1);
  for (int n = 1; n <= 3; ++n) EXPECT_FALSE(SetShown(window, n)) << n;
  EXPECT_EQ(window->heroImg->Data(), &made);

  Click(window, "Skin/BtnNext");
  EXPECT_TRUE(window->IsNameStep());
  EXPECT_FALSE(window->IsSkinStep());
  Click(window, "Name/BtnBack");
  EXPECT_TRUE(window->IsSkinStep());
  // Closing does nothing, and a refresh starts over with a fresh hero.
  window->OnClickClose();
  EXPECT_EQ(Window(), window);
  window->Refresh();
  EXPECT_EQ(made.look.portrait.hair.no, hair);
  EXPECT_EQ(window->currentSet, -1);
}

TEST_F(CreateCharacterWindowTest, AnInvalidNameIsRefusedBeforeAndAfterTheConfirmation) {
  CreateCharacterWindow* window = OpenCounting();
  ASSERT_NE(window, nullptr);
  window->OnClickSkinComplete();
  window->SetInputName("a");
  Click(window, "Name/BtnCreate");
  EXPECT_EQ(Confirm(), nullptr);
  ASSERT_TRUE(RunUntil([] { return !Toasts().empty(); }));
  EXPECT_EQ(Toasts().back(), Text("name_too_long"));

  window->SetInputName("한별");
  Click(window, "Name/BtnCreate");
  UICommonPopup* confirm = Confirm();
  ASSERT_NE(confirm, nullptr);
  EXPECT_EQ(confirm->MessageLabel()->text(), StringManager::Instance()->GetText("make_name", false, {"한별"}));
  // Cancelled: the name is kept, nothing is sent.
  confirm->CancelButton()->Click();
  EXPECT_EQ(window->heroData->name, "한별");
  Frames(3);
  EXPECT_EQ(server->CountsByPath().count("login"), 0u);
  // A stored name that went bad is refused after the confirmation too.
  window->heroData->name = "xy zw";
  window->OnCreateConfirm(UICommonPopup::Response::Ok);
  ASSERT_TRUE(RunUntil([] { return !Toasts().empty() && Toasts().back() == Text("bad_name2"); }));
  Frames(3);
  EXPECT_EQ(server->CountsByPath().count("login"), 0u);
  EXPECT_EQ(window->createLockId, 0);
}

TEST_F(CreateCharacterWindowTest, ARecordLoadsTheNewPlayerWithTheChosenNameAndLookAndRaisesTheEvent) {
  CreateCharacterWindow* window = OpenCounting();
  ASSERT_NE(window, nullptr);
  window->heroData->name = "한별";
  window->heroData->look.portrait.face = 6;
  window->heroData->look.portrait.race = 2;
  window->OnCreateUser(R::Success, RecordAnswer("u-77"), "");
  EXPECT_EQ(successes, 1);
  EXPECT_TRUE(window->createToggleObject->IsOn());
  EXPECT_EQ(hero().name, "한별");
  EXPECT_EQ(hero().look.portrait.face, 6);
  EXPECT_EQ(hero().look.portrait.race, 2);
  // The rest is the default account: level 1 and its starting items.
  EXPECT_EQ(hero().level, 1);
  EXPECT_EQ(hero().inventory.ToServerData(SaveType::invtWpn).value_or(Game::Network::Server::IntArrays{}).size(), 2u);
  // The record's account values, for the signed-in player: not the server's own id.
  EXPECT_EQ(user().info.joinDateTime, 1234);
  EXPECT_EQ(hero().userId, player);
}

TEST_F(CreateCharacterWindowTest, RefusalsShowTheirNoticeAndKeepTheNameStep) {
  struct Case {
    int code;
    const char* message;
    bool button;
  };
  const std::vector<Case> cases = {
      {1130, "name_already", true}, {1133, "name_already", true}, {1132, "unusable_nickname", true},
      {1102, "interlock_fail", false}, {1100, "interlock_fail", false}};
  CreateCharacterWindow* window = OpenCounting();
  ASSERT_NE(window, nullptr);
  window->OnClickSkinComplete();
  window->heroData->name = "한별";
  const std::string before = hero().name;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    UIManager::CloseNoticePopup();
    window->createLockId = ServerWaitChannel::Pop();
    window->OnCreateUser(R::Fail, ErrorAnswer(c.code), "FAIL(no data)");
    const auto& notice = UIManager::noticePopup();
    ASSERT_TRUE(notice && notice->open);
    EXPECT_EQ(notice->desc, Text(c.message));
    EXPECT_EQ(notice->title, "");
    EXPECT_EQ(notice->txtBtnCancel, "");
    EXPECT_EQ(notice->txtBtnOk, c.button ? Text("confirm2") : "");
    EXPECT_EQ(UIManager::PressNoticeButton(UIManager::NOTICE_OK), c.button);
    EXPECT_EQ(UIManager::noticePopup()->open, !c.button);
    EXPECT_TRUE(window->IsNameStep());
    EXPECT_EQ(window->createLockId, 0);
    EXPECT_FALSE(ServerWaitChannel::IsShow());
  }
  // An unknown code shows nothing.
  UIManager::CloseNoticePopup();
  window->OnCreateUser(R::Fail, ErrorAnswer(1001), "");
  EXPECT_FALSE(UIManager::noticePopup() && UIManager::noticePopup()->open);
  EXPECT_EQ(successes, 0);
  EXPECT_EQ(hero().name, before);
}

// A non-Fail answer without a record has nothing to load: it is taken as the failure it is.
TEST_F(CreateCharacterWindowTest, ANonFailAnswerWithoutARecordIsHandledAsAFailure) {
  CreateCharacterWindow* window = OpenCounting();
  ASSERT_NE(window, nullptr);
  window->OnClickSkinComplete();
  window->heroData->name = "한별";
  const std::string before = hero().name;
  window->OnCreateUser(R::Success, ErrorAnswer(1130), "");
  EXPECT_EQ(successes, 0);
  EXPECT_FALSE(window->createToggleObject->IsOn());
  EXPECT_EQ(hero().name, before);
  ASSERT_TRUE(UIManager::noticePopup() && UIManager::noticePopup()->open);
  EXPECT_EQ(UIManager::noticePopup()->desc, Text("name_already"));
  EXPECT_TRUE(window->IsNameStep());
  // No reply at all, too.
  UIManager::CloseNoticePopup();
  window->OnCreateUser(R::Success, std::nullopt, "");
  EXPECT_EQ(successes, 0);
}

// The whole road from a guest without a player: the window through its buttons, the "login"
// request with the name and look, the account kept by the server and the login to the battle scene.
TEST_F(CreateCharacterWindowTest, AGuestWithoutAPlayerCreatesOneOnTheServerAndLogsIn) {
  CreateCharacterWindow* window = OpenAfterCheck();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(*NetworkManager::Instance()->HasAccount);
  Click(window, "Skin/Skins/SkinTone/Next");
  Click(window, "Skin/Sets/Set3");
  Click(window, "Skin/BtnNext");
  window->SetInputName("한별");
  Click(window, "Name/BtnCreate");
  UICommonPopup* confirm = Confirm();
  ASSERT_NE(confirm, nullptr);
  const HeroPortraitData look = window->heroData->look.portrait;
  confirm->OkButton()->Click();
  EXPECT_TRUE(ServerWaitChannel::IsShow());
  ASSERT_TRUE(RunUntil([this] { return scene->IsLoginDone(); }));
  EXPECT_TRUE(scene->isCreateAccount);
  EXPECT_FALSE(ServerWaitChannel::IsShow());

  json sent;
  for (const auto& request : server->ReceivedRequests())
    if (request.path == "login") sent = request.body;
  ASSERT_FALSE(sent.is_null());
  EXPECT_EQ(sent["nickName"], "한별");
  EXPECT_EQ(sent["portrait"], json(look.ToServerData()));
  EXPECT_EQ(sent["gamePotId"], player);
  EXPECT_EQ(sent["loginType"], 0);
  const auto account = server->FindAccount(NetworkManager::GetUUID());
  ASSERT_TRUE(account.has_value());
  EXPECT_EQ(account->nickName, "한별");
  EXPECT_EQ(account->portrait, json(look.ToServerData()).dump());

  EXPECT_EQ(hero().name, "한별");
  EXPECT_EQ(hero().look.portrait.tone, look.tone);
  // The outfit was a preview: the new hero wears nothing of it.
  EXPECT_EQ(hero().equip.cloth, 0);
  EXPECT_TRUE(NetworkManager::Instance()->IsGameServerLogin);

  // The check now finds the player, and the guest button opens nothing more.
  UIManager::Instance()->CloseAll(false);
  Frames(2);
  bool answered = false;
  NetworkManager::Instance()->CheckUser(ZELRALoginType::Guest, player, [&](R, const std::string&) { answered = true; });
  ASSERT_TRUE(RunUntil([&] { return answered; }));
  EXPECT_TRUE(*NetworkManager::Instance()->HasAccount);
  scene->OnClickGuestLogin();
  Frames(5);
  EXPECT_EQ(Window(), nullptr);
}

}  // namespace
