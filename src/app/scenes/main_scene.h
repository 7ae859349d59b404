#pragma once
// The scene of type Main, the first scene the scene manager loads: it shows the title window and
// the terms consent, keeps the remote configuration, and runs the login once the player has
// signed in through the title window: the minimum-version gate, the game-server login, then the
// login proper (default account, cloud save, ban and second-device checks, the load into the user
// data, the offline time and reward) and the move to the battle scene.
//
// Every stop on the way back to the title stores a restart reason and locks auto-saving before
// anything is loaded or saved, so a refused or failed login leaves the stored document as it was.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ui/framework/game_scene.h"
#include "net/login_data.h"
#include "net/login_type.h"
#include "net/server_responses.h"
#include "net/network_request_result.h"
#include "net/remote_config_channel.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/services/build_settings.h"
#include "platform/services/remote_config_service.h"
#include "platform/services/service_task.h"
#include "ui/windows/shop/create_character_scene.h"

class UITermsPopup;
class UISystemNoticePopup;

namespace platform {
class AudioSource;
}

class MainScene : public GameScene, public ICreateCharacterScene {
 public:
  using LoginData = Game::Network::Server::LoginData;

  static constexpr const char* PREF_TERMS_CONFIRM = "TermsConfirm";
  static constexpr const char* PREF_BGM = "GameConfigBGM";
  static constexpr const char* REMOTE_VERSION_KEY = "version_aos";
  static constexpr const char* TITLE_MUSIC = "sound/bgm/title";
  static constexpr const char* TERMS_POPUP_ADDRESS = "prefab/window/system/terms_popup";
  static constexpr const char* DEFAULT_NICK_NAME = "Player";
  // The notice's countdown before the title scene.
  static constexpr int32_t GO_TITLE_SECONDS = 3;
  // The Unix seconds of 2100-01-01 00:00 UTC: the end and the disable time of every event.
  static constexpr int64_t EVENT_FOREVER = 4102444800;

  MainScene() = default;
  MainScene(const MainScene& other) : GameScene(other) {}

  // The remote configuration the game reads (not owned); none until the services are set up.
  static void SetRemoteConfigService(platform::RemoteConfigService* service) { RemoteConfigChannel::SetService(service); }
  static platform::RemoteConfigService* RemoteConfigService() { return RemoteConfigChannel::Service(); }

  // Fetches the remote configuration: true once the fetch completed; the task fails when the fetch
  // fails, is cancelled or there is no service.
  static platform::ServiceTask<bool> FetchConfigsAsync() { return RemoteConfigChannel::FetchConfigsAsync(); }

  // The app's version code (a setting; 1 unless set).
  static int64_t GetAndroidVersionCode() { return platform::BuildSettings::versionCode(); }
  // The store page the update popup opens is ZELRAStatics' store link.

  // The record a new account starts from, before the cloud save overwrites it part by part.
  // nowSeconds is the device's UTC now in Unix seconds.
  static Game::Network::Server::Response<LoginData> DefaultAccount(const std::string& userId,
                                                                    const std::string& deviceIdentifier,
                                                                    int64_t nowSeconds, int32_t languageIndex);
  // A hero above level 99 whose last save (Unix seconds; 0: never saved) lies on an earlier UTC day
  // than serverNow gets a backup of the full save at login.
  static bool NeedsBackupSave(int32_t heroLevel, int64_t lastSaveSeconds, bool everSaved, int64_t serverNow);
  // Every option of a new account in the plain comma-separated form the options load reads.
  static std::string DefaultGameOptions(int32_t languageIndex);

  SceneType Type() const override { return SceneType::Main; }
  platform::Routine Load(SetLoadingPercent setLoadingPercent) override;

  // The version gate, then the game-server login request.
  platform::Routine FakeApiLogin();
  // The login proper.
  platform::Routine OnGameServerLogin(NetworkRequestResult result, std::string subinfo);
  void OnSuccessLogin();
  void OnSuccessCreateUser();
  void OnCompleteOfflineReward(bool isSuccess);
  platform::Routine GoToBattleScene();
  void ApplyRemoteAndPostWorks(const platform::ConfigResponse& response);

  void OnClickGameStart();
  // Open the character creation when the account check answered that there is no player yet.
  void OnClickGuestLogin();
  void OnClickGoogleLogin();

  // The creation window's view of the signed-in account (the sign-in's stored type and id) and
  // the default account of the signed-in player at the device's now.
  ZELRALoginType SignedInLoginType() const override;
  std::string SignedInUserId() const override;
  Game::Network::Server::Response<LoginData> NewAccount() const override;

  void ShowErrorPopupWithOfflineReward();
  void OnResultNoticePopupGoTitle(int response);
  // One entry per event group: the group id as decimal text -> [0, 2100-01-01, 2100-01-01].
  static void setUpServerEventData(std::map<std::string, std::vector<int64_t>>& table);

  // Scene content, set by the scene's builder (not owned).
  platform::AudioSource* audioSource = nullptr;
  UITermsPopup* termsPopup = nullptr;

  bool isCreateAccount = false;
  bool startLogin = false;
  platform::RemoteConfiguration CashedConfig;
  std::vector<std::function<void(const platform::RemoteConfiguration&)>> OnRemoteConfigUpdated;
  // Told when the login hands over to the battle scene, before the scene changes.
  std::vector<std::function<void(const MainScene&)>> OnLoginDone;

  // The login record of the last login proper (tests and the demo read it).
  const LoginData& LastLoginData() const { return loginData; }
  // Set once the login has handed over to the battle scene.
  bool IsLoginDone() const { return loginDone; }
  // The seconds away worked out by the last login proper (before the offline reward took them).
  int64_t OfflineSecondsAtLogin() const { return offlineSecondsAtLogin; }
  // The notice of a stopped login, or nullptr.
  UISystemNoticePopup* NoticePopup() const { return noticePopup.Get(); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  // The login stops: a restart reason, auto-saving locked, the notice with its countdown, then
  // the title scene.
  void StopToTitle(const std::string& message, const std::string& noticeText);
  // The login's own failures: "error_access_token" with a short code.
  void StopWithAccessError(const std::string& code);
  platform::Routine ShowTermsPopup();
  // NetworkManager knows the account has no player (and there are windows to make one in).
  static bool NeedsCreateCharacter();
  // Opens CreateCharacterWindow when the account has no player.
  void OpenCreateCharacterWindow();
  // The scene button of the login type opens it; false, with nothing opened, when there is a player.
  bool OpenCreateCharacterWhenNoAccount(ZELRALoginType loginType);

  LoginData loginData;
  platform::ObjectRef<UISystemNoticePopup> noticePopup;
  bool loginDone = false;
  // FakeApiLogin is on its way: from its start until it stops before the login proper.
  bool loginRunning = false;
  int64_t offlineSecondsAtLogin = 0;
};
