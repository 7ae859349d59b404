// One fixed step of the projectile manager with 100 live projectiles over 30 targets: each
// projectile's move, its hit test against the physics, and the hand-over of the hits that fell due
// to their targets.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/resources/content_types.h"
#include "resources/resource_manager.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/collision_parts.h"
#include "battle/combat/action_data.h"
#include "battle/combat/character_action_controller.h"
#include "battle/combat/projectile.h"
#include "battle/combat/projectile_data.h"
#include "battle/combat/projectile_manager.h"
#include "battle/world/battle_assets.h"
#include "battle/world/relation_manager.h"
#include "bench_characters.h"
#include "platform/asset_catalog.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/physics/collider2d.h"
#include "platform/random.h"
#include "platform/scene_node.h"

namespace {

namespace fs = std::filesystem;
using platform::Vector3;

constexpr int kProjectiles = 100;
constexpr int kTargets = 30;
constexpr float kStep = 1.0f / 60.0f;

// Gives the characters an action controller that sets up no actions and ignores attack resets, so
// they need no action data.
class NoActions : public CharacterActionController {
 public:
  void InitializeActions() override {}
  void ResetAttackAnimation(int) override {}
};

// Rows of the benchmark's own, in a content folder that goes with it: a standing area projectile
// hitting everyone in its radius every 0.1 s, and a standing one hitting those who come in.
struct Content {
  // The process id in the folder name keeps benchmarks running at the same time apart. Anything
  // left under that name is removed first, so old rows cannot mix with the new ones.
  Content() : path(fs::temp_directory_path() / ("rpg_bench_projectile_" + std::to_string(::getpid()))) {
    fs::remove_all(path);
    fs::create_directories(path / "projectiles");
    const std::pair<const char*, const char*> rows[] = {
        {"area", R"({"hitType": 1, "customWaveTerm": 0.1, "colliderRadius": 45, "moveType": -1,
                     "penetration": 1, "lifeTime": 1000000})"},
        {"wave", R"({"colliderRadius": 45, "moveType": -1, "penetration": 1, "lifeTime": 1000000})"}};
    std::vector<platform::ResourceLocation> locations;
    for (const auto& [name, json] : rows) {
      const std::string file = std::string("projectiles/") + name + ".json";
      // The stream is a temporary, so the file is flushed and closed at the end of this statement,
      // before anything loads it.
      std::ofstream(path / file) << json;
      locations.push_back({std::string("projectile/") + name, file, ProjectileData::TYPE_NAME,
                           {BattleAssets::PROJECTILE_LABEL}});
    }
    // Written once all rows are listed. It maps an address such as projectile/area to
    // projectiles/area.json, and gives each entry the label shared by projectile rows.
    std::ofstream(path / platform::Assets::CATALOG_FILE) << platform::Assets::CatalogText(locations);
  }
  ~Content() {
    // The overload taking an error code does not throw on a file system error, which matters
    // inside a destructor.
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
  fs::path path;
};

struct Battle {
  Battle() : engine(std::make_unique<platform::ManualClock>()) {
    platform::Log::SetSink(nullptr);
    RegisterContentTypes();
    // The folder and its catalog are already on disk, because content is the first member and is
    // constructed before this body runs.
    platform::Assets::SetContentFolder(content.path.string());
    platform::Assets::HoldRequests(false);
    platform::Random::InitState(7);
    RelationManager::Instance()->Initialize();
    ResourceManager* resources = ResourceManager::Instance();
    const platform::RoutineHandle rows = resources->StartRoutine(BattleAssets::LoadProjectileDatas(*resources));
    // The routine advances with the engine's frames, so frames are run until it ends. The cap of
    // 20 keeps a load that never finishes from hanging the benchmark.
    for (int i = 0; i < 20 && rows.IsRunning(); ++i) engine.RunFrame(kStep);
    auto prefab = platform::SceneNode::CreateTemplate("projectile");
    prefab->AddComponent<Projectile>();
    // Ownership passes to the resource manager, and the prefab is in place before the projectile
    // manager loads. The destructor removes it again.
    ResourceManager::AddBuiltInPrefab(ResourceManager::Address::Prefab::PROJECTILE, std::move(prefab));
    manager = ProjectileManager::Instance();
    const platform::RoutineHandle load = manager->StartRoutine(manager->Load());
    for (int i = 0; i < 5 && load.IsRunning(); ++i) engine.RunFrame(kStep);
    manager->UpdateProjectileRoot(engine.CreateNode("projectiles"));
    manager->Play();
    characters = CharacterManager::Instance();
    characters->Play();

    // The hero only serves as the projectiles' owner. At x = -1000 it is far outside the 45 radius
    // of projectiles that start at x = 0 or more.
    hero = Spawn({-1000, 0}, RelationManager::Instance()->MyHeroParty->ID);
    // The targets on a 6 × 5 grid, 40 apart.
    for (int i = 0; i < kTargets; ++i)
      Spawn({40.0f * static_cast<float>(i % 6), 40.0f * static_cast<float>(i / 6)},
            RelationManager::Instance()->MonsterParty->ID);
    characters->OnUpdate(0.0f);
  }
  // Runs before the members go, so the managers drop their projectiles and characters while the
  // character data and the engine's nodes still exist.
  ~Battle() {
    manager->Clear();
    characters->Clear();
    ResourceManager::ClearBuiltInPrefabs();
  }

  // Builds one character, registers it and returns it. The data stays owned by datas, the node
  // comes from the engine, and the character works with a plain pointer to the data. All
  // components and the look are attached before OnCreat, and the data is handed over before
  // registration. Ids count up from 1: the hero gets 1 and the targets 2 to 31.
  Character* Spawn(Vector3 at, int partyId) {
    auto& data = datas.emplace_back(std::make_unique<bench_support::BenchData>());
    data->partyId = partyId;
    data->position = at;
    // Enough life for every hit of the run.
    data->RuntimeStat.Set(StatType::MaxHP, 1e12);
    data->RuntimeStat.Set(StatType::HP, 1e12);
    platform::SceneNode* node = engine.CreateNode("character");
    node->AddComponent<NoActions>();
    auto* character = node->AddComponent<bench_support::BenchCharacter>();
    character->modelRoot = node->CreateChild("model");
    platform::SceneNode* lookNode = character->modelRoot->CreateChild("look");
    auto* look = lookNode->AddComponent<bench_support::LoopLook>();
    auto* collider = lookNode->AddComponent<platform::CircleCollider2D>();
    collider->SetRadius(10.0f);
    collider->SetLayer(platform::LayerMask::NameToLayer("Character"));
    look->bodyCollider = collider;
    // The owner links the collider's node back to its character, so that a collider found by a hit
    // test can be traced to the one it belongs to.
    lookNode->AddComponent<CollisionParts>()->owner = character;
    character->OnCreat();
    character->OnPop();
    character->Refresh(data.get(), false);
    character->SetLocalPosition(at);
    characters->Regist(nextId++, character);
    return character;
  }

  // kProjectiles of the row over the grid; false when one was not made.
  bool Fire(const char* row) {
    // Every projectile belongs to the hero and his party, while the targets are of the monster
    // party. A negative result from CreateProjectile counts as failure and stops the filling at
    // once.
    for (int i = 0; i < kProjectiles; ++i) {
      ProjectileHitData hit;
      hit.ownerID = hero->RuntimeID();
      hit.ownerPartyID = hero->Data->partyId;
      hit.targetID = -1;
      hit.physicalDamage.damageBase = 1;
      // Spreads the start points over the grid without random numbers, the same for each run. For
      // i = 10 it gives 370 % 220 = 150 and 530 % 180 = 170. Both multipliers share no factor with
      // their range, so all 100 x values differ, as do the y values.
      hit.startPosition = {static_cast<float>((i * 37) % 220), static_cast<float>((i * 53) % 180), 0.0f};
      if (manager->CreateProjectile(hit, row, "") < 0) return false;
    }
    // A step of no time before the count, so the projectiles are counted after the manager has
    // been through an update.
    manager->OnUpdate(0.0f);
    return static_cast<int>(manager->GetAll<Projectile>(false).size()) == kProjectiles;
  }

  // Keep this ahead of the engine: it is then created first and deleted last, so the folder
  // outlasts whatever the engine holds.
  Content content;
  platform::Engine engine;
  ProjectileManager* manager = nullptr;
  CharacterManager* characters = nullptr;
  Character* hero = nullptr;
  // Held through pointers, so a character's data keeps its address while the list grows.
  std::vector<std::unique_ptr<bench_support::BenchData>> datas;
  int nextId = 1;
};

// Each call builds a fresh battle outside the timed loop, so neither the loading nor the hits of
// an earlier run carry over.
void Run(benchmark::State& state, const char* row) {
  Battle battle;
  if (!battle.Fire(row)) {
    state.SkipWithError("the projectiles were not all made");
    return;
  }
  // Only the projectile manager is stepped. The characters get no update, so the targets keep
  // their places on the grid.
  for (auto _ : state) battle.manager->OnUpdate(kStep);
  if (static_cast<int>(battle.manager->GetAll<Projectile>(false).size()) != kProjectiles)
    state.SkipWithError("projectiles ended during the run");
  // Counts projectile steps, not manager steps: 1000 iterations make 100,000 items.
  state.SetItemsProcessed(state.iterations() * kProjectiles);
}

// Every target in a projectile's radius is hit every 0.1 s: hand-over every sixth step.
void BM_ProjectileStepAreaWaves(benchmark::State& state) { Run(state, "area"); }
BENCHMARK(BM_ProjectileStepAreaWaves);

// Targets that stay in the radius are hit once: the steady step is the hit test alone.
void BM_ProjectileStepStandingTargets(benchmark::State& state) { Run(state, "wave"); }
BENCHMARK(BM_ProjectileStepStandingTargets);

}  // namespace

BENCHMARK_MAIN();
