// The battle view's overlay and minimap on the first field map, loaded through the scene manager
// over the built sample content, with copies of its monsters added until 30 stand around the hero.
//
// BM_OverlayFrame: one frame of the overlay with the 30 monsters on screen: a plate over each (and
// the hero's), and 40 hit numbers rising from them, topped up through the hit channel as numbers
// finish. Target: within 40 us, no allocation once the pools are warm, Release.
// BM_MinimapTick: one tick of the minimap with the 30 monsters within its square and the map's other
// characters beyond it. Target: within 10 us, no allocation once its icons are warm, Release.
// The load and the world's own step are not measured; "allocations_per_frame" counts what a
// measured frame still allocates.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "allocation_count.h"
#include "app/scenes/battle_scene.h"
#include "battle/characters/character.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/monster.h"
#include "battle/combat/game_event_projectile.h"
#include "battle/combat/projectile_hit_data.h"
#include "battle/world/field_dungeon.h"
#include "battle/world/monster_data.h"
#include "mode_bench.h"
#include "model/player/hero_config_data.h"
#include "model/stats/character_runtime_stat.h"
#include "model/stats/stat_type.h"
#include "platform/camera_rig.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/floating_ui_widget.h"
#include "ui/hud/ui_floating_status.h"
#include "ui/hud/ui_hit_label.h"
#include "ui/hud/ui_minimap.h"

namespace {

constexpr float kStep = bench_support::kModeStep;
constexpr int kField = 101;
constexpr int kMonsters = 30;
constexpr size_t kLabels = 40;

using HitType = ProjectileHitData::HitResult::Type;

struct Overlay {
  // The UI root goes first, so that the window manager the load finds is the one on its canvas.
  explicit Overlay(benchmark::State& state) : mode(state, bench_support::kGameUIRoot) {
    if (!mode.ready) return;
    HeroData* hero = mode.hero;

    HeroConfigData& options = hero->optionInfo;
    options.Set(HeroConfigData::ConfigType::AutoSpawnBoss, 0.0f);
    options.Set(HeroConfigData::ConfigType::AutoBattleType, 0.0f);
    options.Set(HeroConfigData::ConfigType::DamageText, 1.0f);
    BattleScene::IsSleepMode = false;
    BattleScene::loadMapType = MapType::Field;
    BattleScene::loadMapId = kField;
    mode.manager->LoadScene(GameScene::SceneType::Battle, true, false, false);
    for (int i = 0; i < 600 && Field() == nullptr; ++i) mode.engine.RunFrame(kStep);
    me = CharacterManager::MyCharacter.Get();
    if (Field() == nullptr || me == nullptr) {
      state.SkipWithError("the field map did not load with the hero on it");
      return;
    }
    // A main camera over the hero, as the battle view has.
    heroAt = me->node()->position();
    platform::SceneNode* cameraNode = mode.engine.CreateNode("Main Camera");
    cameraNode->SetPosition(heroAt);
    cameraNode->AddComponent<platform::CameraBrain>()->orthographicSize = 100.0f;
    cameraNode->AddComponent<platform::Camera>()->isMain = true;
    mode.engine.RunFrame(kStep);

    // The map's monsters, and copies of the first until there are 30.
    CharacterManager* characters = CharacterManager::Instance();
    Character* first = nullptr;
    for (Character* c : characters->GetAll<Character>(true)) {
      if (c->Type() != CharacterType::Monster || !c->IsLive()) continue;
      if (first == nullptr) first = c;
      monsters.push_back(c);
    }
    auto* firstData = first != nullptr ? dynamic_cast<MonsterData*>(first->Data) : nullptr;
    if (firstData == nullptr) {
      state.SkipWithError("the field map has no monster");
      return;
    }
    while (monsters.size() < kMonsters) {
      auto data = std::make_unique<MonsterData>();
      firstData->CopyTo(*data);
      Character* copy = characters->SpawnMonster(data.get(), first->node()->parent());
      if (copy == nullptr) break;
      copy->SendSpawnEvent();
      monsters.push_back(copy);
      copies.push_back(std::move(data));
    }
    // Spawned characters join the manager's list at its next update.
    mode.engine.RunFrame(kStep);
    if (monsters.size() != kMonsters) {
      state.SkipWithError("the copies of the map's monster were not spawned");
      return;
    }
    overlay = UI::UIManager::Instance()->GetActiveWidget<FloatingUIWidget>();
    minimap = UI::UIManager::Instance()->GetActiveWidget<UIMinimap>();
    if (overlay == nullptr || minimap == nullptr) {
      state.SkipWithError("the load did not open the overlay and the minimap");
      return;
    }
    // The hero at the middle of the screen, the centre of the minimap's square; everyone else well
    // away, off the screen and out of the square; the monsters on a 6 x 5 grid across the screen,
    // all within the square.
    const platform::Camera* camera = platform::Camera::Main();
    const platform::Vector2 middle = camera->ScreenToWorldPoint(platform::Vector2{640.0f, 360.0f});
    heroAt = {middle.x, middle.y, heroAt.z};
    PlaceAt(me, heroAt);
    for (Character* c : characters->GetAll<Character>(true))
      if (c != me && c->Data != nullptr) PlaceAt(c, {heroAt.x + 5000.0f, heroAt.y, heroAt.z});
    for (size_t i = 0; i < monsters.size(); ++i) {
      const platform::Vector2 at = camera->ScreenToWorldPoint(
          platform::Vector2{190.0f + 180.0f * static_cast<float>(i % 6), 120.0f + 120.0f * static_cast<float>(i / 6)});
      PlaceAt(monsters[i], {at.x, at.y, heroAt.z});
      CharacterRuntimeStat& stat = monsters[i]->Data->RuntimeStat;
      stat.Set(StatType::HP, stat.Get(StatType::MaxHP));
    }
    ready = true;
  }
  // The pools let go of the copied monsters while their data still lives.
  ~Overlay() {
    if (CharacterManager::HasInstance()) CharacterManager::Instance()->Clear();
  }

  FieldDungeon* Field() const { return mode.Loaded<FieldDungeon>(); }

  static void PlaceAt(Character* c, platform::Vector3 at) {
    c->node()->SetPosition(at);
    c->Data->position = at;
  }

  // Numbers on the plates, round the monsters, until 40 are showing.
  void TopUpLabels() {
    size_t shown = overlay->damageLabelPool->ActiveItems().size();
    for (; shown < kLabels; ++shown) {
      ProjectileHitData hit;
      hit.targetID = monsters[nextTarget++ % monsters.size()]->RuntimeID();
      ProjectileHitData::HitResult result;
      result.type = HitType::Hit;
      result.damage = 1234 + static_cast<int64_t>(nextTarget % 97);
      hit.result = result;
      BattleScene::HitMonsterChannel()->Raise(hit);
    }
  }
  void OverlayFrame() {
    TopUpLabels();
    overlay->OnUpdate(kStep);
  }

  bench_support::ModeBench mode;
  bool ready = false;
  Character* me = nullptr;
  platform::Vector3 heroAt;
  std::vector<Character*> monsters;
  std::vector<std::unique_ptr<MonsterData>> copies;
  FloatingUIWidget* overlay = nullptr;
  UIMinimap* minimap = nullptr;
  size_t nextTarget = 0;
};

void BM_OverlayFrame(benchmark::State& state) {
  Overlay game(state);
  if (!game.ready) return;
  // Warm: a few seconds of frames fill every pool to the size the frame needs.
  for (int i = 0; i < 600; ++i) game.OverlayFrame();
  if (game.overlay->ActiveStatus().size() < kMonsters) {
    state.SkipWithError("the monsters on screen have no plates");
    return;
  }
  const uint64_t before = bench::allocations.load();
  long long frames = 0;
  size_t labels = 0;
  for (auto _ : state) {
    game.OverlayFrame();
    labels += game.overlay->damageLabelPool->ActiveItems().size();
    ++frames;
  }
  state.counters["allocations_per_frame"] =
      static_cast<double>(bench::allocations.load() - before) / static_cast<double>(frames);
  state.counters["plates"] = static_cast<double>(game.overlay->ActiveStatus().size());
  state.counters["labels_per_frame"] = static_cast<double>(labels) / static_cast<double>(frames);
}
BENCHMARK(BM_OverlayFrame)->Unit(benchmark::kMicrosecond);

void BM_MinimapTick(benchmark::State& state) {
  Overlay game(state);
  if (!game.ready) return;
  for (int i = 0; i < 60; ++i) game.minimap->OnUpdate(kStep);
  if (game.minimap->ShownIconCount() != kMonsters) {
    state.SkipWithError("the minimap does not show the 30 monsters");
    return;
  }
  const uint64_t before = bench::allocations.load();
  long long ticks = 0;
  for (auto _ : state) {
    game.minimap->OnUpdate(kStep);
    ++ticks;
  }
  state.counters["allocations_per_tick"] =
      static_cast<double>(bench::allocations.load() - before) / static_cast<double>(ticks);
  state.counters["icons"] = static_cast<double>(game.minimap->ShownIconCount());
}
BENCHMARK(BM_MinimapTick)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
