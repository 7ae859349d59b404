#pragma once
// The test world over the sample content that the world tests share: a world with a queue
// spawner and a recording drop helper, the sample field table and the built-in character templates.
#include "battle/world/world.h"
#include "battle/world/world_fixture.h"

#include <gtest/gtest.h>

#include <deque>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "resources/resource_manager.h"
#include "app/scenes/game_scene_manager.h"
#include "battle/character_fixture.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/character_photon_sync.h"
#include "battle/characters/hero.h"
#include "battle/characters/hero_local_chat.h"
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
#include "platform/rooms/room_view.h"
#include "platform/scene_node.h"
#include "platform/template_asset.h"
#include "platform/time.h"
#include "platform/ui/label.h"
#include "test_paths.h"

namespace world_core_test {

using namespace battle_test;
using platform::LogLevel;
using platform::Vector3;
using Config = HeroConfigData::ConfigType;

constexpr int kTown = 1, kField = 101, kNextField = 102;

// The hero kind and the character templates of the other world tests.
using world_test::CharacterTemplate;
using world_test::WorldHero;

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
  void SetUp() override;
  void TearDown() override;

  static platform::VirtualCamera* AddCamera(platform::SceneNode* root, const std::string& name);

  struct Report {
    int percent;
    World::Status status;
  };
  // Runs the world's load of the map to its end, with the battle scene's 40 and 50.
  std::vector<Report> Load(int mapId, bool isWarp = false, WarpDirection direction = WarpDirection::Down);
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

}  // namespace world_core_test
