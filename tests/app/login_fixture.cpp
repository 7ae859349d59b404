/*
 * Builds the whole login environment for one test and takes it down again. The constructor swaps
 * in memory preference stores and makes a temporary folder; SetUp then registers prefabs, creates
 * the embedded services over that folder, hands them to the managers and starts a loopback server.
 * The managers are shared singletons that hold plain pointers to services the fixture owns, so the
 * destructor detaches them before it frees anything.
 */
#include "app/login_fixture.h"

namespace login_test {

LoginTest::LoginTest()
    : previousPreferences(platform::Preferences::SetCurrent(std::make_unique<platform::MemoryPreferenceStore>())),
      previousProtected(platform::ProtectedPreferences::SetCurrent(std::make_unique<platform::MemoryPreferenceStore>())) {
  // mkdtemp replaces the six X's in place, so afterwards the string holds the real path of the new
  // folder.
  std::string pattern = (std::filesystem::temp_directory_path() / "rpg-login-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  platform::Attribution::Reset();
  folder = pattern;
}

void LoginTest::SetUp() {
  platform::Assets::SetContentFolder(table_test::BuiltContentFolder());
  LoadToEnd();
  RegisterContentTypes();
  GameScenes::RegisterSceneComponentTypes();
  resources = ResourceManager::Instance();
  // Clears prefabs left in the static registry before this test adds its own.
  ResourceManager::ClearBuiltInPrefabs();
  const std::string built = table_test::BuiltContentFolder();
  AddBuiltIn(resources->GetPrefabAddress("TitleWindow"), built + "/templates/prefab/window/title_window.json");
  AddBuiltIn(resources->GetPrefabAddress("UICommonPopup"), built + "/templates/prefab/window/system/common_popup.json");
  AddBuiltIn(resources->GetPrefabAddress("UIAlert"), built + "/templates/prefab/window/system/alert.json");
  AddBuiltIn(resources->GetPrefabAddress("OfflineRewardPopup"),
             built + "/templates/prefab/window/battle/offline_reward_popup.json");
  AddBuiltIn(UISystemNoticePopup::RES_ADDRESS, built + "/templates/builtin/prefab/system_notice_popup.json");
  UIManager::ResetNoticePopup();
  uiTemplate = platform::ReadTemplate(platform::AssetJson::parse(ui_test::kGameUIRoot));
  platform::Instantiate(*uiTemplate, nullptr);
  InstallTexts(LoginTexts());

  auth = std::make_unique<platform::EmbeddedAuthenticationService>(engine->dispatcher(), folder);
  // Cloud saves hold on to the authentication service, which must therefore be created first and
  // freed later.
  cloud = std::make_unique<platform::EmbeddedCloudSaveService>(engine->dispatcher(), folder, *auth);
  google = std::make_unique<platform::GoogleSignIn>(engine->dispatcher());
  // The file exists before the service that is pointed at it. It sets no minimum version; the
  // version gate test overwrites it with 5, which is above the version code 1 set below.
  WriteRemoteConfig("{\"contentsLock\": {\"values\": []}}");
  remote = std::make_unique<platform::EmbeddedRemoteConfigService>(engine->dispatcher(), folder / "remote_config.json");
  MainScene::SetRemoteConfigService(remote.get());
  platform::BuildSettings::SetVersionCode(1);
  AuthManager::UseServices(auth.get(), google.get());
  NetworkManager* network = NetworkManager::Instance();
  CloudSaveManager::Instance()->SetService(cloud.get());
  InstallCloudSave(*network);
  AuthManager* authManager = AuthManager::Instance();
  AuthManager::ConnectLoginFinished(*network);
  // The configuration arrives from another thread, so frames are run until it is there.
  RunUntil([authManager] { return authManager->configuration.has_value(); });
  server = servers::GameServer::StartLoopback();
  ASSERT_NE(server, nullptr);
  // The addresses can be read only once the server is running, hence after the null check.
  network->gameApiUrl = server->Address();
  network->gatewayUrl = server->GatewayAddress();
  ZELRA::SignInManager::ResetInstance();
  ZELRA::SignInManager::SetEditorLoginEnabled(false);
  OfflineRewardPopup::Reset();
  // Starts the server time from the test's simulated clock, in Unix seconds, so both agree when a
  // login begins.
  NetworkManager::Instance()->UpdateServerTime(NowSeconds());
}

LoginTest::~LoginTest() {
  ZELRA::SignInManager::ResetInstance();
  ZELRA::SignInManager::SetEditorLoginEnabled(false);
  OfflineRewardPopup::Reset();
  MainScene::SetRemoteConfigService(nullptr);
  AuthManager::UseServices(nullptr, nullptr);
  if (CloudSaveManager::HasInstance()) CloudSaveManager::Instance()->SetService(nullptr);
  UIManager::ResetNoticePopup();
  ResourceManager::ClearBuiltInPrefabs();
  // The services' workers complete through the engine's dispatcher: they go first.
  remote.reset();
  google.reset();
  cloud.reset();
  auth.reset();
  server.reset();
  platform::LocalizationSettings::SetInstance(nullptr);
  // Puts back the stores that the constructor's swap returned, so that later tests find the
  // preferences they had before.
  platform::Preferences::SetCurrent(std::move(previousPreferences));
  platform::ProtectedPreferences::SetCurrent(std::move(previousProtected));
  std::error_code ec;
  // The error code overload reports a failed removal without throwing, as an exception leaving a
  // destructor would end the process.
  std::filesystem::remove_all(folder, ec);
}

void LoginTest::AddBuiltIn(const std::string& address, const std::string& file) {
  std::string error;
  auto prefab = platform::ReadTemplateFile(file, error);
  // Reports the path with the reader's reason and returns before a null prefab can be registered.
  ASSERT_NE(prefab, nullptr) << file << ": " << error;
  ResourceManager::AddBuiltInPrefab(address, std::move(prefab));
}

}  // namespace login_test
