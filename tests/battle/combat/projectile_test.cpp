// The projectile's hit tests over rows and target layouts: how many of the targets in its radius a
// wave takes, when a target is hit again, the area waves, the hit at a point, the reserve dropped
// with a finishing projectile, the rolls of each popped hit and whom the target mask lets it hit.
#include "battle/combat/projectile.h"

#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "battle/combat/projectile_fixture.h"
#include "battle/combat/projectile_move_behaviour.h"

namespace {

using namespace projectile_test;

class ProjectileHitTest : public ProjectileTest {
 protected:
  void SetUp() override {
    Row("single", R"({"colliderRadius": 20, "moveType": -1, "totalHitCount": 1, "lifeTime": 1})");
    Row("piercing", R"({"colliderRadius": 20, "moveType": -1, "totalHitCount": 3, "penetration": 1, "lifeTime": 2})");
    Row("triple", R"({"colliderRadius": 20, "moveType": -1, "totalHitCount": 3, "lifeTime": 1})");
    Row("area", R"({"hitType": 1, "customWaveTerm": 0.25, "colliderRadius": 50, "moveType": -1,
                    "totalHitCount": 100, "penetration": 1, "lifeTime": 2})");
    Row("point", R"({"hitType": 2, "colliderRadius": 40, "moveType": 1, "speed": 600, "lifeTime": 2})");
    Row("mask_all", R"({"colliderRadius": 20, "moveType": -1, "hitTargetType": 15})");
    Row("mask_self", R"({"colliderRadius": 20, "moveType": -1, "hitTargetType": 1})");
    Row("mask_ally", R"({"colliderRadius": 20, "moveType": -1, "hitTargetType": 4})");
    Row("mask_enemy", R"({"colliderRadius": 20, "moveType": -1, "hitTargetType": 8})");
    Start();
    hero = Hero({500, 0});
  }
  // A projectile of the hero's at the point.
  int Fire(const std::string& row, Vector3 at) {
    ProjectileHitData hit = Payload(hero);
    hit.startPosition = at;
    return manager->CreateProjectile(hit, row, "");
  }
  static void Place(Character* character, Vector3 at) {
    character->Data->position = at;
    character->SetLocalPosition(at);
  }

  Target* hero = nullptr;
};

TEST_F(ProjectileHitTest, AWaveTakesTheFirstTargetsUntilItsHitsAreUsedUp) {
  struct Case {
    const char* row;
    std::vector<size_t> hits;  // per monster, in spawn order
    bool finished;
  };
  const Case cases[] = {{"single", {1, 0, 0}, true}, {"piercing", {1, 1, 1}, false}};
  for (size_t c = 0; c < std::size(cases); ++c) {
    const Case& k = cases[c];
    SCOPED_TRACE(k.row);
    // Each case far from the others.
    const float x = 1000.0f * static_cast<float>(c);
    std::vector<Target*> monsters = {Monster({x, 0}), Monster({x + 5, 0}), Monster({x - 5, 0})};
    Join();
    const int id = Fire(k.row, {x, 0});
    ASSERT_GT(id, 0);
    Join();
    Step();
    for (size_t i = 0; i < monsters.size(); ++i) EXPECT_EQ(monsters[i]->hits.size(), k.hits[i]) << i;
    EXPECT_EQ(Live(id) == nullptr, k.finished);
  }
}

TEST_F(ProjectileHitTest, ATargetThatStaysIsHitOnceAndOneThatComesBackWaitsForTheWaveTerm) {
  Target* monster = Monster({0, 0});
  Join();
  const int id = Fire("piercing", {0, 0});
  Join();
  Step();
  ASSERT_EQ(monster->hits.size(), 1u);
  // Inside all along: no second hit.
  Step(20);
  EXPECT_EQ(monster->hits.size(), 1u);
  // Out for a step and back in at about 0.37 s: it waits until 0.4 s after the first wave.
  Place(monster, {200, 0});
  Step();
  Place(monster, {0, 0});
  Step();
  EXPECT_EQ(monster->hits.size(), 1u);
  EXPECT_EQ(Live(id)->ReservedHitCount(), 1u);
  const float first = Live(id)->LastHitTime();
  while (monster->hits.size() == 1 && Live(id)->Elapsed < 1.0f) Step();
  ASSERT_EQ(monster->hits.size(), 2u);
  EXPECT_GE(Live(id)->LastHitTime() - first, Projectile::WAVE_TERM);
  EXPECT_LT(Live(id)->LastHitTime() - first, Projectile::WAVE_TERM + kStep);
}

TEST_F(ProjectileHitTest, AnAreaHitsOneWaveTermAfterCreationAndRunsEveryWaveThatFellDue) {
  Monster({10, 0});
  Monster({-10, 0});
  Join();
  Projectile* projectile = Live(Fire("area", {0, 0}));
  ASSERT_NE(projectile, nullptr);
  projectile->OnUpdate(0.2f);
  EXPECT_EQ(projectile->HitWaveCount(), 0);
  EXPECT_EQ(projectile->QueuedHitCount(), 0u);
  // 0.6 s in all: two waves of 0.25 s, 0.1 s kept for the next.
  projectile->OnUpdate(0.4f);
  EXPECT_EQ(projectile->HitWaveCount(), 2);
  EXPECT_EQ(projectile->QueuedHitCount(), 4u);
  EXPECT_FLOAT_EQ(projectile->LastHitTime(), 0.5f);
}

TEST_F(ProjectileHitTest, APositionProjectileHitsOnlyOnArrivalAtThePointWithoutATarget) {
  Monster({150, 0});
  Monster({300, 0});
  Join();
  ProjectileHitData hit = Payload(hero);
  hit.startPosition = {0, 0, 0};
  hit.moveDirection = Vector3{300, 0, 0};
  Projectile* projectile = Live(manager->CreateProjectile(hit, "point", ""));
  ASSERT_NE(projectile, nullptr);
  for (int i = 0; i < 4; ++i) projectile->OnUpdate(0.1f);
  EXPECT_EQ(projectile->QueuedHitCount(), 0u);
  EXPECT_FALSE(projectile->MoveBehaviour()->IsMoveFinish);
  // 600 units a second: on the point after 0.5 s, exactly.
  projectile->OnUpdate(0.1f);
  EXPECT_TRUE(projectile->MoveBehaviour()->IsMoveFinish);
  EXPECT_EQ(projectile->LocalPosition(), Vector3(300, 0, 0));
  ASSERT_EQ(projectile->QueuedHitCount(), 1u);
  Projectile::HitInfo got;
  ASSERT_TRUE(projectile->PopHitTarget(got));
  EXPECT_EQ(got.targetID, -1);
  EXPECT_EQ(got.Target(), nullptr);
  EXPECT_EQ(got.hitPosition, Vector3(300, 0, 0));
  EXPECT_TRUE(got.hitData.has_value());
}

TEST_F(ProjectileHitTest, HitsReservedBetweenWavesAreDroppedWithAFinishingProjectile) {
  Target* first = Monster({0, 0});
  Join();
  const int id = Fire("triple", {0, 0});
  Join();
  Step();
  ASSERT_EQ(first->hits.size(), 1u);
  // Two more come in before the next wave: they use up the hits and go with the projectile.
  Target* second = Monster({3, 0});
  Target* third = Monster({-3, 0});
  Step();
  EXPECT_EQ(Live(id), nullptr);
  EXPECT_EQ(first->hits.size(), 1u);
  EXPECT_TRUE(second->hits.empty());
  EXPECT_TRUE(third->hits.empty());
}

TEST(ProjectileRollTest, ThePopRollsAbsorbsAndCriticalsAndMergesByDamageType) {
  struct Case {
    int criticalRate;
    std::optional<SkillDamageType> type;
    int absorbRate;
    int64_t physical, spell;
    bool critical;
    float absorbHp;
  };
  const Case cases[] = {
      {0, std::nullopt, 0, 1000, 200, false, 0.0f},
      {10000, std::nullopt, 10000, 1550, 200, true, 7.0f},
      {0, SkillDamageType::SpellDamage, 0, 0, 1200, false, 0.0f},
      {0, SkillDamageType::PhysicalDamage, 0, 1200, 0, false, 0.0f},
      {0, SkillDamageType::Weapon, 0, 1000, 200, false, 0.0f},
  };
  for (const Case& k : cases) {
    ProjectileHitData hit;
    hit.physicalDamage.damageBase = 1000;
    hit.physicalDamage.criticalDamageRate = 1.55;
    hit.physicalDamage.criticalRate = k.criticalRate;
    hit.spellDamage.damageBase = 200;
    hit.skillDamageType = k.type;
    hit.absorbHpValue = 7.0f;
    hit.absorbHpRate = k.absorbRate;
    hit.absorbMpValue = 3.0f;
    hit.absorbMpRate = 0;
    Projectile::ComputeRate(hit);
    EXPECT_EQ(hit.physicalDamage.finalDamage, k.physical) << k.criticalRate;
    EXPECT_EQ(hit.spellDamage.finalDamage, k.spell);
    EXPECT_EQ(hit.physicalDamage.isCritical, k.critical);
    EXPECT_EQ(hit.absorbHpResult, k.absorbHp);
    EXPECT_EQ(hit.absorbMpResult, 0.0f);
  }
}

TEST_F(ProjectileHitTest, TheOwnerIsHitUnderAllSelfAndAllyButNotEnemy) {
  struct Case {
    const char* row;
    size_t hits;
  };
  for (const Case& k : {Case{"mask_all", 1}, Case{"mask_self", 1}, Case{"mask_ally", 1}, Case{"mask_enemy", 0}}) {
    SCOPED_TRACE(k.row);
    Join();
    hero->hits.clear();
    Fire(k.row, {500, 0});
    Join();
    Step();
    EXPECT_EQ(hero->hits.size(), k.hits);
  }
}

}  // namespace
