/*
 * Checks how a scene component becomes the one registered instance of its type: made on demand by
 * Instance(), registered when it is the first to load, or found among objects already in the
 * scene. The tests compare node state, the init() count and captured log lines, and run engine
 * frames where destruction or scene loading needs them.
 */
#include "core/mono_singleton.h"

#include <gtest/gtest.h>

#include "core/scene_fixture.h"
#include "platform/log.h"

namespace {

using platform::LogLevel;

// The tag makes a separate type, and so a separate singleton, for each test. The inits counter
// tells a full setup from a mere registration.
template <int Tag>
class Service : public MonoSingleton<Service<Tag>> {
 public:
  static constexpr const char* ClassName = "Service";
  int inits = 0;

 protected:
  void init() override { ++inits; }
};

class MonoSingletonTest : public core_test::SceneTest {};

TEST_F(MonoSingletonTest, CreatesAKeptInstanceNamedAfterTheTypeWhenNoneIsLoaded) {
  using S = Service<1>;
  platform::LogCapture capture;
  EXPECT_FALSE(S::HasInstance());
  S* made = S::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(S::HasInstance());
  EXPECT_EQ(capture.Texts(LogLevel::Info), std::vector<std::string>{"CreateInstance : Service"});
  EXPECT_EQ(made->node()->name(), "Service");
  EXPECT_TRUE(made->node()->IsKeptAcrossLoads());
  EXPECT_EQ(made->inits, 1);
  EXPECT_EQ(S::Instance(), made);
  EXPECT_EQ(capture.Lines().size(), 1u);
}

TEST_F(MonoSingletonTest, FirstLoadedObjectRegistersItselfAndLaterOnesAreLeftAlone) {
  using S = Service<2>;
  S* first = engine->CreateNode("first")->AddComponent<S>();
  S* second = engine->CreateNode("second")->AddComponent<S>();
  EXPECT_EQ(first->inits, 1);
  EXPECT_EQ(second->inits, 0);
  EXPECT_TRUE(first->node()->IsKeptAcrossLoads());
  EXPECT_FALSE(second->node()->IsKeptAcrossLoads());
  platform::LogCapture capture;
  EXPECT_EQ(S::Instance(), first);
  Frames(2);
  // Neither registered nor destroyed.
  EXPECT_TRUE(second->node()->activeSelf());
  EXPECT_EQ(capture.Lines().size(), 0u);
}

TEST_F(MonoSingletonTest, InstanceKeepsTheFirstFoundAndDestroysTheOthers) {
  using S = Service<3>;
  // While this object holds the registration, the next two load without registering. Destroying it
  // leaves them as unregistered candidates, so Instance() has to search and choose between them.
  S* gone = engine->CreateNode("gone")->AddComponent<S>();
  S* keep = engine->CreateNode("keep")->AddComponent<S>();
  S* extra = engine->CreateNode("extra")->AddComponent<S>();
  platform::ObjectRef<S> extraRef(extra);
  engine->Destroy(gone->node());
  Frames();
  ASSERT_FALSE(S::HasInstance());
  platform::LogCapture capture;
  EXPECT_EQ(S::Instance(), keep);
  EXPECT_EQ(capture.Lines().size(), 0u);
  EXPECT_TRUE(keep->node()->IsKeptAcrossLoads());
  // A found object is registered, not set up again.
  EXPECT_EQ(keep->inits, 0);
  // The surplus object is switched off at once but destroyed only when a frame runs, so its node
  // can still be read here; afterwards only the ObjectRef may be asked.
  EXPECT_FALSE(extra->node()->activeSelf());
  Frames();
  EXPECT_TRUE(extraRef.IsDestroyed());
  EXPECT_EQ(S::Instance(), keep);
}

TEST_F(MonoSingletonTest, InstanceSurvivesASceneLoad) {
  using S = Service<4>;
  engine->RegisterScene("Next", [](platform::Scene& scene) { scene.CreateNode("stage"); });
  S* made = S::Instance();
  engine->LoadSceneAsync("Next");
  Frames(3);
  EXPECT_EQ(engine->activeSceneName(), "Next");
  EXPECT_EQ(S::Instance(), made);
  EXPECT_EQ(made->inits, 1);
}

}  // namespace
