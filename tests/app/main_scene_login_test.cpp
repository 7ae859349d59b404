// The main scene's login from a signed-in player to the hand-over to the battle scene: the
// default account, a saved player, the stops on the way (each leaving the stored document as it
// was), the second device, the version gate and the daily backup.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/login_fixture.h"
#include "model/buffs/buff_controller.h"
#include "model/items/inventory_data.h"
#include "model/player/user_data.h"
#include "model/player/user_data_fixture.h"
#include "net/encrypt_utility.h"
#include "net/save_type.h"
#include "platform/enum_names.h"
#include "platform/log.h"
#include "platform/services/attribution.h"
#include "platform/services/device.h"
#include "platform/ticks.h"
#include "ui/framework/ui_common_popup.h"

namespace {

using json = nlohmann::json;
using ZELRA::SignInManager;
using platform::ticks::kPerSecond;
using platform::ticks::kUnixEpoch;

// A cloud save whose listing or load can be made to fail; everything else goes to the real one.
class FaultyCloud : public platform::CloudSaveService {
 public:
  explicit FaultyCloud(platform::CloudSaveService& real) : real_(real) {}
  platform::ServiceTask<std::vector<std::string>> ListAllKeysAsync() override {
    if (!failKeys) return real_.ListAllKeysAsync();
    platform::ServiceTask<std::vector<std::string>> task;
    task.Fail({platform::ServiceErrorKind::Other, "listing refused"});
    return task;
  }
  platform::ServiceTask<platform::CloudSaveItems> LoadAllAsync() override {
    if (!failLoad) return real_.LoadAllAsync();
    platform::ServiceTask<platform::CloudSaveItems> task;
    task.Fail({platform::ServiceErrorKind::Other, "load refused"});
    return task;
  }
  platform::ServiceTask<platform::CloudSaveItems> LoadAsync(const std::set<std::string>& keys) override {
    return real_.LoadAsync(keys);
  }
  platform::ServiceTask<std::map<std::string, std::string>> SaveAsync(const platform::CloudSaveValues& values) override {
    if (!failSave) return real_.SaveAsync(values);
    platform::ServiceTask<std::map<std::string, std::string>> task;
    task.Fail({platform::ServiceErrorKind::Other, "save refused"});
    return task;
  }
  platform::ServiceTask<std::vector<std::string>> ListAllCustomKeysAsync(const std::string& customId) override {
    return real_.ListAllCustomKeysAsync(customId);
  }

  bool failKeys = false;
  bool failLoad = false;
  bool failSave = false;

 private:
  platform::CloudSaveService& real_;
};

class MainSceneLoginTest : public login_test::LoginTest {
 protected:
  void SetUp() override {
    LoginTest::SetUp();
    platform::Preferences::SetInt(MainScene::PREF_TERMS_CONFIRM, 1);
    player = SignedInGuest();
    SignInManager::Instance()->setLoginInfo(ZELRALoginType::Guest, player);
    AuthManager::Instance()->loginFinished = true;
    // The game server knows this device's account: the login goes past the account check (a
    // device without one makes its player first, in the character creation's tests).
    server->HandleRequest("login", EncryptUtility::Encrypt(json{{"uuid", NetworkManager::GetUUID()}, {"nickName", "Player"}}.dump()));
    server->ClearReceived();
  }

  UserData& user() { return *GameSceneManager::Instance()->userData; }
  HeroData& hero() { return *user().CurrentHero(); }

  // A new main scene over the scene manager's player, loaded, the login started as the title
  // window starts it; runs until the login handed over or stopped.
  MainScene* Login() {
    MainScene* scene = engine->CreateNode("MainScene")->AddComponent<MainScene>();
    scene->userData = &user();
    scene->IsLoadingComplete = true;
    GameSceneManager::Instance()->SetCurrentScene(scene);
    Frames(1);
    scene->startLogin = true;
    scene->StartRoutine(scene->FakeApiLogin());
    EXPECT_TRUE(RunUntil([scene] { return scene->IsLoginDone() || !scene->startLogin; }));
    return scene;
  }

  // The sample saved player as stored by this device (or another), saved at `savedAgo` seconds.
  json SavedPlayer(int64_t savedAgoTicks, const std::string& device) {
    json document = user_data_test::SampleDocument();
    document["info"]["deviceIdentifier"] = device;
    document["info"]["userId"] = player;
    document["info"]["lastSaveTime"] = clock->UtcNowTicks() - savedAgoTicks;
    return document;
  }

  // Ends a case: the scene goes and the save road stops once its last save has landed, so the
  // next case's stored document is not overwritten.
  void Settle(MainScene* scene) {
    Frames(3);
    NetworkManager::Instance()->setUserData(nullptr);
    EXPECT_TRUE(RunUntil([] { return !NetworkManager::Instance()->IsSaveInFlight(); }));
    engine->Destroy(scene->node());
    Frames(1);
  }

  std::string ThisDevice() const { return platform::Device::deviceUniqueIdentifier(); }
  static std::string RestartMessage() {
    const auto& info = ZELRA::ZELRAStatics::GetRestartInfo();
    return info ? info->message : std::string();
  }

  std::string player;
};

TEST_F(MainSceneLoginTest, ANewAccountLogsInWithTheDefaultsAndIsSavedAtOnce) {
  platform::LogCapture logs;
  MainScene* scene = Login();
  ASSERT_TRUE(scene->IsLoginDone());
  EXPECT_EQ(hero().level, 1);
  EXPECT_EQ(hero().name, "Player");
  size_t items = 0;
  for (const SaveType part : {SaveType::invtWpn, SaveType::invtSwpn, SaveType::invtArm, SaveType::invtBoot,
                              SaveType::invtAcc, SaveType::invtUse, SaveType::statStone})
    items += hero().inventory.ToServerData(part).value_or(Game::Network::Server::IntArrays{}).size();
  EXPECT_EQ(items, 8u);
  // Each option its own value, the language last.
  const std::vector<float> options = {0.5f, 0.5f, 1, 2, 1, 1, 0, 700, 0.5f, 0.5f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 0,
                                      static_cast<float>(LanguageManager::CurrentLanguage())};
  EXPECT_EQ(hero().optionInfo.listConfig, options);
  // Never saved: no time away.
  EXPECT_EQ(user().info.offlineTime, 0);
  EXPECT_EQ(scene->LastLoginData().sheet.offlineTime, 0);
  EXPECT_TRUE(logs.Contains(platform::LogLevel::Info, "OfflineReward::오프라인 보상 시간 미달로 보상 없음"));
  // The game-server login carried the signed-in type and player.
  bool loginSeen = false;
  for (const auto& request : server->ReceivedRequests()) {
    if (request.path != "login") continue;
    loginSeen = true;
    EXPECT_EQ(request.body.value("loginType", -1), 0);
    EXPECT_EQ(request.body.value("gamePotId", std::string()), player);
  }
  EXPECT_TRUE(loginSeen);
  // The attribution knows the player and the login; the buff clock runs on the server's time.
  EXPECT_EQ(platform::Attribution::customerUserId(), player);
  bool loginEvent = false;
  for (const auto& event : platform::Attribution::loggedEvents()) loginEvent = loginEvent || event.name == "sng_login";
  EXPECT_TRUE(loginEvent);
  EXPECT_NEAR(static_cast<double>(BuffController::GetNowSeconds() - kUnixEpoch / kPerSecond),
              static_cast<double>(NetworkManager::ServerTime()), 60.0);
  // The save road writes the whole document right after the login.
  ASSERT_TRUE(RunUntil([this] { return Stored().contains("data"); }));
  const json document = json::parse(Stored().at("data").first);
  EXPECT_EQ(document["info"]["userId"], player);
  EXPECT_EQ(document["userSheet"]["level"], "1");
}

TEST_F(MainSceneLoginTest, ASecondSignInWhileTheLoginRunsStartsNoSecondLogin) {
  MainScene* scene = engine->CreateNode("MainScene")->AddComponent<MainScene>();
  scene->userData = &user();
  scene->IsLoadingComplete = true;
  GameSceneManager::Instance()->SetCurrentScene(scene);
  Frames(1);
  scene->StartRoutine(scene->FakeApiLogin());
  scene->StartRoutine(scene->FakeApiLogin());
  ASSERT_TRUE(RunUntil([scene] { return scene->IsLoginDone(); }));
  Frames(10);
  EXPECT_EQ(server->CountsByPath()["login"], 1);
}

TEST_F(MainSceneLoginTest, ALaterRunLoadsTheSavedPlayerAndItsTimeAway) {
  Login();
  ASSERT_TRUE(RunUntil([this] { return Stored().contains("data"); }));
  const json first = json::parse(Stored().at("data").first);
  const int64_t joined = first["info"]["joinDateTime"];
  const int64_t savedAt = (static_cast<int64_t>(first["info"]["lastSaveTime"]) - kUnixEpoch) / kPerSecond;

  Frames(3);
  NetworkManager::Instance()->setUserData(nullptr);
  ASSERT_TRUE(RunUntil([] { return !NetworkManager::Instance()->IsSaveInFlight(); }));
  clock->SetUtcNow(clock->UtcNowTicks() + 3600 * kPerSecond);
  user().Reset();
  platform::LogCapture logs;
  MainScene* scene = Login();
  ASSERT_TRUE(scene->IsLoginDone());
  EXPECT_EQ(scene->LastLoginData().info.joinDateTime, joined) << "the saved account, not a new one";
  EXPECT_EQ(hero().level, 1);
  EXPECT_EQ(user().info.offlineTime, savedAt);
  // An hour, and the frames the login took.
  const int64_t away = scene->OfflineSecondsAtLogin();
  EXPECT_GE(away, 3600);
  EXPECT_LE(away, 3600 + 60);
  bool awayLogged = false;
  for (const std::string& line : logs.Texts(platform::LogLevel::Info))
    awayLogged = awayLogged || line.starts_with("OfflineReward::오프라인 유지 시간 " + std::to_string(away) + "초");
  EXPECT_TRUE(awayLogged);
}

struct Fault {
  const char* name;
  std::function<void(FaultyCloud&)> arrange;
  std::string message;  // the restart reason
};

TEST_F(MainSceneLoginTest, AFaultStopsTheLoginWithItsNoticeAndLeavesTheDocumentAlone) {
  FaultyCloud faulty(*cloud);
  CloudSaveManager::Instance()->SetService(&faulty);
  const std::string access = Text("error_access_token");
  const auto code = [&access](const std::string& c) { return access.substr(0, access.find("{0}")) + c + ")"; };
  const std::vector<Fault> faults = {
      {"listing", [](FaultyCloud& f) { f.failKeys = true; }, code("load")},
      {"load", [](FaultyCloud& f) { f.failLoad = true; }, code("load")},
      {"parse", [this](FaultyCloud&) { Store({{"data", "not a document"}}); }, code("load")},
      {"player id", [this](FaultyCloud&) { auth->SignOut(false); }, code("uid")},
      {"ban", [this](FaultyCloud&) { Store({{"ban", 1}}); }, Text("notice_banned_user")},
  };
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.name);
    faulty.failKeys = faulty.failLoad = false;
    Store({{"data", SavedPlayer(3600 * kPerSecond, ThisDevice())}});
    const auto stored = Stored();
    fault.arrange(faulty);
    const auto before = auth->isSignedIn() ? Stored() : stored;
    user().Reset();
    NetworkManager::Instance()->AutoSaveUnlock();
    MainScene* scene = Login();
    EXPECT_FALSE(scene->IsLoginDone());
    EXPECT_EQ(RestartMessage(), fault.message);
    EXPECT_TRUE(NetworkManager::Instance()->IsAutoSaveLocked());
    ASSERT_NE(scene->NoticePopup(), nullptr);
    EXPECT_TRUE(scene->NoticePopup()->MessageLabel()->text().starts_with(fault.message));
    EXPECT_EQ(scene->NoticePopup()->LimitTimeSec(), 3);
    EXPECT_EQ(hero().level, 1) << "nothing loaded";
    Frames(30);
    if (!auth->isSignedIn()) {
      EXPECT_EQ(SignedInGuest(), player);
    }
    EXPECT_EQ(Stored(), before);
    Settle(scene);
  }
}

TEST_F(MainSceneLoginTest, AFailedOfflineRewardStopsWithoutSavingAnythingOfIt) {
  FaultyCloud faulty(*cloud);
  CloudSaveManager::Instance()->SetService(&faulty);
  Store({{"data", SavedPlayer(3600 * kPerSecond, ThisDevice())}});
  const auto before = Stored();
  faulty.failSave = true;
  MainScene* scene = Login();
  EXPECT_FALSE(scene->IsLoginDone());
  const std::string access = Text("error_access_token");
  EXPECT_EQ(RestartMessage(), access.substr(0, access.find("{0}")) + "off)");
  EXPECT_TRUE(NetworkManager::Instance()->IsAutoSaveLocked());
  // The saves work again: still nothing of the grant is written.
  faulty.failSave = false;
  Frames(60);
  EXPECT_EQ(Stored(), before);
}

TEST_F(MainSceneLoginTest, TheGameServerDownShowsTheToastAndThePanelAndLoadsNothing) {
  Store({{"data", SavedPlayer(3600 * kPerSecond, ThisDevice())}});
  const auto before = Stored();
  server->FailNext(500, 10);
  MainScene* scene = Login();
  EXPECT_FALSE(scene->IsLoginDone());
  EXPECT_FALSE(scene->startLogin);
  EXPECT_EQ(Toasts(), std::vector<std::string>{Text("notice_gameserver_connect_fail")});
  EXPECT_NE(hero().name, "Hanbyeol") << "nothing loaded";
  Frames(30);
  EXPECT_EQ(Stored(), before);
}

TEST_F(MainSceneLoginTest, AnotherDeviceIsRefusedWithin180SecondsOfItsLastSave) {
  struct Case {
    const char* name;
    std::string device;
    int64_t savedAgo;
    bool refused;
  };
  // The login runs a few frames (of simulated time) after the document is stored: the cases stay
  // clear of the 180 s edge, which the duplicate test itself pins to the tick.
  const std::vector<Case> cases = {
      {"other device 170 s ago", "other-device", 170 * kPerSecond, true},
      {"other device 190 s ago", "other-device", 190 * kPerSecond, false},
      {"this device 10 s ago", ThisDevice(), 10 * kPerSecond, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Store({{"data", SavedPlayer(c.savedAgo, c.device)}});
    user().Reset();
    NetworkManager::Instance()->AutoSaveUnlock();
    MainScene* scene = Login();
    EXPECT_EQ(scene->IsLoginDone(), !c.refused);
    if (c.refused) {
      EXPECT_EQ(RestartMessage(), Text("error_duplicate_connection"));
      EXPECT_EQ(hero().level, 1);
    } else {
      EXPECT_EQ(hero().name, "Hanbyeol");
    }
    Settle(scene);
  }
}

TEST_F(MainSceneLoginTest, AnOlderVersionThanTheRemoteMinimumGetsTheUpdatePopupAndNoLogin) {
  WriteRemoteConfig("{\"version_aos\": 5}");
  MainScene* scene = Login();
  EXPECT_FALSE(scene->startLogin);
  EXPECT_FALSE(scene->IsLoginDone());
  UICommonPopup* popup = UIManager::Instance()->GetActiveWidget<UICommonPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->MessageLabel()->text(), Text("Auto_Update"));
  EXPECT_EQ(server->CountsByPath().count("login"), 0u);
}

TEST(MainSceneBackup, AHeroAbove99WhoseLastSaveWasAnEarlierUtcDayIsBackedUp) {
  // 2024-01-02 00:00:10 UTC, and the seconds before it.
  const int64_t now = 1704153610;
  struct Case {
    int32_t level;
    int64_t saved;
    bool everSaved;
    bool backup;
  };
  const Case cases[] = {
      {100, now - 86400, true, true}, {99, now - 86400, true, false}, {100, now - 5, true, false},
      {100, now - 11, true, true},    {100, 0, false, false},        {150, now - 3 * 86400, true, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MainScene::NeedsBackupSave(c.level, c.saved, c.everSaved, now), c.backup) << c.level << " " << c.saved;
}

TEST_F(MainSceneLoginTest, AHeroBelowTheBackupLevelSavedYesterdayGetsNoBackup) {
  int backups = 0;
  NetworkManager::Instance()->backupSave = [&backups](nlohmann::ordered_json) { ++backups; };
  Store({{"data", SavedPlayer(86400 * kPerSecond, ThisDevice())}});
  MainScene* scene = Login();
  ASSERT_TRUE(scene->IsLoginDone());
  EXPECT_EQ(hero().name, "Hanbyeol");
  EXPECT_EQ(backups, 0);
}

// A document is saved as the signed-in player's, whatever id it was stored or loaded with, and its
// members go into the stored text in save order.
TEST_F(MainSceneLoginTest, ADocumentOfAnotherIdIsSavedAsTheSignedInPlayersInSaveOrder) {
  json stored = SavedPlayer(3600 * kPerSecond, ThisDevice());
  stored["info"]["userId"] = "someone-else";
  Store({{"data", stored}});
  MainScene* scene = Login();
  ASSERT_TRUE(scene->IsLoginDone());
  EXPECT_EQ(hero().name, "Hanbyeol");
  const auto savedDocument = [this] { return nlohmann::ordered_json::parse(Stored().at("data").first); };
  ASSERT_TRUE(RunUntil([&] { return savedDocument()["info"]["lastSaveTime"] != stored["info"]["lastSaveTime"]; }));
  std::vector<std::string> order;
  for (int i = 0; i <= static_cast<int>(SaveType::statStone); ++i)
    order.push_back(platform::EnumToString(static_cast<SaveType>(i)));
  const auto check = [&](const nlohmann::ordered_json& document) {
    EXPECT_EQ(document["info"]["userId"], player);
    std::vector<std::string> members;
    for (const auto& [key, value] : document.items()) members.push_back(key);
    EXPECT_EQ(members, order);
    EXPECT_EQ(document["userSheet"].begin().key(), "level");
  };
  check(savedDocument());

  // The sample loaded into the signed-in hero, as the demo loads it: saved under this player too.
  Settle(scene);
  NetworkManager* network = NetworkManager::Instance();
  network->setUserData(&user());
  json sample = user_data_test::SampleDocument();
  sample["info"]["userId"] = "sample-player";
  sample["info"]["nickName"] = "Loaded";
  user().LoadFrom(user_data_test::Record(sample));
  bool saved = false;
  network->RequestSaveDataCmd(true, false, [&saved](NetworkRequestResult, const std::string&) { saved = true; });
  ASSERT_TRUE(RunUntil([&] { return saved && !network->IsSaveInFlight(); }));
  ASSERT_EQ(savedDocument()["info"]["nickName"], "Loaded");
  check(savedDocument());
}

}  // namespace
