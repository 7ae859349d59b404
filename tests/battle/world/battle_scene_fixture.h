#pragma once
// The battle scene as the game loads it: the sample content's tables and world template, the scene
// manager booted past its resources, the window manager with the toasts, test characters made from
// built-in templates that raise the scene's channels, a cloud save the test answers and a loopback
// game server that keeps the game logs. Scene loads go through GameSceneManager::LoadScene.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/resources/content_types.h"
#include "app/resources/resource_manager.h"
#include "app/scenes/battle_scene.h"
#include "app/scenes/game_scene_manager.h"
#include "app/scenes/game_scenes.h"
#include "battle/character_fixture.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/collision_parts.h"
#include "battle/characters/hero.h"
#include "battle/world/field_dungeon.h"
#include "battle/world/world.h"
#include "game_server/game_server.h"
#include "model/player/user_data_fixture.h"
#include "net/network_manager.h"
#include "platform/log.h"
#include "platform/template_asset.h"
#include "platform/services/application.h"
#include "ui/framework/server_wait_window.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/alert_text.h"

namespace battle_scene_test {

using namespace battle_test;
using json = nlohmann::ordered_json;

inline constexpr int kTown = 1, kField = 101, kNextField = 102, kLastField = 302;

class SceneHero : public Hero {
 public:
  std::unique_ptr<AIController> CreateAIController() override { return std::make_unique<TestAI>(this); }
  std::string GetBaseWeaponFxName(bool, EquipSlot) override { return "sword"; }
};

inline constexpr const char* kUIRoot = R"({
  "name": "UIRoot",
  "components": [
    {"type": "Canvas"},
    {"type": "UIManager", "widgetRoots": [
      {"name": "Floating", "type": 0, "root": "Floating"}, {"name": "BottomMain", "type": 1, "root": "BottomMain"},
      {"name": "BottomButtons", "type": 2, "root": "BottomButtons"}, {"name": "TopWIndow", "type": 3, "root": "TopWIndow"},
      {"name": "TopWidget", "type": 4, "root": "TopWidget"}, {"name": "Main", "type": 5, "root": "Main"},
      {"name": "System", "type": 6, "root": "System"}
    ]}
  ],
  "children": [
    {"name": "Floating"}, {"name": "BottomMain"}, {"name": "BottomButtons"}, {"name": "TopWIndow"},
    {"name": "TopWidget"}, {"name": "Main"}, {"name": "System"}
  ]
})";

class BattleSceneTest : public user_data_test::UserDataTest {
 protected:
  void SetUp() override {
    UserDataTest::SetUp();
    BattleScene::ResetStatics();
    World::DefaultCulingMask = 0;
    World::EndingCullingMask = 0;
    RegisterContentTypes();
    ResourceManager::ClearBuiltInPrefabs();
    if (UsesTestCharacters()) {
      ResourceManager::AddBuiltInPrefab("prefab/hero", Template<SceneHero>("hero", CharacterType::Hero));
      ResourceManager::AddBuiltInPrefab("prefab/monster", Template<TestMonster>("monster", CharacterType::Monster));
      ResourceManager::AddBuiltInPrefab("prefab/gold_monster", Template<TestGoldMonster>("gold", CharacterType::Monster));
      ResourceManager::AddBuiltInPrefab("prefab/silver_monster",
                                        Template<TestSilverMonster>("silver", CharacterType::Monster));
      ResourceManager::AddBuiltInPrefab("prefab/npc", Template<TestCharacter>("npc", CharacterType::Npc));
    }
    const std::string alert = ResourceManager::Instance()->GetPrefabAddress("UIAlert");
    std::string error;
    auto alertPrefab =
        platform::ReadTemplateFile(table_test::BuiltContentFolder() + "/templates/" + alert + ".json", error);
    ASSERT_NE(alertPrefab, nullptr) << error;
    ResourceManager::AddBuiltInPrefab(alert, std::move(alertPrefab));
    auto spinner = platform::ReadTemplateFile(
        table_test::BuiltContentFolder() + "/templates/builtin/prefab/window/system/server_wait.json", error);
    ASSERT_NE(spinner, nullptr) << error;
    ResourceManager::AddBuiltInPrefab(UI::ServerWaitWindow::RES_ADDRESS, std::move(spinner));
    uiTemplate = platform::ReadTemplate(platform::AssetJson::parse(kUIRoot));
    platform::Instantiate(*uiTemplate, nullptr);

    // The boot waits for the resources, then brings up the tables, windows and effects.
    manager = GameSceneManager::Instance();
    ResourceManager* resources = ResourceManager::Instance();
    resources->StartRoutine(resources->Load(nullptr));
    for (int i = 0; i < 600 && !manager->IsInitialized(); ++i) Frames(1);
    ASSERT_TRUE(manager->IsInitialized());
    engine->RegisterScene(GameScenes::BATTLE, [](platform::Scene& scene) {
      scene.CreateNode("BattleScene")->AddComponent<BattleScene>();
    });
    CharacterManager* characters = CharacterManager::Instance();
    const platform::RoutineHandle load = characters->StartRoutine(characters->Load());
    for (int i = 0; i < 300 && load.IsRunning(); ++i) Frames(1);
    ASSERT_TRUE(characters->IsReady);

    net = NetworkManager::Instance();
    server = servers::GameServer::StartLoopback();
    ASSERT_NE(server, nullptr);
    net->gameApiUrl = server->Address();
    net->requestTimeoutMs = 3000;
    net->cloudSave = [this](json saveData, NetworkManager::CloudSaveCompleted completed) {
      saved.push_back(std::move(saveData));
      completed(saveError);
    };
    net->loginFinished = [] { return true; };

    user->LoadFrom(user_data_test::Record(user_data_test::NewAccountDocument()));
  }

  // False for a test of the game's own character templates, looks and AI.
  virtual bool UsesTestCharacters() const { return true; }

  void TearDown() override {
    if (CharacterManager::HasInstance()) CharacterManager::Instance()->Clear();
    ResourceManager::ClearBuiltInPrefabs();
    CharacterManager::MyCharacter.Reset();
    BattleScene::ResetStatics();
    World::DefaultCulingMask = 0;
    World::EndingCullingMask = 0;
    platform::Application::ResetLifecycle();
    if (net != nullptr) {
      net->cloudSave = nullptr;
      net->loginFinished = nullptr;
    }
  }

  template <class T>
  static std::unique_ptr<platform::SceneNode> Template(const std::string& name, CharacterType kind) {
    auto node = platform::SceneNode::CreateTemplate(name);
    node->AddComponent<TestController>();
    T* character = node->AddComponent<T>();
    if constexpr (std::is_same_v<T, TestCharacter>) character->kind = kind;
    character->deathStartEvent = BattleScene::DeathStartChannel();
    character->deathFinishEvent = BattleScene::DeathFinishChannel();
    node->CreateChild("model")->CreateChild("look")->AddComponent<TestLook>();
    // The body the gates and the pick-ups find, as the character templates have it.
    platform::SceneNode* body = node->CreateChild("body");
    auto* collider = body->AddComponent<platform::CircleCollider2D>();
    collider->SetRadius(10.0f);
    collider->layer = platform::LayerMask::NameToLayer("Character");
    body->AddComponent<CollisionParts>();
    return node;
  }

  // The current battle scene once it has loaded, else none.
  BattleScene* Scene() const {
    auto* scene = dynamic_cast<BattleScene*>(manager->CurrentScene());
    return scene != nullptr && scene->IsLoadingComplete ? scene : nullptr;
  }
  FieldDungeon* Field() const {
    BattleScene* scene = Scene();
    return scene != nullptr ? dynamic_cast<FieldDungeon*>(scene->CurrentSceneWorld()) : nullptr;
  }
  Hero* MyHero() const { return CharacterManager::MyCharacter.Get(); }

  // Frames until a battle scene other than `previous` has loaded; false after `limit` frames.
  bool RunUntilLoaded(const BattleScene* previous = nullptr, int limit = 600) {
    for (int i = 0; i < limit; ++i) {
      BattleScene* scene = Scene();
      if (scene != nullptr && scene != previous && manager->LoadingSceneType() == GameScene::SceneType::None)
        return true;
      Frames(1);
    }
    return false;
  }
  // Loads the battle scene for that map as the first load after the login does.
  BattleScene* LoadMap(MapType type, int mapId) {
    BattleScene::loadMapType = type;
    BattleScene::loadMapId = mapId;
    BattleScene* previous = Scene();
    manager->LoadScene(GameScene::SceneType::Battle, true, false, false);
    EXPECT_TRUE(RunUntilLoaded(previous)) << "the battle scene loads";
    return Scene();
  }

  // The texts of the toasts shown, oldest first.
  static std::vector<std::string> Toasts() {
    std::vector<std::string> texts;
    if (UIAlert* alert = UIAlert::Instance())
      for (const AlertText* line : alert->ActiveLines()) texts.push_back(line->Label() ? line->Label()->text() : "");
    return texts;
  }

  // Frames with a little real time for the transport, until the server stored that many game logs.
  std::vector<servers::GameServer::StoredLog> Logs(size_t count) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (server->GameLogs().size() < count && std::chrono::steady_clock::now() < deadline) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return server->GameLogs();
  }

  GameSceneManager* manager = nullptr;
  NetworkManager* net = nullptr;
  std::unique_ptr<servers::GameServer> server;
  std::unique_ptr<platform::SceneNode> uiTemplate;
  std::vector<json> saved;
  std::optional<std::string> saveError;
  platform::LogCapture log;
};

}  // namespace battle_scene_test
