/*
 * Boots the game's singletons in the order they depend on each other, so that a test can load
 * battle scenes frame by frame. SetUp registers the built-in prefabs before the resource load
 * starts, then waits for the scene manager, the guide panels and the characters before it connects
 * the loopback server. Loading and waiting happen in loops that step frames up to a limit, since
 * the routines advance only while frames run. BattleScene and World keep their state in statics,
 * so it is reset both before and after a case.
 */
#include "battle/world/battle_scene_fixture.h"

#include "core/string_manager.h"

#include "ui/framework/ui_root_template.h"
#include "ui/framework/ui_system_notice_popup.h"
#include "ui/hud/ui_guide_quest.h"

namespace battle_scene_test {

BattleSceneTest::BattleSceneTest() = default;
BattleSceneTest::~BattleSceneTest() = default;

void BattleSceneTest::SetUp() {
  UserDataTest::SetUp();
  BattleScene::ResetStatics();
  World::DefaultCulingMask = 0;
  World::EndingCullingMask = 0;
  RegisterContentTypes();
  ResourceManager::ClearBuiltInPrefabs();
  // A virtual call is fine here because SetUp runs after construction, so a derived fixture's
  // override takes effect.
  if (UsesTestCharacters()) {
    ResourceManager::AddBuiltInPrefab("prefab/hero", Template<SceneHero>("hero", CharacterType::Hero));
    ResourceManager::AddBuiltInPrefab("prefab/monster", Template<TestMonster>("monster", CharacterType::Monster));
    ResourceManager::AddBuiltInPrefab("prefab/gold_monster", Template<TestGoldMonster>("gold", CharacterType::Monster));
    ResourceManager::AddBuiltInPrefab("prefab/silver_monster",
                                      Template<TestSilverMonster>("silver", CharacterType::Monster));
    // Of these templates only this one uses the kind passed in: Template assigns it just when T is
    // exactly TestCharacter.
    ResourceManager::AddBuiltInPrefab("prefab/npc", Template<TestCharacter>("npc", CharacterType::Npc));
  }
  const std::string alert = ResourceManager::Instance()->GetPrefabAddress("UIAlert");
  std::string error;
  auto alertPrefab =
      platform::ReadTemplateFile(table_test::BuiltContentFolder() + "/templates/" + alert + ".json", error);
  // A fatal failure here ends SetUp at once. GoogleTest then skips the test body but still runs
  // TearDown, which therefore has to cope with a half-built fixture.
  ASSERT_NE(alertPrefab, nullptr) << error;
  ResourceManager::AddBuiltInPrefab(alert, std::move(alertPrefab));
  auto spinner = platform::ReadTemplateFile(
      table_test::BuiltContentFolder() + "/templates/builtin/prefab/window/system/server_wait.json", error);
  ASSERT_NE(spinner, nullptr) << error;
  ResourceManager::AddBuiltInPrefab(UI::ServerWaitWindow::RES_ADDRESS, std::move(spinner));
  uiTemplate = platform::ReadTemplate(platform::AssetJson::parse(ui_test::kGameUIRoot));
  platform::Instantiate(*uiTemplate, nullptr);

  // The boot waits for the resources, then brings up the tables, windows and effects.
  manager = GameSceneManager::Instance();
  ResourceManager* resources = ResourceManager::Instance();
  resources->StartRoutine(resources->Load(nullptr));
  // The condition is tested before each frame, so the wait ends as soon as the manager is ready.
  // The assert after it turns a used-up limit into a failure.
  for (int i = 0; i < 600 && !manager->IsInitialized(); ++i) Frames(1);
  ASSERT_TRUE(manager->IsInitialized());
  // The guide-quest panels, as the game's UI root makes them.
  UI::UIManager* ui = UI::UIManager::Instance();
  UiGuideQuest::AttachPanels(*ui);
  for (int i = 0; i < 60 && ui->uiGuideQuest == nullptr; ++i) Frames(1);
  ASSERT_NE(ui->uiGuideQuest, nullptr);
  engine->RegisterScene(GameScenes::BATTLE, [](platform::Scene& scene) {
    scene.CreateNode("BattleScene")->AddComponent<BattleScene>();
  });
  CharacterManager* characters = CharacterManager::Instance();
  const platform::RoutineHandle load = characters->StartRoutine(characters->Load());
  for (int i = 0; i < 300 && load.IsRunning(); ++i) Frames(1);
  // A routine that has stopped need not have succeeded, so the flag is checked as well as the
  // handle.
  ASSERT_TRUE(characters->IsReady);

  net = NetworkManager::Instance();
  server = servers::GameServer::StartLoopback();
  ASSERT_NE(server, nullptr);
  net->gameApiUrl = server->Address();
  net->requestTimeoutMs = 3000;
  // Answers within the same call. An empty saveError reports success and a text reports that
  // failure, but the data is recorded either way, so saved counts attempts and not successes.
  net->cloudSave = [this](json saveData, NetworkManager::CloudSaveCompleted completed) {
    saved.push_back(std::move(saveData));
    completed(saveError);
  };
  net->loginFinished = [] { return true; };

  user->LoadFrom(user_data_test::Record(user_data_test::NewAccountDocument()));
}

void BattleSceneTest::AddSystemNoticePopup() {
  std::string error;
  auto notice = platform::ReadTemplateFile(
      table_test::BuiltContentFolder() + "/templates/builtin/prefab/system_notice_popup.json", error);
  ASSERT_NE(notice, nullptr) << error;
  ResourceManager::AddBuiltInPrefab(UISystemNoticePopup::RES_ADDRESS, std::move(notice));
}

void BattleSceneTest::UseSampleEnglishTexts(const std::function<void()>& beforeSelecting) {
  auto localization = platform::LocalizationSettings::FromContentFolder(table_test::BuiltContentFolder());
  ASSERT_NE(localization, nullptr);
  localization->SetPreloadTables({StringManager::LOCALIZATION_TABLE_NAME});
  std::unique_ptr<platform::LocalizationSettings> previous = platform::LocalizationSettings::SetInstance(std::move(localization));
  // Only the first call keeps the replaced settings. On a second call, previous is the sample's
  // own instance, and storing it would lose the one TearDown must put back.
  if (!localizationReplaced_) previousLocalization_ = std::move(previous);
  localizationReplaced_ = true;
  platform::LocalizationSettings& settings = platform::LocalizationSettings::Instance();
  settings.InitializationOperation();
  if (beforeSelecting) beforeSelecting();
  settings.SetSelectedLocale(settings.GetLocale("en"));
  for (int i = 0; i < 30 && !StringManager::Instance()->TableLoaded(); ++i) Frames(1);
  ASSERT_TRUE(StringManager::Instance()->TableLoaded());
}

void BattleSceneTest::TearDown() {
  // The flag decides, not the pointer, because the settings replaced may have been null and are
  // then restored as null.
  if (localizationReplaced_) platform::LocalizationSettings::SetInstance(std::move(previousLocalization_));
  localizationReplaced_ = false;
  if (CharacterManager::HasInstance()) CharacterManager::Instance()->Clear();
  ResourceManager::ClearBuiltInPrefabs();
  CharacterManager::MyCharacter.Reset();
  BattleScene::ResetStatics();
  World::DefaultCulingMask = 0;
  World::EndingCullingMask = 0;
  platform::Application::ResetLifecycle();
  // net is still null when SetUp stopped before reaching it. The cloudSave callback captures this
  // fixture, so it must not stay in the manager once the fixture is gone.
  if (net != nullptr) {
    net->cloudSave = nullptr;
    net->loginFinished = nullptr;
  }
}

// The current battle scene once it has loaded, else none.
BattleScene* BattleSceneTest::Scene() const {
  auto* scene = dynamic_cast<BattleScene*>(manager->CurrentScene());
  return scene != nullptr && scene->IsLoadingComplete ? scene : nullptr;
}
FieldDungeon* BattleSceneTest::Field() const {
  BattleScene* scene = Scene();
  return scene != nullptr ? dynamic_cast<FieldDungeon*>(scene->CurrentSceneWorld()) : nullptr;
}

// Frames until a battle scene other than `previous` has loaded; false after `limit` frames.
bool BattleSceneTest::RunUntilLoaded(const BattleScene* previous, int limit) {
  for (int i = 0; i < limit; ++i) {
    BattleScene* scene = Scene();
    // All three conditions matter: the old scene stays current for a while after a load is
    // requested, and the new one can be complete while the manager is still finishing the load.
    if (scene != nullptr && scene != previous && manager->LoadingSceneType() == GameScene::SceneType::None)
      return true;
    Frames(1);
  }
  return false;
}
// Loads the battle scene for that map as the first load after the login does.
BattleScene* BattleSceneTest::LoadMap(MapType type, int mapId) {
  // The target goes into the statics before LoadScene, because the scene reads it from there. A
  // timeout is only a non-fatal failure and can return null, so callers assert on the result.
  BattleScene::loadMapType = type;
  BattleScene::loadMapId = mapId;
  BattleScene* previous = Scene();
  manager->LoadScene(GameScene::SceneType::Battle, true, false, false);
  EXPECT_TRUE(RunUntilLoaded(previous)) << "the battle scene loads";
  return Scene();
}

// The texts of the toasts shown, oldest first.
std::vector<std::string> BattleSceneTest::Toasts() {
  std::vector<std::string> texts;
  if (UIAlert* alert = UIAlert::Instance())
    for (const AlertText* line : alert->ActiveLines()) texts.push_back(line->Label() ? line->Label()->text() : "");
  return texts;
}

// Frames with a little real time for the transport, until the server stored that many game logs.
std::vector<servers::GameServer::StoredLog> BattleSceneTest::Logs(size_t count) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // The count is a minimum: more logs may come back, or fewer once the ten seconds are over, so
  // callers check the size before indexing.
  while (server->GameLogs().size() < count && std::chrono::steady_clock::now() < deadline) {
    Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return server->GameLogs();
}

}  // namespace battle_scene_test
