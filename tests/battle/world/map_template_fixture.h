#pragma once
// A map template built from JSON and placed in a live scene, the way the map loader places one.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/world/map.h"
#include "battle/world/map_component_types.h"
#include "platform/data_asset.h"
#include "platform/engine_fixture.h"
#include "platform/template_asset.h"

namespace map_test {

// A walkable rectangle from (-500, -300) to (500, 300), a circle of radius 40 at (200, 0), a box
// from (-150, 50) to (-50, 150), a capsule and a polygon at the left, and an NPC and two monster
// points.
inline const char* kSampleMap = R"({
  "name": "sample_map",
  "components": [{"type": "Map", "camBoundingShpape": "cam_bounds", "startPos": "start", "prevGateRoot": "prev_gate",
                  "nextGateRoot": "next_gate", "areaStart": "area_start", "areaEnd": "area_end"}],
  "children": [
    {"name": "cam_bounds", "components": [{"type": "BoxCollider2D", "size": [1200, 800]}]},
    {"name": "start", "position": [-400, 0, 0]},
    {"name": "prev_gate", "position": [-450, 0, 0]},
    {"name": "next_gate", "position": [450, 0, 0]},
    {"name": "area_start", "position": [-500, -300, 0]},
    {"name": "area_end", "position": [500, 300, 0]},
    {"name": "rock", "position": [200, 0, 0],
     "components": [{"type": "CircleCollider2D", "radius": 40}, {"type": "Obstacle"}]},
    {"name": "crate", "position": [-100, 100, 0],
     "components": [{"type": "BoxCollider2D", "size": [100, 100]}, {"type": "Obstacle"}]},
    {"name": "log", "position": [-300, -200, 0],
     "components": [{"type": "CapsuleCollider2D", "size": [40, 120]}, {"type": "Obstacle"}]},
    {"name": "pond", "position": [300, -200, 0],
     "components": [{"type": "PolygonCollider2D", "points": [[-50, -50], [50, -50], [0, 60]]}, {"type": "Obstacle"}]},
    {"name": "npc_shop", "position": [0, 250, 0],
     "components": [{"type": "CircleCollider2D", "radius": 10},
                    {"type": "NpcSpawnPosition", "spawnInfo": {"type": 4, "img": "merchant", "name": "npc_shop"}}]},
    {"name": "npc_closed", "position": [50, 250, 0],
     "components": [{"type": "NpcSpawnPosition", "spawnInfo": {"type": 2, "img": "closed", "close": true}}]},
    {"name": "npc_sprite", "position": [100, 250, 0],
     "components": [{"type": "NpcSpawnPosition", "spawnInfo": {"type": 3, "img": "smith", "spineDataAddress": ""}}]},
    {"name": "spawn_a", "position": [100, 100, 0], "components": [{"type": "MonsterSpawnPosition"}]},
    {"name": "spawn_b", "position": [-200, -100, 0], "components": [{"type": "MonsterSpawnPosition", "randomRadius": 20}]}
  ]
})";

class MapTemplateTest : public platform_test::EngineTest {
 protected:
  MapTemplateTest() { RegisterMapComponentTypes(); }

  // The template instantiated at the origin of a new root.
  Map* Place(const std::string& json, platform::SceneNode* parent = nullptr) {
    templates.push_back(platform::ReadTemplate(platform::AssetJson::parse(json)));
    platform::SceneNode* node = engine->Instantiate(*templates.back(), parent);
    return node != nullptr ? node->GetComponent<Map>() : nullptr;
  }

  std::vector<std::unique_ptr<platform::SceneNode>> templates;
};

}  // namespace map_test
