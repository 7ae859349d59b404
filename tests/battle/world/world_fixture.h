#pragma once
// A battle world over the sample content with the signed-in player's hero, for the tests of what
// happens on a map: character templates of the test kinds, a spawner whose queue the test fills,
// the drop objects from the sample drop templates, the manual clock and a seeded random source.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/resources/content_types.h"
#include "resources/resource_manager.h"
#include "battle/character_fixture.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/drop_object_manager.h"
#include "battle/characters/hero.h"
#include "battle/combat/target_point.h"
#include "battle/world/field_map_info.h"
#include "battle/world/field_map_table.h"
#include "battle/world/map_loader.h"
#include "battle/world/monster_data.h"
#include "battle/world/monster_spawn_behaviour.h"
#include "battle/world/world.h"
#include "data/table_manager.h"
#include "model/player/hero_data.h"
#include "model/player/user_data_fixture.h"
#include "platform/camera_rig.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene_node.h"

namespace world_test {

using namespace battle_test;

class WorldHero : public Hero {
 public:
  std::unique_ptr<AIController> CreateAIController() override { return std::make_unique<TestAI>(this); }
  std::string GetBaseWeaponFxName(bool, EquipSlot) override { return "sword"; }
};

template <class T>
std::unique_ptr<platform::SceneNode> CharacterTemplate(const std::string& name) {
  auto node = platform::SceneNode::CreateTemplate(name);
  node->AddComponent<TestController>();
  node->AddComponent<T>();
  node->CreateChild("model")->CreateChild("look")->AddComponent<TestLook>();
  return node;
}

// A spawner whose queue the test fills: the first wave at the bind, later monsters by hand.
class QueueSpawner : public MonsterSpawnBehaviour {
 public:
  void CreateFirstSpawnMonsters() override {
    for (const auto& [no, boss] : firstWave) Queue(no, boss);
  }
  bool OnUpdate(float) override { return !newSpawnMonsters.empty(); }
  void Queue(int no, bool boss) {
    auto record = std::make_shared<MonsterData>();
    record->Refresh(MapType::Field, no, {10.0f * static_cast<float>(newSpawnMonsters.size()), 0, 0}, boss);
    newSpawnMonsters.push_back(record);
  }
  std::vector<std::pair<int, bool>> firstWave;
};

// A world over the sample field map table with a test spawner; TWorld adds what a test watches.
template <class TWorld>
class WorldFixture : public user_data_test::UserDataTest {
 protected:
  void SetUp() override {
    UserDataTest::SetUp();
    platform::Random::InitState(11);
    RegisterContentTypes();
    resources = ResourceManager::Instance();
    resources->StartRoutine(resources->Load(nullptr));
    for (int i = 0; i < 300 && (!resources->IsLoaded() || resources->IsLoading()); ++i) Frames(1);
    ASSERT_TRUE(resources->IsLoaded());
    RelationManager::Instance()->Initialize();
    ResourceManager::AddBuiltInPrefab("prefab/hero", CharacterTemplate<WorldHero>("hero"));
    ResourceManager::AddBuiltInPrefab("prefab/monster", CharacterTemplate<TestMonster>("monster"));
    ResourceManager::AddBuiltInPrefab("prefab/gold_monster", CharacterTemplate<TestGoldMonster>("gold"));
    ResourceManager::AddBuiltInPrefab("prefab/silver_monster", CharacterTemplate<TestSilverMonster>("silver"));
    ResourceManager::AddBuiltInPrefab("prefab/npc", CharacterTemplate<TestCharacter>("npc"));
    manager = CharacterManager::Instance();
    manager->Play();
    RunToEnd(manager, manager->Load());
    ASSERT_TRUE(manager->IsReady);
    drops = DropObjectManager::Instance();
    drops->Play();
    RunToEnd(drops, drops->Load());
    ASSERT_TRUE(drops->IsReady) << "the sample drop templates";

    platform::SceneNode* root = engine->CreateNode("world");
    world = root->AddComponent<TWorld>();
    world->unitAttachTransfrom = root->CreateChild("units");
    world->projectileRootTransform = root->CreateChild("projectiles");
    world->dropObjectRootTransform = root->CreateChild("drops");
    platform::SceneNode* mapNode = root->CreateChild("map");
    world->map = mapNode->AddComponent<MapLoader>();
    world->map->mapRoot = mapNode->CreateChild("map_root");
    for (platform::VirtualCamera** cam : {&world->heroCam, &world->monsterSpawnCam}) {
      platform::SceneNode* node = root->CreateChild(cam == &world->heroCam ? "hero_cam" : "monster_cam");
      node->AddComponent<platform::CameraConfiner2D>();
      *cam = node->AddComponent<platform::VirtualCamera>();
    }
    world->targetPoint = root->CreateChild("target_point")->AddComponent<TargetPoint>();
    world->SetCurrentWorld();
  }
  void TearDown() override {
    drops->Clear();
    manager->Clear();
    ResourceManager::ClearBuiltInPrefabs();
    CharacterManager::MyCharacter.Reset();
  }

  template <class Owner>
  void RunToEnd(Owner* owner, platform::Routine routine) {
    const platform::RoutineHandle run = owner->StartRoutine(std::move(routine));
    for (int i = 0; i < 600 && run.IsRunning(); ++i) Frames(1);
    ASSERT_FALSE(run.IsRunning());
  }

  // Loads a map of the sample field table with the given first wave (monster number, boss).
  void Load(int mapId, std::vector<std::pair<int, bool>> firstWave = {}) {
    world->firstWave = std::move(firstWave);
    const MapInfo* row = nullptr;
    ASSERT_TRUE(world->TryCurrentMap(MapType::Field, mapId, row));
    RunToEnd(world, world->Load(nullptr, row, &hero(), false, WarpDirection::Down, nullptr, 40, 50));
    ASSERT_NE(world->CurrentHero(), nullptr);
    // The registries' step takes in what the load spawned, as the battle's step does.
    manager->OnUpdate(0.0f);
  }

  // The live monsters of the world, in spawn order.
  std::vector<Character*> Monsters() const {
    std::vector<Character*> out;
    for (const MonsterSpawnBehaviour::Record& record : world->MonsterSpawner()->Monsters())
      for (Character* c : manager->GetAll<Character>(true))
        if (c->Data == record.get()) out.push_back(c);
    return out;
  }

  ResourceManager* resources = nullptr;
  CharacterManager* manager = nullptr;
  DropObjectManager* drops = nullptr;
  TWorld* world = nullptr;
  platform::LogCapture logs;
};

// The base of the test worlds: the sample field table, a queue spawner and, when given, a map row
// of the test's own.
class FieldTestWorld : public World {
 public:
  std::optional<FieldMapInfo> customRow;
  std::vector<std::pair<int, bool>> firstWave;
  QueueSpawner* Spawner() const { return static_cast<QueueSpawner*>(MonsterSpawner()); }

 protected:
  const MapInfo* SetCurrentMapData(MapType, int32_t mapId) override {
    if (customRow) return &*customRow;
    return TableManager::Instance()->GetTable<FieldMapTable>()->TryGetValue(mapId);
  }
  std::unique_ptr<MonsterSpawnBehaviour> CreateMonsterSpawner() override {
    auto spawner = std::make_unique<QueueSpawner>();
    spawner->firstWave = firstWave;
    return spawner;
  }
};

}  // namespace world_test
