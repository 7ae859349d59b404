/*
 * Runs an engine frame by frame and compares the exact sequence of component calls with a
 * written-out list. Recorder components append entries such as "a.Update" to one shared log, and
 * Take() hands back what was logged since the previous Take(), so a bare Take() drops the entries
 * of the setup. A Recorder's hook runs inside the call just logged, which lets a test change nodes
 * or throw in the middle of a phase. Towards the end, Probe components and seeded random changes
 * check the same rules against a list computed from component state.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/engine_fixture.h"
#include "platform/log.h"

namespace {

using platform::Component;
using platform::SceneNode;
using platform_test::CallLog;
using platform_test::EngineTest;
using platform_test::Recorder;

using LifecycleTest = EngineTest;

// Awake and OnEnable run inside AddComponent, so a finishes both before b exists. The other calls
// wait for a frame, which goes through all Starts, then all Updates, then all LateUpdates, instead
// of finishing one component before the next.
TEST_F(LifecycleTest, CallsRunInEngineOrderAcrossFrames) {
  SceneNode* node = engine->CreateNode("n");
  node->AddComponent<Recorder>(&log, "a");
  node->AddComponent<Recorder>(&log, "b");
  EXPECT_EQ(Take(), (CallLog{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));

  Frames(1);
  EXPECT_EQ(Take(), (CallLog{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
  Frames(1);
  EXPECT_EQ(Take(), (CallLog{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));

  // Destroy only marks the node here. Its components still get the whole next frame, and at the
  // end of it both are disabled before either is destroyed, so an OnDestroy can still find its
  // sibling in place.
  platform::Destroy(node);
  EXPECT_TRUE(Take().empty());  // deferred
  Frames(1);
  EXPECT_EQ(Take(), (CallLog{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate", "a.OnDisable", "b.OnDisable",
                             "a.OnDestroy", "b.OnDestroy"}));
  Frames(1);
  EXPECT_TRUE(Take().empty());
}

// The start phase is already over when a's Update adds b. Awake and OnEnable run nested in that
// Update, while Start, Update and LateUpdate are left for the following frame.
TEST_F(LifecycleTest, ComponentsAddedDuringAFrameStartInTheNextOne) {
  SceneNode* node = engine->CreateNode("n");
  auto* a = node->AddComponent<Recorder>(&log, "a");
  Frames(1);
  Take();
  // The hook is set after the first frame, in which a has already started, so a "Start" seen here
  // would be a second one. FAIL() returns from the enclosing function, which works because the
  // lambda returns void.
  a->hook = [&](const std::string& call) {
    // The count guard limits the hook to one addition: in the later frame the node has two
    // components and nothing more is added.
    if (call == "Update" && node->componentCount() == 1) node->AddComponent<Recorder>(&log, "b");
    if (call == "Start") FAIL() << "started twice";
  };
  Frames(1);
  EXPECT_EQ(Take(), (CallLog{"a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate"}));
  Frames(1);
  EXPECT_EQ(Take(), (CallLog{"b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

// Here the start phase is still running when b is added, yet b is not started in it. A component
// that was registered before the phase and is merely enabled during it is treated differently, as
// EnabledDuringAPhaseRunsInItOnlyWhenStillAhead shows.
TEST_F(LifecycleTest, ComponentAddedInStartWaitsForTheNextFrame) {
  SceneNode* node = engine->CreateNode("n");
  auto* a = node->AddComponent<Recorder>(&log, "a");
  a->hook = [&](const std::string& call) {
    if (call == "Start") node->AddComponent<Recorder>(&log, "b");
  };
  Take();
  Frames(1);
  EXPECT_EQ(Take(), (CallLog{"a.Start", "b.Awake", "b.OnEnable", "a.Update", "a.LateUpdate"}));
  Frames(1);
  EXPECT_EQ(Take(), (CallLog{"b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledComponentAwakesButNeitherEnablesNorStarts) {
  SceneNode* node = engine->CreateNode("n");
  // An inactive node holds back Awake and OnEnable. Without this, AddComponent would enable the
  // component before SetEnabled(false) could be called.
  node->SetActive(false);
  auto* a = node->AddComponent<Recorder>(&log, "a");
  a->SetEnabled(false);
  node->SetActive(true);
  EXPECT_EQ(Take(), (CallLog{"a.Awake"}));
  Frames(2);
  EXPECT_TRUE(Take().empty());
  EXPECT_FALSE(a->isActiveAndEnabled());

  // Start was not used up by the two frames spent disabled; it is still owed and comes in the
  // first frame after the component is enabled.
  a->SetEnabled(true);
  EXPECT_EQ(Take(), (CallLog{"a.OnEnable"}));
  EXPECT_TRUE(a->isActiveAndEnabled());
  Frames(1);
  EXPECT_EQ(Take(), (CallLog{"a.Start", "a.Update", "a.LateUpdate"}));
  a->SetEnabled(false);
  // Disabling a component that is already disabled changes nothing, so the log holds a single
  // OnDisable.
  a->SetEnabled(false);
  Frames(1);
  EXPECT_EQ(Take(), (CallLog{"a.OnDisable"}));
}

// A node is active in the hierarchy only if its own flag and those of its ancestors are set.
// Changing the parent leaves the children's own flags alone, which is how child comes back with
// its parent while hidden stays off.
TEST_F(LifecycleTest, ActivationFollowsTheHierarchy) {
  SceneNode* parent = engine->CreateNode("parent");
  parent->SetActive(false);
  SceneNode* child = parent->CreateChild("child");
  SceneNode* hidden = child->CreateChild("hidden");
  hidden->SetActive(false);
  parent->AddComponent<Recorder>(&log, "p");
  child->AddComponent<Recorder>(&log, "c");
  hidden->AddComponent<Recorder>(&log, "h");
  EXPECT_TRUE(Take().empty());
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  Frames(1);
  EXPECT_TRUE(Take().empty());

  // Activation goes from the parent down, and p gets both Awake and OnEnable before c gets its
  // Awake. The branch under hidden is passed over because its own flag is false.
  parent->SetActive(true);
  EXPECT_EQ(Take(), (CallLog{"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}));
  EXPECT_TRUE(child->activeInHierarchy());
  EXPECT_FALSE(hidden->activeInHierarchy());

  parent->SetActive(false);
  EXPECT_EQ(Take(), (CallLog{"p.OnDisable", "c.OnDisable"}));
  EXPECT_TRUE(child->activeSelf());
  parent->SetActive(true);
  EXPECT_EQ(Take(), (CallLog{"p.OnEnable", "c.OnEnable"}));  // Awake only once
  hidden->SetActive(true);
  EXPECT_EQ(Take(), (CallLog{"h.Awake", "h.OnEnable"}));
  // The only earlier frame ran while the parent was inactive, so all three still have their Start
  // ahead of them. p and c were enabled twice by now but start once.
  Frames(1);
  EXPECT_EQ(Take(), (CallLog{"p.Start", "c.Start", "h.Start", "p.Update", "c.Update", "h.Update", "p.LateUpdate",
                             "c.LateUpdate", "h.LateUpdate"}));
}

// The hook calls SetActive(false) while the outer SetActive(true) is still at work. The activation
// must look at the node's state again after Awake: a was never enabled, so it gets neither
// OnEnable nor a matching OnDisable.
TEST_F(LifecycleTest, NodeDeactivatedInAwakeGetsNoEnable) {
  SceneNode* node = engine->CreateNode("n");
  node->SetActive(false);
  auto* a = node->AddComponent<Recorder>(&log, "a");
  a->hook = [&](const std::string& call) {
    if (call == "Awake") node->SetActive(false);
  };
  node->SetActive(true);
  EXPECT_EQ(Take(), (CallLog{"a.Awake"}));
  a->hook = nullptr;
  // Awake has been spent even though the first activation was broken off, so this one goes
  // straight to OnEnable.
  node->SetActive(true);
  EXPECT_EQ(Take(), (CallLog{"a.OnEnable"}));
}

// An exception ends only the call that threw it. b still gets its Update in the same phase, and a
// itself still gets its LateUpdate.
TEST_F(LifecycleTest, ExceptionsAreLoggedAndTheFrameGoesOn) {
  SceneNode* node = engine->CreateNode("n");
  auto* a = node->AddComponent<Recorder>(&log, "a");
  node->AddComponent<Recorder>(&log, "b");
  a->hook = [](const std::string& call) {
    if (call == "Update") throw std::runtime_error("boom");
  };
  Take();
  platform::LogCapture capture;
  Frames(1);
  EXPECT_EQ(Take(), (CallLog{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Exception, "boom"));
}

// The nested call must return without running anything: a nested frame would call a's Update
// again, which would call RunFrame again, without end. One logged error and a frame count of 1
// instead of 2 show that it was turned away.
TEST_F(LifecycleTest, RunFrameInsideAFrameIsRefused) {
  SceneNode* node = engine->CreateNode("n");
  auto* a = node->AddComponent<Recorder>(&log, "a");
  a->hook = [&](const std::string& call) {
    if (call == "Update") engine->RunFrame(1.0f);
  };
  platform::LogCapture capture;
  Frames(1);
  EXPECT_EQ(engine->clock().frameCount(), 1);
  EXPECT_EQ(capture.Count(platform::LogLevel::Error), 1u);
}

// The sampler writes to the same log as the component, so its place relative to Start and Update
// can be compared directly.
TEST_F(LifecycleTest, InputSamplerRunsBeforeStartAndUpdate) {
  engine->SetInputSampler([&] { log.push_back("input"); });
  engine->CreateNode("n")->AddComponent<Recorder>(&log, "a");
  Take();
  Frames(1);
  EXPECT_EQ(Take(), (CallLog{"input", "a.Start", "a.Update", "a.LateUpdate"}));
}

// Teardown disables the components of all nodes first and destroys them afterwards.
// DontDestroyOnLoad does not exempt a node from the end of its engine.
TEST_F(LifecycleTest, EngineTeardownDestroysEveryNodeWithItsCalls) {
  SceneNode* node = engine->CreateNode("n");
  node->AddComponent<Recorder>(&log, "a");
  SceneNode* kept = engine->CreateNode("kept");
  kept->AddComponent<Recorder>(&log, "k");
  platform::DontDestroyOnLoad(kept);
  // The references are taken while the nodes are alive, because the raw pointers must not be used
  // after the reset. An ObjectRef may outlive both its node and the engine and still be asked.
  platform::ObjectRef<SceneNode> nodeRef(node), keptRef(kept);
  Frames(1);
  Take();
  engine.reset();
  EXPECT_EQ(Take(), (CallLog{"a.OnDisable", "k.OnDisable", "a.OnDestroy", "k.OnDestroy"}));
  EXPECT_TRUE(nodeRef.IsDestroyed());
  EXPECT_TRUE(keptRef.IsDestroyed());
  EXPECT_EQ(platform::Engine::Current(), nullptr);
}

// Has only a LateUpdate: the engine finds it has no Update and stops calling that, not the other.
class LateOnly : public Component {
 public:
  explicit LateOnly(CallLog* log) : log_(log) {}

 protected:
  void Start() override { log_->push_back("late.Start"); }
  void LateUpdate() override { log_->push_back("late.LateUpdate"); }

 private:
  // Borrowed, not owned: the log has to outlive the component, since Start and LateUpdate write
  // through it.
  CallLog* log_;
};

// late stands between a and b, so leaving it out of the update phase must neither skip b nor cost
// late its place in the late phase.
TEST_F(LifecycleTest, AComponentWithoutUpdateStillGetsItsLateUpdate) {
  SceneNode* node = engine->CreateNode("n");
  node->AddComponent<Recorder>(&log, "a");
  auto* late = node->AddComponent<LateOnly>(&log);
  node->AddComponent<Recorder>(&log, "b");
  Take();
  Frames(1);
  EXPECT_EQ(Take(), (CallLog{"a.Start", "late.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate",
                             "late.LateUpdate", "b.LateUpdate"}));
  // The order of a frame with no Starts left, used once before and once after the switching below.
  const CallLog steady{"a.Update", "b.Update", "a.LateUpdate", "late.LateUpdate", "b.LateUpdate"};
  Frames(1);
  EXPECT_EQ(Take(), steady);
  late->SetEnabled(false);
  Frames(1);
  EXPECT_EQ(Take(), (CallLog{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
  // Takes late through both ways of coming back, its own flag and the node's. Neither may lose its
  // LateUpdate, move it behind b or start it again.
  late->SetEnabled(true);
  node->SetActive(false);
  node->SetActive(true);
  Take();
  Frames(1);
  EXPECT_EQ(Take(), steady);
}

// The order of calls is fixed by when components were added, across nodes, here a, b, c, p, d. p
// counts from its AddComponent although its node is inactive at that time.
TEST_F(LifecycleTest, ComponentsComeBackInRegistrationOrder) {
  SceneNode* node = engine->CreateNode("n");
  SceneNode* pooled = engine->CreateNode("pooled");
  pooled->SetActive(false);
  auto* a = node->AddComponent<Recorder>(&log, "a");
  auto* b = node->AddComponent<Recorder>(&log, "b");
  auto* c = node->AddComponent<Recorder>(&log, "c");
  pooled->AddComponent<Recorder>(&log, "p");
  node->AddComponent<Recorder>(&log, "d");
  Frames(1);
  Take();

  // b is switched off before a, and further down is also switched on before a. Updates still run a
  // before b afterwards, so the order of enabling has no influence.
  b->SetEnabled(false);
  platform::Destroy(c);
  a->SetEnabled(false);
  Frames(1);
  EXPECT_EQ(Take(), (CallLog{"b.OnDisable", "a.OnDisable", "c.Update", "d.Update", "c.LateUpdate", "d.LateUpdate",
                             "c.OnDisable", "c.OnDestroy"}));  // c goes at the frame's end
  b->SetEnabled(true);
  a->SetEnabled(true);
  pooled->SetActive(true);  // never started: starts once, in its place
  Take();
  Frames(1);
  EXPECT_EQ(Take(), (CallLog{"p.Start", "a.Update", "b.Update", "p.Update", "d.Update", "a.LateUpdate", "b.LateUpdate",
                             "p.LateUpdate", "d.LateUpdate"}));
  // p has started by now, so another round of pooling brings back only its updates, between b and
  // d, with no second Start.
  pooled->SetActive(false);
  pooled->SetActive(true);
  Take();
  Frames(1);
  EXPECT_EQ(Take(), (CallLog{"a.Update", "b.Update", "p.Update", "d.Update", "a.LateUpdate", "b.LateUpdate",
                             "p.LateUpdate", "d.LateUpdate"}));
}

// A phase moves forward through the registration order a, b, c. What b's hook does to a comes too
// late for the running phase, and what it does to c still takes effect in it.
TEST_F(LifecycleTest, EnabledDuringAPhaseRunsInItOnlyWhenStillAhead) {
  SceneNode* node = engine->CreateNode("n");
  auto* a = node->AddComponent<Recorder>(&log, "a");
  auto* b = node->AddComponent<Recorder>(&log, "b");
  auto* c = node->AddComponent<Recorder>(&log, "c");
  a->SetEnabled(false);
  c->SetEnabled(false);
  // The hook acts on Start as well as Update. In the first frame the Update call finds a and c
  // already enabled, so it logs nothing more. a misses that frame's updates too, since a component
  // that has not started is not updated.
  b->hook = [&](const std::string& call) {
    if (call != "Start" && call != "Update") return;
    a->SetEnabled(true);
    c->SetEnabled(true);
  };
  Take();
  // a is behind b's Start and waits a frame; c is ahead and starts and updates in this one.
  Frames(1);
  EXPECT_EQ(Take(), (CallLog{"b.Start", "a.OnEnable", "c.OnEnable", "c.Start", "b.Update", "c.Update", "b.LateUpdate",
                             "c.LateUpdate"}));
  Frames(1);
  EXPECT_EQ(Take(), (CallLog{"a.Start", "a.Update", "b.Update", "c.Update", "a.LateUpdate", "b.LateUpdate",
                             "c.LateUpdate"}));

  // The same in the update phase, for started components.
  a->SetEnabled(false);
  c->SetEnabled(false);
  Take();
  // a misses the update phase, which has already passed it, but not the late phase, which begins
  // afterwards and finds a enabled and started. That is why a.LateUpdate appears without an
  // a.Update.
  Frames(1);
  EXPECT_EQ(Take(), (CallLog{"b.Update", "a.OnEnable", "c.OnEnable", "c.Update", "a.LateUpdate", "b.LateUpdate",
                             "c.LateUpdate"}));
  // Disabled by an earlier one in the same phase: skipped at once.
  b->hook = [&](const std::string& call) {
    if (call == "Update") c->SetEnabled(false);
  };
  Frames(1);
  EXPECT_EQ(Take(), (CallLog{"a.Update", "b.Update", "c.OnDisable", "a.LateUpdate", "b.LateUpdate"}));
}

// A Start that throws still counts as done: it is not tried again in the second frame, and the
// updates follow as usual. One Start, two Updates and two LateUpdates make the five logged
// exceptions.
TEST_F(LifecycleTest, AComponentThatThrowsKeepsItsCalls) {
  SceneNode* node = engine->CreateNode("n");
  auto* a = node->AddComponent<Recorder>(&log, "a");
  a->hook = [](const std::string& call) {
    if (call == "Start" || call == "Update" || call == "LateUpdate") throw std::logic_error(call);
  };
  Take();
  platform::LogCapture capture;
  Frames(2);
  EXPECT_EQ(Take(), (CallLog{"a.Start", "a.Update", "a.LateUpdate", "a.Update", "a.LateUpdate"}));
  EXPECT_EQ(capture.Count(platform::LogLevel::Exception), 5u);
}

// Logs "S<id>", "U<id>" and "L<id>" for the calls the engine keeps lists for. A copy is a new
// component and has not started.
class Probe : public Component {
 public:
  explicit Probe(CallLog* log) : log_(log) {}
  // id and started are not named in the initializer list, so they take their defaults of -1 and
  // false even when the source has already started. The derived probes' implicit copy constructors
  // go through this one.
  Probe(const Probe& other) : Component(other), log_(other.log_) {}
  // These two tell the random test which calls to expect, so a derived class has to return true
  // exactly for the calls it overrides.
  virtual bool hasUpdate() const { return false; }
  virtual bool hasLateUpdate() const { return false; }
  // The probe's index in the test's list of probes, given only after AddComponent or Instantiate
  // has returned. Awake and OnEnable may have run by then, so a probe must not log from those.
  int id = -1;
  // Set by the probe itself, which gives the test a record of Start that does not depend on the
  // engine's own bookkeeping.
  bool started = false;

 protected:
  void Start() override {
    started = true;
    Note("S");
  }
  void Note(const char* call) { log_->push_back(call + std::to_string(id)); }

 private:
  CallLog* log_;
};
class UpdateProbe : public Probe {
 public:
  using Probe::Probe;
  bool hasUpdate() const override { return true; }

 protected:
  void Update() override { Note("U"); }
};
class LateProbe : public Probe {
 public:
  using Probe::Probe;
  bool hasLateUpdate() const override { return true; }

 protected:
  void LateUpdate() override { Note("L"); }
};
class BothProbe : public Probe {
 public:
  using Probe::Probe;
  bool hasUpdate() const override { return true; }
  bool hasLateUpdate() const override { return true; }

 protected:
  void Update() override { Note("U"); }
  void LateUpdate() override { Note("L"); }
};

// Seeded random changes between frames (enable, activate, reparent, copy, add, destroy now or at the
// frame's end) against the plain rule: each phase calls, in registration order, every component
// that is enabled and active and, for Start, not started yet, or, for the updates, started and
// with that call of its own.
TEST_F(LifecycleTest, ThePhasesCallWhatTheComponentsStateSaysAfterRandomChanges) {
  platform::LogCapture quiet;  // refused moves and copies are logged
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    // The old engine goes first. Assigning directly would build the new one while the old one is
    // still alive.
    engine.reset();
    engine = std::make_unique<platform::Engine>(std::make_unique<platform::ManualClock>());
    // The standard fixes the output of mt19937 for a given seed, so a failure can be repeated from
    // the seed in the trace.
    std::mt19937 rng(seed);
    // n must not be zero. The lists that are picked from are never empty when used, because
    // destroyed objects keep their entries.
    auto pick = [&](size_t n) { return static_cast<size_t>(rng() % n); };
    std::vector<platform::ObjectRef<SceneNode>> nodes;
    std::vector<platform::ObjectRef<Probe>> probes;  // in registration order
    // Numbers a copied tree: the node's own components first, then its children, depth first. This
    // has to be the order in which Instantiate registers the copies, or the expected list would be
    // in the wrong order. A refused copy arrives as null and adds nothing.
    std::function<void(SceneNode*)> track = [&](SceneNode* node) {
      if (node == nullptr) return;
      nodes.emplace_back(node);
      for (size_t i = 0; i < node->componentCount(); ++i) {
        auto* p = static_cast<Probe*>(node->GetComponentAt(i));
        p->id = static_cast<int>(probes.size());
        probes.emplace_back(p);
      }
      for (size_t i = 0; i < node->childCount(); ++i) track(node->GetChild(i));
    };
    auto addProbe = [&](SceneNode* node) {
      Probe* p = nullptr;
      switch (pick(4)) {
        case 0: p = node->AddComponent<Probe>(&log); break;
        case 1: p = node->AddComponent<UpdateProbe>(&log); break;
        case 2: p = node->AddComponent<LateProbe>(&log); break;
        default: p = node->AddComponent<BothProbe>(&log); break;
      }
      p->id = static_cast<int>(probes.size());
      probes.emplace_back(p);
    };
    // Both pickers give null once the chosen object is destroyed, so the changes below check for
    // it or pass it on. As a parent, null means the top level.
    auto anyNode = [&]() -> SceneNode* { return nodes[pick(nodes.size())].Get(); };
    auto anyProbe = [&]() -> Probe* { return probes[pick(probes.size())].Get(); };
    for (int i = 0; i < 6; ++i) {
      // For i == 0 the condition stops before anyNode(), which would otherwise pick from an empty
      // list.
      SceneNode* node = engine->CreateNode("n", i > 0 && pick(2) == 0 ? anyNode() : nullptr);
      nodes.emplace_back(node);
      for (size_t k = 0; k < 3; ++k) addProbe(node);
    }

    for (int frame = 0; frame < 40; ++frame) {
      for (size_t change = pick(9); change > 0; --change) {
        SceneNode* node = anyNode();
        Probe* probe = anyProbe();
        switch (pick(10)) {
          case 0:
          case 1:
            if (probe != nullptr) probe->SetEnabled(!probe->enabled());
            break;
          case 2:
          case 3:
            if (node != nullptr) node->SetActive(!node->activeSelf());
            break;
          case 4:
            // The random parent may be the node itself or one of its descendants. Such a move is
            // refused, and the state read further down must then be the unchanged one.
            if (node != nullptr) node->SetParent(pick(3) == 0 ? nullptr : anyNode());
            break;
          case 5:
            if (node != nullptr) track(platform::Instantiate(*node, pick(2) == 0 ? nullptr : anyNode()));
            break;
          case 6:
            if (node != nullptr) addProbe(node);
            else addProbe(engine->CreateNode("n"));
            break;
          case 7:
            platform::Destroy(probe);
            break;
          case 8:
            platform::DestroyImmediate(probe);
            break;
          default:
            if (pick(2) == 0) platform::Destroy(node);
            else platform::DestroyImmediate(node);
            break;
        }
      }
      // The list is made before the frame runs, because the frame sets started and removes what
      // Destroy has marked. Marked probes are still live here and are expected to get their calls
      // once more.
      CallLog expected;
      std::vector<Probe*> live;
      for (const auto& ref : probes)
        if (Probe* p = ref.Get(); p != nullptr && p->isActiveAndEnabled()) live.push_back(p);
      // One pass for each phase. The update passes do not ask for started, because the start phase
      // has dealt with that by then: a live BothProbe with id 4 that has not started contributes
      // S4, U4 and L4 in the same frame.
      for (Probe* p : live)
        if (!p->started) expected.push_back("S" + std::to_string(p->id));
      for (Probe* p : live)
        if (p->hasUpdate()) expected.push_back("U" + std::to_string(p->id));
      for (Probe* p : live)
        if (p->hasLateUpdate()) expected.push_back("L" + std::to_string(p->id));
      Frames(1);
      // Stops at the first difference, since later frames build on the state this one left.
      ASSERT_EQ(Take(), expected) << "frame " << frame;
    }
  }
}

// Uses plain TEST, without the fixture, so that no engine exists when it begins. When the inner
// engine ends, Current() must fall back to the first one, not to null.
TEST(EngineCurrent, IsTheNewestLiveEngine) {
  EXPECT_EQ(platform::Engine::Current(), nullptr);
  auto first = std::make_unique<platform::Engine>(std::make_unique<platform::ManualClock>());
  EXPECT_EQ(platform::Engine::Current(), first.get());
  {
    platform::Engine second(std::make_unique<platform::ManualClock>());
    EXPECT_EQ(platform::Engine::Current(), &second);
  }
  EXPECT_EQ(platform::Engine::Current(), first.get());
  first.reset();
  EXPECT_EQ(platform::Engine::Current(), nullptr);
  EXPECT_THROW(platform::Engine(nullptr), std::invalid_argument);
}

}  // namespace
