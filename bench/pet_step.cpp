// One fixed step of the hero's pet among 40 gold drops resting on the ground: the character step
// (look, its two actions, buffs), the AI's choice (the drop nearest to the pet, here too far from
// the master, so the pet holds still) and the magnet's overlap query around the pet, which reaches
// none of them. In steps per second.
#include <benchmark/benchmark.h>

#include <cmath>
#include <deque>
#include <memory>
#include <vector>

#include "battle/characters/character_manager.h"
#include "battle/characters/collision_parts.h"
#include "battle/characters/drop_gold.h"
#include "battle/characters/drop_object_manager.h"
#include "battle/characters/hero.h"
#include "battle/characters/pet.h"
#include "battle/characters/pet_action_controller.h"
#include "battle/characters/pet_ai_controller.h"
#include "battle/characters/pet_runtime_data.h"
#include "data/constant_data.h"
#include "data/table/table_importers.h"
#include "data/table_manager.h"
#include "model/player/hero_data.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/physics/collider2d.h"
#include "platform/random.h"
#include "platform/scene_node.h"
#include "platform/text_asset.h"
#include "platform/ui/sprite_renderer.h"
#include "tools/import/register_table_importers.h"
#include "bench_characters.h"

namespace {

using bench_support::BenchData;
using bench_support::LoopLook;
using platform::Vector3;

constexpr int kDrops = 40;
constexpr float kStep = 1.0f / 60.0f;

// Feeds a two-row constants table through the regular import path. The order matters: importers
// are registered before the import, the asset is filled and initialized before it joins the table
// set, and RunOnLoad comes last.
void LoadConstants() {
  ConstantDataTableInAsset asset;
  const platform::TextAsset text{"ConstantDataTable.csv",
                                 "id,value_type,value\nfield_drop,float,20\ndokkebe_drop,float,10\n"};
  RegisterTableImporters();
  TableImporters::Import(asset, &text);
  asset.Initialize();
  TableSet& set = TableManager::Instance()->GetTableSet();
  set.Register(asset);
  set.RunOnLoad();
}

// Builds by hand the node tree of a gold drop for the pool to copy. The sensor child carries the
// layer and tag of drop objects, so the drops take part in physics queries as pickable objects
// rather than as bare sprites. The caller owns the template.
std::unique_ptr<platform::SceneNode> GoldTemplate() {
  auto node = platform::SceneNode::CreateTemplate("gold");
  node->AddComponent<DropGold>();
  node->CreateChild("shadow")->AddComponent<platform::SpriteRenderer>();
  node->CreateChild("root");
  platform::SceneNode* sensor = node->CreateChild("sensor");
  auto* collider = sensor->AddComponent<platform::CircleCollider2D>();
  collider->SetRadius(12.0f);
  collider->SetLayer(platform::LayerMask::NameToLayer(DropObject::LAYER_NAME));
  collider->tag = DropObject::COLLISION_TAG_NAME;
  sensor->AddComponent<CollisionParts>();
  return node;
}

struct Field {
  Field() : engine(std::make_unique<platform::ManualClock>()) {
    platform::Log::SetSink(nullptr);
    // A fixed seed makes the random draws repeat from run to run.
    platform::Random::InitState(1);
    LoadConstants();
    // This switch is global, not part of the field, so the destructor turns it off again.
    AIController::SetUse(true);
    platform::SceneNode* root = engine.CreateNode("world");
    units = root->CreateChild("units");
    platform::SceneNode* dropRoot = root->CreateChild("drops");

    manager = CharacterManager::Instance();
    manager->Play();
    platform::SceneNode* heroNode = units->CreateChild("hero");
    hero = heroNode->AddComponent<Hero>();
    hero->modelRoot = heroNode->CreateChild("model");
    hero->modelRoot->CreateChild("look")->AddComponent<LoopLook>();
    hero->OnCreat();
    heroData.RuntimeStat.Set(StatType::MaxHP, 100);
    heroData.RuntimeStat.Set(StatType::HP, 100);
    heroData.position = {500, 300, 0};
    hero->Data = &heroData;
    hero->LocalPosition(heroData.position);
    manager->Regist(1, hero);
    manager->OnUpdate(0.0f);

    platform::SceneNode* petNode = units->CreateChild("pet");
    petNode->AddComponent<ZELRA::PetActionController>();
    pet = petNode->AddComponent<ZELRA::Pet>();
    pet->modelRoot = petNode->CreateChild("model");
    pet->modelRoot->CreateChild("look")->AddComponent<LoopLook>();
    pet->OnCreat();
    // The pet is tied to its master by runtime id, so this is read only after the hero has been
    // registered with the manager. BM_PetStep checks that the id leads back to the hero.
    petData.MasterID = hero->RuntimeID();
    // The pet stands about 45 from the hero and the nearest drop is 750 from the hero, so no drop
    // can be closer to the pet than about 705, far outside this range.
    petData.MagnetRange = 120.0f;
    petData.position = heroData.position + Vector3{40, 20, 0};
    pet->Refresh(&petData, true);

    drops = DropObjectManager::Instance();
    drops->Play();
    gold = GoldTemplate();
    // The pool must exist before the first SpawnGold below.
    drops->CreatePool(gold.get(), drops->goldPool, "[GoldPool]", DropObjectManager::GOLD_POOL_SIZE);
    drops->IsReady = true;
    for (int i = 0; i < kDrops; ++i) {
      // A deque keeps its elements in place while it grows, so the pointers handed to SpawnGold
      // stay valid; a vector would move the earlier makers.
      makers.emplace_back().position = heroData.position;
      DropObject* drop = drops->SpawnGold(10, &makers.back(), dropRoot);
      // A failed spawn is left out here and shows up as a wrong count in BM_PetStep.
      if (drop != nullptr) spawned.push_back(drop);
    }
    // 600 steps of 1/60 s give the drops ten seconds of game time to land and turn idle before
    // they are moved.
    for (int i = 0; i < 600; ++i) drops->OnUpdate(kStep);
    // On a ring 750 to 800 from the master: nearest to the pet, but too far to walk to.
    const float angleStep = 6.2831853f / static_cast<float>(kDrops);
    // The drops sit 9 degrees apart at distances of 750 to 790. Drop 7, for example, gets 750 + 2
    // * 10 = 770 at 63 degrees, an offset of about (350, 686) from the master.
    for (size_t i = 0; i < spawned.size(); ++i) {
      const float distance = 750.0f + static_cast<float>(i % 5) * 10.0f;
      const float angle = angleStep * static_cast<float>(i);
      spawned[i]->LocalPosition(heroData.position + Vector3{distance * std::cos(angle), distance * std::sin(angle), 0});
    }
  }
  // The body runs before any member is destroyed, so the shared managers let go of the characters
  // and drops while their data, the gold template and the engine still exist.
  ~Field() {
    drops->Clear();
    manager->Clear();
    AIController::SetUse(false);
  }
  // Counted before and after the run, since a drop that is being pulled is no longer idle.
  int Resting() const {
    int count = 0;
    for (const DropObject* drop : spawned) count += drop->state == DropObject::State::Idle ? 1 : 0;
    return count;
  }

  // Declared first and so destroyed last, after the data and the template that its nodes were set
  // up with.
  platform::Engine engine;
  platform::SceneNode* units = nullptr;
  CharacterManager* manager = nullptr;
  Hero* hero = nullptr;
  HeroData heroData;
  ZELRA::Pet* pet = nullptr;
  ZELRA::PetRuntimeData petData;
  std::deque<BenchData> makers;
  std::vector<DropObject*> spawned;
  std::unique_ptr<platform::SceneNode> gold;
  DropObjectManager* drops = nullptr;
};

void BM_PetStep(benchmark::State& state) {
  Field field;
  if (field.spawned.size() != kDrops || field.Resting() != kDrops) {
    state.SkipWithError("the drops did not come to rest");
    return;
  }
  if (field.pet->Master() != field.hero) {
    state.SkipWithError("the pet has no master");
    return;
  }
  // Only the pet is stepped. The managers are not updated, so the hero and the drops stay where
  // they are and each iteration meets the same scene.
  for (auto _ : state) field.pet->OnUpdate(kStep);
  const auto* ai = static_cast<const ZELRA::PetAIController*>(field.pet->AI());
  // Had the pet left its idle mode or a drop its rest, the time would belong to a different
  // workload, so the result is rejected.
  if (field.Resting() != kDrops || ai->mode != ZELRA::PetAIController::Mode::Idle)
    state.SkipWithError("the pet walked or pulled a drop");
  // One item per iteration turns the items-per-second figure into steps per second.
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PetStep);

}  // namespace

BENCHMARK_MAIN();
