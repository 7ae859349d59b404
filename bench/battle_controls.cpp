// The battle input widget: one HUD frame of its ten slots (eight skill slots, two potion slots,
// the joystick) made from the sample template, and one tap's point query among 200 colliders. Both
// must allocate nothing once running; the counters say how many allocations the loop made.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "app/resources/content_types.h"
#include "resources/resource_manager.h"
#include "battle/characters/collision_parts.h"
#include "battle/characters/drop_object.h"
#include "battle/characters/monster.h"
#include "battle/characters/npc.h"
#include "battle/world/gate.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/physics/collider2d.h"
#include "platform/scene_node.h"
#include "platform/template_asset.h"
#include "sample_tables.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/ui_quick_slot_skill_button.h"
#include "ui/hud/user_input_controller.h"

namespace {

// Single-threaded benchmark: a plain counter is enough.
uint64_t allocations = 0;

}  // namespace

// Every allocation of the program is counted. Kept out of line, so that the compiler never pairs an
// inlined malloc with a delete.
__attribute__((noinline)) void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
__attribute__((noinline)) void operator delete(void* p) noexcept { std::free(p); }
__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

void BM_BattleControlsHudFrame(benchmark::State& state) {
  bench_support::LoadSampleTables();
  platform::Log::SetSink(nullptr);
  platform::Engine engine(std::make_unique<platform::ManualClock>());
  RegisterContentTypes();
  ResourceManager* resources = ResourceManager::Instance();
  std::string error;
  auto prefab = platform::ReadTemplateFile(std::string(RPG_BUILT_CONTENT) + "/templates/prefab/widget/user_controller.json", error);
  if (prefab == nullptr) {
    state.SkipWithError(error.c_str());
    return;
  }
  ResourceManager::ClearBuiltInPrefabs();
  ResourceManager::AddBuiltInPrefab(resources->GetPrefabAddress(UserInputController::ClassName), std::move(prefab));
  platform::SceneNode* uiRoot = engine.CreateNode("UIRoot");
  uiRoot->SetActive(false);
  UI::UIManager* manager = uiRoot->AddComponent<UI::UIManager>();
  manager->widgetRoots.push_back(
      {"Floating", UI::UIWidget::AttachRootType::Floating, engine.CreateNode("Floating", uiRoot), ""});
  uiRoot->SetActive(true);

  // The sample hero with three skills in its open slots and a potion worn in each potion slot.
  UserData user;
  HeroData* hero = user.CurrentHero();
  hero->level = 1;
  for (int i = 0; i < 3; ++i) {
    hero->activeSkill.Add(101 + i, 1);
    hero->activeSkill.SetEquipSlot(hero->level, 101 + i, i, false);
  }
  hero->equip.useable1 = 20001;
  hero->equip.useable2 = 20002;
  UserInputController* controller = manager->CreateWindow<UserInputController>(&user);
  if (controller == nullptr || controller->SkillSlotButtons().size() != 8 || controller->QuickSlotButtons().size() != 2) {
    state.SkipWithError("the widget's ten slots are missing");
    return;
  }
  controller->OnUpdate(1.0f / 60.0f);
  const uint64_t before = allocations;
  for (auto _ : state) {
    benchmark::DoNotOptimize(controller->OnUpdate(1.0f / 60.0f));
  }
  const uint64_t made = allocations - before;
  state.counters["allocations"] = static_cast<double>(made);
  if (made != 0) state.SkipWithError("a HUD frame allocated");
  ResourceManager::ClearBuiltInPrefabs();
}
BENCHMARK(BM_BattleControlsHudFrame)->Unit(benchmark::kNanosecond);

void BM_TapQueryAmong200Colliders(benchmark::State& state) {
  platform::Log::SetSink(nullptr);
  platform::Engine engine(std::make_unique<platform::ManualClock>());
  // 200 bodies on the tap's three layers in a 20 x 10 grid, each with its collision part.
  const char* layers[] = {"Character", "DropItem", "Gate"};
  const char* tags[] = {"Monster", "DropObject", "Gate"};
  for (int i = 0; i < 200; ++i) {
    platform::SceneNode* node = engine.CreateNode("body");
    node->SetLocalPosition({static_cast<float>(i % 20) * 30.0f, static_cast<float>(i / 20) * 30.0f, 0.0f});
    auto* circle = node->AddComponent<platform::CircleCollider2D>();
    circle->SetRadius(20.0f);
    circle->SetLayer(platform::LayerMask::NameToLayer(layers[i % 3]));
    circle->tag = tags[i % 3];
    node->AddComponent<CollisionParts>();
  }
  UserInputController::TouchQueue<DropObject> drops;
  UserInputController::TouchQueue<Monster> monsters;
  Gate* gate = nullptr;
  NPC* npc = nullptr;
  UserInputController::GetTouchUnitListFromRaycast(drops, monsters, gate, npc, {285.0f, 135.0f});
  const uint64_t before = allocations;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        UserInputController::GetTouchUnitListFromRaycast(drops, monsters, gate, npc, {285.0f, 135.0f}));
  }
  const uint64_t made = allocations - before;
  state.counters["allocations"] = static_cast<double>(made);
  if (made != 0) state.SkipWithError("a tap query allocated");
}
BENCHMARK(BM_TapQueryAmong200Colliders)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
