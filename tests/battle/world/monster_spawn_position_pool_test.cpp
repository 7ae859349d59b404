/*
 * Checks how the pool hands out spawn points and takes them back. An index moves between three
 * sets: Pop takes it into the active one, Push moves it to the locked one, and OnUpdate counts the
 * lock down until the point is usable again. A forced Pop may also pick a locked or occupied
 * point, weighted by GetRateValue. ExpectPartition is called after such moves to show that the
 * sets still share out the points without overlap.
 */
#include "battle/world/monster_spawn_position_pool.h"

#include <gtest/gtest.h>

#include <list>
#include <set>
#include <string>
#include <vector>

#include "battle/world/monster_spawn_position.h"
#include "platform/engine_fixture.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene_node.h"

namespace {

using platform::LogLevel;

class SpawnPoolTest : public platform_test::EngineTest {
 protected:
  // count points at x = 100 * i under a root at (1000, 0).
  void MakePoints(int count) {
    // The root is away from the origin so that a pivot left in world space would show: point 2
    // stands at x = 1200 and its pivot has to be 200.
    root = engine->CreateNode("units");
    root->SetLocalPosition({1000, 0, 0});
    for (int i = 0; i < count; ++i) {
      platform::SceneNode* node = engine->CreateNode("point" + std::to_string(i));
      node->SetLocalPosition({1000.0f + 100.0f * static_cast<float>(i), 50, 0});
      MonsterSpawnPosition* point = node->AddComponent<MonsterSpawnPosition>();
      point->Index = i;
      points.push_back(point);
    }
    // 3 s is the lock a point gets when it is taken; the tests below count it down.
    pool.Refresh(points, 3.0f, root);
  }
  // A failed insert means an index is in two sets, and a total below Count means one is in none.
  void ExpectPartition() const {
    std::set<int32_t> all;
    for (const auto* set : {&pool.UsableIndexes(), &pool.ActiveIndexes(), &pool.LockIndexes()})
      for (int32_t index : *set) EXPECT_TRUE(all.insert(index).second) << "index " << index << " in two sets";
    EXPECT_EQ(static_cast<int>(all.size()), pool.Count());
  }

  platform::SceneNode* root = nullptr;
  std::vector<MonsterSpawnPosition*> points;
  MonsterSpawnPositionPool pool;
};

TEST(MonsterSpawnPositionTest, RateByOccupationAndLock) {
  struct Case {
    const char* label;
    float lockTime;
    int count;
    bool ignoreHasMonster;
    int rate;
  };
  // Rates fall from free to locked to occupied, and occupation outweighs the lock unless
  // ignoreHasMonster is set. The locked values match ten for every second short of 30, with a
  // floor of 2: 3 s gives 27 * 10 = 270, while 29.9 s would give 1 and 45 s a negative number.
  const Case cases[] = {
      {"free", 0.0f, 0, false, 10000},
      {"3 s of lock left", 3.0f, 0, false, 270},
      {"29.9 s of lock left", 29.9f, 0, false, 2},
      {"longer than 30 s of lock", 45.0f, 0, false, 2},
      {"occupied", 0.0f, 1, false, 1},
      {"occupied and locked", 3.0f, 1, false, 1},
      {"occupied, reusable while its monster lives", 3.0f, 1, true, 270},
  };
  for (const Case& c : cases) {
    MonsterSpawnPosition point;
    point.LockTime = c.lockTime;
    point.spawnMonsterCount = c.count;
    point.ignoreHasMonster = c.ignoreHasMonster;
    EXPECT_EQ(point.GetRateValue(), c.rate) << c.label;
  }
}

TEST_F(SpawnPoolTest, RefreshTakesPivotsInTheRootsSpaceAndSwitchesThePointsOff) {
  MakePoints(3);
  EXPECT_EQ(pool.Count(), 3);
  EXPECT_EQ(pool.UseableCount(), 3);
  EXPECT_EQ(points[2]->spawnPositionPivot, platform::Vector2(200, 50));
  EXPECT_FALSE(points[2]->enabled());
  // A point's own spread stays within its radius.
  for (int i = 0; i < 50; ++i)
    EXPECT_LE((points[2]->GetPosition() - points[2]->spawnPositionPivot).magnitude(), 50.0f + 1e-3f);
}

TEST_F(SpawnPoolTest, TakingEveryPointThenForcing) {
  MakePoints(3);
  std::set<int32_t> taken;
  for (int i = 0; i < 3; ++i) {
    MonsterSpawnPosition* point = pool.Pop(false);
    ASSERT_NE(point, nullptr);
    EXPECT_TRUE(taken.insert(point->Index).second) << "a free point is taken once";
    EXPECT_FLOAT_EQ(point->LockTime, 3.0f);
    EXPECT_EQ(point->spawnMonsterCount, 1);
    ExpectPartition();
  }
  // An unforced Pop does not fall back to an occupied point. The forced one does, and that point
  // then counts two monsters while its index stays in one set.
  EXPECT_EQ(pool.Pop(false), nullptr) << "no free point";
  MonsterSpawnPosition* forced = pool.Pop(true);
  ASSERT_NE(forced, nullptr);
  EXPECT_EQ(forced->spawnMonsterCount, 2);
  ExpectPartition();
}

TEST_F(SpawnPoolTest, AForcedPickFavoursTheEmptyCoolingPoint) {
  MakePoints(3);
  for (int i = 0; i < 3; ++i) pool.Pop(false);
  // Point 1 loses its monster and cools with 3 s left (270) against two occupied points (1 each).
  pool.Push(points[1]);
  EXPECT_EQ(pool.LockIndexes(), std::set<int32_t>{1});
  int cooling = 0;
  for (int i = 0; i < 200; ++i) {
    // Seeding with the loop index makes the 200 draws the same on every run, and popping from a
    // copy leaves the index sets of pool as they were for the next draw.
    platform::Random::InitState(static_cast<uint64_t>(i));
    MonsterSpawnPositionPool copy = pool;
    MonsterSpawnPosition* point = copy.Pop(true);
    if (point == points[1]) ++cooling;
    // The copy shares the points: undo the take (the lock was 3 s on every point already).
    point->spawnMonsterCount--;
  }
  // The cooling point's share is 270 / 272, so about 198 of 200 draws are expected and 190 leaves
  // room for chance.
  EXPECT_GT(cooling, 190);
}

TEST_F(SpawnPoolTest, CoolingPointsComeFreeWhenTheirLockRunsOut) {
  MakePoints(2);
  MonsterSpawnPosition* point = pool.Pop(false);
  // The 3 s lock runs from the take, not from the return: 1 s passes while occupied, then 1.5 s
  // and 0.5 s after the Push. The count of 1 in between is the other point, which was not taken.
  pool.OnUpdate(1.0f);
  EXPECT_FLOAT_EQ(point->LockTime, 2.0f) << "an occupied point counts its lock down too";
  pool.Push(point);
  EXPECT_EQ(pool.UseableCount(), 1);
  pool.OnUpdate(1.5f);
  EXPECT_EQ(pool.UseableCount(), 1) << "0.5 s left";
  pool.OnUpdate(0.5f);
  EXPECT_EQ(pool.UseableCount(), 2);
  EXPECT_FLOAT_EQ(point->LockTime, 0.0f);
  ExpectPartition();
}

TEST_F(SpawnPoolTest, APointReturnedTwiceStaysAtZeroAndIsNotHandedOutWhileOccupied) {
  MakePoints(1);
  MonsterSpawnPosition* point = pool.Pop(false);
  platform::LogCapture capture;
  pool.Push(point);
  pool.Push(point);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "not contains activeList ! point0"));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "!! spawnMonsterCount is negative"));
  // The count has to stop at zero. At -1 the next take would bring it to 0, and the point would
  // look free while its monster lives.
  EXPECT_EQ(point->spawnMonsterCount, 0);
  pool.OnUpdate(3.0f);
  ASSERT_EQ(pool.Pop(false), point);
  // Its new monster lives: the count is 1, so the point is occupied, not free.
  EXPECT_TRUE(point->HasSpawnMonster());
  // 30 s is far beyond the 3 s lock, so what still holds the point back is its monster and not the
  // time.
  pool.OnUpdate(30.0f);
  EXPECT_EQ(pool.Pop(false), nullptr);
  ExpectPartition();
}

TEST_F(SpawnPoolTest, ClearLeavesNothingToHandOut) {
  MakePoints(2);
  pool.Clear();
  EXPECT_EQ(pool.Count(), 0);
  // Even a forced Pop gives null once the pool is empty, so a caller that forces still has to
  // check the result.
  EXPECT_EQ(pool.Pop(true), nullptr);
  EXPECT_EQ(pool.GetRandomRate(0), 0);
}

TEST(MonsterSpawnPositionPoolGetAtTest, PlacesOfAnEnumeration) {
  // A set is walked in sorted order, here 2, 4, 9, whatever the order of insertion; index 0
  // therefore gives 2 and index 2 gives 9. An index outside the range, or a null container, gives
  // no value.
  const std::set<int32_t> keys{4, 9, 2};
  struct Case {
    int index;
    std::optional<int32_t> expected;
  };
  for (const Case& c : {Case{0, 2}, Case{2, 9}, Case{3, std::nullopt}, Case{-1, std::nullopt}})
    EXPECT_EQ(MonsterSpawnPositionPool::GetAt(&keys, c.index), c.expected) << c.index;
  const std::set<int32_t>* missing = nullptr;
  EXPECT_EQ(MonsterSpawnPositionPool::GetAt(missing, 0), std::nullopt);
  const std::list<std::string> names{"a", "b"};
  EXPECT_EQ(MonsterSpawnPositionPool::GetAt(&names, 1), std::optional<std::string>("b"));
}

}  // namespace
