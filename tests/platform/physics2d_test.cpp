/*
 * Checks the circle overlap and ray queries of Physics2D against colliders placed on engine nodes.
 * Results go into a buffer of the caller's, and the count returned says how many entries are
 * valid. Hits come in the order the colliders were made, not by distance, so the tests compare
 * positions in the buffer. Many tests repeat a query around a change of place, shape, layer or
 * active state, because results worked out for one query may be kept for the next and must not go
 * stale.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine_fixture.h"
#include "platform/physics/collider2d.h"
#include "platform/scene_node.h"

namespace {

using platform::BoxCollider2D;
using platform::CircleCollider2D;
using platform::Collider2D;
using platform::LayerMask;
using platform::Physics2D;
using platform::RaycastHit2D;
using platform::Vector2;

class Physics2DTest : public platform_test::EngineTest {
 protected:
  // Places a collider of type C on a new root node, where local and world position are the same.
  // The layer is given by name.
  template <class C>
  C* Place(const char* name, Vector2 at, const char* layer) {
    auto* node = engine->CreateNode(name);
    node->SetLocalPosition(at);
    auto* c = node->AddComponent<C>();
    c->SetLayer(LayerMask::NameToLayer(layer));
    return c;
  }
  CircleCollider2D* Circle(const char* name, Vector2 at, float radius, const char* layer = "Character") {
    auto* c = Place<CircleCollider2D>(name, at, layer);
    c->SetRadius(radius);
    return c;
  }
  BoxCollider2D* Box(const char* name, Vector2 at, Vector2 size, const char* layer = "Character") {
    auto* c = Place<BoxCollider2D>(name, at, layer);
    c->size = size;
    return c;
  }
  // Shared result buffer. Entries past the count of the latest query may be left over from an
  // earlier one.
  std::array<Collider2D*, 8> hits{};
  const int character = LayerMask::GetMask({"Character"});
};

TEST_F(Physics2DTest, LayersHaveDistinctBitsAndUnknownNamesNone) {
  EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
  const int all = LayerMask::GetMask({"Character", "DropItem", "Gate", "Nope"});
  // Four names but three bits: the unknown name adds nothing to the mask, though NameToLayer gives
  // -1 for it.
  EXPECT_EQ(__builtin_popcount(all), 3);
  EXPECT_EQ(LayerMask::GetMask({"Character"}) & LayerMask::GetMask({"Gate"}), 0);
  EXPECT_EQ(LayerMask::LayerToName(LayerMask::NameToLayer("DropItem")), "DropItem");
}

TEST_F(Physics2DTest, OverlapKeepsMaskOrderAndSkipsSwitchedOffColliders) {
  auto* far = Circle("far", {100, 0}, 5);
  auto* b = Box("box", {0, 12}, {10, 10});  // its edge is 7 from the centre
  auto* drop = Circle("drop", {1, 0}, 1, "DropItem");
  auto* a = Circle("a", {6, 0}, 2);         // touches at distance 6 with 4 + 2
  auto* off = Circle("off", {0, 0}, 1);
  off->SetEnabled(false);
  auto* hidden = Circle("hidden", {0, 0}, 1);
  // One collider is off by its own switch and one by its node. Both lie at the query's centre, so
  // nothing but the switch keeps them out.
  hidden->node()->SetActive(false);
  (void)far;

  // Touching counts as overlap. The box is 7 away and out of reach, and "drop" is within reach but
  // on a layer outside the mask.
  int n = Physics2D::OverlapCircleNonAlloc({0, 0}, 4, hits.data(), 8, character);
  ASSERT_EQ(n, 1);
  EXPECT_EQ(hits[0], a);
  // With radius 7 the box is just touched. "far" still ends 95 away.
  n = Physics2D::OverlapCircleNonAlloc({0, 0}, 7, hits.data(), 8, character | LayerMask::GetMask({"DropItem"}));
  ASSERT_EQ(n, 3);
  EXPECT_EQ(hits[0], b);  // made before the others
  EXPECT_EQ(hits[1], drop);
  EXPECT_EQ(hits[2], a);
  off->SetEnabled(true);
  // Switched back on, "off" joins "a". The query reads the switch each time.
  EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({0, 0}, 4, hits.data(), 8, character), 2);
  // An empty mask finds nothing, however large the circle.
  EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({0, 0}, 100, hits.data(), 8, 0), 0);
}

TEST_F(Physics2DTest, AFullBufferStopsTheQuery) {
  // All five lie within reach, so the buffer alone limits the result.
  for (int i = 0; i < 5; ++i) Circle("c", {static_cast<float>(i), 0}, 1);
  std::array<Collider2D*, 3> small{};
  EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({0, 0}, 10, small.data(), 3, character), 3);
  EXPECT_EQ(small[0]->node()->localPosition().x, 0.0f);
  // Each x equals the making index, so 0 and 2 at the ends show that the first three made were
  // kept.
  EXPECT_EQ(small[2]->node()->localPosition().x, 2.0f);
}

TEST_F(Physics2DTest, ScaleGrowsTheShapes) {
  auto* c = Circle("c", {10, 0}, 1);
  c->node()->SetLocalScale({3, 3, 1});
  // A scale of 3 makes the radius 3, so the circle begins at 10 - 3 = 7. A query of 7.5 reaches it
  // and one of 6.5 does not.
  EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({0, 0}, 7.5f, hits.data(), 8, character), 1);
  EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({0, 0}, 6.5f, hits.data(), 8, character), 0);
}

// Shapes are worked out once per placement: each change above or on the collider is seen by the
// next query.
TEST_F(Physics2DTest, QueriesFollowEveryMoveOfTheShapeOrItsParents) {
  platform::SceneNode* root = engine->CreateNode("root");
  platform::SceneNode* holder = root->CreateChild("holder");
  CircleCollider2D* c = Circle("c", {0, 0}, 1);
  c->node()->SetParent(holder, false);
  // The query's radius of 0.1 makes it almost a point test, so each probe tells where the circle's
  // edge lies.
  const auto touches = [&](Vector2 point) { return Physics2D::OverlapCircleNonAlloc(point, 0.1f, hits.data(), 8, character) == 1; };
  EXPECT_TRUE(touches({0, 0}));
  root->SetLocalPosition({10, 0, 0});
  EXPECT_FALSE(touches({0, 0}));
  EXPECT_TRUE(touches({10, 0}));
  holder->SetLocalScale({4, 4, 1});
  // The centre is at 10 and the radius is now 4, so the circle runs from 6 to 14.
  EXPECT_TRUE(touches({13.5f, 0})) << "the grandparent's move and the parent's scale";
  c->SetOffset({1, 0});
  // The offset of 1 is scaled to 4 as well. The centre moves to 14 and the circle runs from 10 to
  // 18.
  EXPECT_TRUE(touches({17.5f, 0})) << "a new offset, scaled";
  root->SetLocalEulerAngles({0, 0, 90});
  // The quarter turn swings the scaled offset upward. The centre is (10, 4) and the circle reaches
  // y = 8.
  EXPECT_TRUE(touches({10, 7.5f})) << "turned about the root";
  platform::SceneNode* other = engine->CreateNode("other");
  other->SetLocalPosition({-50, 0, 0});
  // With false the local values are kept, so the holder's scale of 4 no longer applies. The centre
  // is -50 + 1 = -49 with a radius of 1.
  c->node()->SetParent(other, false);
  EXPECT_TRUE(touches({-49, 0})) << "moved to another parent";
  other->SetPosition({-60, 0, 0});
  EXPECT_TRUE(touches({-59, 0}));
  EXPECT_EQ(c->WorldCenter(), Vector2(c->node()->TransformPoint(platform::Vector3(c->offset()))));
}

TEST_F(Physics2DTest, RayMeetsShapesWithinReachInMakingOrder) {
  auto* box = Box("box", {20, 0}, {4, 4});
  auto* circle = Circle("circle", {10, 0}, 2);
  auto* behind = Circle("behind", {-10, 0}, 2);
  auto* around = Circle("around", {0, 0}, 1);
  (void)behind;
  std::array<RaycastHit2D, 8> rays{};
  // The direction has length 2 and is normalised first, so distances and the reach of 30 are in
  // world units.
  int n = Physics2D::RaycastNonAlloc({0, 0}, {2, 0}, rays.data(), 8, 30, character);
  ASSERT_EQ(n, 3);
  EXPECT_EQ(rays[0].collider, box);
  // The box is 4 wide about x = 20, so the ray meets its near side at 18. It is listed first,
  // though the circle is nearer, because it was made first.
  EXPECT_FLOAT_EQ(rays[0].distance, 18);
  EXPECT_EQ(rays[1].collider, circle);
  EXPECT_FLOAT_EQ(rays[1].point.x, 8);
  EXPECT_EQ(rays[2].collider, around);
  // The ray starts inside this circle, which counts as a hit at distance 0. "behind" lies the
  // other way and is not met.
  EXPECT_EQ(rays[2].distance, 0);
  // A reach of 12 takes in the circle at 8 but not the box at 18.
  EXPECT_EQ(Physics2D::RaycastNonAlloc({0, 0}, {1, 0}, rays.data(), 8, 12, character), 2);
  EXPECT_EQ(Physics2D::RaycastNonAlloc({0, 5}, {1, 0}, rays.data(), 8, 30, character), 0);
  // A zero direction cannot be normalised and finds nothing, not even the circle around the start.
  EXPECT_EQ(Physics2D::RaycastNonAlloc({0, 0}, {0, 0}, rays.data(), 8, 30, character), 0);
}

// The overlap query keeps each circle's world circle between calls and tests it before the
// switches: every kind of change made between two queries must still be seen by the second.
TEST_F(Physics2DTest, EachChangeBetweenTwoQueriesIsSeen) {
  platform::SceneNode* holder = engine->CreateNode("holder");
  platform::SceneNode* other = engine->CreateNode("other");
  CircleCollider2D* c = Circle("c", {0, 0}, 1);
  c->node()->SetParent(holder, false);
  platform::SceneNode* node = c->node();
  // One change, and whether the circle should be found after it. The steps build on each other, so
  // their order matters and a new one has to fit the state left by those before it.
  struct Step {
    const char* change;
    std::function<void()> make;
    bool found;
  };
  const int dropItem = LayerMask::NameToLayer("DropItem");
  const int characterLayer = LayerMask::NameToLayer("Character");
  // The query at the origin has radius 0.5, so the circle is found while its centre is at most its
  // radius + 0.5 away. Offset to 3 with radius 1 it is missed, as 3 > 1.5; with radius 3 it is
  // found, as 3 <= 3.5.
  const Step steps[] = {
      {"as made", [] {}, true},
      {"moved away", [&] { node->SetLocalPosition({10, 0, 0}); }, false},
      {"its parent moved it back", [&] { holder->SetLocalPosition({-10, 0, 0}); }, true},
      {"offset away", [&] { c->SetOffset({3, 0}); }, false},
      {"radius grown to reach", [&] { c->SetRadius(3); }, true},
      // (-10, 0) + 0.5 * (13, 0): 3.5 away with a radius of 1.5.
      {"scaled down by the parent", [&] { holder->SetLocalScale({0.5f, 0.5f, 1}); }, false},
      {"scaled back", [&] { holder->SetLocalScale({1, 1, 1}); }, true},
      {"radius shrunk", [&] { c->SetRadius(1); }, false},
      {"offset back", [&] { c->SetOffset({0, 0}); }, true},
      {"moved twice", [&] {
         // Two moves with no query in between: the last one must count. The parent is at -10, so
         // the centre ends at 4, beyond 1.5.
         node->SetLocalPosition({13, 0, 0});
         node->SetLocalPosition({14, 0, 0});
       }, false},
      {"placed in world space", [&] { node->SetPosition({0, 0, 0}); }, true},
      // The node sits 10 along the parent's x, which turns to point up.
      {"turned about its parent", [&] { holder->SetLocalEulerAngles({0, 0, 90}); }, false},
      {"turned back", [&] { holder->SetLocalEulerAngles({0, 0, 0}); }, true},
      {"moved to another parent, staying", [&] { node->SetParent(other, true); }, true},
      {"carried by that parent", [&] { other->SetLocalPosition({5, 0, 0}); }, false},
      {"and back", [&] { other->SetLocalPosition({0, 0, 0}); }, true},
      {"re-layered off the mask", [&] { c->SetLayer(dropItem); }, false},
      {"re-layered back", [&] { c->SetLayer(characterLayer); }, true},
      {"switched off", [&] { c->SetEnabled(false); }, false},
      {"switched on", [&] { c->SetEnabled(true); }, true},
      {"node deactivated", [&] { node->SetActive(false); }, false},
      {"node activated", [&] { node->SetActive(true); }, true},
      {"parent deactivated", [&] { other->SetActive(false); }, false},
      {"parent activated", [&] { other->SetActive(true); }, true},
      // Destroy waits for the frame's end; until then the collider is there.
      {"destroy asked", [&] { engine->Destroy(c); }, true},
  };
  for (const Step& step : steps) {
    step.make();
    const int n = Physics2D::OverlapCircleNonAlloc({0, 0}, 0.5f, hits.data(), 8, character);
    EXPECT_EQ(n, step.found ? 1 : 0) << step.change;
    if (n == 1) {
      EXPECT_EQ(hits[0], c) << step.change;
    }
  }
  // Taken after the last step, so it still counts the collider waiting to be destroyed.
  const size_t before = Collider2D::All().size();
  engine->RunFrame(0.016f);
  EXPECT_EQ(Collider2D::All().size(), before - 1) << "freed at the frame's end";
  EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({0, 0}, 0.5f, hits.data(), 8, character), 0);
}

// Queries for other layers leave a moved circle's reach to be worked out when its own layer is
// asked for, at the place it then has.
TEST_F(Physics2DTest, AMoveSeenOnlyByOtherLayersQueriesIsFoundWhereItEnds) {
  CircleCollider2D* c = Circle("c", {0, 0}, 1);
  const int dropItem = LayerMask::GetMask({"DropItem"});
  // Lets the query work out the circle's reach at the origin, so that there is an old result which
  // the moves below must invalidate.
  ASSERT_EQ(Physics2D::OverlapCircleNonAlloc({0, 0}, 0.5f, hits.data(), 8, character), 1);
  for (float x : {4.0f, 8.0f, 12.0f}) {
    c->node()->SetLocalPosition({x, 0, 0});
    // The query is right on top of the circle, so 0 is due to the layer alone. It must not mark
    // the move as dealt with.
    EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({x, 0}, 0.5f, hits.data(), 8, dropItem), 0) << x;
  }
  // Gone from where it was first seen, and below found at 12, the last of the three places.
  EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({0, 0}, 0.5f, hits.data(), 8, character), 0);
  ASSERT_EQ(Physics2D::OverlapCircleNonAlloc({12, 0}, 0.5f, hits.data(), 8, character), 1);
  EXPECT_EQ(hits[0], c);
}

// Two circles on one node both follow it, also after one of them is gone.
TEST_F(Physics2DTest, CirclesSharingANodeFollowItAfterOneGoes) {
  CircleCollider2D* a = Circle("pair", {0, 0}, 1);
  auto* b = a->node()->AddComponent<CircleCollider2D>();
  // Puts the second circle on the first one's layer, so that one mask covers both.
  b->SetLayer(a->layer());
  EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({0, 0}, 0.5f, hits.data(), 8, character), 2);
  // Destroys the component and not the node, so `b` stays and must still be told when the node
  // moves.
  engine->DestroyImmediate(a);
  b->node()->SetLocalPosition({20, 0, 0});
  EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({0, 0}, 0.5f, hits.data(), 8, character), 0);
  ASSERT_EQ(Physics2D::OverlapCircleNonAlloc({20, 0}, 0.5f, hits.data(), 8, character), 1);
  EXPECT_EQ(hits[0], b);
}

// A template's colliders are registered but never run: no shape of one is found.
TEST_F(Physics2DTest, TemplateCollidersAreNeverFound) {
  auto prefab = platform::SceneNode::CreateTemplate("prefab");
  prefab->AddComponent<CircleCollider2D>()->SetLayer(LayerMask::NameToLayer("Character"));
  auto* box = prefab->CreateChild("box")->AddComponent<BoxCollider2D>();
  box->SetLayer(LayerMask::NameToLayer("Character"));
  std::array<RaycastHit2D, 8> rays{};
  EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({0, 0}, 5, hits.data(), 8, character), 0);
  EXPECT_EQ(Physics2D::RaycastNonAlloc({-10, 0}, {1, 0}, rays.data(), 8, 30, character), 0);
  // The copy takes the layers along and belongs to the running scene, so the same two queries now
  // find both of its shapes.
  platform::SceneNode* copy = engine->Instantiate(*prefab);
  EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({0, 0}, 5, hits.data(), 8, character), 2) << "its copy is";
  EXPECT_EQ(hits[0], copy->GetComponent<CircleCollider2D>());
  EXPECT_EQ(Physics2D::RaycastNonAlloc({-10, 0}, {1, 0}, rays.data(), 8, 30, character), 2);
}

TEST_F(Physics2DTest, ADestroyedColliderLeavesTheQueries) {
  auto* c = Circle("gone", {0, 0}, 1);
  // Counted relative to this number, so the check does not depend on which other colliders are
  // registered.
  const size_t before = Collider2D::All().size();
  engine->DestroyImmediate(c->node());
  EXPECT_EQ(Collider2D::All().size(), before - 1);
  EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({0, 0}, 1, hits.data(), 8, character), 0);
}

TEST_F(Physics2DTest, OneLayerQueriesKeepMakingOrderThroughLayerChangesAndDestruction) {
  // All four lie on the same spot, so that layer and making order alone decide the results.
  auto* first = Circle("first", {0, 0}, 1);
  auto* gone = Circle("gone", {0, 0}, 1);
  auto* moved = Circle("moved", {0, 0}, 1, "DropItem");
  auto* last = Circle("last", {0, 0}, 1);
  const int drops = LayerMask::GetMask({"DropItem"});
  // Removes one from between the others before the layer change, so the order has to hold across
  // the gap.
  engine->DestroyImmediate(gone->node());
  // A collider moved onto a layer takes its place among that layer's by making order.
  moved->SetLayer(LayerMask::NameToLayer("Character"));
  ASSERT_EQ(Physics2D::OverlapCircleNonAlloc({0, 0}, 1, hits.data(), 8, character), 3);
  EXPECT_EQ(hits[0], first);
  EXPECT_EQ(hits[1], moved);
  EXPECT_EQ(hits[2], last);
  EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({0, 0}, 1, hits.data(), 8, drops), 0);
  first->SetLayer(LayerMask::NameToLayer("DropItem"));
  // With "moved" destroyed and "first" moved away, each layer is left with one collider: "last"
  // here and "first" on the other.
  engine->DestroyImmediate(moved->node());
  ASSERT_EQ(Physics2D::OverlapCircleNonAlloc({0, 0}, 1, hits.data(), 8, character), 1);
  EXPECT_EQ(hits[0], last);
  ASSERT_EQ(Physics2D::OverlapCircleNonAlloc({0, 0}, 1, hits.data(), 8, drops), 1);
  EXPECT_EQ(hits[0], first);
  // A layer beyond the mask's bits is on no list and found by no query.
  last->SetLayer(40);
  // An int mask has 32 bits, so no mask can name layer 40.
  EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({0, 0}, 1, hits.data(), 8, character), 0);
  // -1 sets every bit and still finds one collider, "first". "last" stays out even of this query.
  EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({0, 0}, 1, hits.data(), 8, -1), 1);
}

// Pooled colliders go off and come back in any order; each query still gives the ones on, in the
// order they were made, on one layer, on several and along a ray.
TEST_F(Physics2DTest, CollidersSwitchedBackOnRejoinInMakingOrder) {
  std::array<CircleCollider2D*, 5> pool{};
  // Centres lie at x = 0 to 4, so x also tells the making index.
  for (size_t i = 0; i < pool.size(); ++i) pool[i] = Circle("pooled", {static_cast<float>(i), 0}, 1);
  const int both = character | LayerMask::GetMask({"DropItem"});
  // Returns what the overlap query finds for the mask and, on the way, checks that a ray gives the
  // same colliders in the same order, cut down to those it can touch.
  const auto found = [&](int mask) {
    std::vector<Collider2D*> overlap(hits.begin(), hits.begin() + Physics2D::OverlapCircleNonAlloc(
                                                                     {2, 0}, 10, hits.data(), 8, mask));
    std::array<RaycastHit2D, 8> rays{};
    // Starts at y = -5 and goes up 20, so it crosses the whole row at y = 0.
    const int n = Physics2D::RaycastNonAlloc({2, -5}, {0, 1}, rays.data(), 8, 20, mask);
    std::vector<Collider2D*> ray;
    for (int i = 0; i < n; ++i) ray.push_back(rays[static_cast<size_t>(i)].collider);
    // The ray runs up through x = 2, which every circle of radius 1 within 1 of it touches.
    std::vector<Collider2D*> near;
    // Takes the expected ray hits from the overlap result in its order. Centres exactly 1 away
    // count, since the ray grazes those circles: x = 1 and x = 3.
    for (Collider2D* c : overlap)
      if (std::fabs(c->WorldCenter().x - 2.0f) <= 1.0f) near.push_back(c);
    EXPECT_EQ(ray, near);
    return overlap;
  };
  // Two go off by their nodes and one by its own switch, and they come back below in another order
  // than they left.
  pool[1]->node()->SetActive(false);
  pool[3]->SetEnabled(false);
  pool[2]->node()->SetActive(false);
  EXPECT_EQ(found(character), (std::vector<Collider2D*>{pool[0], pool[4]}));
  pool[3]->SetEnabled(true);
  pool[2]->node()->SetActive(true);
  pool[0]->node()->SetActive(false);
  // 3 was switched on before 2, yet 2 comes first: its place follows from when it was made, not
  // from when it returned.
  EXPECT_EQ(found(character), (std::vector<Collider2D*>{pool[2], pool[3], pool[4]}));
  // Switched to another layer while off, it comes back on that layer alone.
  pool[1]->SetLayer(LayerMask::NameToLayer("DropItem"));
  pool[1]->node()->SetActive(true);
  pool[0]->node()->SetActive(true);
  EXPECT_EQ(found(character), (std::vector<Collider2D*>{pool[0], pool[2], pool[3], pool[4]}));
  EXPECT_EQ(found(LayerMask::GetMask({"DropItem"})), (std::vector<Collider2D*>{pool[1]}));
  EXPECT_EQ(found(both), (std::vector<Collider2D*>{pool[0], pool[1], pool[2], pool[3], pool[4]}));
  // One that leaves while on takes its place off the lists, and the later ones keep theirs.
  engine->DestroyImmediate(pool[2]->node());
  // Off and on again after the removal: it must come back behind 3 and must not appear twice.
  pool[4]->node()->SetActive(false);
  pool[4]->node()->SetActive(true);
  EXPECT_EQ(found(both), (std::vector<Collider2D*>{pool[0], pool[1], pool[3], pool[4]}));
}

// The node's other components see the collider as the node now is from their own OnEnable and
// OnDisable, whichever comes first on the node.
TEST_F(Physics2DTest, SiblingLifeCycleCallsSeeTheColliderAsTheNodeIs) {
  // The collider sits between two recorders, so one of them comes before it on the node and one
  // after.
  platform::SceneNode* node = engine->CreateNode("watched");
  auto* before = node->AddComponent<platform_test::Recorder>(&log, "before");
  auto* c = node->AddComponent<CircleCollider2D>();
  c->SetLayer(LayerMask::NameToLayer("Character"));
  auto* after = node->AddComponent<platform_test::Recorder>(&log, "after");
  std::vector<std::string> seen;
  for (platform_test::Recorder* r : {before, after})
    r->hook = [&, r](const std::string& call) {
      // Other calls are let through unrecorded, so the list holds the two enable calls alone.
      if (call != "OnEnable" && call != "OnDisable") return;
      // Queries from inside the life-cycle call, while the node is part way through switching its
      // components.
      const int n = Physics2D::OverlapCircleNonAlloc({0, 0}, 1, hits.data(), 8, character);
      seen.push_back(r->tag() + "." + call + "=" + std::to_string(n));
    };
  node->SetActive(false);
  node->SetActive(true);
  // Logs nothing, as the recorders stay enabled. From here the collider is off by its own switch,
  // so the last round gives 0 even in OnEnable.
  c->SetEnabled(false);
  node->SetActive(false);
  node->SetActive(true);
  // Two recorders times four switches of the node make eight entries. "before.OnEnable=1" is the
  // telling one: the collider comes later on the node and is found already.
  EXPECT_EQ(seen, (std::vector<std::string>{"before.OnDisable=0", "after.OnDisable=0", "before.OnEnable=1",
                                            "after.OnEnable=1", "before.OnDisable=0", "after.OnDisable=0",
                                            "before.OnEnable=0", "after.OnEnable=0"}));
  // The engine's teardown still calls them, after this body's locals are gone.
  before->hook = nullptr;
  after->hook = nullptr;
}

// A collider added to a running node is found at once; one whose scene goes is found no more,
// while one kept across loads stays.
TEST_F(Physics2DTest, CollidersFollowTheirSceneThroughLoads) {
  CircleCollider2D* left = Circle("left", {0, 0}, 1);
  CircleCollider2D* kept = Circle("kept", {0, 0}, 1);
  // Takes this node out of the active scene's fate, so the load below removes "left" and not it.
  platform::DontDestroyOnLoad(kept->node());
  ASSERT_EQ(Physics2D::OverlapCircleNonAlloc({0, 0}, 1, hits.data(), 8, character), 2);
  EXPECT_EQ(hits[0], left);
  // The next scene is empty, so whatever is found after the load was carried over.
  engine->RegisterScene("next", [](platform::Scene&) {});
  platform::AsyncOperation load = engine->LoadSceneAsync("next");
  // The load needs frames to run. The ASSERT on isDone makes sure that the later checks look at
  // the new scene.
  Frames(2);
  ASSERT_TRUE(load.isDone());
  ASSERT_EQ(Physics2D::OverlapCircleNonAlloc({0, 0}, 1, hits.data(), 8, character), 1);
  EXPECT_EQ(hits[0], kept);
  CircleCollider2D* fresh = Circle("fresh", {0, 0}, 1);
  ASSERT_EQ(Physics2D::OverlapCircleNonAlloc({0, 0}, 1, hits.data(), 8, character), 2);
  // Made last, it comes behind the collider that was kept, so making order holds across a load.
  EXPECT_EQ(hits[1], fresh);
}

// A crowd on one layer, changed in many ways between queries: the one-layer query, which passes
// over the kept circles four at a time, finds just what a plain distance test finds, in making order.
TEST_F(Physics2DTest, ACrowdOnOneLayerIsFoundAsAPlainTestFindsIt) {
  const int characterLayer = LayerMask::NameToLayer("Character");
  std::vector<CircleCollider2D*> crowd;
  // Eleven circles are two groups of four and a rest of three, so both whole and partly filled
  // groups are tested. They stand 3 apart, with radii growing from 1 to 3.5.
  for (int i = 0; i < 11; ++i)
    crowd.push_back(Circle("crowd", {3.0f * static_cast<float>(i), static_cast<float>(i % 3)}, 1.0f + 0.25f * static_cast<float>(i)));
  // A box on the same layer, third of the kinds of entry no circle test can answer, must come out
  // in its place among the circles.
  Box("box", {10, 0}, {2, 2});
  // The reference answer, worked out afresh on each call. It relies on Collider2D::All() being in
  // making order, since the results are compared entry by entry.
  const auto plain = [&](Vector2 at, float radius) {
    std::vector<Collider2D*> found;
    for (Collider2D* c : Collider2D::All()) {
      if (c->layer() != characterLayer || !c->IsQueryable()) continue;
      const Vector2 centre = c->WorldCenter();
      if (c->Shape() == platform::ColliderShape::Circle) {
        const float r = radius + static_cast<CircleCollider2D*>(c)->WorldRadius();
        // Compares squares, which spares the root, and counts touching as found, like the query.
        if ((centre - at).sqrMagnitude() <= r * r) found.push_back(c);
      } else {
        const Vector2 half = static_cast<BoxCollider2D*>(c)->WorldHalfExtents();
        // The box's point nearest to the query is the query's centre held within the box on each
        // axis. From (4.5, 1) the box about (10, 0) with half extents of 1 gives (9, 1), which is
        // 4.5 away.
        const Vector2 nearest{std::clamp(at.x, centre.x - half.x, centre.x + half.x),
                              std::clamp(at.y, centre.y - half.y, centre.y + half.y)};
        if ((nearest - at).sqrMagnitude() <= radius * radius) found.push_back(c);
      }
    }
    return found;
  };
  // Larger than the 13 colliders this test makes in all, so no query is cut short by a full
  // buffer.
  std::array<Collider2D*, 32> many{};
  const auto check = [&](const char* after) {
    // Nine places with three radii each. Radius 0 makes the query a single point, and the places
    // run from before the row to beyond its end at x = 30.
    for (float x : {-3.0f, 0.0f, 4.5f, 9.0f, 10.5f, 16.0f, 21.0f, 30.0f, 42.0f})
      for (float radius : {0.0f, 0.5f, 3.0f}) {
        const int n = Physics2D::OverlapCircleNonAlloc({x, 1}, radius, many.data(), static_cast<int>(many.size()), character);
        EXPECT_EQ(std::vector<Collider2D*>(many.begin(), many.begin() + n), plain({x, 1}, radius))
            << after << " at " << x << " r" << radius;
      }
  };
  check("as made");
  // Nothing has changed since the last check, so this one runs on results already worked out.
  check("with every reach kept");
  // At x = 100 the circle is out of reach of every place checked, while the next line puts another
  // near the row's start.
  crowd[2]->node()->SetLocalPosition({100, 0, 0});
  crowd[5]->node()->SetLocalPosition({0, 1, 0});
  check("two moved");
  crowd[7]->SetRadius(6);
  crowd[9]->SetOffset({-4, 0});
  check("a radius and an offset changed");
  // Three ways to leave the layer's results: the collider's switch, its node's, and a change of
  // layer.
  crowd[3]->SetEnabled(false);
  crowd[8]->node()->SetActive(false);
  crowd[4]->SetLayer(LayerMask::NameToLayer("DropItem"));
  check("two switched off and one on another layer");
  engine->DestroyImmediate(crowd[1]->node());
  // Drops the pointer to the destroyed circle. Each later index now means the circle that was one
  // higher before.
  crowd.erase(crowd.begin() + 1);
  check("one destroyed from the middle");
  // Both this circle and crowd[6], the old crowd[7], were made after the destroyed one, so their
  // kept values must have followed any shift of places.
  crowd.back()->node()->SetLocalPosition({4, 1, 0});
  crowd[6]->SetRadius(2.5f);
  check("two after it changed");
  crowd[2]->SetEnabled(true);  // the old crowd[3]
  // The old crowd[4], returning from the other layer. The next line brings back the old crowd[8]
  // by way of its node.
  crowd[3]->SetLayer(characterLayer);
  crowd[7]->node()->SetActive(true);
  // Made last, so it must come at the end of the results although it stands in the middle of the
  // row.
  Circle("late", {20, 1}, 2);
  check("all back and one more made");
  platform::SceneNode* holder = engine->CreateNode("holder");
  holder->SetLocalScale({2, 2, 1});
  // Keeping its local values under a scale of 2, the old crowd[6] goes from (18, 0) with radius
  // 2.5 to (36, 0) with radius 5.
  crowd[5]->node()->SetParent(holder, false);
  check("one scaled by a new parent");
  // Moves the parent alone, so the circle's centre goes on to x = 41 without a change to its own
  // node.
  holder->SetLocalPosition({5, 0, 0});
  check("and carried by it");
}

}  // namespace
