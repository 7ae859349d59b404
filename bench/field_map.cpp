// The first field map played in auto battle for ten simulated minutes (36000 fixed frames of
// 1/60 s of the whole engine): the battle scene loaded through the scene manager over the built
// sample content, the field world with its spawner keeping 30 monsters on the map, and the sample
// saved player's hero fighting them with the game's own character templates. The counter
// "x_real_time" is simulated seconds per second of wall time.
//
// The hero lives through the ten minutes on its own stats: the sample player's level-42 hero
// outclasses the first map's slimes and wolves, so no rebirth is needed, and a run in which it dies
// fails. So does a run without a kill, or one whose spawner left the map half empty. The hero has
// skills in its quick slots and the auto battle uses them; a run without a skill use fails.
//
// The second run fills the quick slots with the sample's summon skills instead: one wolf, two
// wolves and the alter ego, each called up again as its cool-down ends, so that two creature
// groups and an alter ego fight beside the hero. A run in which they never stood together fails.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/resources/content_types.h"
#include "resources/resource_manager.h"
#include "app/scenes/battle_scene.h"
#include "app/scenes/game_scene_manager.h"
#include "app/scenes/game_scenes.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/creature_summon_data.h"
#include "battle/characters/hero.h"
#include "battle/world/field_dungeon.h"
#include "battle/world/field_map_info.h"
#include "battle/world/field_map_table.h"
#include "battle/world/monster_spawn_behaviour.h"
#include "battle/combat/cooltime_manager.h"
#include "data/register_table_types.h"
#include "data/table_manager.h"
#include "model/buffs/buff_controller.h"
#include "model/player/hero_data.h"
#include "model/player/map_clear_data.h"
#include "model/skills/active_skill_data.h"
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
#include "sample_tables.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

constexpr float kStep = 1.0f / 60.0f;
constexpr int kSteps = 10 * 60 * 60;
constexpr double kSimulatedSeconds = kSteps / 60.0;
constexpr int kField = 101;
constexpr int kMonsters = 30;
// 2026-01-08 12:00 UTC: the sample player's day.
constexpr int64_t kSampleNoon = 1767873600;
constexpr const char* kBenchMapImage = "bench_field_30";
constexpr int kSkills[] = {105, 106, 107, 108};
constexpr int kSummonSkills[] = {202, 203, 210};

class Runner : public platform::Component {};

// The built sample content seen through a folder of the bench's own: every entry of the built
// folder linked in, under one catalogue of the bench's that adds a map template: the sample's first
// field map with 20 points added between its own, so that 30 monsters stand on it and a point is
// free when one dies (the sample map has 15 points for its 15 monsters).
struct Content {
  Content() : path(fs::temp_directory_path() / ("rpg_bench_field_map_" + std::to_string(::getpid()))) {
    fs::remove_all(path);
    fs::create_directories(path / "bench");
    const fs::path built(RPG_BUILT_CONTENT);
    std::vector<platform::ResourceLocation> catalog;
    std::string error;
    if (!platform::Assets::ReadCatalog(built.string(), catalog, error)) return;
    for (const fs::directory_entry& entry : fs::directory_iterator(built)) {
      const std::string name = entry.path().filename().string();
      if (!name.starts_with("catalog")) fs::create_symlink(entry.path(), path / name);
    }
    const std::string sampleMap = ResourceManager::Address::MapTemplate("map_field_01");
    bool mapMade = false;
    std::vector<platform::ResourceLocation> added;
    for (const platform::ResourceLocation& location : catalog) {
      if (location.address != sampleMap) continue;
      std::ifstream in(built / location.path);
      json tree = json::parse(in, nullptr, false);
      if (tree.is_discarded()) return;
      tree["name"] = kBenchMapImage;
      // Two rows of ten points across the middle of the map, between the sample's three rows.
      for (int i = 0; i < 20; ++i) {
        const float x = -810.0f + 180.0f * static_cast<float>(i % 10);
        const float y = i < 10 ? -165.0f : 165.0f;
        tree["children"].push_back({{"name", "bench_spawn_" + std::to_string(i)},
                                    {"position", {x, y, 0}},
                                    {"components", {{{"type", "MonsterSpawnPosition"}, {"randomRadius", 50}}}}});
      }
      const std::string file = std::string("bench/") + kBenchMapImage + ".json";
      std::ofstream(path / file) << tree.dump(1);
      added.push_back({ResourceManager::Address::MapTemplate(kBenchMapImage), file, location.type, location.labels});
      mapMade = true;
    }
    catalog.insert(catalog.end(), added.begin(), added.end());
    std::ofstream(path / platform::Assets::CATALOG_FILE) << platform::Assets::CatalogText(catalog);
    ready = mapMade;
  }
  ~Content() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
  fs::path path;
  bool ready = false;
};

struct FieldMap {
  FieldMap(benchmark::State& state, std::vector<int> slotted)
      : skills(std::move(slotted)), engine(std::make_unique<platform::ManualClock>()) {
    platform::Log::SetSink(nullptr);
    platform::Random::InitState(5);
    if (!content.ready) {
      state.SkipWithError("the bench's content folder was not made from the built content");
      return;
    }
    RegisterTableAssetTypes();
    RegisterContentTypes();
    platform::Assets::SetContentFolder(content.path.string());
    platform::Assets::HoldRequests(false);

    // The boot waits for the resources, then brings up the tables.
    manager = GameSceneManager::Instance();
    ResourceManager* resources = ResourceManager::Instance();
    Runner* runner = engine.CreateNode("runner")->AddComponent<Runner>();
    runner->StartRoutine(resources->Load(nullptr));
    for (int i = 0; i < 600 && !manager->IsInitialized(); ++i) engine.RunFrame(kStep);
    if (!manager->IsInitialized()) {
      state.SkipWithError("the sample content did not load");
      return;
    }
    // The server's time, and the buffs' clock on it, as the main scene's login sets them.
    NetworkManager::Instance()->UpdateServerTime(kSampleNoon);
    BuffController::IntializeTime(NetworkManager::ServerTime());
    engine.RegisterScene(GameScenes::BATTLE, [](platform::Scene& scene) {
      scene.CreateNode("BattleScene")->AddComponent<BattleScene>();
    });
    CharacterManager* characters = CharacterManager::Instance();
    const platform::RoutineHandle pools = characters->StartRoutine(characters->Load());
    for (int i = 0; i < 20 && pools.IsRunning(); ++i) engine.RunFrame(kStep);
    if (!characters->IsReady) {
      state.SkipWithError("the character pools were not made");
      return;
    }

    // The first field map holds 30 monsters on the bench's own map template.
    for (const auto& entry : TableManager::Instance()->GetTable<FieldMapTable>()->Entries())
      if (entry.key == kField) {
        entry.row->monster_max = kMonsters;
        entry.row->img = kBenchMapImage;
      }

    // The sample saved player, as the login loads it; its options have auto battle on.
    user = manager->userData.get();
    Game::Network::Server::LoginData login;
    from_json(json::parse(bench_support::SamplePlayerDocument()), login);
    user->LoadFrom(login);
    hero = user->CurrentHero();
    // The hero fights with skills too: the sample skills any weapon may use, in the quick slots
    // open at its level.
    for (const int no : skills) {
      hero->activeSkill.Learn(no);
      hero->activeSkill.SetEquipSlot(hero->level, no, -1, true);
    }

    BattleScene::loadMapType = MapType::Field;
    BattleScene::loadMapId = kField;
    manager->LoadScene(GameScene::SceneType::Battle, true, false, false);
    for (int i = 0; i < 600 && Field() == nullptr; ++i) engine.RunFrame(kStep);
    field = Field();
    if (field == nullptr || field->CurrentMapData() == nullptr || field->CurrentMapData()->no != kField ||
        CharacterManager::MyCharacter.Get() == nullptr) {
      state.SkipWithError("the field map did not load with the hero on it");
      return;
    }
    me = CharacterManager::MyCharacter.Get();
    ready = true;
  }
  ~FieldMap() {
    if (CharacterManager::HasInstance()) CharacterManager::Instance()->Clear();
  }

  FieldDungeon* Field() const {
    auto* scene = dynamic_cast<BattleScene*>(manager->CurrentScene());
    if (scene == nullptr || !scene->IsLoadingComplete || manager->LoadingSceneType() != GameScene::SceneType::None)
      return nullptr;
    return dynamic_cast<FieldDungeon*>(scene->CurrentSceneWorld());
  }
  int Kills() const {
    const MapClearData* clear = hero->progress.Current();
    return clear != nullptr ? clear->KillCount() : 0;
  }
  int Alive() const { return field->MonsterSpawner()->GetLiveMonsterCount(); }
  // Uses of the equipped skills so far, one per skill at most since the last look.
  int SkillUses() {
    int uses = 0;
    for (const int no : skills) {
      const ActiveSkillData* skill = hero->activeSkill.Item(no);
      const float at = skill != nullptr ? CooltimeManager::Instance()->GetLastSkillUseTime(me, skill) : 0.0f;
      if (at > lastUse[no]) {
        lastUse[no] = at;
        ++uses;
      }
    }
    return uses;
  }
  // Whether two creature groups and an alter ego of the hero stand on the map now.
  bool SummonsStand() const {
    const ZELRA::CreatureSummonData* record = field->GetSummonData(me->RuntimeID());
    if (record == nullptr) return false;
    int creatureGroups = 0;
    bool alter = false;
    for (const auto& [skill, group] : record->Summons()) {
      bool creatures = false;
      for (const int32_t id : group->idList) {
        const Character* summon = CharacterManager::Instance()->Get(id);
        if (summon == nullptr || !summon->IsLive()) continue;
        creatures |= summon->Type() == CharacterType::Creature;
        alter |= summon->Type() == CharacterType::Alter;
      }
      creatureGroups += creatures ? 1 : 0;
    }
    return creatureGroups >= 2 && alter;
  }
  std::map<int, float> lastUse;

  std::vector<int> skills;
  Content content;
  platform::Engine engine;
  GameSceneManager* manager = nullptr;
  UserData* user = nullptr;
  HeroData* hero = nullptr;
  FieldDungeon* field = nullptr;
  Hero* me = nullptr;
  bool ready = false;
};

// Ten simulated minutes, sampling the live monsters once a simulated second. Kept out of line so
// that a profiler can select the measured part alone.
[[gnu::noinline]] void PlayTenMinutes(FieldMap& map, int64_t& aliveSum, int64_t& aliveSamples, int64_t& skillUses,
                                     int64_t& summonSamples) {
  for (int i = 0; i < kSteps; ++i) {
    map.engine.RunFrame(kStep);
    if (i % 60 == 0) {
      aliveSum += map.Alive();
      ++aliveSamples;
      skillUses += map.SkillUses();
      summonSamples += map.SummonsStand() ? 1 : 0;
    }
  }
}

void PlayField(benchmark::State& state, std::vector<int> skills, bool summons) {
  FieldMap map(state, std::move(skills));
  if (!map.ready) return;
  int64_t aliveSamples = 0;
  int64_t aliveSum = 0;
  int64_t skillUses = 0;
  int64_t summonSamples = 0;
  int idleRuns = 0;
  const int killsBefore = map.Kills();
  for (auto _ : state) {
    const int before = map.Kills();
    PlayTenMinutes(map, aliveSum, aliveSamples, skillUses, summonSamples);
    if (map.Kills() == before) ++idleRuns;
  }
  state.counters["x_real_time"] =
      benchmark::Counter(kSimulatedSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["kills_per_run"] =
      static_cast<double>(map.Kills() - killsBefore) / static_cast<double>(state.iterations());
  state.counters["monsters_alive"] = static_cast<double>(aliveSum) / static_cast<double>(aliveSamples);
  state.counters["skill_uses_per_run"] = static_cast<double>(skillUses) / static_cast<double>(state.iterations());
  if (summons) state.counters["summons_standing_share"] = static_cast<double>(summonSamples) / static_cast<double>(aliveSamples);
  if (idleRuns > 0)
    state.SkipWithError("the hero killed nothing in ten minutes");
  else if (!map.me->IsLive())
    state.SkipWithError("the hero died");
  else if (aliveSum * 2 < kMonsters * aliveSamples)
    state.SkipWithError("the spawner did not keep the map filled");
  else if (skillUses == 0)
    state.SkipWithError("the hero used no skill");
  else if (summons && summonSamples == 0)
    state.SkipWithError("two creature groups and an alter ego never stood together");
}

void BM_FieldMapAutoBattleTenMinutes(benchmark::State& state) {
  PlayField(state, std::vector<int>(std::begin(kSkills), std::end(kSkills)), false);
}
BENCHMARK(BM_FieldMapAutoBattleTenMinutes)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FieldMapWithSummonsTenMinutes(benchmark::State& state) {
  PlayField(state, std::vector<int>(std::begin(kSummonSkills), std::end(kSummonSkills)), true);
}
BENCHMARK(BM_FieldMapWithSummonsTenMinutes)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
