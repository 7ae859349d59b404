// The battle world over the sample content: its load with its percents and masks, the statics that
// read the current map, focus cameras, slow motion, the player's hero at loads, warps and rebirths,
// the room's heroes, and the target marker.
#include "battle/world/world.h"

#include <gtest/gtest.h>

#include <deque>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/resources/resource_manager.h"
#include "app/scenes/game_scene_manager.h"
#include "battle/character_fixture.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/hero.h"
#include "battle/combat/projectile_manager.h"
#include "battle/combat/target_point.h"
#include "app/scenes/battle_scene.h"
#include "battle/characters/drop_gold.h"
#include "battle/characters/drop_object_manager.h"
#include "battle/world/empty_item_drop_behaviour.h"
#include "battle/world/field_map_table.h"
#include "battle/world/focus_cam_data.h"
#include "battle/world/map.h"
#include "battle/world/map_loader.h"
#include "battle/world/monster_data.h"
#include "battle/world/monster_spawn_behaviour.h"
#include "battle/world/npc_spawn_position.h"
#include "core/game_event.h"
#include "data/constant_data.h"
#include "data/table_manager.h"
#include "model/buffs/buff.h"
#include "model/buffs/buff_controller.h"
#include "model/player/game_option.h"
#include "model/player/hero_data.h"
#include "model/player/user_data_fixture.h"
#include "platform/camera_rig.h"
#include "platform/log.h"
#include "platform/physics/collider2d.h"
#include "platform/scene_node.h"
#include "platform/template_asset.h"
#include "platform/time.h"
#include "platform/ui/label.h"
#include "test_paths.h"

namespace {

using namespace battle_test;
using platform::LogLevel;
using platform::Vector3;
using Config = HeroConfigData::ConfigType;

constexpr int kTown = 1, kField = 101, kNextField = 102;

class WorldHero : public Hero {
 public:
  std::unique_ptr<AIController> CreateAIController() override { return std::make_unique<TestAI>(this); }
  std::string GetBaseWeaponFxName(bool, EquipSlot) override { return "sword"; }
};

template <class T>
std::unique_ptr<platform::SceneNode> Template(const std::string& name) {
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
    for (int no : firstWave) Queue(no, false);
  }
  bool OnUpdate(float) override { return !newSpawnMonsters.empty(); }
  void Queue(int no, bool boss) {
    auto record = std::make_shared<MonsterData>();
    record->Refresh(MapType::Field, no, {10.0f * static_cast<float>(newSpawnMonsters.size()), 0, 0}, boss);
    newSpawnMonsters.push_back(record);
  }
  std::vector<int> firstWave;
};

// A drop rule that remembers the maps it was bound to.
class RecordingDropHelper : public EmptyItemDropBehaviour {
 public:
  void Refresh(const MapInfo* map) override { maps.push_back(map); }
  std::vector<const MapInfo*> maps;
};

// A field world over the sample field map table; a row of its own stands in for other map kinds.
class TestWorld : public World {
 public:
  using World::SetOnFocusTarget;
  using World::SlowMotionRoutine;
  using World::slowMotionRoutine;
  std::optional<FieldMapInfo> customRow;
  std::vector<int> firstWave;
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
  std::unique_ptr<IItemDropBehaviour> CreateItemDropHelper() override {
    ++dropHelpersMade;
    return std::make_unique<RecordingDropHelper>();
  }

 public:
  int dropHelpersMade = 0;
};

class WorldTest : public user_data_test::UserDataTest {
 protected:
  void SetUp() override {
    UserDataTest::SetUp();
    World::DefaultCulingMask = 0;
    World::EndingCullingMask = 0;
    RelationManager::Instance()->Initialize();
    ResourceManager::AddBuiltInPrefab("prefab/hero", Template<WorldHero>("hero"));
    ResourceManager::AddBuiltInPrefab("prefab/monster", Template<TestCharacter>("monster"));
    ResourceManager::AddBuiltInPrefab("prefab/gold_monster", Template<TestCharacter>("gold"));
    ResourceManager::AddBuiltInPrefab("prefab/silver_monster", Template<TestCharacter>("silver"));
    ResourceManager::AddBuiltInPrefab("prefab/npc", Template<TestCharacter>("npc"));
    manager = CharacterManager::Instance();
    manager->Play();
    const platform::RoutineHandle load = manager->StartRoutine(manager->Load());
    for (int i = 0; i < 10 && load.IsRunning(); ++i) Frames(1);
    ASSERT_TRUE(manager->IsReady);

    camera = engine->CreateNode("main_camera")->AddComponent<platform::Camera>();
    camera->isMain = true;
    camera->cullingMask = 0x0F0F;

    platform::SceneNode* root = engine->CreateNode("world");
    world = root->AddComponent<TestWorld>();
    world->unitAttachTransfrom = root->CreateChild("units");
    world->unitAttachTransfrom->SetLocalPosition({30, -20, 0});
    world->projectileRootTransform = root->CreateChild("projectiles");
    platform::SceneNode* mapNode = root->CreateChild("map");
    world->map = mapNode->AddComponent<MapLoader>();
    world->map->mapRoot = mapNode->CreateChild("map_root");
    world->heroCam = AddCamera(root, "hero_cam");
    world->monsterSpawnCam = AddCamera(root, "monster_cam");
    platform::SceneNode* marker = root->CreateChild("target_point");
    world->targetPoint = marker->AddComponent<TargetPoint>();
    rebirth = std::make_unique<GameEvent<>>();
    rebirth->key = "rebirth_my_hero";
    rebirth->OnEnable();
    world->rebirthMyHero = rebirth.get();
    platform::SceneNode* listenerNode = engine->CreateNode("rebirth_listener");
    listenerNode->SetActive(false);
    auto* listener = listenerNode->AddComponent<GameEventListener<>>();
    listener->gameEvent = rebirth.get();
    listener->response.push_back([this] { ++rebirths; });
    listenerNode->SetActive(true);
    world->SetCurrentWorld();
    hero().optionInfo.Set(Config::FieldCamAction, 1.0f);
  }
  void TearDown() override {
    manager->Clear();
    ResourceManager::ClearBuiltInPrefabs();
    CharacterManager::MyCharacter.Reset();
    World::DefaultCulingMask = 0;
    World::EndingCullingMask = 0;
  }

  static platform::VirtualCamera* AddCamera(platform::SceneNode* root, const std::string& name) {
    platform::SceneNode* node = root->CreateChild(name);
    node->AddComponent<platform::CameraConfiner2D>();
    return node->AddComponent<platform::VirtualCamera>();
  }

  struct Report {
    int percent;
    World::Status status;
  };
  // Runs the world's load of the map to its end, with the battle scene's 40 and 50.
  std::vector<Report> Load(int mapId, bool isWarp = false, WarpDirection direction = WarpDirection::Down) {
    const MapInfo* row = nullptr;
    EXPECT_TRUE(world->TryCurrentMap(MapType::Field, mapId, row));
    std::vector<Report> reports;
    const platform::RoutineHandle load = world->StartRoutine(world->Load(
        nullptr, row, &hero(), isWarp, direction,
        [&reports, this](int percent) { reports.push_back({percent, world->CurrentStatus()}); }, 40, 50));
    for (int i = 0; i < 600 && load.IsRunning(); ++i) Frames(1);
    EXPECT_FALSE(load.IsRunning()) << "the load ends";
    return reports;
  }
  // Where a map position lies for the characters.
  Vector3 Local(Vector3 worldPosition) const {
    return world->unitAttachTransfrom->InverseTransformPoint(worldPosition);
  }
  const Map* CurrentMap() const { return world->map->CurrentMap; }

  CharacterManager* manager = nullptr;
  platform::Camera* camera = nullptr;
  TestWorld* world = nullptr;
  std::unique_ptr<GameEvent<>> rebirth;
  int rebirths = 0;
  std::deque<SummonMonsterData> summons;
  platform::LogCapture quiet;
};

TEST_F(WorldTest, LoadReportsItsPercentsAndPlacesTheHero) {
  const std::vector<Report> reports = Load(kField);
  std::vector<int> percents;
  for (const Report& report : reports) percents.push_back(report.percent);
  EXPECT_EQ(percents, (std::vector<int>{65, 77, 82, 87, 90}));
  for (size_t i = 0; i + 1 < reports.size(); ++i) EXPECT_EQ(reports[i].status, World::Status::Loading) << i;
  EXPECT_EQ(world->CurrentStatus(), World::Status::Playing);
  EXPECT_TRUE(AIController::Use);

  ASSERT_NE(CurrentMap(), nullptr);
  Hero* hero = world->CurrentHero();
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(CharacterManager::MyCharacter.Get(), hero);
  EXPECT_EQ(hero->Data, &this->hero());
  EXPECT_EQ(hero->Data->partyId, RelationManager::Instance()->MyHeroParty->ID);
  const Vector3 start = Local(CurrentMap()->StartPosition());
  EXPECT_FLOAT_EQ(hero->Data->position.x, start.x);
  EXPECT_FLOAT_EQ(hero->Data->position.y, start.y);
  EXPECT_EQ(world->targetPoint->owner, hero);
  EXPECT_EQ(world->heroCam->Follow, hero->node());
  EXPECT_FLOAT_EQ(world->heroCam->orthographicSize, this->hero().optionInfo.GetHeroCameraLensOthographicSize());
  EXPECT_EQ(world->heroCam->node()->GetComponent<platform::CameraConfiner2D>()->BoundingShape(),
            world->map->GetCameraBoudingShape());
  EXPECT_FLOAT_EQ(world->HeroDropItemCollisionRadius(), ProjectileManager::LocalToWorldScale * 70.0f);
  EXPECT_EQ(ProjectileManager::Instance()->ActiveProjectileRoot(), world->projectileRootTransform);
  EXPECT_EQ(World::CurrentMapType(), MapType::Field);
}

TEST_F(WorldTest, TheFirstLoadRecordsTheCameraMaskAndLaterLoadsRestoreIt) {
  Load(kField);
  EXPECT_EQ(World::DefaultCulingMask, 0x0F0F);
  EXPECT_EQ(World::EndingCullingMask, ~(1 << platform::LayerMask::NameToLayer("Default")));
  // A clear direction left the ending mask on.
  camera->cullingMask = World::EndingCullingMask;
  Load(kNextField, true, WarpDirection::Down);
  EXPECT_EQ(camera->cullingMask, 0x0F0F);
  EXPECT_EQ(World::DefaultCulingMask, 0x0F0F);
}

TEST_F(WorldTest, TheMapTypeAndDropRulesFollowTheCurrentMap) {
  world->Clear();
  EXPECT_EQ(World::CurrentMapType(), MapType::Unknown) << "a world between runs";
  const float field = ConstantDataTable::FieldDropDisapearTime();
  const float dokkebe = ConstantDataTable::DokkebeDropDisapearTime();
  ASSERT_NE(field, dokkebe) << "the sample constants tell the two apart";
  struct Case {
    MapType type;
    float dropTime;
    bool realGet;
    bool bossImmune;
  };
  for (const Case& c : {Case{MapType::Town, field, false, false}, Case{MapType::Field, field, true, false},
                        Case{MapType::Chaos, field, false, true}, Case{MapType::Dokkebe, dokkebe, false, true}}) {
    SCOPED_TRACE(platform::EnumToString(c.type));
    world->customRow.emplace();
    world->customRow->type = c.type;
    const MapInfo* row = nullptr;
    ASSERT_TRUE(world->TryCurrentMap(c.type, 1, row));
    EXPECT_EQ(World::CurrentMapType(), c.type);
    EXPECT_FLOAT_EQ(World::DropDisapearTime(), c.dropTime);
    EXPECT_EQ(World::DropObjectRealGet(), c.realGet);
    EXPECT_EQ(world->IsBossNockbackImmune(), c.bossImmune);
  }
}

TEST(WorldStatics, WithoutAWorldTheMapTypeIsUnknown) {
  ASSERT_EQ(World::CurrentWorld(), nullptr);
  EXPECT_EQ(World::CurrentMapType(), MapType::Unknown);
  EXPECT_FALSE(World::DropObjectRealGet());
  SummonMonsterData summoned;
  EXPECT_FALSE(World::SummonMonster(nullptr, &summoned)) << "no world to summon into";
}

TEST_F(WorldTest, EachTemplateRunsTheMapTypesThatNameIt) {
  EXPECT_FALSE(world->IsAvaliable(MapType::Field)) << "a template without a list";
  EXPECT_EQ(World::TemplateMapTypes("field"), (std::vector<MapType>{MapType::Town, MapType::Field}));
  for (MapType type : {MapType::Town, MapType::Field, MapType::Chaos, MapType::Cow, MapType::Dokkebe,
                       MapType::GoldCave, MapType::Dragon}) {
    world->avaliableTypeList = World::TemplateMapTypes(World::TemplateName(type));
    EXPECT_TRUE(world->IsAvaliable(type)) << platform::EnumToString(type);
  }
  world->avaliableTypeList = World::TemplateMapTypes("chaos");
  EXPECT_FALSE(world->IsAvaliable(MapType::Field));
  EXPECT_TRUE(World::TemplateMapTypes("nothing").empty());
}

TEST_F(WorldTest, WarpsPlaceTheHeroByDirectionAndARebirthKeepsItsPlace) {
  struct Case {
    bool isWarp;
    WarpDirection direction;
    bool atPrevious;
  };
  for (const Case& c : {Case{false, WarpDirection::Up, false}, Case{true, WarpDirection::Down, false},
                        Case{true, WarpDirection::Up, true}}) {
    SCOPED_TRACE(testing::Message() << c.isWarp << " " << static_cast<int>(c.direction));
    Load(kNextField, c.isWarp, c.direction);
    ASSERT_NE(CurrentMap(), nullptr);
    const Vector3 expected = Local(c.atPrevious ? CurrentMap()->PrevStartPosition() : CurrentMap()->StartPosition());
    EXPECT_FLOAT_EQ(hero().position.x, expected.x);
    EXPECT_FLOAT_EQ(hero().position.y, expected.y);
  }
  ASSERT_NE(CurrentMap()->StartPosition().x, CurrentMap()->PrevStartPosition().x);

  Hero* before = world->CurrentHero();
  ASSERT_NE(before, nullptr);
  hero().position = {123, 45, 0};
  world->Rebirth(&hero());
  EXPECT_EQ(rebirths, 1);
  EXPECT_EQ(world->CurrentHero(), before) << "a live hero is refreshed, not spawned again";
  EXPECT_FLOAT_EQ(hero().position.x, 123.0f);
  EXPECT_FLOAT_EQ(hero().position.y, 45.0f);
  EXPECT_NE(before->GetBuff(World::INVINCIBILITY_BUFF_ID), nullptr);
  EXPECT_EQ(before->GetBuff(World::INVINCIBILITY_BUFF_ID)->BufferID, before->RuntimeID());

  // A hero whose death has finished it is spawned again.
  before->Finish();
  manager->OnUpdate(0.0f);
  world->Rebirth(&hero());
  EXPECT_EQ(rebirths, 2);
  ASSERT_NE(world->CurrentHero(), nullptr);
  EXPECT_FALSE(world->CurrentHero()->IsFinish);
  EXPECT_EQ(CharacterManager::MyCharacter.Get(), world->CurrentHero());
  EXPECT_FLOAT_EQ(hero().position.x, 123.0f);
}

TEST_F(WorldTest, FieldWarpsKeepTheStatsAndTheTownRecomputesThem) {
  Load(kField);
  const double maxHp = hero().RuntimeStat.Get(StatType::MaxHP);
  ASSERT_GT(maxHp, 2.0);
  hero().RuntimeStat.Set(StatType::HP, 1);
  hero().RuntimeStat.Set(StatType::MP, 1);
  Load(kNextField, true, WarpDirection::Down);
  EXPECT_EQ(hero().RuntimeStat.Get(StatType::HP), 1.0) << "field to field";
  EXPECT_EQ(hero().RuntimeStat.Get(StatType::MP), 1.0);
  Load(kTown, true, WarpDirection::Up);
  EXPECT_EQ(hero().RuntimeStat.Get(StatType::HP), hero().RuntimeStat.Get(StatType::MaxHP)) << "into the town";
}

TEST_F(WorldTest, ThePotionOptionsAreReadAgainOnRequest) {
  world->RefreshAutoPotionUse();  // nothing happens without a hero
  Load(kField);
  hero().optionInfo.Set(Config::AutoHpPotion, 0.3f);
  hero().optionInfo.Set(Config::AutoMpPotion, 0.7f);
  world->RefreshAutoPotionUse();
  EXPECT_FLOAT_EQ(world->CurrentHero()->hpPotionUseRate, 0.3f);
  EXPECT_FLOAT_EQ(world->CurrentHero()->mpPotionUseRate, 0.7f);
}

TEST_F(WorldTest, AMapLoadStripsSkillBuffsAndKeepsRunningItemBuffs) {
  const int64_t now = BuffController::GetNowTicks();
  const int64_t hour = 36'000'000'000;
  BuffData skill;
  skill.no = World::INVINCIBILITY_BUFF_ID;
  skill.level = 1;
  skill.startTime = now - hour;
  skill.endTime = now - hour / 2;  // ended: end times are not considered
  BuffData item;
  item.no = 43;
  item.level = 1;
  item.startTime = now;
  item.endTime = std::numeric_limits<int64_t>::max() / 2;  // running on any clock
  hero().buffs.clear();
  hero().buffs.try_emplace(skill.no, skill);
  hero().buffs.try_emplace(item.no, item);
  ASSERT_EQ(skill.Type(), BuffType::Skill);
  ASSERT_EQ(item.Type(), BuffType::Item);
  Load(kField);
  EXPECT_FALSE(hero().buffs.contains(skill.no));
  EXPECT_TRUE(hero().buffs.contains(item.no));
}

TEST_F(WorldTest, FocusCamerasFollowTheOptionAndTheLastFocusTime) {
  Load(kField);
  Hero* target = world->CurrentHero();
  ASSERT_NE(target, nullptr);
  hero().optionInfo.Set(Config::FieldCamAction, 0.0f);
  world->SetOnFocusTarget(world->monsterSpawnCam, target, 2.0f);
  EXPECT_TRUE(world->FocusCamTable().empty()) << "the option is off";

  hero().optionInfo.Set(Config::FieldCamAction, 1.0f);
  world->SetOnFocusTarget(world->monsterSpawnCam, target, 2.0f);
  world->SetOnFocusTarget(world->monsterSpawnCam, target, 5.0f);
  ASSERT_EQ(world->FocusCamTable().size(), 1u);
  const FocusCamData& focus = *world->FocusCamTable().front().second;
  EXPECT_FLOAT_EQ(focus.remainTime, 5.0f) << "the second call replaces the first";
  EXPECT_EQ(world->monsterSpawnCam->Follow, target->node());
  EXPECT_EQ(world->monsterSpawnCam->node()->GetComponent<platform::CameraConfiner2D>()->BoundingShape(),
            world->map->GetCameraBoudingShape());
  for (int i = 0; i < 240; ++i) world->OnUpdate(1.0f / 60.0f);
  EXPECT_TRUE(focus.isOn) << "4 s of 5";
  for (int i = 0; i < 61; ++i) world->OnUpdate(1.0f / 60.0f);
  EXPECT_FALSE(focus.isOn);

  // A camera without a confiner keeps its bounds and is named in a warning.
  platform::VirtualCamera* bare = engine->CreateNode("bare_cam")->AddComponent<platform::VirtualCamera>();
  platform::LogCapture capture;
  world->SetCameraConfiner(bare);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "SetCameraConfiner : no CameraConfiner2D on bare_cam"));

  world->Clear();
  EXPECT_TRUE(world->FocusCamTable().empty());
  EXPECT_EQ(world->CurrentHero(), nullptr);
}

TEST_F(WorldTest, SlowMotionRunsOnRealTimeAndTheSceneEndStopsIt) {
  GameOption& option = *user->gameOption;
  world->StartRoutine(world->SlowMotionRoutine());
  EXPECT_FLOAT_EQ(option.GameSpeed, 0.5f);
  platform::Time::SetTimeScale(0.0f);
  Frames(200);  // 3.33 s of real time
  EXPECT_FLOAT_EQ(option.GameSpeed, 0.5f);
  Frames(12);
  EXPECT_FLOAT_EQ(option.GameSpeed, 1.0f);
  platform::Time::SetTimeScale(1.0f);

  Load(kField);
  world->slowMotionRoutine = world->StartRoutine(world->SlowMotionRoutine());
  world->OnFinishScene();
  EXPECT_FLOAT_EQ(option.GameSpeed, 1.0f);
  EXPECT_FALSE(world->slowMotionRoutine.IsRunning());
  EXPECT_EQ(world->CurrentMapData(), nullptr);
  EXPECT_EQ(world->CurrentHero(), nullptr);
}

TEST_F(WorldTest, TheDropHelperIsMadeOnceAndBoundToEachMap) {
  Load(kField);
  const IItemDropBehaviour* helper = world->ItemDropHelper();
  ASSERT_NE(helper, nullptr);
  const MapInfo* field = world->CurrentMapData();
  Load(kNextField, true, WarpDirection::Down);
  EXPECT_EQ(world->dropHelpersMade, 1);
  EXPECT_EQ(world->ItemDropHelper(), helper) << "later loads reuse it";
  const auto& maps = static_cast<const RecordingDropHelper*>(helper)->maps;
  ASSERT_EQ(maps.size(), 2u);
  EXPECT_EQ(maps[0], field);
  EXPECT_EQ(maps[1], world->CurrentMapData());
  EXPECT_NE(maps[0], maps[1]);
}

// Gold lying on the ground around the hero, from the sample template.
class PickUpTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    for (const char* name : {"gold", "goods", "drop_item_use"}) {
      std::string error;
      auto prefab = platform::ReadTemplateFile(
          test_paths::SourceDir() + "/content/templates/prefab/" + std::string(name) + ".json", error);
      ASSERT_NE(prefab, nullptr) << error;
      ResourceManager::AddBuiltInPrefab(std::string("prefab/") + name, std::move(prefab));
    }
    drops = DropObjectManager::Instance();
    drops->Play();
    const platform::RoutineHandle load = drops->StartRoutine(drops->Load());
    for (int i = 0; i < 10 && load.IsRunning(); ++i) Frames(1);
    ASSERT_NE(drops->goldPool, nullptr);
    world->dropObjectRootTransform = world->unitAttachTransfrom->parent()->CreateChild("drops");
    world->dropObjectRootTransform->SetLocalPosition({30, -20, 0});
  }
  void TearDown() override {
    drops->Clear();
    world->projectileRootTransform->SetLocalScale(platform::Vector3::one());
    ProjectileManager::LocalToWorldScale = 1.0f;
    WorldTest::TearDown();
  }
  // A gold drop come to rest, then moved this far right of the hero.
  DropObject* RestingGold(float distance) {
    Hero* hero = world->CurrentHero();
    DropObject* drop = drops->SpawnGold(5, hero->Data, world->dropObjectRootTransform);
    EXPECT_NE(drop, nullptr);
    if (drop == nullptr) return nullptr;
    for (int i = 0; i < 1000 && drop->state == DropObject::State::Drop; ++i) drops->OnUpdate(1.0f / 60.0f);
    EXPECT_EQ(drop->state, DropObject::State::Idle);
    drop->LocalPosition(hero->LocalPosition() + Vector3{distance, 0, 0});
    return drop;
  }

  DropObjectManager* drops = nullptr;
};

TEST_F(PickUpTest, AStepPicksUpTheRestingDropsWithinReachOfALiveHero) {
  // The gold's sensor has a radius of 12; the reach is 70 times the projectile root's scale.
  struct Case {
    float scale;
    float distance;
    bool heroAlive;
    bool picked;
  };
  for (const Case& c : {Case{1, 50, true, true}, Case{1, 90, true, false}, Case{2, 90, true, true},
                        Case{2, 160, true, false}, Case{1, 50, false, false}}) {
    SCOPED_TRACE(testing::Message() << c.scale << " " << c.distance << " " << c.heroAlive);
    world->projectileRootTransform->SetLocalScale({c.scale, c.scale, 1});
    Load(kField);
    ASSERT_FLOAT_EQ(world->HeroDropItemCollisionRadius(), 70.0f * c.scale);
    DropObject* drop = RestingGold(c.distance);
    ASSERT_NE(drop, nullptr);
    hero().RuntimeStat.Set(StatType::HP, c.heroAlive ? hero().RuntimeStat.Get(StatType::MaxHP) : 0);
    world->OnUpdate(1.0f / 60.0f);
    EXPECT_EQ(drop->IsGet, c.picked);
    EXPECT_EQ(drop->state == DropObject::State::Get, c.picked);
    drops->Clear();
  }
}

// Sample monster rows: an ordinary monster, the gold monster, an event monster and a boss.
constexpr int kMonster = 10001, kGold = 10004, kEvent = 10005, kBoss = 10101;

TEST_F(WorldTest, TheFirstWaveComesWithTheLoadAndThenOneMonsterAStep) {
  world->firstWave = {kMonster, kMonster};
  Load(kField);
  QueueSpawner* spawner = world->Spawner();
  ASSERT_NE(spawner, nullptr);
  EXPECT_EQ(spawner->Monsters().size(), 2u) << "the first wave at once";
  EXPECT_TRUE(spawner->NewSpawnMonsters().empty());
  for (const auto& record : spawner->Monsters())
    EXPECT_EQ(record->partyId, RelationManager::Instance()->MonsterParty->ID);

  spawner->Queue(kMonster, false);
  spawner->Queue(kGold, false);
  spawner->Queue(kMonster, false);
  for (size_t step = 1; step <= 3; ++step) {
    world->OnUpdate(1.0f / 60.0f);
    EXPECT_EQ(spawner->Monsters().size(), 2u + step) << "step " << step;
  }
  manager->OnUpdate(0.0f);
  EXPECT_EQ(manager->GetAll<Character>(false).size(), 6u) << "the hero and five monsters";
  EXPECT_EQ(world->GetLiveMonsterCount(), 5);
  EXPECT_TRUE(world->FocusCamTable().size() == 1u && world->FocusCamTable().front().first == world->monsterSpawnCam)
      << "the gold monster is focused";
}

TEST_F(WorldTest, AnEventBossIsFocusedTwiceAndTheOptionOffFocusesNothing) {
  Load(kField);
  QueueSpawner* spawner = world->Spawner();
  hero().optionInfo.Set(Config::FieldCamAction, 0.0f);
  spawner->Queue(kBoss, true);
  world->OnUpdate(1.0f / 60.0f);
  ASSERT_EQ(spawner->Monsters().size(), 1u);
  EXPECT_TRUE(world->FocusCamTable().empty()) << "the option is off";

  hero().optionInfo.Set(Config::FieldCamAction, 1.0f);
  spawner->Queue(kEvent, true);
  world->OnUpdate(1.0f / 60.0f);
  ASSERT_EQ(spawner->Monsters().size(), 2u);
  ASSERT_EQ(world->FocusCamTable().size(), 1u);
  const FocusCamData& focus = *world->FocusCamTable().front().second;
  EXPECT_TRUE(focus.isOn);
  // Focused for 2 s, then for 5 s, then stepped once in the same step.
  EXPECT_FLOAT_EQ(focus.remainTime, 5.0f - 1.0f / 60.0f);
}

TEST_F(WorldTest, ASummonedMonsterTakesOverItsSummonersTarget) {
  Load(kField);
  Hero* target = world->CurrentHero();
  world->Spawner()->Queue(kMonster, false);
  world->OnUpdate(1.0f / 60.0f);
  manager->OnUpdate(0.0f);
  Character* summoner = nullptr;
  for (Character* c : manager->GetAll<Character>(false))
    if (c != target) summoner = c;
  ASSERT_NE(summoner, nullptr);
  const MonsterData& owner = *world->Spawner()->Monsters().front();

  // Without a target the summoned monster has none; with one it takes it over.
  struct Case {
    bool summonerHasTarget;
    int expectedTarget;
  };
  for (const Case& c : {Case{false, -1}, Case{true, target->RuntimeID()}}) {
    SCOPED_TRACE(c.summonerHasTarget);
    summoner->AttackTargetID = c.summonerHasTarget ? target->RuntimeID() : -1;
    auto& summoned = summons.emplace_back();
    summoned.RefreshSummonMonster(owner, kMonster, {20, 0, 0});
    ASSERT_TRUE(World::SummonMonster(summoner, &summoned));
    manager->OnUpdate(0.0f);
    const std::vector<Character*> all = manager->GetAll<Character>(false);
    ASSERT_EQ(all.back()->Data, &summoned);
    EXPECT_EQ(all.back()->AttackTargetID, c.expectedTarget);
    EXPECT_EQ(summoned.partyId, RelationManager::Instance()->MonsterParty->ID);
  }
  EXPECT_FALSE(World::SummonMonster(summoner, nullptr)) << "nothing to spawn";
}

TEST_F(WorldTest, TheTownPlacesItsOpenNpcsAsFriends) {
  Load(kTown);
  ASSERT_NE(CurrentMap(), nullptr);
  manager->OnUpdate(0.0f);
  std::vector<Character*> npcs;
  for (Character* c : manager->GetAll<Character>(false))
    if (c != world->CurrentHero()) npcs.push_back(c);
  ASSERT_EQ(npcs.size(), world->npcSpawnList.size());
  ASSERT_EQ(npcs.size(), 5u) << "six points, one closed";
  for (size_t i = 0; i < npcs.size(); ++i) {
    const Vector3 expected = Local(world->npcSpawnList[i]->node()->position());
    EXPECT_FLOAT_EQ(npcs[i]->Data->position.x, expected.x);
    EXPECT_FLOAT_EQ(npcs[i]->Data->position.z, 0.0f);
    EXPECT_EQ(npcs[i]->Data->partyId, RelationManager::Instance()->MyHeroParty->ID);
  }
}

class RoomTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Load(kField);
    mine = world->CurrentHero();
    ASSERT_NE(mine, nullptr);
  }
  HeroData& Remote() {
    HeroData& data = remotes.emplace_back();
    data.RuntimeStat.Set(StatType::MaxHP, 100);
    return data;
  }
  static int SkinLoads(const Character* character) {
    return static_cast<const TestLook*>(character->Look())->skinLoads;
  }

  Hero* mine = nullptr;
  std::deque<HeroData> remotes;
};

TEST_F(RoomTest, RemoteHeroesAreMappedByActorNumberAndTheFirstMappingStays) {
  world->OnSpawnMyHero(1, 1001);
  EXPECT_EQ(mine->ViewID(), 1001);
  HeroData& first = Remote();
  HeroData& second = Remote();
  Hero* a = world->OnSpawnHero(&first, 2, 2001);
  Hero* b = world->OnSpawnHero(&second, 2, 2002);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr) << "the second hero still spawns";
  EXPECT_EQ(world->ActorNumberToRuntimeID().at(1), mine->RuntimeID());
  EXPECT_EQ(world->ActorNumberToRuntimeID().at(2), a->RuntimeID());
  EXPECT_EQ(first.partyId, RelationManager::Instance()->OtherHeroParty->ID);
  EXPECT_EQ(first.lastMap, kField);
  EXPECT_EQ(b->ViewID(), 2002);
  EXPECT_EQ(CharacterManager::MyCharacter.Get(), mine);
  manager->OnUpdate(0.0f);  // the spawns register at the end of the pass
  EXPECT_EQ(world->GetHeroDataByActorNumber(2), &first);
  EXPECT_EQ(world->GetHeroDataByActorNumber(9), nullptr);

  // Own actor number: nothing; a remote one reloads its look.
  const int mineLoads = SkinLoads(mine), remoteLoads = SkinLoads(a);
  world->OnRefreshHero(1);
  world->OnRefreshHero(2);
  EXPECT_EQ(SkinLoads(mine), mineLoads);
  EXPECT_EQ(SkinLoads(a), remoteLoads + 1);
}

TEST_F(RoomTest, LeavingPlayersAndALostRoomTakeOnlyTheRemoteHeroes) {
  world->OnSpawnMyHero(1, 1001);
  Hero* a = world->OnSpawnHero(&Remote(), 2, 2001);
  Hero* b = world->OnSpawnHero(&Remote(), 3, 3001);
  manager->OnUpdate(0.0f);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);

  platform::LogCapture capture;
  world->OnLeaveHero(7, "stranger");
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "not found leaveHero stranger"));
  EXPECT_EQ(world->ActorNumberToRuntimeID().size(), 3u);

  world->OnLeaveHero(2, "second");
  EXPECT_TRUE(a->IsFinish);
  EXPECT_FALSE(world->ActorNumberToRuntimeID().contains(2));

  world->OnDisconnected();
  EXPECT_TRUE(b->IsFinish);
  EXPECT_FALSE(mine->IsFinish);
  EXPECT_TRUE(world->ActorNumberToRuntimeID().empty()) << "the own mapping goes offline too";
  EXPECT_EQ(mine->ViewID(), 0);
}

TEST_F(RoomTest, LeavingOrLosingTheRoomPutsTheHeroOffline) {
  struct Case {
    const char* name;
    void (World::*call)();
  };
  for (const Case& c : {Case{"left", &World::OnLeftRoom}, Case{"disconnected", &World::OnDisconnected}}) {
    SCOPED_TRACE(c.name);
    world->OnSpawnMyHero(1, 1001);
    Hero* remote = world->OnSpawnHero(&Remote(), 2, 2001);
    ASSERT_NE(remote, nullptr);
    manager->OnUpdate(0.0f);
    (world->*c.call)();
    EXPECT_TRUE(remote->IsFinish);
    EXPECT_FALSE(mine->IsFinish);
    EXPECT_TRUE(world->ActorNumberToRuntimeID().empty());
    EXPECT_EQ(mine->ViewID(), 0);
    manager->OnUpdate(0.0f);
  }
}

// The marker's label and its shown state.
TEST(TargetPointText, DistancesAreCutToTwoDecimalsOfFiftyUnits) {
  struct Case {
    float distance;
    const char* text;
  };
  for (const Case& c : {Case{150.0f, "3 M"}, Case{175.0f, "3.5 M"}, Case{172.5f, "3.45 M"}, Case{172.99f, "3.45 M"},
                        Case{0.0f, "0 M"}, Case{49.99f, "0.99 M"}}) {
    EXPECT_EQ(TargetPoint::FormatMeters(TargetPoint::ToMeters(c.distance)), c.text) << c.distance;
  }
}

TEST_F(RoomTest, TheMarkerFollowsTheHerosTargetUntilSleepMode) {
  TargetPoint* marker = world->targetPoint;
  platform::SceneNode* root = marker->node()->CreateChild("root");
  marker->rootObj = root;
  marker->distanceLabel = root->CreateChild("label")->AddComponent<platform::Label>();
  marker->fixTargetObj = root->CreateChild("fix");
  root->SetActive(false);
  marker->Initialize(mine);
  EXPECT_FALSE(marker->isActive);

  HeroData& other = Remote();
  Hero* target = world->OnSpawnHero(&other, 2, 2001);
  ASSERT_NE(target, nullptr);
  manager->OnUpdate(0.0f);
  target->LocalPosition(mine->LocalPosition() + Vector3{175, 0, 0});
  mine->AttackTargetID = target->RuntimeID();
  mine->FixAttackTargetID = target->RuntimeID();
  marker->Refresh();
  EXPECT_TRUE(marker->isActive);
  EXPECT_TRUE(root->activeSelf());
  EXPECT_EQ(marker->distanceLabel->text(), "3.5 M");
  EXPECT_EQ(marker->lastTargetID, target->RuntimeID());
  EXPECT_TRUE(marker->isFixTarget);
  EXPECT_TRUE(marker->fixTargetObj->activeSelf());

  BattleScene::IsSleepMode = true;
  marker->Refresh();
  BattleScene::IsSleepMode = false;
  EXPECT_FALSE(marker->isActive);
  EXPECT_FALSE(root->activeSelf());
  EXPECT_EQ(marker->lastTargetID, -1);
}

}  // namespace
