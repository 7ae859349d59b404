// The sample map templates: each has what the world needs of a map, and no spawn point or start
// position lies outside the walkable area or inside an obstacle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/world/gate.h"
#include "battle/world/map.h"
#include "battle/world/map_template_fixture.h"
#include "battle/world/monster_spawn_position.h"
#include "battle/world/npc_spawn_position.h"
#include "battle/world/obstacle.h"
#include "platform/template_asset.h"
#include "test_paths.h"

namespace {

// Reads a map template from the source folder, instantiates it in the fixture's engine and checks
// the resulting Map component. The tests thus cover the content files together with the code that
// builds a map from them.
class MapContentTest : public map_test::MapTemplateTest {
 protected:
  Map* Load(const std::string& name) {
    std::string error;
    templates.push_back(platform::ReadTemplateFile(test_paths::SourceDir() + "/content/maps/" + name + ".json", error));
    // ASSERT macros need a function that returns void, so the failure is recorded by hand and a
    // null pointer returned. Callers must check for null before they use the map.
    if (!templates.back()) {
      ADD_FAILURE() << name << ": " << error;
      return nullptr;
    }
    platform::SceneNode* node = engine->Instantiate(*templates.back());
    return node != nullptr ? node->GetComponent<Map>() : nullptr;
  }
};

TEST_F(MapContentTest, EveryTemplateIsAPlayableMap) {
  for (const char* name : {"1_1", "map_town", "map_field_01", "map_field_02", "map_field_03", "map_field_04",
                           "map_field_05"}) {
    SCOPED_TRACE(name);
    Map* map = Load(name);
    ASSERT_NE(map, nullptr);
    EXPECT_NE(map->GetCameraBoudingShape(), nullptr);
    EXPECT_LT(map->MinPosition.x, map->MaxPosition.x);
    EXPECT_LT(map->MinPosition.y, map->MaxPosition.y);
    const std::vector<Gate*> gates = map->node()->GetComponentsInChildren<Gate>(true);
    ASSERT_EQ(gates.size(), 2u);
    for (Gate* gate : gates) {
      EXPECT_NE(gate->animator, nullptr);
      EXPECT_NE(gate->gateOnAnimator, nullptr);
      EXPECT_GT(gate->colliderRadius, 0.0f);
    }
    const size_t points = map->GetMonsterSpawnPositions().size();
    EXPECT_GE(points, 10u);
    EXPECT_LE(points, 15u);
    // Collected over all obstacles, so a map needs at least one of each shape, in any order.
    bool circle = false, box = false;
    for (Obstacle* obstacle : map->Obstacles()) {
      circle |= obstacle->GetColliderType() == Obstacle::ColliderType::Circle;
      box |= obstacle->GetColliderType() == Obstacle::ColliderType::Box;
    }
    EXPECT_TRUE(circle && box);
    // Places where units stand come back unchanged from the clamp.
    std::vector<platform::Vector3> places{map->StartPosition(), map->PrevStartPosition()};
    for (MonsterSpawnPosition* point : map->GetMonsterSpawnPositions()) places.push_back(point->node()->position());
    for (const platform::Vector3& place : places) {
      // The clamp moves a place that units cannot stand on, so an unchanged result proves the
      // place valid. The comparison uses x and y and leaves out z.
      const platform::Vector3 clamped = map->GetContainsPosition(nullptr, place);
      EXPECT_EQ(platform::Vector2(clamped), platform::Vector2(place)) << place.x << "," << place.y;
    }
  }
}

TEST_F(MapContentTest, TheTownPlacesItsOpenNpcs) {
  Map* map = Load("map_town");
  ASSERT_NE(map, nullptr);
  std::vector<NpcSpawnPosition*> npcs;
  map->GetNpcSpawnPositions(npcs);
  EXPECT_EQ(npcs.size(), 5u) << "the training NPC is closed";
  std::vector<std::string> looks;
  map->GetNpcSpineDataAddressList(looks);
  // One fewer than the five NPCs placed, because this list holds spine addresses and one NPC has
  // none.
  EXPECT_EQ(looks.size(), 4u) << "the dungeon guide is drawn from sprites";
}

}  // namespace
