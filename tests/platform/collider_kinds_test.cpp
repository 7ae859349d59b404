/*
 * Checks overlap, ray and point queries against capsule, polygon and box colliders whose world
 * shapes are worked out by hand. Place() reads a JSON template and makes a node from it, and the
 * queries then look for its collider through a layer mask. The results land in the fixture's
 * shared buffer of four, where a later query can overwrite them, so entries are read right after
 * the call that filled them.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "platform/component_types.h"
#include "platform/engine_fixture.h"
#include "platform/physics/collider2d.h"
#include "platform/scene_node.h"
#include "platform/template_asset.h"

namespace {

using platform::CapsuleCollider2D;
using platform::Collider2D;
using platform::LayerMask;
using platform::Physics2D;
using platform::PolygonCollider2D;
using platform::RaycastHit2D;
using platform::Vector2;

class ColliderKindsTest : public platform_test::EngineTest {
 protected:
  // The component types are registered before any template is read, so that the type names in the
  // JSON can be resolved.
  ColliderKindsTest() { platform::RegisterPhysicsComponentTypes(); }

  platform::SceneNode* Place(const char* json) {
    // The fixture holds each template until the test ends; the node returned is a separate one
    // made from it.
    templates.push_back(platform::ReadTemplate(platform::AssetJson::parse(json)));
    return engine->Instantiate(*templates.back());
  }
  int Overlap(Vector2 at, float radius) {
    return Physics2D::OverlapCircleNonAlloc(at, radius, hits.data(), static_cast<int>(hits.size()), mask);
  }
  // A miss is -1 and not 0, because a ray that starts inside a shape hits at distance 0.
  float Ray(Vector2 from, Vector2 direction) {
    RaycastHit2D hit;
    return Physics2D::RaycastNonAlloc(from, direction, &hit, 1, 1000.0f, mask) == 1 ? hit.distance : -1.0f;
  }

  std::vector<std::unique_ptr<platform::SceneNode>> templates;
  std::array<Collider2D*, 4> hits{};
  // Limits Overlap and Ray to one layer, so a collider placed on another layer does not show up in
  // them.
  const int mask = LayerMask::GetMask({"Character"});
};

TEST_F(ColliderKindsTest, CapsuleIsABoxWithRoundEnds) {
  // Vertical, 20 wide and 100 tall: end circles of radius 10 at y = +-40 around (50, 0).
  auto* node = Place(R"({"name": "pillar", "position": [50, 0, 0],
    "components": [{"type": "CapsuleCollider2D", "size": [20, 100], "layer": "Character"}]})");
  ASSERT_NE(node->GetComponent<CapsuleCollider2D>(), nullptr);
  struct Case {
    Vector2 at;
    float radius;
    int hits;
  };
  // (59, 48) lies inside the 20 x 100 box, but it is 9 across and 8 up from the end circle's
  // centre, about 12 away with a radius of 10, so the rounded corner leaves it out. (62, 0) is 2
  // from the side at x = 60: a radius of 1.5 falls short and 2.5 reaches. (50, 52) is 2 above the
  // top in the same way.
  for (const Case& c : {Case{{50, 45}, 0.0f, 1}, Case{{59, 48}, 0.0f, 0}, Case{{62, 0}, 1.5f, 0}, Case{{62, 0}, 2.5f, 1},
                        Case{{50, 52}, 2.5f, 1}})
    EXPECT_EQ(Overlap(c.at, c.radius), c.hits) << c.at.x << "," << c.at.y << " r" << c.radius;
  EXPECT_NEAR(Ray({0, 0}, {1, 0}), 40.0f, 1e-3f) << "into the side";
  EXPECT_NEAR(Ray({50, 100}, {0, -1}), 50.0f, 1e-3f) << "onto the top end";
  EXPECT_FLOAT_EQ(Ray({50, 0}, {1, 0}), 0.0f) << "from inside";
  EXPECT_LT(Ray({0, 60}, {1, 0}), 0.0f) << "above the capsule";
}

TEST_F(ColliderKindsTest, PolygonFollowsItsNodesTransform) {
  // A triangle (0,0) (40,0) (0,40), moved to (100, 0) and scaled by 2.
  Place(R"({"name": "wedge", "position": [100, 0, 0], "scale": [2, 2, 1],
    "components": [{"type": "PolygonCollider2D", "points": [[0, 0], [40, 0], [0, 40]], "layer": "Character"}]})");
  // In the world the corners are (100, 0), (180, 0) and (100, 80), so the slanted edge is x + y =
  // 180. Here the sum is 140, inside; at (150, 50) it is 200, outside.
  EXPECT_EQ(Overlap({120, 20}, 0.0f), 1) << "inside";
  EXPECT_EQ(Overlap({150, 50}, 0.0f), 0) << "beyond the slanted edge";
  EXPECT_EQ(Overlap({95, 10}, 6.0f), 1) << "the circle reaches the left edge";
  EXPECT_NEAR(Ray({0, 10}, {1, 0}), 100.0f, 1e-3f);
  // At y = 10 the slanted edge is at x = 170, which is 30 from the start at 200.
  EXPECT_NEAR(Ray({200, 10}, {-1, 0}), 30.0f, 1e-3f) << "onto the slanted edge";
}

// The tap query: a zero-length ray meets nothing, so a point is asked for what contains it.
TEST_F(ColliderKindsTest, PointQueryFindsEveryShapeHoldingThePoint) {
  Place(R"({"name": "wedge", "position": [100, 0, 0], "scale": [2, 2, 1],
    "components": [{"type": "PolygonCollider2D", "points": [[0, 0], [40, 0], [0, 40]], "layer": "Character"}]})");
  Place(R"({"name": "pill", "position": [110, 10, 0],
    "components": [{"type": "CapsuleCollider2D", "size": [4, 20], "layer": "Character"}]})");
  Place(R"({"name": "box", "position": [170, 30, 0],
    "components": [{"type": "BoxCollider2D", "size": [10, 10], "layer": "Gate"}]})");
  const auto query = [this](Vector2 at, int layers) {
    return Physics2D::OverlapPointNonAlloc(at, hits.data(), static_cast<int>(hits.size()), layers);
  };
  const int both = mask | LayerMask::GetMask({"Gate"});
  EXPECT_EQ(query({110, 10}, both), 2) << "inside the wedge and the capsule";
  EXPECT_EQ(hits[0]->node()->name(), "wedge") << "in the order made";
  EXPECT_EQ(query({170, 30}, mask), 0) << "the box's layer is not asked for";
  // The box spans 165 to 175 and 25 to 35, and its border counts as part of it.
  EXPECT_EQ(query({165, 25}, both), 1) << "on the box's corner";
  EXPECT_EQ(query({150, 50}, both), 0) << "beyond the slanted edge";
  EXPECT_EQ(query({110, 10}, 0), 0);
  // Two shapes hold this point, but the count returned is what was written to the buffer, not what
  // matched.
  EXPECT_EQ(Physics2D::OverlapPointNonAlloc({110, 10}, hits.data(), 1, both), 1) << "a full buffer stops it";
  RaycastHit2D hit;
  EXPECT_EQ(Physics2D::RaycastNonAlloc({110, 10}, {0, 0}, &hit, 1, 1000.0f, both), 0) << "while a still ray meets nothing";
}

TEST_F(ColliderKindsTest, TemplateErrors) {
  // An unknown direction, a point of three numbers and an unknown layer are all refused while the
  // template is read, before any node is made from it.
  const char* bad[] = {
      R"({"name": "a", "components": [{"type": "CapsuleCollider2D", "direction": "Sideways"}]})",
      R"({"name": "a", "components": [{"type": "PolygonCollider2D", "points": [[1, 2, 3]]}]})",
      R"({"name": "a", "components": [{"type": "CircleCollider2D", "layer": "Nowhere"}]})",
  };
  for (const char* json : bad)
    EXPECT_THROW(platform::ReadTemplate(platform::AssetJson::parse(json)), platform::AssetFormatError) << json;
}

}  // namespace
