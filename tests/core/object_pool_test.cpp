/*
 * Follows pooled components through their life: created from a prefab or preloaded, popped to a
 * parent, pushed back to wait inactive under the pool node, or destroyed when the pool is full.
 * Bullet writes its pool callbacks into a list owned by the fixture, so tests can check which ones
 * ran and in what order. Count() covers idle items only, not those handed out.
 */
#include "core/object_pool.h"

#include <gtest/gtest.h>

#include <set>

#include "core/scene_fixture.h"
#include "platform/log.h"

namespace {

using platform::LogLevel;
using Calls = std::vector<std::string>;

class Bullet : public platform::Component, public IPoolItem {
 public:
  static constexpr const char* ClassName = "Bullet";
  explicit Bullet(Calls* calls = nullptr) : calls(calls) {}
  // Pool items are copies of the prefab's component, so copying the pointer is what makes their
  // callbacks land in the fixture's list.
  Bullet(const Bullet& other) : platform::Component(other), calls(other.calls) {}

  void OnCreat() override { Record("OnCreat"); }
  void OnPop() override { Record("OnPop"); }
  void OnPush() override { Record("OnPush"); }
  void OnPoolDestroy() override { Record("OnPoolDestroy"); }

  Calls* calls;

 private:
  void Record(const char* call) {
    // The node name is read at the time of the call, so a test can rename an item to tell it apart
    // in the list.
    if (calls != nullptr) calls->push_back(name() + "." + call);
  }
};

class BulletPool : public ComponentPool<Bullet> {};

class ObjectPoolTest : public core_test::SceneTest {
 protected:
  ObjectPoolTest() : prefab(platform::SceneNode::CreateTemplate("Bullet")) {
    prefab->AddComponent<Bullet>(&calls);
    world = engine->CreateNode("World");
    // The offset gives the placement test its meaning: a pool node with a zero local position
    // would sit at x = 10 in world space, while the test expects world position zero.
    world->SetLocalPosition({10.0f, 0.0f, 0.0f});
  }

  BulletPool* MakePool(int size, bool preload, bool autoIncrease) {
    BulletPool* pool = BulletPool::CreateComponentPool<BulletPool>(world, prefab.get(), "");
    pool->Initialize(size, preload, autoIncrease);
    return pool;
  }

  Calls calls;
  std::unique_ptr<platform::SceneNode> prefab;
  platform::SceneNode* world = nullptr;
};

TEST_F(ObjectPoolTest, CreatePoolNamesTheNodeAfterThePoolAndKeepsItsWorldPlace) {
  BulletPool* unnamed = BulletPool::CreateComponentPool<BulletPool>(world, prefab.get(), "");
  EXPECT_EQ(unnamed->node()->name(), "BulletPool");
  EXPECT_EQ(unnamed->node()->parent(), world);
  EXPECT_EQ(unnamed->node()->position(), platform::Vector3::zero());
  EXPECT_EQ(unnamed->prefab, prefab.get());
  BulletPool* named = BulletPool::CreateComponentPool<BulletPool>(world, prefab.get(), "Shots");
  EXPECT_EQ(named->node()->name(), "Shots");
  EXPECT_EQ(named->Count(), 0);
  platform::SceneNode* host = engine->CreateNode("Host");
  EXPECT_EQ(BulletPool::CreatePool<BulletPool>(world, host, "ignored")->node(), host);
}

TEST_F(ObjectPoolTest, PopFromAnEmptyPoolCreatesOnceAndPlacesTheItemActiveUnderTheParent) {
  BulletPool* pool = MakePool(5, false, false);
  platform::SceneNode* parent = engine->CreateNode("Parent");
  bool isNew = false;
  Bullet* bullet = pool->Pop(parent, isNew);
  ASSERT_NE(bullet, nullptr);
  EXPECT_TRUE(isNew);
  EXPECT_EQ(calls, (Calls{"Bullet.OnCreat", "Bullet.OnPop"}));
  EXPECT_EQ(bullet->node()->parent(), parent);
  EXPECT_TRUE(bullet->node()->activeSelf());
  // A changed scale must not leak into the next use; after the push and pop below it is expected
  // to be one again.
  bullet->node()->SetLocalScale({3.0f, 3.0f, 3.0f});
  calls.clear();

  pool->Push(bullet);
  EXPECT_EQ(calls, Calls{"Bullet.OnPush"});
  EXPECT_FALSE(bullet->node()->activeSelf());
  EXPECT_EQ(bullet->node()->parent(), pool->node());
  EXPECT_EQ(pool->Count(), 1);
  calls.clear();

  EXPECT_EQ(pool->Pop(parent, isNew), bullet);
  EXPECT_FALSE(isNew);
  EXPECT_EQ(calls, Calls{"Bullet.OnPop"});
  EXPECT_EQ(bullet->node()->localScale(), platform::Vector3::one());
  EXPECT_EQ(pool->Count(), 0);
}

TEST_F(ObjectPoolTest, FullPoolWithoutAutoIncreaseDestroysTheExtraItem) {
  BulletPool* pool = MakePool(5, true, false);
  EXPECT_EQ(pool->Count(), 5);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "Bullet.OnCreat"), 5);
  std::vector<Bullet*> out;
  // Five pops empty the preloaded stack and the sixth creates a new item, so six live items
  // compete for five places.
  for (int i = 0; i < 6; ++i) out.push_back(pool->Pop(world));
  out.back()->node()->SetName("Extra");
  for (int i = 0; i < 5; ++i) pool->Push(out[i]);
  calls.clear();
  platform::LogCapture capture;
  // The raw pointer must not be followed once the item is destroyed, so a reference that can
  // report destruction is taken first.
  platform::ObjectRef<Bullet> extra(out[5]);
  // The stack already holds 5 of 5, so this item gets OnPoolDestroy and no OnPush. The object
  // itself goes away with the next frame.
  pool->Push(out[5]);
  EXPECT_EQ(capture.Texts(LogLevel::Error),
            std::vector<std::string>{"ObjectPool size over!! type : BulletPool itemType : Bullet[Extra] PoolSize : 5!!"});
  EXPECT_EQ(calls, Calls{"Extra.OnPoolDestroy"});
  EXPECT_EQ(pool->PoolSize, 5);
  Frames();
  EXPECT_TRUE(extra.IsDestroyed());
  EXPECT_EQ(pool->Count(), 5);
  EXPECT_EQ(pool->node()->childCount(), 5u);
}

TEST_F(ObjectPoolTest, FullPoolWithAutoIncreaseGrowsAndKeepsTheItem) {
  BulletPool* pool = MakePool(5, true, true);
  std::vector<Bullet*> out;
  for (int i = 0; i < 6; ++i) out.push_back(pool->Pop(world));
  platform::LogCapture capture;
  for (Bullet* b : out) pool->Push(b);
  // The sixth push finds the stack full and raises the size from 5 to 6 instead of logging an
  // error and destroying the item.
  EXPECT_EQ(pool->PoolSize, 6);
  EXPECT_EQ(pool->Count(), 6);
  EXPECT_EQ(capture.Lines().size(), 0u);
}

TEST_F(ObjectPoolTest, IdleItemsDestroyedElsewhereLeaveRoomOnTheStack) {
  BulletPool* pool = MakePool(2, false, false);
  Bullet* a = pool->Pop(world);
  Bullet* b = pool->Pop(world);
  Bullet* c = pool->Pop(world);
  for (auto [bullet, name] : {std::pair{a, "a"}, {b, "b"}, {c, "c"}}) bullet->node()->SetName(name);
  pool->Push(a);
  pool->Push(b);
  // The pool is not told that an idle item was destroyed. If the dead entry still counted, the
  // stack would be at 2 of 2 and the push of c would be refused; only b is live, so c fits.
  engine->Destroy(a->node());
  Frames();
  EXPECT_EQ(pool->Count(), 1);
  calls.clear();
  platform::LogCapture capture;
  pool->Push(c);
  EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
  EXPECT_EQ(calls, Calls{"c.OnPush"});
  EXPECT_EQ(pool->Count(), 2);
  // The stack now holds two live items, so the next one is over the size.
  Bullet* d = pool->Pop(world);
  Bullet* e = pool->Pop(world);
  Bullet* f = pool->Pop(world);
  EXPECT_EQ(std::set<Bullet*>({d, e}), std::set<Bullet*>({b, c}));
  pool->Push(d);
  pool->Push(e);
  pool->Push(f);
  EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
  EXPECT_EQ(pool->Count(), 2);
}

TEST_F(ObjectPoolTest, ClearPushesEveryHandedOutItemBackLastFirst) {
  BulletPool* pool = MakePool(5, false, false);
  Bullet* a = pool->Pop(world);
  Bullet* b = pool->Pop(world);
  Bullet* gone = pool->Pop(world);
  a->node()->SetName("a");
  b->node()->SetName("b");
  // An item destroyed while handed out must be skipped by Clear(). The other two go back in
  // reverse order of their pops, b and then a, which leaves a on top of the stack.
  engine->Destroy(gone->node());
  Frames();
  calls.clear();
  pool->Clear();
  EXPECT_EQ(calls, (Calls{"b.OnPush", "a.OnPush"}));
  EXPECT_EQ(pool->Count(), 2);
  // The last pushed comes out first.
  EXPECT_EQ(pool->Pop(world), a);
}

TEST_F(ObjectPoolTest, PushOfANullItemOnlyWarns) {
  BulletPool* pool = MakePool(5, false, false);
  platform::LogCapture capture;
  pool->Push(nullptr);
  EXPECT_EQ(capture.Texts(LogLevel::Warning), std::vector<std::string>{"Bullet item is null"});
  EXPECT_EQ(pool->Count(), 0);
}

}  // namespace
