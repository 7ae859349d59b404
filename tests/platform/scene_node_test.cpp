/*
 * Checks the node tree: lookup by path and by component type, changes of parent and order, and the
 * way between local and world space. The tests build a small tree, change one link and read the
 * result back from a node further down, which shows whether remembered answers were refreshed.
 * Positions are compared with a tolerance, except where exact bits are the point. Templates are
 * trees outside the engine, used to check that they neither run nor mix with scene nodes.
 */
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "platform/engine.h"
#include "platform/engine_fixture.h"
#include "platform/log.h"

namespace {

using platform::ApproximatelyEqual;
using platform::Quaternion;
using platform::SceneNode;
using platform::Vector3;
using platform_test::CallLog;
using platform_test::EngineTest;
using platform_test::Recorder;

using SceneNodeTest = EngineTest;

class Health : public platform::Component {};
class Armour : public platform::Component {};
// Not a Component, so a search for it has to match on a second base class of Target.
class IHittable {
 public:
  virtual ~IHittable() = default;
};
class Target : public platform::Component, public IHittable {};

// Turns nodes into names, so that a failed comparison prints something readable.
std::vector<std::string> Names(const std::vector<SceneNode*>& nodes) {
  std::vector<std::string> out;
  for (auto* n : nodes) out.push_back(n->name());
  return out;
}

TEST_F(SceneNodeTest, FindWalksChildNamesByPath) {
  SceneNode* root = engine->CreateNode("root");
  SceneNode* a = root->CreateChild("a");
  SceneNode* b = a->CreateChild("b");
  SceneNode* c = b->CreateChild("c");
  a->CreateChild("b")->CreateChild("x");  // a second "b": the first one wins
  b->SetActive(false);
  EXPECT_EQ(root->Find("a"), a);
  EXPECT_EQ(root->Find("a/b/c"), c);  // through an inactive node
  // There is an "x", but under the second "b". Find follows the first match at each step and
  // doesn't go back to try another.
  EXPECT_EQ(root->Find("a/b/x"), nullptr);
  // Only direct children are looked at for each part of the path, so a grandchild isn't found by
  // its bare name.
  EXPECT_EQ(root->Find("b"), nullptr);
  EXPECT_EQ(root->Find(""), nullptr);
  // The part after the slash is empty and matches no child; it does not stand for "a" itself.
  EXPECT_EQ(root->Find("a/"), nullptr);
  EXPECT_EQ(a->Find("b/c"), c);
  EXPECT_TRUE(c->IsChildOf(root));
  EXPECT_FALSE(root->IsChildOf(c));
  EXPECT_EQ(c->root(), root);
}

TEST_F(SceneNodeTest, GetComponentByTypeInterfaceChildrenAndParents) {
  SceneNode* root = engine->CreateNode("root");
  SceneNode* on = root->CreateChild("on");
  SceneNode* off = root->CreateChild("off");
  off->SetActive(false);
  auto* h1 = root->AddComponent<Health>();
  auto* t = on->AddComponent<Target>();
  auto* h2 = on->AddComponent<Health>();
  auto* h3 = off->AddComponent<Health>();
  auto* armour = off->AddComponent<Armour>();

  EXPECT_EQ(root->GetComponent<Health>(), h1);
  EXPECT_EQ(root->GetComponent<Armour>(), nullptr);
  // The cast matters: the IHittable part of a Target can lie at another address than the object
  // itself, and the search must return the adjusted pointer.
  EXPECT_EQ(on->GetComponent<IHittable>(), static_cast<IHittable*>(t));
  EXPECT_EQ(on->GetComponents<platform::Component>().size(), 2u);
  EXPECT_EQ(t->GetComponent<Health>(), h2);
  // Parents come before children, and the whole inactive branch is left out, so h3 is missing.
  EXPECT_EQ(root->GetComponentsInChildren<Health>(), (std::vector<Health*>{h1, h2}));
  EXPECT_EQ(root->GetComponentsInChildren<Health>(true), (std::vector<Health*>{h1, h2, h3}));
  EXPECT_EQ(root->GetComponentInChildren<Armour>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Armour>(true), armour);
  EXPECT_EQ(off->GetComponent<Armour>(), armour);  // on the node itself activity does not matter
  // The search begins at the node itself, so h2 is found before the parent's h1.
  EXPECT_EQ(on->GetComponentInParent<Health>(), h2);
  // The Target sits on a sibling, which is not on the way up to the root.
  EXPECT_EQ(off->GetComponentInParent<Target>(), nullptr);
}

// The answers are remembered per type: a component that joins or leaves later must still be seen.
TEST_F(SceneNodeTest, GetComponentSeesComponentsThatJoinAndLeaveAfterASearch) {
  SceneNode* node = engine->CreateNode("node");
  // Asks before there is one, so that "none" is the remembered answer that the later AddComponent
  // has to undo.
  EXPECT_EQ(node->GetComponent<Armour>(), nullptr);
  auto* health = node->AddComponent<Health>();
  EXPECT_EQ(node->GetComponent<Health>(), health);
  auto* armour = node->AddComponent<Armour>();
  EXPECT_EQ(node->GetComponent<Armour>(), armour);
  platform::Destroy(health);
  // Lets the destroy take effect before the next search; no time passes in this frame.
  engine->RunFrame(0.0f);
  EXPECT_EQ(node->GetComponent<Health>(), nullptr);
  auto* second = node->AddComponent<Health>();
  EXPECT_EQ(node->GetComponent<Health>(), second);
  // The copy must find its own components, not those remembered for the node it was made from.
  SceneNode* copy = platform::Instantiate(*node, nullptr);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy->GetComponent<Health>(), nullptr);
  EXPECT_NE(copy->GetComponent<Health>(), second);
  EXPECT_EQ(copy->GetComponent<Armour>()->node(), copy);
}

// The world position is kept between reads and follows a parent that moves.
TEST_F(SceneNodeTest, WorldPositionFollowsEveryMoveOfTheParents) {
  SceneNode* root = engine->CreateNode("root");
  SceneNode* mid = root->CreateChild("mid");
  SceneNode* leaf = mid->CreateChild("leaf");
  leaf->SetLocalPosition({1, 0, 0});
  // This read makes the node keep its world position, so the checks below fail if a later change
  // leaves it stale.
  EXPECT_TRUE(ApproximatelyEqual(leaf->position(), Vector3(1, 0, 0)));
  root->SetLocalPosition({10, 0, 0});
  EXPECT_TRUE(ApproximatelyEqual(leaf->position(), Vector3(11, 0, 0)));
  mid->SetLocalScale({3, 3, 1});
  // The scale of mid stretches the leaf's offset: 10 + 3 * 1 = 13.
  EXPECT_TRUE(ApproximatelyEqual(leaf->position(), Vector3(13, 0, 0)));
  SceneNode* other = engine->CreateNode("other");
  other->SetLocalPosition({0, 50, 0});
  // With false the local values stay, so mid now sits at (0, 50, 0), still scaled by 3, and the
  // leaf lands at (3, 50, 0).
  mid->SetParent(other, false);
  EXPECT_TRUE(ApproximatelyEqual(leaf->position(), Vector3(3, 50, 0)));
  leaf->SetLocalPosition({0, 1, 0});
  EXPECT_TRUE(ApproximatelyEqual(leaf->position(), Vector3(0, 53, 0)));
}

TEST_F(SceneNodeTest, WorldPlacementGoesThroughParents) {
  SceneNode* parent = engine->CreateNode("parent");
  parent->SetLocalPosition({10, 0, 0});
  parent->SetLocalRotation(Quaternion::Euler(0, 0, 90));
  parent->SetLocalScale({2, 2, 1});
  SceneNode* child = parent->CreateChild("child");
  child->SetLocalPosition({1, 0, 0});
  // Scale, then turn, then move: (1, 0, 0) becomes (2, 0, 0), then (0, 2, 0), then (10, 2, 0).
  EXPECT_TRUE(ApproximatelyEqual(child->position(), Vector3(10, 2, 0)));
  EXPECT_TRUE(ApproximatelyEqual(child->lossyScale(), Vector3(2, 2, 1)));
  EXPECT_TRUE(ApproximatelyEqual(child->eulerAngles().z, 90.0f, 1e-3f));
  // A child that neither turns nor scales hands its point on to the parent that does.
  EXPECT_TRUE(ApproximatelyEqual(child->TransformPoint({0, 1, 0}), Vector3(8, 2, 0)));
  child->SetLocalScale({3, 1, 1});
  // Now the child's scale comes first: (1, 1, 0) becomes (3, 1, 0), plus the offset (4, 1, 0),
  // doubled (8, 2, 0), turned (-2, 8, 0), moved (8, 8, 0).
  EXPECT_TRUE(ApproximatelyEqual(child->TransformPoint({1, 1, 0}), Vector3(8, 8, 0)));
  child->SetLocalScale({1, 1, 1});
  child->SetPosition({10, 4, 0});
  // The steps undone in reverse: (10, 4, 0) less (10, 0, 0) is (0, 4, 0), turned back (4, 0, 0),
  // halved (2, 0, 0).
  EXPECT_TRUE(ApproximatelyEqual(child->localPosition(), Vector3(2, 0, 0)));
  EXPECT_TRUE(ApproximatelyEqual(parent->InverseTransformPoint(parent->TransformPoint({3, -1, 0})), Vector3(3, -1, 0)));
}

// The short ways for nodes that neither turn nor scale give what the full sums give, bit for bit: a
// rotation of signed zeros is still plain, and a negative zero comes out as the sums make it.
TEST_F(SceneNodeTest, PlainNodesGiveTheFullSumsBitForBit) {
  // Comparing floats with == treats 0 and -0 as equal, so the bit patterns are compared instead.
  const auto bits = [](Vector3 v) {
    return std::array{std::bit_cast<uint32_t>(v.x), std::bit_cast<uint32_t>(v.y), std::bit_cast<uint32_t>(v.z)};
  };
  for (const Quaternion& turn : {Quaternion::identity(), Quaternion(-0.0f, 0.0f, -0.0f, 1.0f)})
    for (const Vector3& point : {Vector3(3, -1, 0), Vector3(-0.0f, 2, -0.0f), Vector3(5, 0, -0.0f)}) {
      SCOPED_TRACE(::testing::Message() << "turn x bits " << std::bit_cast<uint32_t>(turn.x) << ", point "
                                        << point.x << " " << point.y << " " << point.z);
      // Negative zeros in the places, where adding a zero of the other sign would show.
      SceneNode* parent = engine->CreateNode("parent");
      parent->SetLocalPosition({-0.0f, 2, -0.0f});
      SceneNode* node = parent->CreateChild("node");
      node->SetLocalPosition({-0.0f, 0, -0.0f});
      node->SetLocalRotation(turn);
      // The grouping is part of the expectation: the node's own offset first, then the parent's.
      // -0 + -0 stays -0, while -0 + 0 gives 0, so one stray zero added along the way changes the
      // bits.
      EXPECT_EQ(bits(node->TransformPoint(point)), bits(parent->localPosition() + (node->localPosition() + point)));
      // The turn by the identity is written out although it changes no value, because its sums can
      // change the sign of a zero.
      const Vector3 inParent = Quaternion::identity().Inverse() * (point - parent->localPosition());
      EXPECT_EQ(bits(node->InverseTransformPoint(point)), bits(turn.Inverse() * (inParent - node->localPosition())));
      // A root at the origin: the point less +0 keeps its negative zeros.
      SceneNode* root = engine->CreateNode("root");
      root->SetLocalRotation(turn);
      EXPECT_EQ(bits(root->InverseTransformPoint(point)), bits(turn.Inverse() * (point - Vector3())));
      // A turned node is not plain.
      node->SetLocalRotation(Quaternion::Euler(0, 0, 90));
      // (1, 0, 0) turns to (0, 1, 0), and the parent's y of 2 makes it 3.
      EXPECT_TRUE(ApproximatelyEqual(node->TransformPoint({1, 0, 0}), Vector3(0, 3, 0)));
    }
}

TEST_F(SceneNodeTest, SetParentKeepsWorldOrLocalPlacement) {
  SceneNode* a = engine->CreateNode("a");
  a->SetLocalPosition({5, 5, 0});
  a->SetLocalScale({2, 2, 2});
  SceneNode* b = engine->CreateNode("b");
  b->SetLocalPosition({1, 1, 0});
  SceneNode* c = engine->CreateNode("c");
  c->SetLocalPosition({1, 1, 0});

  ASSERT_TRUE(b->SetParent(a, true));
  EXPECT_TRUE(ApproximatelyEqual(b->position(), Vector3(1, 1, 0)));
  // Keeping the world place means solving for the local one: (1 - 5) / 2 = -2. The local scale
  // becomes a half, which the parent's 2 brings back to 1.
  EXPECT_TRUE(ApproximatelyEqual(b->localPosition(), Vector3(-2, -2, 0)));
  EXPECT_TRUE(ApproximatelyEqual(b->lossyScale(), Vector3(1, 1, 1)));
  ASSERT_TRUE(c->SetParent(a, false));
  // Here the local (1, 1, 0) is kept and the node moves instead: 5 + 2 * 1 = 7.
  EXPECT_TRUE(ApproximatelyEqual(c->position(), Vector3(7, 7, 0)));
  EXPECT_EQ(Names(engine->activeScene().GetRootNodes()), (std::vector<std::string>{"a"}));
  EXPECT_EQ(a->GetChild(0), b);
  EXPECT_EQ(a->GetChild(1), c);

  // Without the second argument the world place is kept. The node joins the roots at the end.
  ASSERT_TRUE(b->SetParent(nullptr));
  EXPECT_TRUE(ApproximatelyEqual(b->position(), Vector3(1, 1, 0)));
  EXPECT_EQ(Names(engine->activeScene().GetRootNodes()), (std::vector<std::string>{"a", "b"}));
}

TEST_F(SceneNodeTest, SetParentRefusesCyclesAndTheTemplateBoundary) {
  SceneNode* a = engine->CreateNode("a");
  SceneNode* child = a->CreateChild("child");
  auto tmpl = SceneNode::CreateTemplate("tmpl");
  SceneNode* part = tmpl->CreateChild("part");
  // Opened after the trees are built, so the count below covers just the refused calls.
  platform::LogCapture capture;
  // The first two calls would close a cycle; the other four would carry a node across the
  // template's edge, in either direction or out to the scene roots.
  EXPECT_FALSE(a->SetParent(child));
  EXPECT_FALSE(a->SetParent(a));
  EXPECT_FALSE(part->SetParent(a));
  EXPECT_FALSE(child->SetParent(part));
  EXPECT_FALSE(part->SetParent(nullptr));
  EXPECT_FALSE(tmpl->SetParent(a));
  EXPECT_EQ(capture.Count(platform::LogLevel::Error), 6u);
  // A refused call leaves the node where it was.
  EXPECT_EQ(child->parent(), a);
  EXPECT_EQ(part->parent(), tmpl.get());
}

TEST_F(SceneNodeTest, ReparentingUnderAnInactiveNodeDeactivates) {
  SceneNode* off = engine->CreateNode("off");
  off->SetActive(false);
  SceneNode* mover = engine->CreateNode("mover");
  mover->AddComponent<Recorder>(&log, "m");
  Take();
  mover->SetParent(off);
  EXPECT_EQ(Take(), (CallLog{"m.OnDisable"}));
  EXPECT_FALSE(mover->activeInHierarchy());
  mover->SetParent(nullptr);
  // The mover's own active flag was not touched, so leaving the inactive parent enables it again,
  // without a second Awake.
  EXPECT_EQ(Take(), (CallLog{"m.OnEnable"}));
}

TEST_F(SceneNodeTest, SiblingIndexReordersChildren) {
  SceneNode* root = engine->CreateNode("root");
  SceneNode* a = root->CreateChild("a");
  SceneNode* b = root->CreateChild("b");
  SceneNode* c = root->CreateChild("c");
  c->SetAsFirstSibling();
  EXPECT_EQ(c->GetSiblingIndex(), 0);
  EXPECT_EQ(root->GetChild(1), a);
  // An index past the end means the last place. The order goes from c, a, b to c, b, a.
  a->SetSiblingIndex(99);
  EXPECT_EQ(root->GetChild(2), a);
  EXPECT_EQ(b->GetSiblingIndex(), 1);
  c->SetAsLastSibling();
  EXPECT_EQ(root->GetChild(0), b);
  EXPECT_EQ(root->GetChild(2), c);
  // c is last already, so moving it there again must not disturb the others.
  c->SetAsLastSibling();
  EXPECT_EQ(root->GetChild(0), b);
  EXPECT_EQ(root->GetChild(1), a);
  EXPECT_EQ(root->GetChild(2), c);
}

// A point taken into a node's space and back comes out where it was, through a chain of any
// depth, some of its links turned or scaled, on both sides of the depth walked without recursion.
TEST_F(SceneNodeTest, PointsGoIntoDeepChainsAndBack) {
  std::vector<SceneNode*> chain{engine->CreateNode("root")};
  for (int depth = 1; depth < 40; ++depth) {
    SceneNode* link = chain.back()->CreateChild("link");
    link->SetLocalPosition({1.0f, 0.5f, 0.0f});
    // Depths 7, 14, 21, 28 and 35 turn, while 11, 22 and 33 scale unevenly, so plain links and
    // others alternate along the way.
    if (depth % 7 == 0) link->SetLocalEulerAngles({0, 0, 90});
    if (depth % 11 == 0) link->SetLocalScale({2.0f, 0.5f, 1.0f});
    chain.push_back(link);
  }
  const Vector3 world(3.0f, -2.0f, 0.0f);
  // Both ends of the chain, plus a cluster where the way of walking it changes.
  for (const size_t depth : {size_t{0}, size_t{1}, size_t{30}, size_t{31}, size_t{32}, size_t{33}, size_t{39}}) {
    SCOPED_TRACE(::testing::Message() << "depth " << depth);
    SceneNode* node = chain[depth];
    EXPECT_TRUE(ApproximatelyEqual(node->TransformPoint(node->InverseTransformPoint(world)), world));
    // The next link placed at the point sits there.
    if (depth + 1 < chain.size()) {
      SceneNode* child = chain[depth + 1];
      // Setting a world position takes the point through the inverse of the whole chain above the
      // child, so an error in any link shows in the read below.
      child->SetPosition(world);
      EXPECT_TRUE(ApproximatelyEqual(child->position(), world));
      // Puts the link back, since the deeper nodes still to be tried hang from it.
      child->SetLocalPosition({1.0f, 0.5f, 0.0f});
    }
  }
}

TEST_F(SceneNodeTest, TemplateComponentsNeverRun) {
  auto tmpl = SceneNode::CreateTemplate("tmpl");
  tmpl->AddComponent<Recorder>(&log, "t");
  Frames(2);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(tmpl->IsTemplate());
  EXPECT_EQ(tmpl->engine(), nullptr);
  // Reports just the active flags of the node and its parents, so it can be true outside an
  // engine. Whether a component runs is told by isActiveAndEnabled, which is false here.
  EXPECT_TRUE(tmpl->activeInHierarchy());
  EXPECT_FALSE(tmpl->GetComponent<Recorder>()->isActiveAndEnabled());
}

TEST_F(SceneNodeTest, FindObjectsOfTypeOverLoadedScenesAndKeptNodes) {
  SceneNode* a = engine->CreateNode("a");
  auto* h1 = a->AddComponent<Health>();
  SceneNode* off = a->CreateChild("off");
  off->SetActive(false);
  auto* h2 = off->AddComponent<Health>();
  SceneNode* kept = engine->CreateNode("kept");
  auto* h3 = kept->AddComponent<Health>();
  platform::DontDestroyOnLoad(kept);
  auto* h4 = engine->CreateNode("b")->AddComponent<Health>();
  auto tmpl = SceneNode::CreateTemplate("tmpl");
  // Must turn up in neither list below, not even when inactive nodes are included.
  tmpl->AddComponent<Health>();

  // Kept nodes come after those of the loaded scenes, so h3 is last although it was made before
  // h4.
  EXPECT_EQ(engine->FindObjectsOfType<Health>(), (std::vector<Health*>{h1, h4, h3}));
  // With inactive nodes included, h2 takes its place in the tree, right after its parent's h1.
  EXPECT_EQ(platform::FindObjectsOfType<Health>(true), (std::vector<Health*>{h1, h2, h4, h3}));
  EXPECT_EQ(platform::FindObjectOfType<Health>(), h1);
  EXPECT_EQ(platform::FindObjectOfType<Armour>(true), nullptr);
  EXPECT_TRUE(kept->IsKeptAcrossLoads());
  EXPECT_FALSE(a->IsKeptAcrossLoads());
}

}  // namespace
