/*
 * Runs the title scene from its first load to the hand-over to battle, as coroutines that poll a
 * flag or task once per frame. FakeApiLogin checks the version and the account, then either opens
 * character creation or sends the login request, whose success starts OnGameServerLogin. That
 * routine lays the cloud save over a default account, applies the refusal checks and fills
 * userData. Both it and the creation window's success end in OnSuccessLogin, where the offline
 * reward's callback decides between GoToBattleScene and a stop. Refusals after the login request
 * has succeeded go through StopToTitle. Callbacks that can outlive the scene hold an ObjectRef and
 * test it before touching any member.
 */
#include "app/scenes/main_scene.h"

#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <utility>

#include "resources/resource_manager.h"
#include "app/scenes/game_scene_manager.h"
#include "app/scenes/sign_in_manager.h"
#include "app/scenes/title_window.h"
#include "model/player/zelra_statics.h"
#include "battle/characters/character_manager.h"
#include "core/language_manager.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "data/event_group_data.h"
#include "data/table_manager.h"
#include "model/buffs/buff_controller.h"
#include "model/buffs/buff_info.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "net/auth_manager.h"
#include "net/cloud_save_manager.h"
#include "net/network_manager.h"
#include "net/qd_util.h"
#include "platform/audio/audio_source.h"
#include "platform/engine.h"
#include "platform/preferences.h"
#include "platform/services/application.h"
#include "platform/services/attribution.h"
#include "platform/services/authentication_service.h"
#include "platform/services/device.h"
#include "platform/ticks.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_common_popup.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_system_notice_popup.h"
#include "ui/framework/ui_terms_popup.h"
#include "ui/windows/dungeon/offline_reward_popup.h"
#include "ui/windows/shop/create_character_window.h"

using platform::ServiceTask;
using Game::Network::Server::LoginData;

namespace {

std::string Text(std::string_view key) { return StringManager::Instance()->GetText(key); }

// Without a running engine this gives the tick value of the Unix epoch rather than failing, so
// callers get a fixed early time instead of a null clock.
int64_t DeviceUtcTicks() {
  const platform::Engine* engine = platform::Engine::Current();
  return engine != nullptr ? engine->clock().UtcNowTicks() : platform::ticks::kUnixEpoch;
}

int64_t DeviceUtcSeconds() { return QDUtil::UtcTicksToEpochSeconds(DeviceUtcTicks()); }

// Null means either that there is no UI manager or that the window is not active yet; Load polls
// it for the second case, so it must stay cheap and free of side effects.
TitleWindow* OpenTitleWindow() {
  return UI::UIManager::HasInstance() ? UI::UIManager::Instance()->GetActiveWidget<TitleWindow>() : nullptr;
}

// Takes the task by value while callers go on to read their own copy, so it relies on copies
// sharing one state. It returns as soon as the task is done, failed or not; callers that need the
// result must test succeeded() first.
template <class Task>
platform::Routine AwaitTask(Task task) {
  while (!task.isDone()) co_await platform::NextFrame{};
}

}  // namespace

// The fields are positional, so one added or dropped in the middle shifts all that follow. There
// are 22 of them, and the literal ends in a comma so that the language becomes the last: index 2
// gives "...,100,0,2".
std::string MainScene::DefaultGameOptions(int32_t languageIndex) {
  // In option order: BGM, SFX, DamageText, SkillEffect, EnhanceAni, ChattingTime,
  // AutoPowerSaving, CameraOrthographicSize, AutoHpPotion, AutoMpPotion, options 10 to 18,
  // DamageTextSize, DamageTextDisplayType, LanguageType.
  return "0.5,0.5,1,2,1,1,0,700,0.5,0.5,0,0,0,0,0,0,0,0,0,100,0," + std::to_string(languageIndex);
}

// Works only from its arguments, with no clock or service read here, so the same inputs give the
// same record. OnGameServerLogin and NewAccount both build on it, which keeps a created account
// and a first login on the same starting values.
Game::Network::Server::Response<LoginData> MainScene::DefaultAccount(const std::string& userId,
                                                                      const std::string& deviceIdentifier,
                                                                      int64_t nowSeconds, int32_t languageIndex) {
  using namespace Game::Network::Server;
  Response<LoginData> response;
  response.success = true;
  response.status = Status{};
  // OnGameServerLogin feeds this time to the server clock and later subtracts the last save from
  // it, so it must be in Unix seconds.
  response.status->utcTime = nowSeconds;
  response.status->code = 3;
  // The reference points into the response being returned; everything below fills that object in
  // place.
  LoginData& data = response.data.emplace();

  LoginData::Info& info = data.info;
  info.userId = userId;
  info.deviceIdentifier = deviceIdentifier;
  info.nickName = DEFAULT_NICK_NAME;
  info.closeChat = 0;
  info.joinDateTime = nowSeconds;
  // Zero is the mark of an account that was never saved; OnGameServerLogin tests it before working
  // out any time away.
  info.lastSaveTime = 0;
  info.newMail = 0;

  LoginData::Sheet& sheet = data.sheet;
  sheet.level = 1;
  sheet.exp = 1;
  sheet.combatPower = 1;
  sheet.maxCombatPower = 1;
  sheet.gold = sheet.cashFree = sheet.mileage = 0;
  sheet.AdFree = 0;
  sheet.lastMap = 1;
  sheet.recordMap = "1,0,1";
  // These sheet fields hold JSON as text, not arrays, so the number of zeros is part of the value
  // and has to be kept by hand.
  sheet.clearLev =
      "{\"chaosTower\":[0,0,0],\"cowRanch\":[0,0,0,0],\"dokkebe\":[0,0,0],\"goldCave\": [0,0,0,0,0,0,0]}";
  sheet.tix = sheet.smonTix = sheet.smonExp = sheet.smonRwdLev = "[0,0,0,0,0]";
  sheet.upgMetal = "[0,0,0,0,0,0,0]";
  sheet.eventCoin = 0;
  sheet.portrait = "[1,1,0,1,0,0]";
  sheet.costume = "[0,0]";
  sheet.titEquip = 0;
  sheet.titHold = "[]";
  sheet.str = sheet.con = sheet.wis = sheet.dex = sheet.wil = sheet.luc = 0;
  sheet.wpn = sheet.swpn = sheet.armor = sheet.boot = sheet.acc1 = sheet.acc2 = 0;
  sheet.lastContactTime = sheet.offlineTime = 0;
  sheet.goldUpgrade = "[0,0,0,0,0,0,0,0,0,0,0]";
  sheet.gameOptions = DefaultGameOptions(languageIndex);
  sheet.consumedCash = 0;
  sheet.purchaseCount = 0;
  sheet.dice = sheet.breakStone = sheet.scrapStatStone = 0;
  sheet.statStoneEquip = "[0,0,0,0,0,0]";

  LoginData::DataSheet& datum = data.datum;
  // Builds a five-number inventory row with the item number first and 1 second: item(30501) gives
  // {30501, 1, 0, 0, 0}.
  const auto item = [](int32_t no) { return IntArray{no, 1, 0, 0, 0}; };
  datum.invtWpn = IntArrays{item(30501), item(31001)};
  datum.invtSwpn = IntArrays{item(40001), item(40501)};
  datum.invtArm = IntArrays{item(60001), item(60401)};
  datum.invtBoot = IntArrays{item(70001)};
  datum.invtAcc = IntArrays{item(50001)};
  datum.invtUse = IntArrays{};
  datum.statStone = IntArrays{};
  datum.buff = LongArrays{};
  datum.passive = PassiveSkillResponse{};
  datum.skill = ActiveSkillReponse{};
  datum.pet = UserPetDataForServer{};
  datum.buy = HeroPurchaseDataResponse{};
  datum.clearLev = ClearLevelResponse{};
  datum.mobKill = MobKillResponse{};
  datum.asgmt = HeroMissionResponse{};
  datum.attendance = AttendanceResponse{};
  datum.evtProc = HeroEventDataResponse{};
  datum.pass = HeroMissionPassDataResponse{};
  datum.guideQuest = HeroGuideQuestResponse{};
  datum.eqSlot = HeroSlotOptionResponse{};
  return response;
}

void MainScene::Start() {
  GameScene::Start();
  // An absent preference reads as 0, so a fresh install is asked for consent; any other stored
  // value skips the popup.
  if (platform::Preferences::GetInt(PREF_TERMS_CONFIRM, 0) == 0) StartRoutine(ShowTermsPopup());
  if (platform::RemoteConfigService* config = RemoteConfigService()) {
    // The service can outlive this scene, so the listener holds a reference it can test instead of
    // a bare this.
    const platform::ObjectRef<MainScene> self(this);
    config->AddFetchCompleted([self](const platform::ConfigResponse& response) {
      if (MainScene* scene = self.Get()) scene->ApplyRemoteAndPostWorks(response);
    });
  }
}

// Loads the popup only when the scene does not have one already; a popup set beforehand is simply
// shown. If loading or instantiating fails, termsPopup stays null and the routine ends without
// showing anything.
platform::Routine MainScene::ShowTermsPopup() {
  if (termsPopup == nullptr && ResourceManager::HasInstance() && UI::UIManager::HasInstance()) {
    // The consent is part of the scene: its template is placed once, above the windows.
    // The answer may come after this routine is gone: it writes to a state of its own.
    struct Loaded {
      bool done = false;
      platform::SceneNode* prefab = nullptr;
    };
    const auto loaded = std::make_shared<Loaded>();
    ResourceManager::Instance()->LoadPrefab(TERMS_POPUP_ADDRESS,
                                            [loaded](bool success, platform::SceneNode* asset) {
                                              // A failed load is stored as a null prefab, and done
                                              // is still set below; otherwise the waiting loop
                                              // would never end.
                                              loaded->prefab = success ? asset : nullptr;
                                              loaded->done = true;
                                            });
    while (!loaded->done) co_await platform::NextFrame{};
    if (loaded->prefab != nullptr) {
      platform::SceneNode* instance = platform::Instantiate(
          *loaded->prefab, UI::UIManager::Instance()->GetUIRoot(UI::UIWidget::AttachRootType::System));
      termsPopup = instance != nullptr ? instance->GetComponent<UITermsPopup>() : nullptr;
    }
  }
  if (termsPopup != nullptr) termsPopup->Show();
}

void MainScene::OnDestroy() {
  // The title music loops, so it does not end by itself and is stopped before the base class tears
  // the scene down.
  if (audioSource != nullptr) audioSource->Stop();
  GameScene::OnDestroy();
}

void MainScene::ApplyRemoteAndPostWorks(const platform::ConfigResponse& response) {
  (void)response;
  // The values come from the service, not from the response argument. With no service,
  // CashedConfig keeps what it had and the listeners are still called with it.
  if (platform::RemoteConfigService* config = RemoteConfigService()) CashedConfig = config->appConfig();
  // A listener must not add to or remove from OnRemoteConfigUpdated, because that would invalidate
  // this loop's iterators.
  for (const auto& listener : OnRemoteConfigUpdated) listener(CashedConfig);
  LogUtil::Log("Remote Config fetched and applied.");
}

// Works strictly in sequence: the title window, its music, the common sounds, then the characters.
// Each missing manager or audio source skips its own step only, so the load still finishes without
// it.
platform::Routine MainScene::Load(SetLoadingPercent setLoadingPercent) {
  (void)setLoadingPercent;
  isCreateAccount = false;
  if (userData != nullptr) userData->offlineSeconds = 0;
  if (UI::UIManager::HasInstance()) {
    // Creation is asynchronous and no callback is passed, so the loop below waits until the window
    // shows up as the active one.
    CreateWidgetAsync<TitleWindow>(nullptr);
    while (OpenTitleWindow() == nullptr) co_await platform::NextFrame{};
  }
  if (audioSource != nullptr) {
    audioSource->loop = true;
    // The fallback of 0.5 equals the BGM field in DefaultGameOptions, so the title plays at the
    // default volume before an account is loaded.
    audioSource->volume = platform::Preferences::GetFloat(PREF_BGM, 0.5f);
    if (ResourceManager::HasInstance()) {
      struct Loaded {
        bool done = false;
        platform::AudioClip* clip = nullptr;
      };
      const auto loaded = std::make_shared<Loaded>();
      ResourceManager::Instance()->LoadSound(TITLE_MUSIC, [loaded](bool success, platform::AudioClip* clip) {
        loaded->clip = success ? clip : nullptr;
        loaded->done = true;
      });
      while (!loaded->done) co_await platform::NextFrame{};
      if (loaded->clip != nullptr) audioSource->SetClip(loaded->clip);
    }
    // Runs whether or not the clip arrived; after a failed load the source keeps whatever clip it
    // already had.
    audioSource->Play();
  }
  if (ResourceManager::HasInstance()) {
    platform::Routine sounds = ResourceManager::Instance()->LoadSFXSoundCommon();
    co_await std::move(sounds);
  }
  if (CharacterManager* characters = CharacterManager::Instance()) {
    // The character manager is registered with the scene only after its own load has run to the
    // end.
    platform::Routine pools = characters->Load();
    co_await std::move(pools);
    AddManager(characters);
  }
}

// Gets from a finished sign-in to the login request. It can end early in three ways: a login
// already running, an app version that is too old, or an account without a player.
platform::Routine MainScene::FakeApiLogin() {
  LogUtil::Log("FakeApiLogin()");
  // A second sign-in while a login runs (a cached session and a tap) starts no second login.
  if (loginRunning) co_return;
  // The two flags differ: loginRunning keeps this routine from running twice, while startLogin
  // makes OnClickGameStart do nothing. Once the login request succeeds, loginRunning stays set, so
  // this scene object starts no further login.
  loginRunning = true;
  startLogin = true;
  const int64_t version = GetAndroidVersionCode();
  // Only completion is awaited. After a failed fetch the check below uses whatever configuration
  // the service holds.
  ServiceTask<bool> fetch = FetchConfigsAsync();
  co_await AwaitTask(fetch);
  const platform::RemoteConfigService* config = RemoteConfigService();
  // A missing service or key gives a minimum of 0, which lets every non-negative version code
  // through. With a minimum of 42, version 41 stops here and 42 goes on.
  const int64_t minVersion = config != nullptr ? config->appConfig().GetLong(REMOTE_VERSION_KEY, 0) : 0;
  LogUtil::LogFormat("FakeApiLogin() version: {0}, minVersion: {1}", version, minVersion);
  if (version < minVersion) {
    startLogin = false;
    loginRunning = false;
    if (UICommonPopup* popup = UI::UIManager::HasInstance() ? UI::UIManager::Instance()->CreateWindow<UICommonPopup>(this) : nullptr) {
      popup->Open("", Text("Auto_Update"), "", Text("confirm2"), [](UICommonPopup::Response) {
        platform::Application::Quit();
        ZELRA::ZELRAStatics::GoStore();
      });
    }
    co_return;
  }
  // The signed-in login type and id, as the sign-in stored them.
  const ZELRA::SignInManager* signIn = ZELRA::SignInManager::Instance();
  // Both values are read once and kept, so the account check and the login request below are sure
  // to ask about the same account.
  const ZELRALoginType loginType = signIn->GetLastLoginType();
  const std::string loginId = signIn->UserId();
  // The account check: an account the game server has no player for makes one first, in the
  // character creation, whose success completes the login.
  const auto checked = std::make_shared<bool>(false);
  // The callback only reports that an answer came; the answer itself is read from NetworkManager's
  // HasAccount afterwards. The flag is shared because the reply may arrive after this routine is
  // gone.
  NetworkManager::Instance()->CheckUser(loginType, loginId,
                                        [checked](NetworkRequestResult, const std::string&) { *checked = true; });
  while (!*checked) co_await platform::NextFrame{};
  // Clearing loginRunning lets a later sign-in run this routine again, since the creation window
  // may be left without making a player.
  if (OpenCreateCharacterWhenNoAccount(loginType)) {
    loginRunning = false;
    co_return;
  }
  const platform::ObjectRef<MainScene> self(this);
  // The reply's content is not used: on success the account is put together in OnGameServerLogin
  // from the defaults and the cloud save.
  NetworkManager::Instance()->LoginAPIServer(
      loginType, loginId, [self](NetworkRequestResult result, const NetworkManager::LoginReply&, const std::string& info) {
        MainScene* scene = self.Get();
        if (scene == nullptr) return;
        if (result != NetworkRequestResult::Success) {
          LogUtil::LogError("LoginAPIServer failed: " + info);
          UIAlert::Pop("notice_gameserver_connect_fail");
          // This failure does not go back through the title scene. Both flags are cleared and the
          // buttons refreshed so that the player can try again in place.
          scene->startLogin = false;
          scene->loginRunning = false;
          if (TitleWindow* window = OpenTitleWindow()) window->UpdateLoginButtons();
          return;
        }
        scene->StartRoutine(scene->OnGameServerLogin(result, info));
      });
}

// The message is kept as the restart reason, while noticeText is what the player reads now; a
// caller may give the notice a longer text.
void MainScene::StopToTitle(const std::string& message, const std::string& noticeText) {
  ZELRA::ZELRAStatics::SetRestartInfo(ZELRA::RestartInfo("", message));
  // Locked before the notice opens, so that auto-saving is already off while the countdown runs.
  NetworkManager::Instance()->AutoSaveLock();
  startLogin = false;
  // A notice still open from an earlier stop is reused, so repeated stops do not stack windows.
  UISystemNoticePopup* notice = noticePopup.Get();
  if (notice == nullptr && UI::UIManager::HasInstance()) {
    notice = UISystemNoticePopup::Show(UI::UIManager::Instance()->GetUIRoot(UI::UIWidget::AttachRootType::System));
    noticePopup = platform::ObjectRef<UISystemNoticePopup>(notice);
  }
  const platform::ObjectRef<MainScene> self(this);
  if (notice != nullptr) {
    // With the scene gone there is no notice reference to release, so the callback goes straight
    // to the title.
    notice->Open("", noticeText, "", "", [self](UISystemNoticePopup::Response response) {
      if (MainScene* scene = self.Get()) scene->OnResultNoticePopupGoTitle(static_cast<int>(response));
      else GameSceneManager::GoTitle();
    }, Text("notice_go_title"), GO_TITLE_SECONDS);
    return;
  }
  // Without the built-in notice: its record, and the countdown on the delayed actions.
  UI::UIManager::ShowNoticePopup("", noticeText, "", "", nullptr);
  // Nothing on screen drives the countdown in this branch, so the delayed action is what brings
  // the player to the title after 3 seconds.
  GameSceneManager::AddDelayedAction([] { GameSceneManager::GoTitle(); }, static_cast<float>(GO_TITLE_SECONDS));
}

// The code goes into the localised text as its argument and tells the failures apart: "uid" for no
// signed-in player, "load" for a save or user data that could not be used.
void MainScene::StopWithAccessError(const std::string& code) {
  const std::string message = StringManager::Instance()->GetText("error_access_token", false, {code});
  LogUtil::LogError("the login stops: " + message);
  StopToTitle(message, message);
}

// The order matters: until the ban and device checks have passed, only the local response and the
// server clock change. loginData and userData are written after them, so a refused login leaves
// both untouched.
platform::Routine MainScene::OnGameServerLogin(NetworkRequestResult result, std::string subinfo) {
  (void)result;
  (void)subinfo;
  // 1. The signed-in player.
  const platform::AuthenticationService* auth = AuthManager::Authentication();
  if (auth == nullptr || !auth->isSignedIn()) {
    LogUtil::Log(std::string("GetUserId() Exception: ") +
                 (auth == nullptr ? "the authentication service is not available" : "nobody is signed in"));
    StopWithAccessError("uid");
    co_return;
  }
  const std::string playerId = auth->playerId();
  // 2. The default account, 3. the server clock from the device's UTC.
  const int64_t now = DeviceUtcSeconds();
  Game::Network::Server::Response<LoginData> response =
      DefaultAccount(playerId, platform::Device::deviceUniqueIdentifier(), now, LanguageManager::CurrentLanguage());
  NetworkManager* network = NetworkManager::Instance();
  // Must come before the steps below that read ServerTime(), which are the buff clock and the
  // backup check.
  network->UpdateServerTime(response.status->utcTime);

  // 4. The cloud save over the defaults. Nothing is kept of a failed read.
  CloudSaveManager* cloud = CloudSaveManager::Instance();
  // The keys are read first because they answer two questions: an empty list means there is
  // nothing to load and the defaults stand, and the ban check further down searches the same list.
  ServiceTask<std::vector<std::string>> keysTask = cloud->GetKeysInCloud();
  co_await AwaitTask(keysTask);
  if (!keysTask.succeeded()) {
    StopWithAccessError("load");
    co_return;
  }
  const std::vector<std::string> keys = keysTask.result();
  if (!keys.empty()) {
    ServiceTask<platform::CloudSaveItems> itemsTask = cloud->LoadAllAsync();
    co_await AwaitTask(itemsTask);
    if (!itemsTask.succeeded()) {
      StopWithAccessError("load");
      co_return;
    }
    // The save is read into a copy, so an exception halfway cannot leave a mix of defaults and
    // saved parts in the response.
    LoginData filled = *response.data;
    try {
      CloudSaveManager::UpdateLoginData(filled, itemsTask.result());
    } catch (const std::exception& error) {
      LogUtil::LogError(std::string("the saved document does not read: ") + error.what());
      StopWithAccessError("load");
      co_return;
    }
    // The document is this player's, whichever id it was saved with.
    filled.info.userId = playerId;
    *response.data = std::move(filled);
  }
  LoginData& data = *response.data;

  // 5. A ban.
  for (const std::string& key : keys) {
    // The presence of the key alone is the ban; its value is not looked at.
    if (key != CloudSaveManager::kBanKey) continue;
    LogUtil::Log("This user is banned.");
    UIAlert::Pop("notice_banned_user");
    StopToTitle(Text("notice_banned_user"), Text("notice_banned_user") + Text("notice_game_restart"));
    co_return;
  }
  // 6, 7. A second device within 180 s of its last save.
  const std::string deviceId = platform::Device::deviceUniqueIdentifier();
  // This is the raw lastSaveTime in UTC ticks, before it is turned into seconds below.
  const bool duplicate = NetworkManager::IsDuplicateLogin(data.info.lastSaveTime);
  LogUtil::LogFormat("OnGameServerLogin() deviceId: " + data.info.deviceIdentifier +
                         ", SystemInfo.deviceUniqueIdentifier: " + deviceId + ", lastSaveTime: {0}, isDuplicateLogin: {1}",
                     data.info.lastSaveTime, duplicate ? "True" : "False");
  // Both conditions are needed. The device that made the last save may return at once, and another
  // device gets in once the save is old enough. With an empty cloud save the record carries this
  // device's own id from DefaultAccount, so a new account passes.
  if (data.info.deviceIdentifier != deviceId && duplicate) {
    UIAlert::Pop("error_duplicate_connection");
    StopToTitle(Text("error_duplicate_connection"), Text("error_duplicate_connection") + Text("notice_game_restart"));
    co_return;
  }
  // 8. The buff clock, on the server's time. 9. The load.
  BuffController::IntializeTime(NetworkManager::ServerTime());
  // Stored here and again further down, because the offline time is filled into data only after
  // userData has been loaded.
  loginData = data;
  if (userData == nullptr) {
    StopWithAccessError("load");
    co_return;
  }
  userData->LoadFrom(data);
  // 10. The time away; an account that was never saved has none.
  const bool everSaved = data.info.lastSaveTime != 0;
  // Changes units: lastSaveTime is in ticks, while offlineTime and everything compared with it are
  // in Unix seconds.
  data.sheet.offlineTime = everSaved ? QDUtil::UtcTicksToEpochSeconds(data.info.lastSaveTime) : 0;
  // A save at second 1700000000 and a login at 1700003600 give 3600 seconds away. A device clock
  // behind the save gives a negative number, which is not clamped here.
  userData->offlineSeconds = everSaved ? response.status->utcTime - data.sheet.offlineTime : 0;
  userData->info.offlineTime = data.sheet.offlineTime;
  userData->offlineNewItemSeconds = 0;
  loginData = data;
  const int64_t away = userData->offlineSeconds;
  // Kept apart from userData->offlineSeconds, which the reward step may change, so that
  // OfflineSecondsAtLogin still reports the original figure.
  offlineSecondsAtLogin = away;
  // The sign is split off first so that the divisions and remainders below work on a non-negative
  // span.
  const int64_t span = away < 0 ? -away : away;
  char spanText[48];
  // Days, then hours, minutes and seconds: 93784 seconds print as "1.02:03:04" and -5 as
  // "-0.00:00:05".
  std::snprintf(spanText, sizeof spanText, "%s%lld.%02lld:%02lld:%02lld", away < 0 ? "-" : "",
                static_cast<long long>(span / 86400), static_cast<long long>(span % 86400 / 3600),
                static_cast<long long>(span % 3600 / 60), static_cast<long long>(span % 60));
  LogUtil::LogFormat("OfflineReward::오프라인 유지 시간 {0}초 {1} ", away, std::string(spanText));
  LogUtil::Log("새 컨텐츠(stat stone) 오프라인 보상 시간 : " + std::to_string(userData->offlineNewItemSeconds) + "초");
  // 11.
  OnSuccessLogin();
  // 12. A daily backup of a high-level hero.
  const HeroData* hero = userData->CurrentHero();
  // Passes the converted seconds from the sheet, not lastSaveTime, because serverNow is in seconds
  // as well.
  if (hero != nullptr && NeedsBackupSave(hero->level, data.sheet.offlineTime, everSaved, NetworkManager::ServerTime()))
    network->RequestBackupSave();
}

bool MainScene::NeedsBackupSave(int32_t heroLevel, int64_t lastSaveSeconds, bool everSaved, int64_t serverNow) {
  // Level 100 is the first to qualify. everSaved is tested before the dates because a last save of
  // 0 would otherwise count as a day long past.
  return heroLevel > 99 && everSaved && QDUtil::is_passed_a_day(lastSaveSeconds, serverNow);
}

// The common end of a normal login and of character creation; userData must already be loaded. It
// does not change the scene itself: that waits for the reward's callback.
void MainScene::OnSuccessLogin() {
  if (const platform::AuthenticationService* auth = AuthManager::Authentication(); auth != nullptr && auth->isSignedIn())
    platform::Attribution::SetCustomerUserId(auth->playerId());
  NetworkManager* network = NetworkManager::Instance();
  // The player is handed over before the combat stat is initialised, and the stat is initialised
  // before GetLastStat passes it to the reward.
  network->setUserData(userData);
  UI::UIManager::SetNewEvent(userData != nullptr ? userData->CurrentHero() : nullptr, false);
  platform::Attribution::LogEvent("sng_login", {{"sng_attr_success", "1"}});
  network->InitializeCombatStat();
  const platform::ObjectRef<MainScene> self(this);
  OfflineRewardPopup::RewardProcess(userData, network->GetLastStat(), [self](bool isSuccess) {
    if (MainScene* scene = self.Get()) scene->OnCompleteOfflineReward(isSuccess);
  });
}

void MainScene::OnSuccessCreateUser() {
  isCreateAccount = true;
  // The creation window loaded the player (with the server and buff clocks) in place of the login
  // proper: a player that was never saved has no time away.
  loginData = LoginData{};
  // Clears the record of any earlier login, so that LastLoginData then carries only the new hero's
  // name.
  if (userData != nullptr) {
    userData->offlineSeconds = 0;
    userData->offlineNewItemSeconds = 0;
    loginData.info.nickName = userData->CurrentHero() != nullptr ? userData->CurrentHero()->name : std::string();
  }
  offlineSecondsAtLogin = 0;
  OnSuccessLogin();
}

void MainScene::OnCompleteOfflineReward(bool isSuccess) {
  LogUtil::LogFormat("OnCompleteOfflineReward() isSuccess: {0}", isSuccess ? "True" : "False");
  if (!isSuccess) {
    ShowErrorPopupWithOfflineReward();
    return;
  }
  // The online buffs of the hero's level.
  HeroData* hero = userData != nullptr ? userData->CurrentHero() : nullptr;
  // A missing hero or buff table skips the online buffs but does not hold up the move to battle.
  const BuffTable* buffTable = TableManager::HasInstance() ? TableManager::Instance()->GetTable<BuffTable>() : nullptr;
  if (hero != nullptr && buffTable != nullptr) {
    std::vector<const BuffInfo*> online;
    buffTable->GetOlineBuffList(hero->level, online);
    hero->buffs.RefreshOlineBuffs(online);
  }
  NetworkManager* network = NetworkManager::Instance();
  // Both checks start only after the reward has succeeded, so a failed grant returns above without
  // reaching them.
  network->CheckOnline();
  network->CheckBan();
  StartRoutine(GoToBattleScene());
}

platform::Routine MainScene::GoToBattleScene() {
  // Set before the listeners run, so IsLoginDone() is already true when they ask.
  loginDone = true;
  for (const auto& listener : OnLoginDone) listener(*this);
  if (NetworkManager::HasInstance()) NetworkManager::Instance()->StartPhotonNetwork();
  // The title windows are closed before the battle scene is requested.
  if (UI::UIManager::HasInstance()) UI::UIManager::Instance()->CloseAll(false);
  if (GameSceneManager::HasInstance())
    GameSceneManager::Instance()->LoadScene(SceneType::Battle, false, true, true);
  // There is nothing to await, and this statement is what makes the function a coroutine; without
  // it the function would run off its end with no Routine to return.
  co_return;
}

void MainScene::ShowErrorPopupWithOfflineReward() {
  // The save road's first save after login would run even under the lock: without the player it
  // has nothing to write, so no part of a failed grant reaches the stored document.
  NetworkManager::Instance()->setUserData(nullptr);
  // Uses the same text as StopWithAccessError with the code "off", but writes no error line to the
  // log.
  const std::string message = StringManager::Instance()->GetText("error_access_token", false, {"off"});
  StopToTitle(message, message);
}

void MainScene::OnResultNoticePopupGoTitle(int response) {
  (void)response;
  // The notice is released and its reference dropped before the scene changes; whichever response
  // closed it, the way leads to the title.
  if (UISystemNoticePopup* notice = noticePopup.Get()) notice->Release();
  noticePopup = nullptr;
  GameSceneManager::GoTitle();
}

// Only sets the flag that blocks further taps; the login itself is started through FakeApiLogin,
// which does not test startLogin.
void MainScene::OnClickGameStart() {
  if (!IsLoadingComplete || startLogin) return;
  startLogin = true;
  if (OpenTitleWindow() == nullptr) LogUtil::LogError("TitleWindow is null in MainScene.OnClickGameStart()");
}

void MainScene::OnClickGuestLogin() {
  LogUtil::Log("OnClickGuestLogin()");
  OpenCreateCharacterWindow();
}

void MainScene::OnClickGoogleLogin() { OpenCreateCharacterWindow(); }

bool MainScene::OpenCreateCharacterWhenNoAccount(ZELRALoginType loginType) {
  if (!NeedsCreateCharacter()) return false;
  // Every type other than Google takes the guest handler; both handlers open the same creation
  // window.
  if (loginType == ZELRALoginType::Google)
    OnClickGoogleLogin();
  else
    OnClickGuestLogin();
  return true;
}

// HasAccount has three states: empty while unanswered, true, and false. Only a definite false asks
// for a creation, so after a check without an answer FakeApiLogin goes on to the login request.
bool MainScene::NeedsCreateCharacter() {
  const std::optional<bool>& hasAccount = NetworkManager::Instance()->HasAccount;
  return hasAccount.has_value() && !*hasAccount && UI::UIManager::HasInstance();
}

void MainScene::OpenCreateCharacterWindow() {
  // Tested again here because the button handlers call this directly, without the check in
  // OpenCreateCharacterWhenNoAccount.
  if (!NeedsCreateCharacter()) return;
  // The creation is this account's login: the server clock starts from the device's UTC and the
  // buff clock on it, as in the login proper, before the preview reads either.
  NetworkManager::Instance()->UpdateServerTime(DeviceUtcSeconds());
  BuffController::IntializeTime(NetworkManager::ServerTime());
  const platform::ObjectRef<MainScene> self(this);
  CreateWidgetAsync<CreateCharacterWindow>([self](CreateCharacterWindow* window) {
    // The callback gets null when no window could be made, and then nothing is hooked up.
    if (window == nullptr) return;
    // One listener per window, however often it opens.
    window->onCreateCharacterSuccess.RemoveAllListeners();
    window->onCreateCharacterSuccess.AddListener([self] {
      if (MainScene* scene = self.Get()) scene->OnSuccessCreateUser();
    });
  });
}

ZELRALoginType MainScene::SignedInLoginType() const { return ZELRA::SignInManager::Instance()->GetLastLoginType(); }

std::string MainScene::SignedInUserId() const { return ZELRA::SignInManager::Instance()->UserId(); }

Game::Network::Server::Response<LoginData> MainScene::NewAccount() const {
  const platform::AuthenticationService* auth = AuthManager::Authentication();
  // With nobody signed in the account is still built, with an empty user id, whereas
  // OnGameServerLogin stops in that case.
  const std::string playerId = auth != nullptr && auth->isSignedIn() ? auth->playerId() : std::string();
  return DefaultAccount(playerId, platform::Device::deviceUniqueIdentifier(), DeviceUtcSeconds(),
                        LanguageManager::CurrentLanguage());
}

// The map is emptied first, so entries from an earlier call do not survive and a missing group
// table leaves it empty.
void MainScene::setUpServerEventData(std::map<std::string, std::vector<int64_t>>& table) {
  table.clear();
  auto* groups = TableManager::Instance()->GetTableByDataType<ZELRA::Data::EventGroupData>();
  if (groups == nullptr) return;
  // Group 12 becomes "12" -> {0, 4102444800, 4102444800}, which is a start at the epoch with the
  // end and disable times in 2100.
  for (const auto& entry : *groups) table[std::to_string(entry.key)] = {0, EVENT_FOREVER, EVENT_FOREVER};
}
