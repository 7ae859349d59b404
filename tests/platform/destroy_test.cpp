/*
 * Checks when nodes and components are really freed after a destroy call, and which life-cycle
 * calls they get on the way. Recorder components write their calls to the fixture's log and can
 * ask for a destroy from inside a call through their hook, while ObjectRef handles taken
 * beforehand show whether the target still lives. Take empties the log, so each comparison covers
 * what ran since the previous one.
 */
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/engine_fixture.h"
#include "platform/log.h"

namespace {

using platform::ObjectRef;
using platform::SceneNode;
using platform_test::CallLog;
using platform_test::EngineTest;
using platform_test::Recorder;

using DestroyTest = EngineTest;

// An interface unrelated to Component, for holding a component through a pointer to its second
// base.
class Marker {
 public:
  virtual ~Marker() = default;
};
class MarkedComponent : public platform::Component, public Marker {};

TEST_F(DestroyTest, DestroyWaitsForTheEndOfTheFrameAndFreesChildrenFirst) {
  SceneNode* parent = engine->CreateNode("parent");
  SceneNode* child = parent->CreateChild("child");
  SceneNode* sleeping = parent->CreateChild("sleeping");
  // Switched off before its component is added, so that component never wakes and "s" stays out of
  // the log.
  sleeping->SetActive(false);
  auto* p = parent->AddComponent<Recorder>(&log, "p");
  child->AddComponent<Recorder>(&log, "c");
  sleeping->AddComponent<Recorder>(&log, "s");  // never awake: no OnDestroy
  ObjectRef<SceneNode> parentRef(parent), childRef(child);
  ObjectRef<Recorder> pRef(p);
  Frames(1);
  // Throws away the calls of waking and of the first frame.
  Take();

  p->hook = [&](const std::string& call) {
    // Asked in the middle of the frame: the node must still be alive in LateUpdate and go after
    // it.
    if (call == "Update") platform::Destroy(parent);
    if (call == "LateUpdate") {
      EXPECT_TRUE(parentRef.IsAlive());
    }
  };
  Frames(1);
  // Disabling runs parent first, destroying runs child first, so the parent's OnDestroy comes
  // after its children's.
  EXPECT_EQ(Take(), (CallLog{"p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate", "p.OnDisable", "c.OnDisable",
                             "c.OnDestroy", "p.OnDestroy"}));
  EXPECT_TRUE(parentRef.IsDestroyed());
  EXPECT_TRUE(childRef.IsDestroyed());
  EXPECT_TRUE(pRef.IsDestroyed());
  EXPECT_EQ(pRef.Get(), nullptr);
  EXPECT_EQ(engine->activeScene().rootCount(), 0u);
}

TEST_F(DestroyTest, DestroyingAComponentLeavesItsNode) {
  SceneNode* node = engine->CreateNode("n");
  auto* a = node->AddComponent<Recorder>(&log, "a");
  node->AddComponent<Recorder>(&log, "b");
  Frames(1);
  Take();
  platform::Destroy(a);
  platform::Destroy(a);  // twice is once
  Frames(1);
  // Although asked between frames, the destroy waits for the end of the next one, so "a" still
  // gets its Update and LateUpdate.
  EXPECT_EQ(Take(), (CallLog{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
  ASSERT_EQ(node->componentCount(), 1u);
  EXPECT_EQ(static_cast<Recorder*>(node->GetComponentAt(0))->tag(), "b");
  Frames(1);
  EXPECT_EQ(Take(), (CallLog{"b.Update", "b.LateUpdate"}));
}

TEST_F(DestroyTest, DestroyAskedInOnDestroyHappensInTheSameFrame) {
  SceneNode* first = engine->CreateNode("first");
  SceneNode* second = engine->CreateNode("second");
  auto* a = first->AddComponent<Recorder>(&log, "a");
  second->AddComponent<Recorder>(&log, "b");
  a->hook = [&](const std::string& call) {
    // Asked while the end of the frame is already destroying, so the engine has to pick up
    // requests added during that work.
    if (call == "OnDestroy") platform::Destroy(second);
  };
  ObjectRef<SceneNode> secondRef(second);
  platform::Destroy(first);
  Frames(1);
  EXPECT_TRUE(secondRef.IsDestroyed());
}

TEST_F(DestroyTest, ImmediateDestroyBetweenFramesAndDeferredInsideCalls) {
  SceneNode* node = engine->CreateNode("n");
  node->AddComponent<Recorder>(&log, "a");
  ObjectRef<SceneNode> ref(node);
  // Waking happened when the component was added; dropping it leaves the calls of the destroy
  // alone.
  Take();
  platform::DestroyImmediate(node);
  EXPECT_EQ(Take(), (CallLog{"a.OnDisable", "a.OnDestroy"}));
  EXPECT_TRUE(ref.IsDestroyed());

  SceneNode* other = engine->CreateNode("other");
  auto* b = other->AddComponent<Recorder>(&log, "b");
  ObjectRef<SceneNode> otherRef(other);
  b->hook = [&](const std::string& call) {
    if (call == "Update") {
      // Inside an engine call an immediate destroy is put off, since the component whose Update is
      // running belongs to this node. One warning tells the caller.
      platform::DestroyImmediate(other);
      EXPECT_TRUE(otherRef.IsAlive());
    }
  };
  platform::LogCapture capture;
  Frames(1);
  EXPECT_TRUE(otherRef.IsDestroyed());
  EXPECT_EQ(capture.Count(platform::LogLevel::Warning), 1u);
}

TEST_F(DestroyTest, ObjectRefTracksLivenessAndInterfaces) {
  // A reference that was never set is neither alive nor destroyed; the latter needs a target that
  // has gone.
  ObjectRef<SceneNode> empty;
  EXPECT_FALSE(empty.IsAlive());
  EXPECT_FALSE(empty.IsDestroyed());
  EXPECT_FALSE(empty.IsSet());

  SceneNode* node = engine->CreateNode("n");
  auto* marked = node->AddComponent<MarkedComponent>();
  // The Marker pointer can differ in address from the component's, yet liveness must still follow
  // the component.
  ObjectRef<Marker> asInterface(static_cast<Marker*>(marked));
  ObjectRef<platform::Component> asBase = ObjectRef<MarkedComponent>(marked);
  EXPECT_TRUE(asInterface.IsAlive());
  EXPECT_EQ(asInterface.Get(), static_cast<Marker*>(marked));
  EXPECT_TRUE(asBase == marked);

  platform::DestroyImmediate(node);
  EXPECT_TRUE(asInterface.IsDestroyed());
  EXPECT_TRUE(asBase.IsDestroyed());
  EXPECT_FALSE(asBase);
}

TEST_F(DestroyTest, TemplatePartsAreFreedAtOnceWithoutCalls) {
  // A template lives outside the engine's frames, so its components get no life-cycle calls and
  // there is no end of frame to wait for.
  auto tmpl = SceneNode::CreateTemplate("tmpl");
  SceneNode* child = tmpl->CreateChild("child");
  auto* r = child->AddComponent<Recorder>(&log, "r");
  ObjectRef<Recorder> rRef(r);
  ObjectRef<SceneNode> childRef(child);
  EXPECT_TRUE(log.empty());
  platform::Destroy(r);
  EXPECT_TRUE(rRef.IsDestroyed());
  platform::Destroy(child);
  EXPECT_TRUE(childRef.IsDestroyed());
  EXPECT_EQ(tmpl->childCount(), 0u);

  platform::LogCapture capture;
  // Logged as an error and not freed, because tmpl still owns the root and will delete it.
  platform::Destroy(tmpl.get());  // the caller owns the root
  EXPECT_EQ(capture.Count(platform::LogLevel::Error), 1u);
  EXPECT_TRUE(log.empty());
}

}  // namespace
