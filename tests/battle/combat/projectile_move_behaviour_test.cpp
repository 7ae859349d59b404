// How projectiles move: the image angle, the accelerating bullet, the two bounces, the circle around
// a walking owner, the follower whose character dies, and the missile that turns to a new target
// or, with none at all, flies straight.
#include "battle/combat/projectile_move_behaviour.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/combat/projectile_fixture.h"

namespace {

using namespace projectile_test;

// Angles run from -90 to 180 here. Straight down must come out as +180, not -180, and a zero
// direction gives 0, the same as straight up.
TEST(ProjectileLookAtTest, CounterClockwiseFromUp) {
  struct Case {
    Vector3 direction;
    float angle;
  };
  for (const Case& k : {Case{{1, 0, 0}, -90.0f}, Case{{0, 1, 0}, 0.0f}, Case{{-1, 0, 0}, 90.0f},
                        Case{{0, -1, 0}, 180.0f}, Case{{1, 1, 0}, -45.0f}, Case{{0, 0, 0}, 0.0f}})
    EXPECT_FLOAT_EQ(ProjectileMoveBehaviour::LookAtAngle(k.direction), k.angle)
        << k.direction.x << "," << k.direction.y;
}

TEST(ProjectileMissilePathTest, TheBendTakesTheDegreesAsRadians) {
  const Vector3 start{0, 0, 0}, end{100, 0, 0};
  EXPECT_EQ(ProjectileMissileMoveBehaviour::GetPosition(start, end, 0.0f, 20.0f, 1.0f), start);
  // A time of 1.5 is past the end of the path and must still give the end point, so the curve
  // stops there instead of running on.
  const Vector3 arrived = ProjectileMissileMoveBehaviour::GetPosition(start, end, 1.5f, 20.0f, 1.0f);
  EXPECT_NEAR(arrived.x, 100.0f, 1e-3f);
  EXPECT_NEAR(arrived.y, 0.0f, 1e-3f);
  // Halfway: a quarter of the bend point, which lies 1000 away at (20 - 90) radians.
  const Vector3 half = ProjectileMissileMoveBehaviour::GetPosition(start, end, 0.5f, 20.0f, 1.0f);
  // The end point also has a weight of a quarter, which gives the 25. With cos(-70) at about 0.633
  // and sin(-70) at about -0.774, the point is near (183.3, -193.5).
  EXPECT_NEAR(half.x, 25.0f + 250.0f * std::cos(-70.0f), 1e-2f);
  EXPECT_NEAR(half.y, 250.0f * std::sin(-70.0f), 1e-2f);
}

class ProjectileMoveTest : public ProjectileTest {
 protected:
  void SetUp() override {
    Row("accelerating", R"({"moveType": 1, "speed": 100, "accSpeed": 100, "colliderRadius": 1, "lifeTime": 5})");
    // The three hits of the bounce test use three of the four in totalHitCount, so the bullet is
    // still live when its flight past the last target is checked.
    Row("bouncing", R"({"moveType": 1, "speed": 600, "bounceCount": 2, "totalHitCount": 4, "frameHitCount": 1,
                        "colliderRadius": 10, "lifeTime": 2})");
    // The speed of a circle is in degrees per second: 180 is half a turn each second.
    Row("orbit", R"({"moveType": 3, "speed": 180, "colliderRadius": 1, "lifeTime": 5, "hitTargetType": 0})");
    Row("follow", R"({"moveType": 5, "colliderRadius": 1, "lifeTime": 3, "hitTargetType": 0})");
    Row("melee", R"({"moveType": 0, "colliderRadius": 1, "lifeTime": 3, "hitTargetType": 0})");
    Row("missile", R"({"moveType": 2, "speed": 300, "colliderRadius": 1, "lifeTime": 1, "hitTargetType": 0})");
    Start();
    hero = Hero();
  }
  // Moves the logical position and the node together, so a behaviour sees the same place whichever
  // of the two it reads.
  static void Place(Character* character, Vector3 at) {
    character->Data->position = at;
    character->SetLocalPosition(at);
  }

  Target* hero = nullptr;
};

TEST_F(ProjectileMoveTest, ABulletWithoutTargetFliesAlongItsDirectionGainingSpeed) {
  Join();
  ProjectileHitData hit = Payload(hero);
  hit.moveDirection = Vector3{1, 0, 0};
  Projectile* bullet = Live(manager->CreateProjectile(hit, "accelerating", ""));
  ASSERT_NE(bullet, nullptr);
  // The image is already turned at creation, before any step has run.
  EXPECT_FLOAT_EQ(bullet->ImageAngle(), -90.0f);
  Join();
  // Sixty steps make one second. The sum gives 150.83, where smooth acceleration would give 150
  // and moving before accelerating 149.17; the tolerance of 0.05 tells them apart.
  Step(60);
  // Each step adds its acceleration before it moves: 100 + 100 × (61 / 120).
  EXPECT_NEAR(bullet->LocalPosition().x, 100.0f + 100.0f * 61.0f / 120.0f, 0.05f);
  EXPECT_FLOAT_EQ(bullet->LocalPosition().y, 0.0f);
}

TEST_F(ProjectileMoveTest, ABulletBouncesTwiceToTheNearestOtherEnemyAndThenFliesStraight) {
  Target* a = Monster({100, 0});
  Target* b = Monster({100, 150});
  Target* c = Monster({0, 150});
  // About 269 from C and so inside the range of 500: it stays unhit because both bounces are
  // spent, not because it is out of reach.
  Target* far = Monster({100, 400});
  Join();
  ProjectileHitData hit = Payload(hero, a->RuntimeID());
  hit.retargetingRange = 500;
  const int id = manager->CreateProjectile(hit, "bouncing", "");
  std::vector<Target*> order;
  for (int i = 0; i < 60 && Live(id) != nullptr; ++i) {
    // Hit counts are taken before each step, so a count that grew names the target hit in that
    // step and builds up the order.
    const size_t before[] = {a->hits.size(), b->hits.size(), c->hits.size()};
    Step();
    for (Target* t : {a, b, c})
      if (t->hits.size() > before[t == a ? 0 : (t == b ? 1 : 2)]) order.push_back(t);
  }
  EXPECT_EQ(a->hits.size(), 1u);
  EXPECT_EQ(b->hits.size(), 1u);
  EXPECT_EQ(c->hits.size(), 1u);
  EXPECT_EQ(order, (std::vector<Target*>{a, b, c}));
  EXPECT_TRUE(far->hits.empty());
  // Past C it keeps the line from B to C.
  ASSERT_NE(Live(id), nullptr);
  // At 10 units a step the bullet needs about 35 of the 60 steps to get to C, and the rest carry
  // it far to the left.
  EXPECT_LT(Live(id)->LocalPosition().x, -100.0f);
  EXPECT_GT(Live(id)->LocalPosition().y, 140.0f);
  // The band is wide because a bullet that touches B from below, short of its centre, climbs a
  // little on its way to C and keeps climbing after it.
  EXPECT_LT(Live(id)->LocalPosition().y, 260.0f);
}

TEST_F(ProjectileMoveTest, ACircleGoesRoundItsOwnerEveryTwoSecondsAndWalksWithIt) {
  Join();
  Projectile* blade = Live(manager->CreateProjectile(Payload(hero), "orbit", ""));
  ASSERT_NE(blade, nullptr);
  EXPECT_EQ(blade->LocalPosition(), Vector3(70, 0, 0));
  Join();
  Step(60);
  EXPECT_NEAR(blade->LocalPosition().x, -70.0f, 0.05f);
  EXPECT_NEAR(blade->LocalPosition().y, 0.0f, 0.05f);
  Step(60);
  EXPECT_NEAR(blade->LocalPosition().x, 70.0f, 0.05f);
  EXPECT_NEAR(blade->LocalPosition().y, 0.0f, 0.05f);
  // The circle is at angle 0 again after two seconds. Thirty more steps turn it by 90 degrees
  // counter-clockwise, so it must stand 70 above the owner's new place: (50, 20 + 70).
  Place(hero, {50, 20});
  Step(30);
  EXPECT_NEAR(blade->LocalPosition().x, 50.0f, 0.05f);
  EXPECT_NEAR(blade->LocalPosition().y, 90.0f, 0.05f);
}

TEST_F(ProjectileMoveTest, ACircleWithoutItsOwnerEndsAtOnceWithAnError) {
  ProjectileHitData hit = Payload(hero);
  hit.ownerID = 99;
  platform::LogCapture log;
  const int id = manager->CreateProjectile(hit, "orbit", "");
  // Creation still hands out a live id. The projectile is only marked as finished, and the next
  // step takes it away.
  ASSERT_NE(Live(id), nullptr);
  EXPECT_TRUE(Live(id)->IsFinish);
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "circle projectile without owner. ownerID : 99"));
  Join();
  Step();
  EXPECT_EQ(Live(id), nullptr);
}

TEST_F(ProjectileMoveTest, AFollowerSitsOnItsCharacterAndEndsInTheStepItDies) {
  Target* monster = Monster({40, 10});
  Join();
  const int id = manager->CreateProjectile(Payload(hero, monster->RuntimeID()), "follow", "");
  ASSERT_NE(Live(id), nullptr);
  EXPECT_EQ(Live(id)->LocalPosition(), Vector3(40, 10, 0));
  Join();
  Place(monster, {60, 10});
  Step();
  EXPECT_EQ(Live(id)->LocalPosition(), Vector3(60, 10, 0));
  EXPECT_FLOAT_EQ(Live(id)->ImageAngle(), -90.0f);
  // Well under the row's three seconds have passed, so it is the death that ends the follower, not
  // its life time.
  Kill(monster);
  Step();
  EXPECT_EQ(Live(id), nullptr);
}

TEST_F(ProjectileMoveTest, AMeleeProjectileSitsOnItsTargetsLogicalPositionUntilTheTargetIsGone) {
  Target* monster = Monster({40, 0});
  Join();
  const int id = manager->CreateProjectile(Payload(hero, monster->RuntimeID()), "melee", "");
  Join();
  // Only the data moves here, not the node as in Place, so reaching (45, 5) shows which of the two
  // positions is followed.
  monster->Data->position = {45, 5, 0};
  Step();
  EXPECT_EQ(Live(id)->LocalPosition(), Vector3(45, 5, 0));
  // Unlike the follower, this projectile outlives its target: it stays at the last known position
  // and its trace id drops to -1.
  characters->Unregist(monster->RuntimeID());
  Step();
  EXPECT_EQ(Live(id)->LocalPosition(), Vector3(45, 5, 0));
  EXPECT_EQ(Live(id)->MoveBehaviour()->TraceID(), -1);
}

TEST_F(ProjectileMoveTest, AMissileWhoseTargetDiesEndsItsCurveOnANewTargetWithinItsLife) {
  Target* first = Monster({300, 0});
  Target* second = Monster({0, 300});
  Join();
  ProjectileHitData hit = Payload(hero, first->RuntimeID());
  hit.retargetingRange = 1000;
  Projectile* missile = Live(manager->CreateProjectile(hit, "missile", ""));
  ASSERT_NE(missile, nullptr);
  // The missile is updated directly for half of its one second, which leaves the other half for
  // the turn to the second monster.
  for (int i = 0; i < 30; ++i) missile->OnUpdate(kStep);
  Kill(first);
  // OnUpdate returns true once the missile has finished. The manager is not stepped in this loop,
  // so the missile can still be read afterwards.
  while (!missile->OnUpdate(kStep)) {
  }
  EXPECT_EQ(missile->MoveBehaviour()->TraceID(), second->RuntimeID());
  EXPECT_NEAR(missile->LocalPosition().x, 0.0f, 0.1f);
  EXPECT_NEAR(missile->LocalPosition().y, 300.0f, 0.1f);
}

TEST_F(ProjectileMoveTest, AMissileWithNoTargetToFindFliesStraightFromFreshValues) {
  Target* monster = Monster({300, 0});
  Join();
  // A first missile leaves its path in the pooled behaviour.
  const int first = manager->CreateProjectile(Payload(hero, monster->RuntimeID()), "missile", "");
  Step(10);
  manager->RemoveProjectile(first);
  Step();
  ASSERT_EQ(Live(first), nullptr);
  ProjectileHitData hit = Payload(hero);
  hit.moveDirection = Vector3{0, 1, 0};
  // The monster is still there, but a range of 0 keeps the missile from finding it.
  hit.retargetingRange = 0;
  const int id = manager->CreateProjectile(hit, "missile", "");
  Join();
  // Half a second at 300 gives 150 straight up. Any x left over from the first path, which led to
  // (300, 0), would show in the check below.
  Step(30);
  ASSERT_NE(Live(id), nullptr);
  EXPECT_NEAR(Live(id)->LocalPosition().x, 0.0f, 1e-3f);
  EXPECT_NEAR(Live(id)->LocalPosition().y, 150.0f, 0.01f);
}

}  // namespace
