/*
 * Places map templates in a live scene and checks what the game asks of a map: where a unit may
 * stand, where the gates and starts lie, and which NPC and monster points it offers. Most tests
 * use the shared sample template; the linking test brings a smaller one whose Map component names
 * no nodes. Positions are given relative to a root node, or in world space when that root is null.
 * The last test puts a map behind a world and follows a character's blink through the current
 * world into the map's correction.
 */
#include "battle/world/map.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/character_fixture.h"
#include "battle/world/map_loader.h"
#include "battle/world/map_template_fixture.h"
#include "battle/world/world.h"
#include "battle/world/monster_spawn_position.h"
#include "battle/world/npc_data.h"
#include "battle/world/npc_spawn_position.h"
#include "battle/world/obstacle.h"
#include "platform/log.h"
#include "platform/physics/collider2d.h"
#include "platform/scene_node.h"

namespace {

using map_test::kSampleMap;
using platform::Vector3;

class MapTest : public map_test::MapTemplateTest {};

// Compares x and y only; z is left out, and the tolerance absorbs rounding from normalising and
// from changing spaces.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& label) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << label;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << label;
}

TEST_F(MapTest, ContainsPositionClampsThenPushesOutOfCirclesAndBoxes) {
  Map* map = Place(kSampleMap);
  ASSERT_NE(map, nullptr);
  struct Case {
    const char* label;
    Vector3 in;
    Vector3 out;
  };
  // Positions are first clamped to x -500..500 and y -300..300, then pushed 1 unit past an
  // obstacle's edge. On the slant the offset from the centre (200, 0) is (-6, 8), length 10, so
  // the direction is (-0.6, 0.8); times 41 that gives (175.4, 32.8). The centre itself has no
  // direction and stays. The box spans -150..-50 by 50..150: (-90, 140) is 10 from the top and
  // farther from the other sides, so y becomes 151. At (-140, 140) left and top are both 10 away,
  // and left wins.
  const Case cases[] = {
      {"left of the rectangle keeps its height", {-900, 120, 0}, {-500, 120, 0}},
      {"above and right of the rectangle", {800, 700, 0}, {500, 300, 0}},
      {"inside, clear of obstacles", {0, -100, 0}, {0, -100, 0}},
      {"inside the circle: 41 from the centre on the same ray", {220, 0, 0}, {241, 0, 0}},
      {"inside the circle on a slant", {200 - 6, 8, 0}, {200 - 41 * 0.6f, 41 * 0.8f, 0}},
      {"on the circle's centre stays there", {200, 0, 0}, {200, 0, 0}},
      {"just outside the circle is untouched", {240.5f, 0, 0}, {240.5f, 0, 0}},
      {"inside the box nearest its top", {-90, 140, 0}, {-90, 151, 0}},
      {"inside the box nearest its right", {-55, 100, 0}, {-49, 100, 0}},
      {"left and top equally near: pushed left", {-140, 140, 0}, {-151, 140, 0}},
      {"inside the capsule is not moved", {-300, -200, 0}, {-300, -200, 0}},
      {"inside the polygon is not moved", {300, -200, 0}, {300, -200, 0}},
  };
  for (const Case& c : cases) ExpectNear(map->GetContainsPosition(nullptr, c.in), c.out, c.label);
}

TEST_F(MapTest, ContainsPositionWorksInTheRootsLocalSpace) {
  // The root is shifted by 1000, so a method that skipped either conversion, into world space or
  // back, would miss by that amount.
  platform::SceneNode* units = engine->CreateNode("units");
  units->SetLocalPosition({1000, 0, 0});
  Map* map = Place(kSampleMap);
  // Local (-1780, 0) is world (-780, 0): clamped to the left edge, world -500, local -1500.
  ExpectNear(map->GetContainsPosition(units, {-1780, 0, 0}), {-1500, 0, 0}, "left edge in local space");
  // Local (-780, 0) is world (220, 0), inside the circle: world 241, local -759.
  ExpectNear(map->GetContainsPosition(units, {-780, 0, 0}), {-759, 0, 0}, "circle in local space");
}

TEST_F(MapTest, ColliderKindsOfTheObstacles) {
  Map* map = Place(kSampleMap);
  std::vector<Obstacle::ColliderType> kinds;
  // The expected kinds follow the order of the nodes in the template. The closed NPC's point is
  // counted here, although GetNpcSpawnPositions leaves it out.
  for (Obstacle* obstacle : map->Obstacles()) kinds.push_back(obstacle->GetColliderType());
  using enum Obstacle::ColliderType;
  // The NPC points are obstacles too; one of them has no collider.
  EXPECT_EQ(kinds, (std::vector<Obstacle::ColliderType>{Circle, Box, Capsule, Polygon, Circle, None, None}));
}

TEST_F(MapTest, PositionsOfTheTemplate) {
  Map* map = Place(kSampleMap);
  ExpectNear(map->StartPosition(), {-400, 0, 0}, "start");
  ExpectNear(map->PrevGatePosition(), {-450, 0, 0}, "previous gate");
  ExpectNear(map->NextGatePosition(), {450, 0, 0}, "next gate");
  ASSERT_NE(map->GetCameraBoudingShape(), nullptr);
  EXPECT_EQ(map->GetCameraBoudingShape()->Shape(), platform::ColliderShape::Box);
  // No prevStartPos in this template: a warning naming the map, and the map's own position.
  platform::LogCapture capture;
  // The map is moved off the origin so that the fallback to its own position cannot be mistaken
  // for a plain zero vector.
  map->node()->SetLocalPosition({5, 6, 0});
  ExpectNear(map->PrevStartPosition(), {5, 6, 0}, "previous start");
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Warning,
                               "sample_map 의 prefStartPos가 비어 있습니다. 확인해 주세요."));
}

TEST_F(MapTest, NpcPointsAndTheirSkeletons) {
  Map* map = Place(kSampleMap);
  // The list starts with a null entry that the call has to remove, since the loop below reads a
  // name from every element.
  std::vector<NpcSpawnPosition*> npcs{nullptr};
  map->GetNpcSpawnPositions(npcs);
  std::vector<std::string> names;
  for (NpcSpawnPosition* npc : npcs) names.push_back(npc->name());
  // npc_closed is missing because its spawn data is marked closed; the other two keep their
  // template order, which the indices used below rely on.
  EXPECT_EQ(names, (std::vector<std::string>{"npc_shop", "npc_sprite"}));

  std::vector<std::string> addresses{"stale"};
  map->GetNpcSpineDataAddressList(addresses);
  // The old entry must be gone and merchant's address is built from its image name, as the
  // template gives no address for it.
  EXPECT_EQ(addresses, std::vector<std::string>{"spine/npc/merchant"});
  // An empty skeleton address stays empty: that NPC is drawn from its sprites.
  EXPECT_EQ(npcs[1]->spawnInfo->SpriteLibraryAddress(), std::optional<std::string>("smith"));
  EXPECT_EQ(npcs[0]->spawnInfo->SpriteLibraryAddress(), std::nullopt);

  // The NPC records the points place.
  const NPCData shop(*npcs[0]->spawnInfo);
  // The template stores the type as a number: 4 becomes Shop here and 3 becomes Skill below.
  // Renumbering the enum would therefore change the NPCs of existing templates.
  EXPECT_EQ(shop.type, NPCType::Shop);
  EXPECT_EQ(shop.name, "npc_shop");
  EXPECT_EQ(shop.img, "merchant");
  EXPECT_EQ(shop.spineDataAddress, "spine/npc/merchant");
  EXPECT_EQ(shop.spriteLibraryAddress, "");
  const NPCData smith(*npcs[1]->spawnInfo);
  EXPECT_EQ(smith.type, NPCType::Skill);
  EXPECT_EQ(smith.spineDataAddress, "");
  EXPECT_EQ(smith.spriteLibraryAddress, "smith");
}

TEST_F(MapTest, MonsterPointsAreNumberedInTemplateOrder) {
  Map* map = Place(kSampleMap);
  const auto& points = map->GetMonsterSpawnPositions();
  ASSERT_EQ(points.size(), 2u);
  // The index counts monster points alone, in template order, so reordering the nodes in a
  // template renumbers them.
  EXPECT_EQ(points[0]->Index, 0);
  EXPECT_EQ(points[1]->Index, 1);
  // The first point names no radius and gets the default of 50; the second sets its own 20.
  EXPECT_FLOAT_EQ(points[0]->randomRadius, 50.0f);
  EXPECT_FLOAT_EQ(points[1]->randomRadius, 20.0f);
}

TEST_F(MapTest, AutoLinkFindsTheUsualPaths) {
  Map* map = Place(R"({"name": "m", "components": [{"type": "Map"}], "children": [
    {"name": "m_map_base", "children": [
      {"name": "m_map_cam_bounding_box", "components": [{"type": "BoxCollider2D"}]},
      {"name": "area_start", "position": [-10, -10, 0]}, {"name": "area_end", "position": [10, 10, 0]},
      {"name": "prev_gate", "position": [-8, 0, 0], "children": [{"name": "start_position", "position": [2, 0, 0]}]},
      {"name": "next_gate", "position": [8, 0, 0], "children": [{"name": "start_position", "position": [-2, 0, 0]}]}]}]})");
  platform::LogCapture capture;
  // The Map component names no nodes, so whatever the checks below find was linked by this call.
  // Starts are children of their gates: the previous gate at -8 with a child at 2 gives -6, and
  // the next gate at 8 with a child at -2 gives 6.
  map->AutoLink("m");
  EXPECT_NE(map->camBoundingShpape, nullptr);
  ExpectNear(map->StartPosition(), {-6, 0, 0}, "start under the previous gate");
  ExpectNear(map->PrevStartPosition(), {6, 0, 0}, "start under the next gate");
  ExpectNear(map->GetContainsPosition(nullptr, {30, -30, 0}), {10, -10, 0}, "the linked rectangle");
  EXPECT_EQ(capture.Count(platform::LogLevel::Error), 0u);
}

// A world whose map is placed: the positions its units reach pass through the map.
class PlacedMapWorld : public World {
 protected:
  // The test places the map by hand through CurrentMap, so this world has no map row to offer.
  const MapInfo* SetCurrentMapData(MapType, int32_t) override { return nullptr; }
};

TEST_F(MapTest, TheCurrentWorldPullsABlinkIntoItsMap) {
  RelationManager::Instance()->Initialize();
  auto* world = engine->CreateNode("world")->AddComponent<PlacedMapWorld>();
  world->map = world->node()->AddComponent<MapLoader>();
  // Without a placed map the position comes back unchanged, so a world can be asked before its map
  // has loaded.
  EXPECT_EQ(world->GetContainsPosition({-900, 0, 0}), Vector3(-900, 0, 0)) << "no map placed yet";
  world->map->CurrentMap = Place(kSampleMap);
  ExpectNear(world->GetContainsPosition({-900, 120, 0}), {-500, 120, 0}, "through the map");

  battle_test::TestData heroData, foeData;
  // The blink aims 200 beyond the foe, the hero's range: -400 - 200 = -600. That lies outside the
  // walkable edge at -500, so the result shows whether the map was consulted.
  heroData.position = {-450, 0, 0};
  heroData.RuntimeStat.Set(StatType::RangeRight, 200);
  foeData.position = {-400, 0, 0};
  Character* hero = battle_test::MakeCharacter(*engine, "hero", &heroData);
  Character* foe = battle_test::MakeCharacter(*engine, "foe", &foeData);
  hero->Blink(foe, "");
  ExpectNear(heroData.position, {-600, 0, 0}, "no current world: the blink is not pulled in");
  // The first blink moved the hero, so the start is restored to make the current world the one
  // difference between the two blinks.
  heroData.position = {-450, 0, 0};
  // The blink reaches the map through the current world, so from here on its target is clamped
  // from -600 to -500.
  world->SetCurrentWorld();
  hero->Blink(foe, "");
  ExpectNear(heroData.position, {-500, 0, 0}, "the blink stops at the walkable edge");
}

}  // namespace
