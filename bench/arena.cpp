// The arena: the hero in auto battle against 30 slimes made from the sample character templates,
// for 60 simulated seconds of fixed steps of the character and projectile managers. A slime that
// is retired comes back at once, so 30 stand throughout. The counter "realtime_x" is simulated
// seconds per second of wall time.
#include <benchmark/benchmark.h>

#include <deque>
#include <memory>
#include <string>

#include "app/resources/content_types.h"
#include "resources/resource_manager.h"
#include "app/scenes/game_scene_manager.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/hero.h"
#include "battle/characters/monster.h"
#include "battle/combat/ai_controller.h"
#include "battle/combat/projectile_manager.h"
#include "battle/world/field_map_info.h"
#include "battle/world/map.h"
#include "battle/world/map_component_types.h"
#include "battle/world/map_loader.h"
#include "battle/world/monster_data.h"
#include "battle/world/relation_manager.h"
#include "battle/world/world.h"
#include "data/register_table_types.h"
#include "data/table_manager.h"
#include "model/player/hero_data.h"
#include "model/stats/character_runtime_stat.h"
#include "platform/asset_catalog.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/routine.h"
#include "platform/scene_node.h"
#include "platform/template_asset.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr int kMonsters = 30;
constexpr int kSlime = 10001;
constexpr int kSword = 30501;
// 3600 steps of 1/60 s make the 60 simulated seconds that the realtime_x counter multiplies by;
// change one and the other must follow.
constexpr int kSteps = 60 * 60;

// Answers a map lookup with its own row, whatever type and number are asked for, so the arena
// needs no map from the tables.
class ArenaWorld : public World {
 public:
  FieldMapInfo row;

 protected:
  const MapInfo* SetCurrentMapData(MapType, int32_t) override { return &row; }
};

class Runner : public platform::Component {};

// Runs the routine on frames of the engine until it ends; false when it did not within the limit.
bool RunToEnd(platform::Engine& engine, platform::Component& owner, platform::Routine routine, int limit = 1000) {
  // A routine that ends as it starts costs no frame. With the default limit of 1000 frames the
  // wait gives up after about 16.7 simulated seconds, and the routine is then still running.
  const platform::RoutineHandle handle = owner.StartRoutine(std::move(routine));
  for (int i = 0; i < limit && handle.IsRunning(); ++i) engine.RunFrame(kStep);
  return !handle.IsRunning();
}

// Holds everything one run needs. Any failed step in the constructor reports an error and returns
// with ready still false, so the benchmark must test ready before it calls Step. The destructor
// runs even then, which is why it checks the manager pointers for null.
struct Arena {
  explicit Arena(benchmark::State& state) : engine(std::make_unique<platform::ManualClock>()) {
    platform::Log::SetSink(nullptr);
    // A fixed seed starts each arena from the same random sequence, so runs can be compared.
    platform::Random::InitState(5);
    RegisterTableAssetTypes();
    RegisterContentTypes();
    platform::Assets::SetContentFolder(RPG_BUILT_CONTENT);
    Runner* runner = engine.CreateNode("runner")->AddComponent<Runner>();
    ResourceManager* resources = ResourceManager::Instance();
    // The resources start loading only after the tables have finished, because the second call is
    // skipped when the first one fails.
    if (!RunToEnd(engine, *runner, TableManager::Instance()->Initialize()) ||
        !RunToEnd(engine, *resources, resources->Load(nullptr))) {
      state.SkipWithError("the sample content did not load");
      return;
    }
    resources->LoadNPCSpineData("spine/npc/slime", nullptr);
    for (int i = 0; i < 100 && resources->IsLoading(); ++i) engine.RunFrame(kStep);
    RelationManager::Instance()->Initialize();

    RegisterMapComponentTypes();
    mapTemplate = platform::ReadTemplate(platform::AssetJson::parse(R"({
      "name": "arena", "components": [{"type": "Map", "areaStart": "area_start", "areaEnd": "area_end"}],
      "children": [{"name": "area_start", "position": [-800, -300, 0]},
                   {"name": "area_end", "position": [800, 300, 0]}]})"));
    world = engine.CreateNode("world")->AddComponent<ArenaWorld>();
    world->map = world->node()->AddComponent<MapLoader>();
    world->map->CurrentMap = engine.Instantiate(*mapTemplate)->GetComponent<Map>();
    // The row is filled in before the map is asked for, since it is what the override above hands
    // out.
    world->row.type = MapType::Field;
    const MapInfo* current = nullptr;
    world->TryCurrentMap(MapType::Field, 1, current);
    world->SetCurrentWorld();
    units = engine.CreateNode("units");
    world->unitAttachTransfrom = units;

    characters = CharacterManager::Instance();
    projectiles = ProjectileManager::Instance();
    // The ready flags are checked as well as the routines, since a routine that has ended does not
    // by itself show that its pool was made.
    if (!RunToEnd(engine, *characters, characters->Load()) || !characters->IsReady ||
        !RunToEnd(engine, *projectiles, projectiles->Load()) || !projectiles->IsLoaded) {
      state.SkipWithError("the pools were not made");
      return;
    }
    projectiles->UpdateProjectileRoot(units);
    characters->Play();
    projectiles->Play();

    hero.AddItem(kSword, 1);
    hero.equip.Set(EquipSlot::Weapon, kSword);
    hero.partyId = RelationManager::Instance()->MyHeroParty->ID;
    me = characters->SpawnHero(&hero, units, true);
    if (me == nullptr) {
      state.SkipWithError("no hero");
      return;
    }
    characters->SetMyCharacter(me);
    me->SetAutoBattle(AIBattleType::AutoBattle);
    // The first pass must go through the slots in rising order, because Spawn appends a record
    // when the slot is not there yet.
    for (int i = 0; i < kMonsters; ++i) Spawn(i);
    AIController::SetUse(true);
    ready = true;
  }
  // Runs before the members are destroyed, so the global managers let go of their characters and
  // projectiles while the engine and the records still exist.
  ~Arena() {
    AIController::SetUse(false);
    if (projectiles != nullptr) projectiles->Clear();
    if (characters != nullptr) characters->Clear();
  }

  // A slime on a ring around the hero, its record reused once it is retired.
  void Spawn(int slot) {
    // A deque keeps its elements in place when it grows at the end, so records already given to
    // living slimes do not move.
    MonsterData& data = slot < static_cast<int>(slimes.size()) ? slimes[slot] : slimes.emplace_back();
    // The slimes stand in two rows, even slots above the hero's line and odd ones below. Slot 0 is
    // at (-600, 100); slot 29 is at x = -600 + 1160 = 560 and y = -(100 + 5 * 1) = -105. All of
    // them lie inside the map's area of 800 by 300 each way.
    const float x = -600.0f + 40.0f * static_cast<float>(slot);
    const float y = (slot % 2 == 0 ? 1.0f : -1.0f) * (100.0f + 5.0f * static_cast<float>(slot % 7));
    data.Refresh(MapType::Field, kSlime, {x, y, 0.0f}, false);
    data.partyId = RelationManager::Instance()->MonsterParty->ID;
    // Only the first call has an effect: it marks all slots as empty with -1.
    ids.resize(kMonsters, -1);
    Monster* monster = characters->SpawnMonster(&data, units);
    // A slot whose spawn failed keeps -1, and Step passes over it: it is neither tried again nor
    // counted as a kill.
    ids[slot] = monster != nullptr ? monster->RuntimeID() : -1;
  }

  // Game time moves first, then the characters, then the projectiles. Revival and respawn come
  // last, so they see the outcome of the whole step.
  void Step() {
    GameSceneManager::AdvanceGameTime(kStep);
    characters->OnUpdate(kStep);
    projectiles->OnUpdate(kStep);
    // The hero fights on: it is brought back when it falls, and retired slimes come back.
    if (!me->IsLive()) {
      // The stats are restored before Refresh, so the same hero object starts again from a full
      // record.
      me->Data->RuntimeStat.RecoveryAll();
      me->Refresh(me->Data, false);
      ++heroDeaths;
    }
    // A kill is counted when the manager no longer returns the slime's id, not at the blow itself.
    // Spawn then stores the new id, so one slime is counted once.
    for (int slot = 0; slot < kMonsters; ++slot)
      if (ids[slot] != -1 && characters->Get(ids[slot], true) == nullptr) {
        ++kills;
        Spawn(slot);
      }
  }

  // Declared first and so destroyed last, after the map template, the hero record and the slime
  // records.
  platform::Engine engine;
  std::unique_ptr<platform::SceneNode> mapTemplate;
  ArenaWorld* world = nullptr;
  platform::SceneNode* units = nullptr;
  CharacterManager* characters = nullptr;
  ProjectileManager* projectiles = nullptr;
  HeroData hero;
  Hero* me = nullptr;
  std::deque<MonsterData> slimes;
  std::vector<int> ids;
  int kills = 0;
  int heroDeaths = 0;
  bool ready = false;
};

// The set-up is outside the timing. The arena is not reset between iterations: each one carries on
// the same fight, and the kills and deaths are totals over all of them.
void BM_ArenaHeroAndThirtyMonstersSixtySeconds(benchmark::State& state) {
  Arena arena(state);
  if (!arena.ready) return;
  for (auto _ : state) {
    for (int i = 0; i < kSteps; ++i) arena.Step();
  }
  // The rate flag divides by the measured time: 10 iterations taking 2 seconds give 600 / 2 = 300.
  state.counters["realtime_x"] =
      benchmark::Counter(60.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["kills"] = arena.kills;
  state.counters["hero_deaths"] = arena.heroDeaths;
}
BENCHMARK(BM_ArenaHeroAndThirtyMonstersSixtySeconds)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
