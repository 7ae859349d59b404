// The projectile manager: its pool load, creation by name, the delayed skill projectiles, an
// owner's death, and what a hit hands to its targets: knockback, splash, child projectiles and the
// owner's blink.
#include "battle/combat/projectile_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "battle/combat/projectile_fixture.h"
#include "battle/world/battle_assets.h"
#include "model/skills/active_skill_data.h"
#include "support/content_folder.h"

namespace {

using namespace projectile_test;
using platform::LogLevel;

// Supplies one small row per behaviour under test and a hero who owns the shots. Projectiles and
// characters are taken in at the end of a registry pass, so the tests call Join after creating
// them and Step to let time run.
class ProjectileManagerTest : public ProjectileTest {
 protected:
  // The rows must be written before Start, which loads them. The hero stands at x = 200, away from
  // the origin where most shots are placed.
  void SetUp() override {
    // A life of 0.01 s is shorter than one step of 1/60 s, so this projectile ends in the first
    // step that moves time on.
    Row("flash", R"({"colliderRadius": 20, "moveType": -1, "totalHitCount": 5, "lifeTime": 0.01})");
    Row("burst", R"({"colliderRadius": 20, "moveType": -1, "totalHitCount": 1, "lifeTime": 0.5})");
    Row("bullet", R"({"colliderRadius": 12, "moveType": 1, "speed": 600, "lifeTime": 1})");
    Row("orbit", R"({"colliderRadius": 1, "moveType": 3, "speed": 180, "lifeTime": 5, "hitTargetType": 0})");
    Row("knockback", R"({"hitAction": 9, "knockback": 30, "colliderRadius": 20, "moveType": -1})");
    Row("spawner", R"({"hitAction": 5, "createProjectileName": "blast", "inheritPosition": true,
                       "colliderRadius": 20, "moveType": -1})");
    Row("blast", R"({"colliderRadius": 5, "moveType": -1, "hitTargetType": 0})");
    // The action 37 is the spawner's 5 plus 32, so this row makes a child as the spawner does and
    // has one bit more. It does not inherit the position, unlike the spawner, so its child starts
    // from the owner. The row below has the same action but names no child.
    Row("blink_child", R"({"hitAction": 37, "createProjectileName": "blast", "colliderRadius": 20, "moveType": -1})");
    Row("blink_empty", R"({"hitAction": 37, "colliderRadius": 20, "moveType": -1})");
    Start();
    hero = Hero({200, 0});
  }
  // Places the shot at the given point whatever start the payload had, and returns the new
  // projectile's id, or -1 if none was made.
  int Fire(const std::string& row, Vector3 at, ProjectileHitData hit) {
    hit.startPosition = at;
    return manager->CreateProjectile(hit, row, "");
  }
  int Fire(const std::string& row, Vector3 at) { return Fire(row, at, Payload(hero)); }
  // Projectiles of the row, registered or joining.
  size_t Count(const std::string& row) const {
    size_t n = 0;
    // Passing true takes in projectiles that are still waiting to join, so a child made in the
    // last step is counted without another Join. The name compared is the full content address,
    // with its "projectile/" prefix.
    for (Projectile* p : manager->GetAll<Projectile>(true))
      if (p->Data() != nullptr && p->Data()->name() == "projectile/" + row) ++n;
    return n;
  }

  Target* hero = nullptr;
};

// An empty name stays empty instead of turning into a bare "_start" or "_end".
TEST(ProjectileManagerNamesTest, BlinkEffectNames) {
  EXPECT_EQ(ProjectileManager::GetBlinkStartFxName("fx_blink"), "fx_blink_start");
  EXPECT_EQ(ProjectileManager::GetBlinkEndFxName("fx_blink"), "fx_blink_end");
  EXPECT_EQ(ProjectileManager::GetBlinkStartFxName(""), "");
  EXPECT_EQ(ProjectileManager::GetBlinkEndFxName(""), "");
}

// Leaves out the usual Start so that a test decides itself when the template arrives. The prefabs
// are cleared afterwards, or the next test would find a template already there and have nothing to
// wait for.
class ProjectileManagerLoadTest : public platform_test::EngineTest {
 protected:
  void TearDown() override { ResourceManager::ClearBuiltInPrefabs(); }
};

TEST_F(ProjectileManagerLoadTest, LoadWaitsForTheTemplateAndParksAHundredWithoutGrowth) {
  ProjectileManager* manager = ProjectileManager::Instance();
  const platform::RoutineHandle load = manager->StartRoutine(manager->Load());
  // Three frames without a template: the load has to keep waiting and must neither finish nor
  // fail.
  Frames(3);
  EXPECT_TRUE(load.IsRunning());
  EXPECT_FALSE(manager->IsLoaded);
  auto prefab = platform::SceneNode::CreateTemplate("projectile");
  prefab->AddComponent<Projectile>();
  ResourceManager::AddBuiltInPrefab(ResourceManager::Address::Prefab::PROJECTILE, std::move(prefab));
  Frames(2);
  ASSERT_FALSE(load.IsRunning());
  ASSERT_TRUE(manager->IsLoaded);
  EXPECT_EQ(manager->pool->Count(), 100);
  EXPECT_EQ(manager->pool->PoolSize, 100);
  EXPECT_FALSE(manager->pool->AutoIncreaseSize);
  // A mask of -1 has its bits all set and would stand for every layer, so another value shows that
  // the load narrowed it.
  EXPECT_NE(Projectile::CollisionMask, -1);
  // A second load keeps the pool.
  ProjectilePool* pool = manager->pool;
  // Started while a pool already exists: the load ends within a frame and the same pool object
  // stays in place, which keeps parked and live projectiles valid.
  const platform::RoutineHandle again = manager->StartRoutine(manager->Load());
  Frames(1);
  EXPECT_FALSE(again.IsRunning());
  EXPECT_EQ(manager->pool, pool);
}

// The sample content: its rows by name and its projectile template, loaded as the game loads them.
TEST_F(ProjectileManagerLoadTest, TheSampleContentHoldsTheTemplateAndTheRows) {
  const std::string built = test_support::BuiltContentFolder();
  ASSERT_FALSE(built.empty()) << "the content is built before the tests run";
  RegisterContentTypes();
  platform::Assets::SetContentFolder(built);
  platform::Assets::HoldRequests(false);
  ResourceManager* resources = ResourceManager::Instance();
  const platform::RoutineHandle rows = resources->StartRoutine(BattleAssets::LoadProjectileDatas(*resources));
  for (int i = 0; i < 20 && rows.IsRunning(); ++i) Frames(1);
  for (const char* name : {"hero_melee_attack", "hero_bullet", "monster_melee_attack", "monster_bullet"})
    EXPECT_NE(BattleAssets::GetProjectileData(*resources, name), nullptr) << name;
  ProjectileManager* manager = ProjectileManager::Instance();
  const platform::RoutineHandle load = manager->StartRoutine(manager->Load());
  // Requested after the manager's load has started, because that routine waits for the template.
  resources->LoadPrefab(ResourceManager::Address::Prefab::PROJECTILE, nullptr);
  for (int i = 0; i < 20 && load.IsRunning(); ++i) Frames(1);
  ASSERT_TRUE(manager->IsLoaded);
  EXPECT_EQ(manager->pool->Count(), 100);
  ProjectileHitData hit;
  hit.targetID = -1;
  const int id = manager->CreateProjectile(hit, "hero_bullet", "fx_sword");
  ASSERT_GT(id, 0);
  EXPECT_EQ(manager->Get(id, true)->WeaponFxName, "fx_sword");
  // This fixture's teardown clears the prefabs but not the manager, so the live projectile has to
  // be removed here.
  manager->Clear();
}

TEST_F(ProjectileManagerTest, ANameWithoutARowMakesNothing) {
  struct Case {
    const char* name;
    LogLevel level;
    const char* line;
  };
  for (const Case& k : {Case{"", LogLevel::Info, "프로젝타일 이름이 비어있습니다."},
                        Case{"missing", LogLevel::Error, "로드되지 않은 충돌체 정보 입니다. missing"}}) {
    // A new capture per case, so that a line from the case before cannot satisfy the check.
    platform::LogCapture log;
    EXPECT_EQ(Fire(k.name, {0, 0}), -1);
    EXPECT_TRUE(log.Contains(k.level, k.line)) << k.name;
  }
  EXPECT_TRUE(manager->GetAll<Projectile>(true).empty());
  // Still the full hundred: a refused name must not take a projectile out of the pool.
  EXPECT_EQ(manager->pool->Count(), 100);
}

TEST_F(ProjectileManagerTest, ADelayedSkillProjectileKeepsItsIdAndStartsFromTheOwnerOfThatMoment) {
  Join();
  const ActiveSkillData skill;
  // The id is handed out at once, although the projectile itself appears after 0.3 s, here two
  // steps of 0.15 s. Until then a lookup by that id gives null and the request waits in the delay
  // list.
  const int id = manager->CreateSkillProjectile(Payload(hero), "orbit", "", false, 0.3f, skill);
  ASSERT_GT(id, 0);
  EXPECT_EQ(Live(id), nullptr);
  Step(1, 0.15f);
  EXPECT_EQ(Live(id), nullptr);
  ASSERT_EQ(manager->DelayCreateList().size(), 1u);
  // The owner moves between the request and the creation. If the start were fixed when the request
  // was made, the checks below would still see the old place at x = 200.
  hero->Data->position = {260, 40, 0};
  hero->SetLocalPosition({260, 40, 0});
  Step(1, 0.15f);
  EXPECT_TRUE(manager->DelayCreateList().empty());
  ASSERT_NE(Live(id), nullptr);
  EXPECT_EQ(Live(id)->HitData().startPosition, hero->GetProjectileStartPosition(true, false));
  // The circle starts 70 units ahead of where the owner now is.
  EXPECT_EQ(Live(id)->LocalPosition(), Vector3(330, 40, 0));
  // A fresh id is not the queued one.
  EXPECT_NE(manager->CreateProjectile(Payload(hero), "orbit", ""), id);
}

TEST_F(ProjectileManagerTest, RemovingSkillProjectilesEndsLiveOnesAndDropsQueuedOnes) {
  Join();
  const ActiveSkillData skill;
  // A delay of 0 creates the projectile directly, while the 1 s delay below leaves its request in
  // the queue, so one removal call covers both states.
  const int live = manager->CreateSkillProjectile(Payload(hero), "orbit", "", false, 0.0f, skill);
  const int queued = manager->CreateSkillProjectile(Payload(hero), "orbit", "", false, 1.0f, skill);
  Join();
  manager->RemoveSkillProjectiles({live, queued});
  // A live projectile is just marked as finished here and stays reachable by id until the next
  // step takes it out; the queued one is gone immediately.
  EXPECT_TRUE(Live(live)->IsFinish);
  EXPECT_TRUE(manager->DelayCreateList().empty());
  Step();
  EXPECT_EQ(Live(live), nullptr);
}

TEST_F(ProjectileManagerTest, AnOwnersDeathDropsItsQueuedAndCirclingProjectilesButNotItsBullets) {
  Target* monster = Monster({300, 0});
  Join();
  const ActiveSkillData skill;
  manager->CreateSkillProjectile(Payload(hero), "orbit", "", false, 0.3f, skill);
  const int circle = manager->CreateProjectile(Payload(hero), "orbit", "");
  ProjectileHitData aimed = Payload(hero);
  // With a direction set, the bullet flies along x from the hero at 200 toward the monster at 300.
  // At 600 units per second it covers 10 units a step, so it arrives well within the 20 steps
  // below.
  aimed.moveDirection = Vector3{1, 0, 0};
  const int bullet = manager->CreateProjectile(aimed, "bullet", "");
  manager->OnDeath(hero->RuntimeID());
  EXPECT_TRUE(manager->DelayCreateList().empty());
  EXPECT_TRUE(Live(circle)->IsFinish);
  EXPECT_FALSE(Live(bullet)->IsFinish);
  // Twenty steps are a third of a second, longer than the 0.3 s delay. A request left in the queue
  // would have become a projectile by now and shown up in the count of "orbit".
  Step(20);
  EXPECT_EQ(Live(circle), nullptr);
  EXPECT_EQ(Count("orbit"), 0u);
  EXPECT_EQ(monster->hits.size(), 1u);
}

TEST_F(ProjectileManagerTest, HitsOfTheStepInWhichTheLifeEndsAreStillDelivered) {
  Target* monster = Monster({0, 0});
  Join();
  const int id = Fire("flash", {0, 0});
  Join();
  // The step of 1/60 s is longer than the flash's whole life, so the same step finds the hit and
  // ends the projectile. The hit must be handed over before the projectile is removed, or it would
  // be lost.
  Step();
  EXPECT_EQ(Live(id), nullptr);
  EXPECT_EQ(monster->hits.size(), 1u);
}

TEST_F(ProjectileManagerTest, AKnockbackRowSetsThePowerFromItsDistance) {
  Target* monster = Monster({0, 0});
  Join();
  ProjectileHitData hit = Payload(hero);
  // A value that must not survive: the row's distance of 30 gives a power of 300 and replaces this
  // 5.
  hit.knockbackPower = 5;
  Fire("knockback", {0, 0}, hit);
  Join();
  Step();
  ASSERT_EQ(monster->hits.size(), 1u);
  EXPECT_EQ(monster->hits[0].action, ProjectileHitAction::Damage | ProjectileHitAction::Knockback);
  EXPECT_FLOAT_EQ(monster->hits[0].data.knockbackPower, 300.0f);
}

TEST_F(ProjectileManagerTest, ASplashHitsTheTargetWholeAndItsNeighboursByHalfOfTheirOwnRoll) {
  Target* hit = Monster({0, 0});
  Target* left = Monster({-40, 0});
  Target* right = Monster({40, 0});
  Target* away = Monster({0, 200});
  Join();
  ProjectileHitData payload = Payload(hero);
  // The burst's radius of 20 and a target's 10 touch up to 30 units apart, so the neighbours at 40
  // are not hit directly. They lie within the splash distance of 50, the one at 200 does not. The
  // target takes the full 100 and each neighbour 100 / 2 = 50.
  payload.splashDistance = 50;
  payload.physicalDamage.damageBase = 100;
  Fire("burst", {0, 0}, payload);
  Join();
  Step();
  ASSERT_EQ(hit->hits.size(), 1u);
  ASSERT_EQ(left->hits.size(), 1u);
  ASSERT_EQ(right->hits.size(), 1u);
  EXPECT_TRUE(away->hits.empty());
  EXPECT_EQ(hit->hits[0].data.physicalDamage.finalDamage, 100);
  EXPECT_EQ(left->hits[0].data.physicalDamage.finalDamage, 50);
  EXPECT_EQ(right->hits[0].data.physicalDamage.finalDamage, 50);
}

TEST_F(ProjectileManagerTest, EverySplashHitRunsTheWholeHitActionWithChildrenWhereTheTargetsStand) {
  Monster({0, 0});
  Monster({-40, 0});
  Monster({40, 0});
  Join();
  ProjectileHitData payload = Payload(hero);
  payload.splashDistance = 50;
  Fire("spawner", {0, 0}, payload);
  Join();
  Step();
  std::vector<float> xs;
  for (Projectile* p : manager->GetAll<Projectile>(true))
    if (p->Data()->name() == "projectile/blast") xs.push_back(p->node()->position().x);
  // Sorted because the order in which the children are listed is not part of what is tested.
  std::sort(xs.begin(), xs.end());
  // One child per target, at the places of all three. A splash that passed on damage alone would
  // leave just the child at 0.
  EXPECT_EQ(xs, (std::vector<float>{-40, 0, 40}));
}

// The child starts at the owner, so its position tells which came first: made after the blink, it
// would stand at the owner's new place. Without a child name the action stops with an error before
// the blink, yet the target has already taken its hit.
TEST_F(ProjectileManagerTest, AChildComesBeforeTheOwnersBlinkAndAnEmptyChildNameStopsBoth) {
  struct Case {
    const char* row;
    size_t children;
    bool blinks;
  };
  const Case cases[] = {{"blink_child", 1, true}, {"blink_empty", 0, false}};
  for (size_t c = 0; c < std::size(cases); ++c) {
    const Case& k = cases[c];
    SCOPED_TRACE(k.row);
    // Each case far from the others.
    const float y = 1000.0f * static_cast<float>(c);
    // Both the data and the node are set, because the first case may have moved the hero by its
    // blink and the check below compares the data's position.
    hero->Data->position = {200, y, 0};
    hero->SetLocalPosition({200, y, 0});
    Target* monster = Monster({0, y});
    Join();
    platform::LogCapture log;
    Fire(k.row, {0, y});
    Join();
    Step();
    EXPECT_EQ(monster->hits.size(), 1u);
    EXPECT_EQ(Count("blast"), k.children);
    // The child was made from where the owner stood before it blinked.
    for (Projectile* p : manager->GetAll<Projectile>(true))
      if (p->Data()->name() == "projectile/blast") {
        EXPECT_EQ(p->node()->position(), Vector3(200, y, 0));
      }
    EXPECT_EQ(hero->Data->position != Vector3(200, y, 0), k.blinks);
    EXPECT_EQ(log.Contains(LogLevel::Error, "히트시 생성 프로젝타일 주소가 비어있습니다. [blink_empty]"),
              !k.blinks);
    // Removes the first case's child, which the second case would otherwise count although it
    // expects none.
    manager->Clear();
  }
}

}  // namespace
