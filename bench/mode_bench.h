#pragma once
// The start of the mode-run benchmarks: the battle scene over the built sample content, with the
// resources and character pools loaded, the sample saved player signed in at noon of its day and
// result saves answered at once, as the embedded cloud save would.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

#include "app/resources/content_types.h"
#include "resources/resource_manager.h"
#include "app/scenes/battle_scene.h"
#include "app/scenes/game_scene_manager.h"
#include "app/scenes/game_scenes.h"
#include "battle/characters/character_manager.h"
#include "data/register_table_types.h"
#include "model/buffs/buff_controller.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "net/login_data.h"
#include "net/network_manager.h"
#include "platform/asset_catalog.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/scene_node.h"
#include "platform/template_asset.h"
#include "sample_tables.h"

namespace bench_support {

// The window manager under a root canvas with its seven widget roots, as the game's scenes make it.
inline constexpr const char* kGameUIRoot = R"({
  "name": "UIRoot",
  "components": [
    {"type": "Canvas"},
    {"type": "UIManager", "rewardIconPrefab": "prefab/widget/reward_icon", "widgetRoots": [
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


inline constexpr float kModeStep = 1.0f / 60.0f;
// 2026-01-08 12:00 UTC: the sample player's day.
inline constexpr int64_t kSampleNoon = 1767873600;

class ModeBenchRunner : public platform::Component {};

struct ModeBench {
  using json = nlohmann::ordered_json;

  // With a UI root template, the root is made before the load, so that the window manager the load
  // finds is the one on its canvas.
  explicit ModeBench(benchmark::State& state, const char* uiRootTemplate = nullptr)
      : engine(std::make_unique<platform::ManualClock>()) {
    platform::Log::SetSink(nullptr);
    platform::Random::InitState(7);
    RegisterTableAssetTypes();
    RegisterContentTypes();
    platform::Assets::SetContentFolder(RPG_BUILT_CONTENT);
    platform::Assets::HoldRequests(false);
    if (uiRootTemplate != nullptr) {
      uiRoot = platform::ReadTemplate(platform::AssetJson::parse(uiRootTemplate));
      platform::Instantiate(*uiRoot, nullptr);
    }

    manager = GameSceneManager::Instance();
    ResourceManager* resources = ResourceManager::Instance();
    ModeBenchRunner* runner = engine.CreateNode("runner")->AddComponent<ModeBenchRunner>();
    runner->StartRoutine(resources->Load(nullptr));
    for (int i = 0; i < 600 && !manager->IsInitialized(); ++i) engine.RunFrame(kModeStep);
    if (!manager->IsInitialized()) {
      state.SkipWithError("the sample content did not load");
      return;
    }
    NetworkManager::Instance()->UpdateServerTime(kSampleNoon);
    // The result saves succeed at once, as the embedded cloud save would answer.
    NetworkManager::Instance()->cloudSave = [](json, NetworkManager::CloudSaveCompleted completed) {
      completed(std::nullopt);
    };
    BuffController::IntializeTime(NetworkManager::ServerTime());
    engine.RegisterScene(GameScenes::BATTLE, [](platform::Scene& scene) {
      scene.CreateNode("BattleScene")->AddComponent<BattleScene>();
    });
    CharacterManager* characters = CharacterManager::Instance();
    const platform::RoutineHandle pools = characters->StartRoutine(characters->Load());
    for (int i = 0; i < 20 && pools.IsRunning(); ++i) engine.RunFrame(kModeStep);
    if (!characters->IsReady) {
      state.SkipWithError("the character pools were not made");
      return;
    }
    user = manager->userData.get();
    Game::Network::Server::LoginData login;
    from_json(json::parse(bench_support::SamplePlayerDocument()), login);
    user->LoadFrom(login);
    hero = user->CurrentHero();
    ready = true;
  }
  ~ModeBench() {
    if (CharacterManager::HasInstance()) CharacterManager::Instance()->Clear();
  }

  template <class TWorld>
  TWorld* Loaded() const {
    auto* scene = dynamic_cast<BattleScene*>(manager->CurrentScene());
    if (scene == nullptr || !scene->IsLoadingComplete || manager->LoadingSceneType() != GameScene::SceneType::None)
      return nullptr;
    return dynamic_cast<TWorld*>(scene->CurrentSceneWorld());
  }
  platform::Engine engine;
  std::unique_ptr<platform::SceneNode> uiRoot;
  GameSceneManager* manager = nullptr;
  UserData* user = nullptr;
  HeroData* hero = nullptr;
  bool ready = false;
};

}  // namespace bench_support
