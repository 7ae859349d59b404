// One fixed step of the battle world on a field map: 30 monsters and the hero on the map, 40 gold
// drops resting on the ground around the hero (half of them within reach), the monster camera on a
// focus. The step queries the drops around the hero, steps the spawner and the focus camera.
#include <benchmark/benchmark.h>

#include <cmath>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "battle/characters/collision_parts.h"
#include "battle/characters/drop_gold.h"
#include "battle/characters/drop_object_manager.h"
#include "battle/characters/hero.h"
#include "battle/world/field_map_info.h"
#include "battle/world/world.h"
#include "data/constant_data.h"
#include "data/table/table_importers.h"
#include "data/table_manager.h"
#include "model/player/hero_config_data.h"
#include "model/player/hero_data.h"
#include "platform/camera_rig.h"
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

using bench_support::BenchCharacter;
using bench_support::BenchData;
using bench_support::LoopLook;
using platform::Vector3;

constexpr int kMonsters = 30;
constexpr int kDrops = 40;
constexpr float kStep = 1.0f / 60.0f;

// Opens up just enough of World for the fixture: the focus call becomes public, the hero can be
// set from outside, and the map row comes from a member, not from a loaded map table.
class BenchWorld : public World {
 public:
  using World::SetOnFocusTarget;
  void Place(Hero* hero) { SetCurrentHero(hero); }
  FieldMapInfo row;

 protected:
  // The id is ignored, so any map can be asked for and gets the same row, stamped with the
  // requested type. The pointer leads into this object and is good only while the world lives.
  const MapInfo* SetCurrentMapData(MapType type, int32_t) override {
    row.type = type;
    return &row;
  }
};

// The drops' life time comes from the constant table.
void LoadConstants() {
  ConstantDataTableInAsset asset;
  // The table is written in memory as a header line and two rows, so the benchmark needs no data
  // folder.
  const platform::TextAsset text{"ConstantDataTable.csv",
                                 "id,value_type,value\nfield_drop,float,20\ndokkebe_drop,float,10\n"};
  RegisterTableImporters();
  TableImporters::Import(asset, &text);
  asset.Initialize();
  TableSet& set = TableManager::Instance()->GetTableSet();
  set.Register(asset);
  set.RunOnLoad();
}

// The gold template's shape: shadow, lifted root and a sensor on the drop layer.
std::unique_ptr<platform::SceneNode> GoldTemplate() {
  auto node = platform::SceneNode::CreateTemplate("gold");
  node->AddComponent<DropGold>();
  node->CreateChild("shadow")->AddComponent<platform::SpriteRenderer>();
  node->CreateChild("root");
  platform::SceneNode* sensor = node->CreateChild("sensor");
  auto* collider = sensor->AddComponent<platform::CircleCollider2D>();
  collider->SetRadius(12.0f);
  // Layer and tag come from DropObject's own constants, so the sensor follows if either is renamed
  // there.
  collider->SetLayer(platform::LayerMask::NameToLayer(DropObject::LAYER_NAME));
  collider->tag = DropObject::COLLISION_TAG_NAME;
  sensor->AddComponent<CollisionParts>();
  return node;
}

// Builds the whole scene in its constructor, so none of the setup falls inside the timed loop. The
// raw pointers to world, hero and monsters refer to components on the engine's nodes, while the
// data those characters point at is held here by value.
struct Field {
  Field() : engine(std::make_unique<platform::ManualClock>()) {
    platform::Log::SetSink(nullptr);
    // A fixed seed makes the random draws repeat from one run to the next.
    platform::Random::InitState(1);
    LoadConstants();

    platform::SceneNode* root = engine.CreateNode("world");
    world = root->AddComponent<BenchWorld>();
    world->unitAttachTransfrom = root->CreateChild("units");
    world->dropObjectRootTransform = root->CreateChild("drops");
    world->heroCam = root->CreateChild("hero_cam")->AddComponent<platform::VirtualCamera>();
    world->monsterSpawnCam = root->CreateChild("monster_cam")->AddComponent<platform::VirtualCamera>();
    world->monsterSpawnCam->node()->AddComponent<platform::CameraConfiner2D>();
    world->SetCurrentWorld();
    // The row handed back is not used afterwards; the call is made for its effect on the world.
    const MapInfo* row = nullptr;
    world->TryCurrentMap(MapType::Field, 1, row);

    platform::SceneNode* heroNode = world->unitAttachTransfrom->CreateChild("hero");
    hero = heroNode->AddComponent<Hero>();
    hero->modelRoot = heroNode->CreateChild("model");
    hero->modelRoot->CreateChild("look")->AddComponent<LoopLook>();
    hero->OnCreat();
    heroData.RuntimeStat.Set(StatType::MaxHP, 100);
    heroData.RuntimeStat.Set(StatType::HP, 100);
    // The monster camera focuses only under the player's camera-action option.
    heroData.optionInfo.Set(HeroConfigData::ConfigType::FieldCamAction, 1.0f);
    hero->Data = &heroData;
    hero->LocalPosition({500, 300, 0});
    world->Place(hero);

    const int characterLayer = platform::LayerMask::NameToLayer("Character");
    for (int i = 0; i < kMonsters; ++i) {
      platform::SceneNode* node = world->unitAttachTransfrom->CreateChild("monster");
      // Ten columns 100 apart in three rows, at y 200, 300 and 400. Monster 15 gets x = 5 * 100 =
      // 500 and y = 1 * 100 + 200 = 300, the very spot where the hero stands.
      node->SetLocalPosition({static_cast<float>(i % 10) * 100.0f, static_cast<float>(i / 10) * 100.0f + 200.0f, 0});
      auto* monster = node->AddComponent<BenchCharacter>();
      monster->modelRoot = node->CreateChild("model");
      monster->modelRoot->CreateChild("look")->AddComponent<LoopLook>();
      monster->OnCreat();
      monster->Data = &monsterData.emplace_back();
      auto* collider = node->AddComponent<platform::CircleCollider2D>();
      collider->SetRadius(30.0f);
      collider->SetLayer(characterLayer);
      monsters.push_back(monster);
    }
    // The focus outlasts any run of the benchmark.
    world->SetOnFocusTarget(world->monsterSpawnCam, monsters.front(), 1e9f);

    drops = DropObjectManager::Instance();
    drops->Play();
    gold = GoldTemplate();
    drops->CreatePool(gold.get(), drops->goldPool, "[GoldPool]", DropObjectManager::GOLD_POOL_SIZE);
    drops->IsReady = true;
    // Half the drops within the hero's reach of 70, half beyond it.
    for (int i = 0; i < kDrops; ++i) {
      // Each drop gets its own maker, placed at the hero, which must outlive the call because it
      // is passed by address.
      makers.emplace_back().position = hero->LocalPosition();
      DropObject* drop = drops->SpawnGold(10, &makers.back(), world->dropObjectRootTransform);
      if (drop != nullptr) spawned.push_back(drop);
    }
    // 600 steps of 1/60 s are ten seconds for the drops to land, half of the 20 in the field_drop
    // row. Only the drop manager is stepped; the world is not updated yet, so its step cannot
    // collect drops while they settle beside the hero.
    for (int i = 0; i < 600; ++i) drops->OnUpdate(kStep);
    const float angleStep = 6.2831853f / static_cast<float>(kDrops);
    // Even drops go on a ring of radius 40 and odd ones on a ring of 200, nine degrees apart. With
    // the hero at (500, 300), drop 0 lands at (540, 300) and drop 1 near (697.5, 331.3).
    for (size_t i = 0; i < spawned.size(); ++i) {
      const float distance = i % 2 == 0 ? 40.0f : 200.0f;
      const float angle = angleStep * static_cast<float>(i);
      spawned[i]->LocalPosition(hero->LocalPosition() + Vector3{distance * std::cos(angle), distance * std::sin(angle), 0});
    }
  }
  int Resting() const {
    int count = 0;
    for (const DropObject* drop : spawned) count += drop->state == DropObject::State::Idle ? 1 : 0;
    return count;
  }

  // Declared first and so destroyed last, after the data and the gold template below.
  platform::Engine engine;
  BenchWorld* world = nullptr;
  Hero* hero = nullptr;
  HeroData heroData;
  // A deque, since characters keep the address of their element: growing at the end leaves earlier
  // elements in place, where a vector could move them.
  std::deque<BenchData> monsterData;
  std::vector<BenchCharacter*> monsters;
  std::deque<BenchData> makers;
  std::vector<DropObject*> spawned;
  std::unique_ptr<platform::SceneNode> gold;
  DropObjectManager* drops = nullptr;
};

void BM_WorldStep(benchmark::State& state) {
  Field field;
  if (field.spawned.size() != kDrops || field.Resting() != kDrops) {
    state.SkipWithError("the drops did not come to rest");
    return;
  }
  // An empty table means the focus request did not take hold, and the loop would then time a step
  // without the camera work.
  if (field.world->FocusCamTable().empty()) {
    state.SkipWithError("the monster camera is not on");
    return;
  }
  for (auto _ : state) field.world->OnUpdate(kStep);
  // Checked after the loop, because the world's own steps do the picking up. Exactly 20 must still
  // be idle: more means some near drops were missed, fewer that far ones went too.
  if (field.Resting() != kDrops / 2) state.SkipWithError("the drops within reach were not picked up");
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WorldStep);

}  // namespace

BENCHMARK_MAIN();
