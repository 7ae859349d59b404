/*
 * Builds and takes down the battle world that the world tests run in. SetUp registers character
 * templates and loads the character manager, then assembles the camera, the world's nodes and a
 * counter for the rebirth event, and makes that world the current one. No map is loaded by it: a
 * test calls Load, which drives the world's load routine frame by frame and returns the progress
 * reports. Masks, templates and the player's character are process-wide, so TearDown resets them
 * for the next test.
 */
#include "battle/world/world_test_fixture.h"

namespace world_core_test {

void WorldTest::SetUp() {
  UserDataTest::SetUp();
  // Zero stands for masks not recorded yet. A value left by an earlier test would keep the first
  // load from taking the mask of this test's camera.
  World::DefaultCulingMask = 0;
  World::EndingCullingMask = 0;
  RelationManager::Instance()->Initialize();
  // The hero carries its room links, as the sample hero does.
  auto heroTemplate = CharacterTemplate<WorldHero>("hero");
  heroTemplate->AddComponent<platform::RoomView>();
  heroTemplate->AddComponent<CharacterPhotonSync>();
  heroTemplate->AddComponent<HeroLocalChat>();
  ResourceManager::AddBuiltInPrefab("prefab/hero", std::move(heroTemplate));
  ResourceManager::AddBuiltInPrefab("prefab/monster", CharacterTemplate<TestMonster>("monster"));
  ResourceManager::AddBuiltInPrefab("prefab/gold_monster", CharacterTemplate<TestGoldMonster>("gold"));
  ResourceManager::AddBuiltInPrefab("prefab/silver_monster", CharacterTemplate<TestSilverMonster>("silver"));
  ResourceManager::AddBuiltInPrefab("prefab/npc", CharacterTemplate<TestCharacter>("npc"));
  manager = CharacterManager::Instance();
  manager->Play();
  const platform::RoutineHandle load = manager->StartRoutine(manager->Load());
  // Ten frames bound the wait, so a load that hangs fails at the assertion below instead of
  // blocking the run.
  for (int i = 0; i < 10 && load.IsRunning(); ++i) Frames(1);
  ASSERT_TRUE(manager->IsReady);

  camera = engine->CreateNode("main_camera")->AddComponent<platform::Camera>();
  camera->isMain = true;
  camera->cullingMask = 0x0F0F;

  platform::SceneNode* root = engine->CreateNode("world");
  world = root->AddComponent<TestWorld>();
  world->unitAttachTransfrom = root->CreateChild("units");
  // The offset is deliberately not zero, so a test that mixes up world and local positions fails.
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
  // The node is inactive while the component gets its event and response. Switching it on
  // afterwards lets the listener register with an event that is already assigned.
  listenerNode->SetActive(false);
  auto* listener = listenerNode->AddComponent<GameEventListener<>>();
  listener->gameEvent = rebirth.get();
  listener->response.push_back([this] { ++rebirths; });
  listenerNode->SetActive(true);
  world->SetCurrentWorld();
  hero().optionInfo.Set(Config::FieldCamAction, 1.0f);
}

void WorldTest::TearDown() {
  manager->Clear();
  ResourceManager::ClearBuiltInPrefabs();
  CharacterManager::MyCharacter.Reset();
  World::DefaultCulingMask = 0;
  World::EndingCullingMask = 0;
}

platform::VirtualCamera* WorldTest::AddCamera(platform::SceneNode* root, const std::string& name) {
  platform::SceneNode* node = root->CreateChild(name);
  // Each camera gets a confiner, because the tests read the map's bounding shape back from it.
  node->AddComponent<platform::CameraConfiner2D>();
  return node->AddComponent<platform::VirtualCamera>();
}

std::vector<WorldTest::Report> WorldTest::Load(int mapId, bool isWarp, WarpDirection direction) {
  const MapInfo* row = nullptr;
  // The type passed is Field even for the town, since the test world looks up the row by id alone
  // and the row itself carries the map type.
  EXPECT_TRUE(world->TryCurrentMap(MapType::Field, mapId, row));
  std::vector<Report> reports;
  // The callback writes to the local list by reference, so the routine has to end within this
  // call. It also stores the world's status at the moment of each report, which could not be read
  // back later.
  const platform::RoutineHandle load = world->StartRoutine(world->Load(
      nullptr, row, &hero(), isWarp, direction,
      [&reports, this](int percent) { reports.push_back({percent, world->CurrentStatus()}); }, 40, 50));
  for (int i = 0; i < 600 && load.IsRunning(); ++i) Frames(1);
  EXPECT_FALSE(load.IsRunning()) << "the load ends";
  return reports;
}

}  // namespace world_core_test
