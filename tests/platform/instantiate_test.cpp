/*
 * Checks how Instantiate copies a node tree, from a template or from a running node. Recorder
 * components write their life-cycle calls to the fixture's log, and Take hands over what was
 * logged since the last Take, so each expectation covers one stretch of the test. Three small
 * components differ in what C++ lets be copied, which decides whether a copy keeps its values, is
 * made by default or is left out.
 */
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/engine_fixture.h"
#include "platform/log.h"

namespace {

using platform::Quaternion;
using platform::SceneNode;
using platform::Vector3;
using platform_test::CallLog;
using platform_test::EngineTest;
using platform_test::Recorder;

using InstantiateTest = EngineTest;

// Copyable: the copy keeps the values.
class Stats : public platform::Component {
 public:
  int hp = 10;
  std::vector<int> drops;
};
// Not copyable: the copy is default-made.
class Buffer : public platform::Component {
 public:
  Buffer() = default;
  // Starts at 0, so a copy reading 0 where the template holds 5 was default-made.
  std::unique_ptr<int> data = std::make_unique<int>(0);
};
// Neither copyable nor default-constructible: cannot be copied.
class Bound : public platform::Component {
 public:
  explicit Bound(int& ref) : ref_(ref) {}
  Bound(const Bound&) = delete;

 private:
  int& ref_;
};

TEST_F(InstantiateTest, DeepCopiesATemplateUnderAParent) {
  auto tmpl = SceneNode::CreateTemplate("Monster");
  tmpl->SetLocalPosition({1, 2, 0});
  tmpl->SetLocalScale({2, 2, 1});
  tmpl->SetLocalRotation(Quaternion::Euler(0, 0, 45));
  auto* stats = tmpl->AddComponent<Stats>();
  stats->hp = 77;
  stats->drops = {1, 2};
  *tmpl->AddComponent<Buffer>()->data = 5;
  tmpl->AddComponent<Recorder>(&log, "root");
  SceneNode* body = tmpl->CreateChild("body");
  body->AddComponent<Recorder>(&log, "body");
  SceneNode* shadow = body->CreateChild("shadow");
  // The shadow is off twice over, by its node and by its component. Activating the node later
  // therefore wakes it but does not enable it.
  shadow->SetActive(false);
  shadow->AddComponent<Recorder>(&log, "shadow")->SetEnabled(false);

  SceneNode* world = engine->CreateNode("world");
  world->SetLocalPosition({100, 0, 0});
  SceneNode* copy = platform::Instantiate(*tmpl, world);
  ASSERT_NE(copy, nullptr);
  // Setting up the template logged nothing, so these calls are the copy's alone. A parent's
  // component gets Awake and OnEnable before the child's, and the inactive shadow gets neither.
  EXPECT_EQ(Take(), (CallLog{"root.Awake", "root.OnEnable", "body.Awake", "body.OnEnable"}));
  EXPECT_EQ(copy->parent(), world);
  EXPECT_EQ(copy->name(), "Monster");
  EXPECT_EQ(copy->localPosition(), Vector3(1, 2, 0));
  // The local position is kept and the new parent's is added: 100 + 1 = 101.
  EXPECT_EQ(copy->position(), Vector3(101, 2, 0));
  EXPECT_EQ(copy->localScale(), Vector3(2, 2, 1));
  EXPECT_EQ(copy->localRotation(), tmpl->localRotation());
  ASSERT_NE(copy->Find("body/shadow"), nullptr);
  EXPECT_FALSE(copy->Find("body/shadow")->activeSelf());
  EXPECT_FALSE(copy->Find("body/shadow")->GetComponent<Recorder>()->enabled());

  Stats* copiedStats = copy->GetComponent<Stats>();
  ASSERT_NE(copiedStats, nullptr);
  EXPECT_NE(copiedStats, stats);
  EXPECT_EQ(copiedStats->hp, 77);
  EXPECT_EQ(copiedStats->drops, (std::vector<int>{1, 2}));
  EXPECT_EQ(copiedStats->node(), copy);
  EXPECT_EQ(*copy->GetComponent<Buffer>()->data, 0);
  // Changing the copy must leave the template's 77 alone, which shows that they share no storage.
  copiedStats->hp = 1;
  EXPECT_EQ(stats->hp, 77);

  copy->Find("body/shadow")->SetActive(true);
  EXPECT_EQ(Take(), (CallLog{"shadow.Awake"}));
  Frames(1);
  // Each phase runs over the whole tree before the next begins. The shadow is awake now, but its
  // disabled component gets none of them.
  EXPECT_EQ(Take(), (CallLog{"root.Start", "body.Start", "root.Update", "body.Update", "root.LateUpdate",
                             "body.LateUpdate"}));
  EXPECT_EQ(tmpl->childCount(), 1u);  // the template is untouched and never ran
}

TEST_F(InstantiateTest, CopyOfARunningNodeStartsAfresh) {
  SceneNode* original = engine->CreateNode("original");
  original->AddComponent<Recorder>(&log, "r");
  Frames(1);
  // Drops the original's calls so that the next Take shows the copy's alone.
  Take();
  SceneNode* copy = engine->Instantiate(*original);
  EXPECT_EQ(copy->scene(), &engine->activeScene());
  EXPECT_EQ(engine->activeScene().rootCount(), 2u);
  EXPECT_EQ(Take(), (CallLog{"r.Awake", "r.OnEnable"}));
  Frames(1);
  // One Start, since the original had its own a frame earlier. Updates come in pairs because both
  // recorders carry the tag "r".
  EXPECT_EQ(Take(), (CallLog{"r.Start", "r.Update", "r.Update", "r.LateUpdate", "r.LateUpdate"}));
}

TEST_F(InstantiateTest, TypedCopyReturnsTheMatchingComponent) {
  int target = 0;
  auto tmpl = SceneNode::CreateTemplate("pooled");
  tmpl->AddComponent<Bound>(target);
  auto* stats = tmpl->AddComponent<Stats>();
  stats->hp = 3;
  platform::LogCapture capture;
  // Passing a component copies its whole node and returns the matching component of the copy.
  Stats* copied = platform::Instantiate(*stats, engine->CreateNode("pool"));
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->hp, 3);
  EXPECT_EQ(copied->node()->componentCount(), 1u);  // Bound could not be copied
  EXPECT_EQ(capture.Count(platform::LogLevel::Error), 1u);
}

TEST_F(InstantiateTest, RefusedUnderANodeBeingDestroyed) {
  SceneNode* parent = engine->CreateNode("parent");
  auto* r = parent->AddComponent<Recorder>(&log, "p");
  auto tmpl = SceneNode::CreateTemplate("t");
  bool tried = false;
  SceneNode* made = nullptr;
  // The hook makes its attempt from inside the parent's own OnDestroy, while the parent is still
  // there to be passed.
  r->hook = [&](const std::string& call) {
    if (call != "OnDestroy") return;
    tried = true;
    made = platform::Instantiate(*tmpl, parent);
  };
  platform::LogCapture capture;
  platform::Destroy(parent);
  // Destroy is carried out during the frame, so the hook does not run before this. `tried` proves
  // that it did, as a null `made` alone would not.
  Frames(1);
  EXPECT_TRUE(tried);
  EXPECT_EQ(made, nullptr);
  EXPECT_EQ(capture.Count(platform::LogLevel::Error), 1u);
}

TEST_F(InstantiateTest, CopyIntoATemplateStaysATemplate) {
  auto source = SceneNode::CreateTemplate("part");
  source->AddComponent<Recorder>(&log, "part");
  auto assembly = SceneNode::CreateTemplate("assembly");
  SceneNode* copy = platform::Instantiate(*source, assembly.get());
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->IsTemplate());
  EXPECT_EQ(assembly->Find("part"), copy);
  Frames(1);
  // A frame has passed without a call, so the copy inside the template did not run either.
  EXPECT_TRUE(log.empty());
}

}  // namespace
