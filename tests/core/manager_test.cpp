/*
 * Exercises a registry that keeps objects under integer ids and updates them once per pass. A
 * registered object waits as pending, becomes live at the end of a pass run while the manager is
 * playing, and is updated from the following pass on. An update that returns true takes the object
 * out at the end of that pass and frees its id. The test manager records the ids it checks and
 * unregisters, so the tests can follow these hooks beside the objects' own update counts.
 */
#include "core/manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "battle/characters/unit_manager.h"
#include "core/scene_fixture.h"
#include "platform/log.h"

namespace {

using platform::LogLevel;

// A unit whose update can be scripted. It counts its updates, keeps the last time step and, when
// order is set, appends its id to a list shared between units, which makes the sequence of a pass
// visible.
class TestUnit : public Unit {
 public:
  UnitType GetUnitType() const override { return UnitType::Character; }
  std::vector<int>* order = nullptr;
  // Returning true means the unit has finished. Without a step the unit reports false and stays
  // registered.
  std::function<bool()> step;
  int updates = 0;
  float lastDelta = 0.0f;

  bool OnUpdate(float deltaTime) override {
    ++updates;
    lastDelta = deltaTime;
    if (order != nullptr) order->push_back(RuntimeID());
    return step ? step() : false;
  }
};

// Adds nothing but a distinct type, for the lookups that filter by type.
class OtherUnit : public TestUnit {};

// Exposes the id generator and records the calls of the two hooks. The recording Unregist still
// hands over to the base, so the registry behaves as usual.
class TestManager : public UnitManager<TestUnit, TestManager> {
 public:
  // Appears as the prefix of the registry's log lines, as in "TestManager.Regist(...)".
  static constexpr const char* ClassName = "TestManager";
  int NewID() { return idGenerator.GenerateNewID(); }
  bool IdInUse(int id) const { return idGenerator.IsUsedId(id); }
  std::vector<int> checked;
  std::vector<int> unregistered;

  void UpdateCheck(TestUnit* obj) override { checked.push_back(obj->RuntimeID()); }
  bool Unregist(int runtimeID) override {
    // Recorded before the base call, so an id that turns out to be unknown is listed as well.
    unregistered.push_back(runtimeID);
    return Manager::Unregist(runtimeID);
  }
};

class ManagerTest : public core_test::SceneTest {
 protected:
  TestManager* manager = TestManager::Instance();

  template <class U = TestUnit>
  U* MakeUnit(const std::string& name) {
    return engine->CreateNode(name)->AddComponent<U>();
  }
  // Registers under a freshly drawn id, as a manager's own spawn code does.
  int Add(TestUnit* unit) {
    const int id = manager->NewID();
    EXPECT_TRUE(manager->Regist(id, unit));
    return id;
  }
};

// A paused manager does nothing in its passes: two of them leave the unit pending, and the first
// one after Play makes it live. Pausing again stops the updates of live objects too.
TEST_F(ManagerTest, PausedFromCreationKeepsPendingObjectsPending) {
  TestUnit* unit = MakeUnit("u");
  const int id = Add(unit);
  EXPECT_TRUE(manager->IsPause());
  manager->OnUpdate(0.1f);
  manager->OnUpdate(0.1f);
  EXPECT_EQ(manager->Get(id, false), nullptr);
  EXPECT_EQ(manager->Get(id, true), unit);
  manager->Play();
  EXPECT_FALSE(manager->IsPause());
  manager->OnUpdate(0.1f);
  EXPECT_EQ(manager->Get(id, false), unit);
  manager->Pause();
  manager->OnUpdate(0.1f);
  EXPECT_EQ(unit->updates, 0);
}

TEST_F(ManagerTest, ObjectRegisteredBetweenPassesIsFirstUpdatedTwoPassesLater) {
  manager->Play();
  TestUnit* unit = MakeUnit("u");
  const int id = Add(unit);
  EXPECT_EQ(unit->RuntimeID(), id);
  EXPECT_EQ(manager->Get(id, false), nullptr);
  // This pass only moves the unit from pending to live at its end; the next one, with 0.25, is the
  // first to update it.
  manager->OnUpdate(0.5f);
  EXPECT_EQ(unit->updates, 0);
  EXPECT_EQ(manager->Get(id, false), unit);
  manager->OnUpdate(0.25f);
  EXPECT_EQ(unit->updates, 1);
  EXPECT_EQ(unit->lastDelta, 0.25f);
  // The check hook runs for live objects only, so two passes give one entry.
  EXPECT_EQ(manager->checked, std::vector<int>{id});
}

TEST_F(ManagerTest, RegistRefusesBadAndDuplicateIdsWithAnInformationLog) {
  TestUnit* a = MakeUnit("a");
  TestUnit* b = MakeUnit("b");
  platform::LogCapture capture;
  EXPECT_FALSE(manager->Regist(-1, a));
  EXPECT_TRUE(manager->Regist(7, a));
  EXPECT_FALSE(manager->Regist(7, b));
  // The pass makes a live, so the same id is refused once against a pending holder and once
  // against a live one.
  manager->Play();
  manager->OnUpdate(0.0f);
  EXPECT_FALSE(manager->Regist(7, b));
  EXPECT_FALSE(manager->Regist(8, nullptr));
  EXPECT_EQ(capture.Texts(LogLevel::Info),
            (std::vector<std::string>{"TestManager.Regist(-1, a (TestUnit)) fail. because id is invalid",
                                      "TestManager.Regist(7, b (TestUnit)) fail. because id is duplicated!",
                                      "TestManager.Regist(7, b (TestUnit)) fail. because id is duplicated!",
                                      "TestManager.Regist(8, ) fail. because object is null"}));
  EXPECT_EQ(capture.Lines().size(), 4u);
  // A refused object does not receive the id.
  EXPECT_EQ(b->RuntimeID(), -1);
  EXPECT_EQ(manager->Get(7, false), a);
}

TEST_F(ManagerTest, RegistUnderANewIdFreesTheOldOneFirst) {
  manager->Play();
  TestUnit* live = MakeUnit("live");
  const int oldLive = Add(live);
  manager->OnUpdate(0.0f);
  // Registering the same object again first releases its old id through the virtual Unregist,
  // which is why the override sees it.
  const int newLive = Add(live);
  EXPECT_EQ(manager->unregistered, std::vector<int>{oldLive});
  EXPECT_FALSE(manager->IdInUse(oldLive));
  EXPECT_EQ(manager->Get(oldLive, true), nullptr);
  EXPECT_EQ(live->RuntimeID(), newLive);

  // Also while still pending: the object must not end up in the table twice.
  TestUnit* pending = MakeUnit("pending");
  const int oldPending = Add(pending);
  const int newPending = Add(pending);
  EXPECT_EQ(manager->Get(oldPending, true), nullptr);
  manager->OnUpdate(0.0f);
  manager->OnUpdate(0.0f);
  // The first pass makes the object live and the second updates it. A leftover entry under the old
  // id would have made this 2.
  EXPECT_EQ(pending->updates, 1);
  EXPECT_EQ(manager->Get(newPending, false), pending);
}

TEST_F(ManagerTest, StaleIdFromAnotherRegistryDoesNotEvictItsHolder) {
  manager->Play();
  TestUnit* holder = MakeUnit("holder");
  manager->Regist(3, holder);
  TestUnit* stranger = MakeUnit("stranger");
  // The id is set by hand, so the stranger claims 3 without being registered under it. Regist may
  // release an old id only when this registry holds that very object there; otherwise holder would
  // be thrown out.
  stranger->SetRuntimeID(3);
  EXPECT_TRUE(manager->Regist(4, stranger));
  EXPECT_EQ(manager->Get(3, true), holder);
  EXPECT_EQ(holder->RuntimeID(), 3);
}

TEST_F(ManagerTest, FinishedObjectsLeaveAtTheEndOfThePassAndAreCheckedFirst) {
  manager->Play();
  TestUnit* a = MakeUnit("a");
  TestUnit* b = MakeUnit("b");
  const int ida = Add(a);
  const int idb = Add(b);
  manager->OnUpdate(0.0f);
  a->step = [&] {
    // Still reachable during the pass it finishes in.
    EXPECT_EQ(manager->Get(ida, false), a);
    return true;
  };
  manager->OnUpdate(0.0f);
  // Both units were checked in the pass in which a finished, so finishing does not spare an object
  // its check.
  EXPECT_EQ(manager->checked, (std::vector<int>{ida, idb}));
  EXPECT_EQ(manager->unregistered, std::vector<int>{ida});
  EXPECT_EQ(a->RuntimeID(), -1);
  EXPECT_FALSE(manager->IdInUse(ida));
  EXPECT_EQ(manager->Get(ida, true), nullptr);
  manager->OnUpdate(0.0f);
  EXPECT_EQ(a->updates, 1);
  EXPECT_EQ(b->updates, 2);
}

// The engine can destroy an object behind the registry's back. The entry and its id remain until
// the next pass, which skips the object without checking or updating it and unregisters the id at
// its end.
TEST_F(ManagerTest, ObjectDestroyedByTheEngineIsUnregisteredAtTheEndOfTheNextPass) {
  manager->Play();
  TestUnit* unit = MakeUnit("doomed");
  const int id = Add(unit);
  manager->OnUpdate(0.0f);
  engine->Destroy(unit->node());
  Frames();
  EXPECT_TRUE(manager->IdInUse(id));
  manager->OnUpdate(0.0f);
  EXPECT_EQ(manager->unregistered, std::vector<int>{id});
  EXPECT_FALSE(manager->IdInUse(id));
  EXPECT_TRUE(manager->checked.empty());
  EXPECT_EQ(manager->Get(id, true), nullptr);
}

TEST_F(ManagerTest, EveryWalkGoesInIdOrderLiveBeforePending) {
  manager->Play();
  std::vector<int> order;
  TestUnit* u9 = MakeUnit("u9");
  OtherUnit* u2 = MakeUnit<OtherUnit>("u2");
  TestUnit* u5 = MakeUnit("u5");
  // Registered as 9, 2, 5, so that the id order seen later cannot come from the order of
  // registration.
  for (auto [id, u] : {std::pair<int, TestUnit*>{9, u9}, {2, u2}, {5, u5}}) {
    u->order = &order;
    ASSERT_TRUE(manager->Regist(id, u));
  }
  manager->OnUpdate(0.0f);
  // Still pending during the next pass, hence the missing 1 in the order; that pass then makes it
  // live, and it heads the lists below.
  OtherUnit* u1 = MakeUnit<OtherUnit>("u1");
  ASSERT_TRUE(manager->Regist(1, u1));
  manager->OnUpdate(0.0f);
  EXPECT_EQ(order, (std::vector<int>{2, 5, 9}));
  EXPECT_EQ(manager->GetAll<TestUnit>(false), (std::vector<TestUnit*>{u1, u2, u5, u9}));
  EXPECT_EQ(manager->GetAll<OtherUnit>(false), (std::vector<OtherUnit*>{u1, u2}));
  TestUnit* u3 = MakeUnit("u3");
  ASSERT_TRUE(manager->Regist(3, u3));
  // The pending u3 comes last although 3 is smaller than 5: the live objects are listed first, and
  // ids order each group by itself.
  EXPECT_EQ(manager->GetAll<TestUnit>(true), (std::vector<TestUnit*>{u1, u2, u5, u9, u3}));
  // The walk without a copy visits what GetAll(false) lists: the pending u3 is left out.
  std::vector<TestUnit*> walked;
  manager->ForEachLive<TestUnit>([&](TestUnit* u) { walked.push_back(u); });
  EXPECT_EQ(walked, (std::vector<TestUnit*>{u1, u2, u5, u9}));
  std::vector<OtherUnit*> others;
  manager->ForEachLive<OtherUnit>([&](OtherUnit* u) { others.push_back(u); });
  EXPECT_EQ(others, (std::vector<OtherUnit*>{u1, u2}));
  auto any = [](TestUnit*) { return true; };
  EXPECT_EQ(manager->Find<TestUnit>(any, false), u1);
  auto named3 = [](TestUnit* u) { return u->name() == "u3"; };
  EXPECT_EQ(manager->Find<TestUnit>(named3, false), nullptr);
  EXPECT_EQ(manager->Find<TestUnit>(named3, true), u3);
  // The first match decides, even when it is not of the asked type.
  auto after1 = [](TestUnit* u) { return u->RuntimeID() > 1; };
  EXPECT_EQ(manager->Find<OtherUnit>(after1, false), u2);
  // The first object with an id of 5 or more is u5, which is no OtherUnit. The search ends there
  // with null.
  EXPECT_EQ(manager->Find<OtherUnit>([](TestUnit* u) { return u->RuntimeID() >= 5; }, true), nullptr);
  // A lookup by id also yields null when the holder is of another type.
  EXPECT_EQ(manager->Get<OtherUnit>(5, false), nullptr);
  EXPECT_EQ(manager->Get<OtherUnit>(2, false), u2);
}

// The units draw ids 1, 2 and 3, and the first one changes the registry in the middle of the pass.
TEST_F(ManagerTest, ChangesMadeDuringThePassWaitForItsEnd) {
  manager->Play();
  std::vector<int> order;
  TestUnit* a = MakeUnit("a");
  TestUnit* b = MakeUnit("b");
  TestUnit* c = MakeUnit("c");
  for (TestUnit* u : {a, b, c}) {
    u->order = &order;
    Add(u);
  }
  manager->OnUpdate(0.0f);
  TestUnit* late = MakeUnit("late");
  late->order = &order;
  int lateId = -1;
  a->step = [&] {
    EXPECT_TRUE(manager->Unregist(c->RuntimeID()));
    lateId = manager->NewID();
    EXPECT_TRUE(manager->Regist(lateId, late));
    return false;
  };
  manager->OnUpdate(0.0f);
  // c lost its id before its turn and is not updated. late is not updated either, but it is live
  // by the end of this pass.
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_EQ(c->RuntimeID(), -1);
  EXPECT_EQ(manager->Get(lateId, false), late);
  order.clear();
  // Without this, the step would register late again under yet another id.
  a->step = nullptr;
  manager->OnUpdate(0.0f);
  EXPECT_EQ(order, (std::vector<int>{1, 2, lateId}));
}

// An exception from an update leaves the pass at once: c is not reached, and the removal of a,
// which had already finished, does not happen.
TEST_F(ManagerTest, ExceptionEndsThePassAndTheNextPassRunsWhole) {
  manager->Play();
  std::vector<int> order;
  TestUnit* a = MakeUnit("a");
  TestUnit* b = MakeUnit("b");
  TestUnit* c = MakeUnit("c");
  for (TestUnit* u : {a, b, c}) {
    u->order = &order;
    Add(u);
  }
  manager->OnUpdate(0.0f);
  a->step = [] { return true; };
  bool thrown = true;
  b->step = [&]() -> bool {
    if (thrown) throw std::runtime_error("bad step");
    return false;
  };
  EXPECT_THROW(manager->OnUpdate(0.0f), std::runtime_error);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_TRUE(manager->unregistered.empty());
  thrown = false;
  order.clear();
  manager->OnUpdate(0.0f);
  // The next pass begins again with a, whose step still returns true, and this time it reaches the
  // end and unregisters id 1.
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(manager->unregistered, std::vector<int>{1});
}

TEST_F(ManagerTest, ClearUnregistersLiveThenPendingObjects) {
  manager->Play();
  TestUnit* live = MakeUnit("live");
  TestUnit* pending = MakeUnit("pending");
  const int liveId = Add(live);
  manager->OnUpdate(0.0f);
  const int pendingId = Add(pending);
  manager->Clear();
  EXPECT_EQ(manager->unregistered, (std::vector<int>{liveId, pendingId}));
  EXPECT_EQ(live->RuntimeID(), -1);
  EXPECT_EQ(pending->RuntimeID(), -1);
  EXPECT_TRUE(manager->GetAll<TestUnit>(true).empty());
  // The ids are unknown after Clear, so a further Unregist reports false.
  EXPECT_FALSE(manager->Unregist(liveId));
  manager->OnUpdate(0.0f);
  EXPECT_EQ(live->updates + pending->updates, 0);
}

// Between passes an object leaves at once, whether pending or live. The passes that follow must
// neither bring it back nor update it, so the count ends at 0.
TEST_F(ManagerTest, UnregistTakesPendingOrLiveObjectsStraightOut) {
  manager->Play();
  TestUnit* unit = MakeUnit("u");
  const int id = Add(unit);
  EXPECT_TRUE(manager->Unregist(id));
  EXPECT_EQ(unit->RuntimeID(), -1);
  EXPECT_FALSE(manager->Unregist(id));
  manager->OnUpdate(0.0f);
  EXPECT_EQ(manager->Get(id, true), nullptr);
  const int again = Add(unit);
  manager->OnUpdate(0.0f);
  EXPECT_TRUE(manager->Unregist(again));
  EXPECT_FALSE(manager->IdInUse(again));
  manager->OnUpdate(0.0f);
  EXPECT_EQ(unit->updates, 0);
}

// Not a unit: the registry itself only needs a runtime id and an update.
class Beacon : public platform::Component {
 public:
  int RuntimeID() const { return id; }
  bool HasValidRuntimeID() const { return id != -1; }
  void SetRuntimeID(int newID) { id = newID; }
  // Finishes on its second update.
  bool OnUpdate(float) { return ++updates == 2; }

  int id = -1;
  int updates = 0;
};

// Uses the registry base directly and gives it only a class name, without the unit layer or any
// overridden hook.
class BeaconManager : public Manager<Beacon, BeaconManager> {
 public:
  static constexpr const char* ClassName = "BeaconManager";
};

TEST_F(ManagerTest, AnyObjectWithARuntimeIdAndAnUpdateCanBeRegistered) {
  BeaconManager* beacons = BeaconManager::Instance();
  beacons->Play();
  Beacon* beacon = engine->CreateNode("beacon")->AddComponent<Beacon>();
  ASSERT_TRUE(beacons->Regist(4, beacon));
  EXPECT_EQ(beacon->id, 4);
  // Pass 1 makes the beacon live, pass 2 updates it for the first time, and pass 3 brings the
  // second update, which returns true and removes it.
  for (int pass = 0; pass < 3; ++pass) beacons->OnUpdate(0.0f);
  EXPECT_EQ(beacon->updates, 2);
  EXPECT_EQ(beacon->id, -1);
  EXPECT_EQ(beacons->Get(4, true), nullptr);
}

}  // namespace
