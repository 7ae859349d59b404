/*
 * Runs the field, chaos, cow and empty spawners against the sample tables, with the fixture
 * playing the part of the world. Bind comes first: it builds the map row and the map and hands
 * both to the spawner through Refresh. After that a record waits in NewSpawnMonsters until Step
 * pops it and reports it back with OnSpawnMonster, which puts it among Monsters, and OnDeath takes
 * it out again. The tests read both lists to see how many monsters are placed, and advance the
 * game clock together with the spawner's own updates because the gold monster's wait is measured
 * on that clock.
 */
#include "battle/world/monster_spawn_behaviour.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/scenes/game_scene_manager.h"
#include "battle/world/chaos_monster_spawn_behaviour.h"
#include "battle/world/cow_monster_spawn_behaviour.h"
#include "battle/world/field_map_info.h"
#include "battle/world/field_monster_spawn_behaviour.h"
#include "battle/world/map.h"
#include "battle/world/map_component_types.h"
#include "battle/world/monster_data.h"
#include "battle/world/monster_spawn_position.h"
#include "data/field_monster_info.h"
#include "data/monster_sub_type.h"
#include "data/table_test_support.h"
#include "model/stats/stat_type.h"
#include "platform/asset_catalog.h"
#include "platform/log.h"
#include "platform/template_asset.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

// The sample tables, a map of `points` spawn points in a row, and a stand-in for the world's step:
// at most one queued record spawned per step, its HP set as a spawned monster has it.
class SpawnerTest : public table_test::TableLoadTest {
 protected:
  void SetUp() override {
    // The map template names its components by type, "Map" and "MonsterSpawnPosition", so the
    // types are registered before a map is instantiated.
    RegisterMapComponentTypes();
    platform::Assets::SetContentFolder(table_test::BuiltContentFolder());
    LoadToEnd();
    // The game time is static and would carry over from an earlier test; the gold monster's 900 s
    // are expected to count from zero.
    GameSceneManager::ResetGameTime();
  }

  // Point i stands at x = 100 * (i + 1) with the start at 0. A spread of 10 cannot swap two
  // neighbours, which lets a test check the order by distance from the start.
  Map* MakeMap(int points) {
    std::string json = R"({"name": "test_map", "components": [{"type": "Map", "startPos": "start"}], "children": [
      {"name": "start", "position": [0, 0, 0]})";
    for (int i = 0; i < points; ++i)
      json += R"(, {"name": "p)" + std::to_string(i) + R"(", "position": [)" + std::to_string(100 * (i + 1)) +
              R"(, 0, 0], "components": [{"type": "MonsterSpawnPosition", "randomRadius": 10}]})";
    json += "]}";
    mapTemplate = platform::ReadTemplate(platform::AssetJson::parse(json));
    return engine->Instantiate(*mapTemplate)->GetComponent<Map>();
  }

  void Bind(MonsterSpawnBehaviour& spawner, MapType type, int monsterMax, int points, int boss = 0) {
    // The fixture owns the row because world.mapData is a bare pointer to it. A second Bind
    // destroys the earlier row and replaces it.
    row = std::make_unique<FieldMapInfo>();
    row->no = 777;
    row->type = type;
    row->monster_max = monsterMax;
    row->mob1 = 10001;
    row->mob2 = 10002;
    row->boss = boss;
    world.mapData = row.get();
    world.map = MakeMap(points);
    spawner.Refresh(world, engine->CreateNode("units"));
  }

  // One fixed step of the world; the record spawned in it, if any.
  MonsterSpawnBehaviour::Record Step(MonsterSpawnBehaviour& spawner, float dt = kStep) {
    // The clock moves before the update, so a spawner that reads the game time sees the end of
    // this step.
    GameSceneManager::AdvanceGameTime(dt);
    if (!spawner.OnUpdate(dt)) return nullptr;
    MonsterSpawnBehaviour::Record record = spawner.PopNewSpawnMonster();
    if (record) {
      record->RuntimeStat.Set(StatType::HP, 100.0);
      spawner.OnSpawnMonster(record);
    }
    return record;
  }
  void Steps(MonsterSpawnBehaviour& spawner, int count, float dt = kStep) {
    for (int i = 0; i < count; ++i) Step(spawner, dt);
  }
  static void KillAll(MonsterSpawnBehaviour& spawner) {
    // Works on a copy, because OnDeath removes the record from the list being walked. Records
    // still queued are not touched, so a test that wants them dead has to let them spawn first.
    const std::vector<MonsterSpawnBehaviour::Record> live = spawner.Monsters();
    for (const auto& monster : live) spawner.OnDeath(monster);
  }
  // Counts queued and spawned records together, so the total does not change when a record passes
  // from the queue to the map.
  static int Placed(const MonsterSpawnBehaviour& spawner) {
    return static_cast<int>(spawner.Monsters().size() + spawner.NewSpawnMonsters().size());
  }

  std::unique_ptr<platform::SceneNode> mapTemplate;
  std::unique_ptr<FieldMapInfo> row;
  MonsterSpawnWorld world;
};

TEST_F(SpawnerTest, AFieldMapHoldsNoMoreMonstersThanPoints) {
  FieldMonsterSpawnBehaviour spawner;
  platform::LogCapture capture;
  // The row allows 15 monsters but the map has 10 points, and the smaller number wins.
  Bind(spawner, MapType::Field, 15, 10);
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Info, "MapType : Field MapNo: 777 MaxMonster : 15"));
  EXPECT_EQ(spawner.NewSpawnMonsters().size(), 10u) << "the first batch fills every point";
  // Nearest the start first.
  float last = -1.0f;
  for (const auto& record : spawner.NewSpawnMonsters()) {
    EXPECT_GE(record->spawnPosition.x, last);
    last = record->spawnPosition.x;
    EXPECT_FLOAT_EQ(record->idleRadius, 10.0f);
  }
  // One record spawns per step, so 30 steps are ample for the ten queued and would also show an
  // eleventh.
  Steps(spawner, 30);
  EXPECT_EQ(spawner.Monsters().size(), 10u);
  EXPECT_EQ(spawner.GetLiveMonsterCount(), 10);
  EXPECT_TRUE(spawner.NewSpawnMonsters().empty());
}

TEST_F(SpawnerTest, KilledMonstersComeBackAfterTheCoolTimeOnePerStep) {
  FieldMonsterSpawnBehaviour spawner;
  const float coolTime = spawner.SpawnCoolTime();
  ASSERT_FLOAT_EQ(coolTime, 1.5f) << "field_monster_spawn_cooltime of the sample content";
  Bind(spawner, MapType::Field, 15, 10);
  Steps(spawner, 10);
  KillAll(spawner);
  // The points were taken at the start: locked until the cool time has passed since then.
  int steps = 10;
  // Starts from the 10 steps already run since Bind took the points. A cool time of 1.5 s is 90
  // steps, and the bound of 600 ends the loop if no refill comes.
  while (spawner.Monsters().empty() && steps < 600) {
    Step(spawner);
    ++steps;
  }
  EXPECT_NEAR(static_cast<float>(steps) * kStep, coolTime, 2 * kStep);
  EXPECT_EQ(spawner.Monsters().size(), 1u);
  // The step that prepares the ten refills also spawns the first of them, which leaves nine in the
  // queue.
  EXPECT_EQ(spawner.NewSpawnMonsters().size(), 9u) << "the whole refill is prepared at once";
  for (int i = 2; i <= 10; ++i) {
    Step(spawner);
    EXPECT_EQ(static_cast<int>(spawner.Monsters().size()), i) << "one spawned per step";
  }
  EXPECT_EQ(Placed(spawner), 10);
}

TEST_F(SpawnerTest, TheGoldMonsterWaitsNineHundredSeconds) {
  // The function passed in tells which events run; an empty map keeps event monsters out of this
  // test.
  FieldMonsterSpawnBehaviour spawner([] { return std::map<int, int32_t>{}; });
  Bind(spawner, MapType::Field, 5, 5);
  const auto goldCount = [&] {
    int count = 0;
    for (const auto& m : spawner.Monsters()) count += m->no == FieldMonsterTable::GoldID;
    for (const auto& m : spawner.NewSpawnMonsters()) count += m->no == FieldMonsterTable::GoldID;
    return count;
  };
  // Kill and refill every 2 s for 898 s: never a gold monster.
  for (float t = 0.0f; t < 898.0f; t += 2.0f) {
    // Four steps of 0.5 s make 2 s, longer than the cool time of 1.5 s, so every cycle has a
    // refill in which a gold monster could come too early. The 449 cycles end at 898 s.
    Steps(spawner, 4, 0.5f);
    EXPECT_EQ(goldCount(), 0) << t;
    KillAll(spawner);
  }
  // The next refill after 900 s brings it.
  for (int cycle = 0; cycle < 5 && goldCount() == 0; ++cycle) {
    KillAll(spawner);
    Steps(spawner, 4, 0.5f);
  }
  EXPECT_EQ(goldCount(), 1) << "after 900 s";
  EXPECT_GT(GameSceneManager::GameTime(), 900.0f);
  EXPECT_TRUE(spawner.IsLiveGold());
  // Besides checking that no second one comes, these steps spawn a gold monster that was still
  // queued; KillAll would otherwise pass it by and the wait would not start at its death.
  Steps(spawner, 10, 0.5f);
  EXPECT_EQ(goldCount(), 1) << "one at a time";
  KillAll(spawner);
  const float diedAt = GameSceneManager::GameTime();
  EXPECT_FLOAT_EQ(spawner.GoldLockTime(), diedAt + 900.0f);
  // 400 cycles of 2 s are 800 s, which stays inside the 900 s that follow the death.
  for (int i = 0; i < 400; ++i) {
    Steps(spawner, 4, 0.5f);
    ASSERT_EQ(goldCount(), 0) << "within 900 s of its death";
    KillAll(spawner);
  }
}

TEST_F(SpawnerTest, EventMonstersOnlyWhileAnEventRuns) {
  std::map<int, int32_t> running;
  // The map is captured by reference, so filling running later in the test starts the event for
  // the spawner already bound.
  FieldMonsterSpawnBehaviour spawner([&running] { return running; });
  Bind(spawner, MapType::Field, 5, 5);
  const auto eventCount = [&] {
    int count = 0;
    for (const auto& m : spawner.Monsters()) count += m->SubType() == MonsterSubType::Event;
    return count;
  };
  // Kill and refill every 5 s (time for the whole refill to spawn), counting the event monsters
  // seen before each kill.
  const auto cycles = [&](int count) {
    int seen = 0;
    for (int i = 0; i < count; ++i) {
      Steps(spawner, 10, 0.5f);
      seen += eventCount();
      KillAll(spawner);
      EXPECT_FALSE(spawner.IsLiveSilver()) << "its death clears the flag";
    }
    return seen;
  };
  EXPECT_EQ(cycles(30), 0) << "no event, no event monster";
  running = {{5, 10005}};
  // Tried every 60 s: two or three tries in 150 s.
  const int seen = cycles(30);
  // 150 s hold two full intervals of 60 s, and a third try fits when the first comes early enough.
  // Killing every 5 s keeps a living event monster from holding up the next.
  EXPECT_GE(seen, 2);
  EXPECT_LE(seen, 3);
}

TEST_F(SpawnerTest, AChaosFloorPlacesItsMaximumInAllAndNeverRefills) {
  ChaosMonsterSpawnBehaviour spawner;
  Bind(spawner, MapType::Chaos, 20, 10);
  EXPECT_EQ(spawner.NewSpawnMonsters().size(), 10u);
  // The maximum of 20 is a total for the floor: ten records fill the ten points at once and the
  // other ten are owed.
  EXPECT_EQ(spawner.RemainFirstSpawnCount(), 10);
  Steps(spawner, 10);
  int placed = 10;
  // Kill two at a time; the rest of the first batch comes as points free up (30 s after use).
  for (int round = 0; round < 20 && placed < 20; ++round) {
    for (int k = 0; k < 2 && !spawner.Monsters().empty(); ++k) spawner.OnDeath(spawner.Monsters().front());
    // Taken after the kills, so the difference is what this round added. With two points freed a
    // round adds at most two, for example from 8 to 10, and the missing ten need at least five
    // rounds.
    const int before = Placed(spawner);
    // 31 s, just past the 30 s for which a used point stays locked.
    Steps(spawner, 60 * 31);
    placed += Placed(spawner) - before;
    EXPECT_LE(Placed(spawner), 10);
  }
  EXPECT_EQ(placed, 20);
  EXPECT_EQ(spawner.RemainFirstSpawnCount(), 0);
  KillAll(spawner);
  // 40 s again outlasts the lock, so free points are not what is missing; the total has been used
  // up.
  Steps(spawner, 60 * 40);
  EXPECT_EQ(Placed(spawner), 0) << "never refilled after the maximum";
}

TEST_F(SpawnerTest, ACowRunRaisesItsAllowanceEveryTwentySeconds) {
  CowMonsterSpawnBehaviour spawner;
  Bind(spawner, MapType::Cow, 100, 40);
  EXPECT_TRUE(spawner.NewSpawnMonsters().empty()) << "nothing before the run starts";
  // Before StartSpawnMonster, and again after StopSpawn, OnUpdate returns false and Step would
  // have nothing to pop.
  EXPECT_FALSE(spawner.OnUpdate(kStep));
  spawner.StartSpawnMonster();
  EXPECT_EQ(spawner.LimitSpawnCount(), 30);
  EXPECT_EQ(spawner.TotalSpawnCount(), 30);
  std::vector<int> allowance;
  for (int second = 1; second <= 70; ++second) {
    for (int i = 0; i < 60; ++i) Step(spawner);
    // Clearing the map every second frees points, so that the allowance and not the 40 points
    // limits the total.
    KillAll(spawner);
    // Reads the allowance at 21, 41 and 61 s, one second past each rise, so rounding in the summed
    // step times does not matter. It grows by 30 from 30 to 60 and 90, and the next rise stops at
    // the row's maximum of 100 instead of 120.
    if (second % 20 == 1 && second > 1) allowance.push_back(spawner.LimitSpawnCount());
  }
  EXPECT_EQ(allowance, (std::vector<int>{60, 90, 100}));
  EXPECT_EQ(spawner.TotalSpawnCount(), 100);
  spawner.StopSpawn();
  EXPECT_FALSE(spawner.OnUpdate(kStep));
}

TEST_F(SpawnerTest, TheBossTakesAPointEvenWhenAllAreOccupied) {
  FieldMonsterSpawnBehaviour spawner;
  Bind(spawner, MapType::Field, 15, 3, 10101);
  // Five steps spawn all three queued monsters, and the points they hold leave none usable for the
  // boss.
  Steps(spawner, 5);
  ASSERT_EQ(spawner.PositionPool().UseableCount(), 0);
  const MonsterSpawnBehaviour::Record boss = spawner.CreateBoss();
  ASSERT_NE(boss, nullptr);
  EXPECT_TRUE(boss->IsBoss());
  // The boss joins the end of the queue and reaches the map through the same Pop and
  // OnSpawnMonster steps as the others.
  EXPECT_EQ(spawner.NewSpawnMonsters().back(), boss);
  EXPECT_NE(spawner.PositionOf(boss), nullptr);

  EmptyMonsterSpawnBehaviour empty;
  // With no points at all there is nothing to share even for a boss, so CreateBoss logs an error
  // and returns null; a caller has to allow for that.
  Bind(empty, MapType::Field, 15, 0, 10101);
  platform::LogCapture capture;
  EXPECT_EQ(empty.CreateBoss(), nullptr);
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "몬스터 보스를 스폰 시킬 위치가 없습니다."));
  EXPECT_FALSE(empty.OnUpdate(kStep));
}

TEST_F(SpawnerTest, DeathOfAnUnknownRecordIsIgnored) {
  FieldMonsterSpawnBehaviour spawner;
  Bind(spawner, MapType::Field, 15, 3);
  Steps(spawner, 5);
  // This record was not made by the spawner, so its death must leave the three living monsters as
  // they are.
  auto stranger = std::make_shared<MonsterData>();
  spawner.OnDeath(stranger);
  EXPECT_EQ(spawner.Monsters().size(), 3u);
  spawner.Clear();
  EXPECT_TRUE(spawner.Monsters().empty());
  // Clear also lets go of the map row: the maximum is then the default of 20 and no longer the 15
  // given to Bind.
  EXPECT_EQ(spawner.MonsterMaxCount(), 20) << "no map row";
}

}  // namespace
