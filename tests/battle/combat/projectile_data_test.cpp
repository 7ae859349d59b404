/*
 * Checks the plain values and small rules that projectiles rest on: hit payloads, rate draws, flag
 * tests, and the rows with the limits and life times derived from them. Most cases build a value
 * in place and compare the result, without a scene or a manager. A row's derived fields are worked
 * out when it is read or enabled, so a test that sets fields directly calls OnEnable before
 * looking at them. The buff tests follow rows that name one another, and look them up through a
 * finder shared by the whole class, which their fixture installs and takes away again.
 */
#include "battle/combat/projectile_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "battle/combat/projectile_hit_data.h"
#include "battle/combat/rate_rule.h"
#include "platform/log.h"

namespace {

using platform::LogLevel;

TEST(ProjectileHitDataTest, EmptyFacesRightAndHoldsNothing) {
  const ProjectileHitData& e = ProjectileHitData::empty;
  EXPECT_EQ(e.direction, CharacterDirectionType::Right);
  EXPECT_EQ(e.ownerID, 0);
  EXPECT_EQ(e.targetID, 0);
  EXPECT_TRUE(e.hitEffectImg.empty());
  EXPECT_FALSE(e.moveDirection.has_value());
  EXPECT_FALSE(e.skillDamageType.has_value());
  EXPECT_FALSE(e.result.has_value());
  EXPECT_FALSE(e.IsCriticalHit());
}

TEST(ProjectileHitDataTest, CriticalOnlyWithACriticalResult) {
  ProjectileHitData hit;
  // The result is an optional and must hold a value before its type is set through the arrow.
  hit.result = ProjectileHitData::HitResult{};
  hit.result->type = ProjectileHitData::HitResult::Type::Hit;
  EXPECT_FALSE(hit.IsCriticalHit());
  hit.result->type = ProjectileHitData::HitResult::Type::HitCritical;
  EXPECT_TRUE(hit.IsCriticalHit());
}

// Integer division drops the fraction toward zero: 7 / 2 gives 3 and -3 / 2 gives -1, not -2. The
// splash is a separate copy, so the payload it came from keeps its 7, and the other fields carry
// over unchanged.
TEST(ProjectileHitDataTest, SplashHalvesOnlyTheFinalDamagesTowardZero) {
  ProjectileHitData hit;
  hit.physicalDamage.finalDamage = 7;
  hit.physicalDamage.damageBase = 7;
  hit.spellDamage.finalDamage = -3;
  hit.spellDamage.criticalRate = 500;
  hit.targetID = 9;
  hit.skillNo = 4;
  const ProjectileHitData splash = hit.ToSplashData();
  EXPECT_EQ(splash.physicalDamage.finalDamage, 3);
  EXPECT_EQ(splash.spellDamage.finalDamage, -1);
  EXPECT_EQ(splash.physicalDamage.damageBase, 7);
  EXPECT_EQ(splash.spellDamage.criticalRate, 500);
  EXPECT_EQ(splash.targetID, 9);
  EXPECT_EQ(splash.skillNo, 4);
  EXPECT_EQ(hit.physicalDamage.finalDamage, 7);
}

TEST(RateRuleTest, RatesOutOfTenThousand) {
  struct Case {
    int rate, draw;
    bool success;
  };
  // A draw succeeds when it is not above the rate: at rate 1 a draw of 1 passes and 2 fails. Draws
  // start at 1, so a rate of 0 or below cannot succeed, and a rate of 10000 or more cannot fail.
  for (const Case& k : {Case{10000, 10000, true}, Case{12000, 9999, true}, Case{1, 1, true}, Case{1, 2, false},
                        Case{5000, 5000, true}, Case{5000, 5001, false}, Case{0, 1, false}, Case{-5, 1, false}})
    EXPECT_EQ(RateRule::IsSuccess(k.rate, k.draw), k.success) << k.rate << " / " << k.draw;
  // Without a draw the call makes its own, so just the two certain rates can be checked here.
  EXPECT_TRUE(RateRule::IsSuccess(10000));
  EXPECT_FALSE(RateRule::IsSuccess(0));
}

TEST(ProjectileTargetExtensionTest, ContainsIsAnyCommonBit) {
  using PTE = ProjectileTargetExtension;
  EXPECT_TRUE(PTE::Contains(ProjectileTarget::All, ProjectileTarget::Enemy));
  // All does not include the TargetOnly bit, in spite of its name.
  EXPECT_FALSE(PTE::Contains(ProjectileTarget::All, ProjectileTarget::TargetOnly));
  EXPECT_TRUE(PTE::Contains(ProjectileHitAction::Damage | ProjectileHitAction::Dash, ProjectileHitAction::Dash));
  EXPECT_FALSE(PTE::Contains(ProjectileHitAction::Damage, ProjectileHitAction::Buff));
}

TEST(ProjectileDataTest, ANewRowHasItsDefaults) {
  const ProjectileData row;
  EXPECT_EQ(row.hitAction, ProjectileHitAction::Damage);
  EXPECT_EQ(row.hitTargetType, ProjectileTarget::Enemy);
  EXPECT_EQ(row.colliderRadius, 10.0f);
  EXPECT_EQ(row.totalHitCount, 1);
  EXPECT_EQ(row.frameHitCount, 10);
  EXPECT_EQ(row.moveType, ProjectileMoveType::Melee);
  EXPECT_EQ(row.speed, 10.0f);
  EXPECT_EQ(row.lifeTime, 1.0f);
  EXPECT_EQ(row.RealLifeTime, 1.0f);
  EXPECT_FALSE(row.UseCharacterAction);
  EXPECT_FALSE(row.TraceTargetCheck);
}

TEST(ProjectileDataTest, EnablingCapsHitsAndDerivesTheFlags) {
  ProjectileData row;
  row.SetName("spin");
  // No OnEnable call follows, so reading must itself cap the 25 frame hits to 10 and derive the
  // flags. The action 129 is 128 + 1, two bits in one value.
  row.ReadAsset(platform::AssetJson::parse(
      R"({"frameHitCount":25,"hitAction":129,"moveType":4,"offset":{"x":12,"y":5,"z":0},
          "jumpCurve":[[0,0],[1,2]]})"));
  EXPECT_EQ(row.frameHitCount, 10);
  EXPECT_TRUE(row.UseCharacterAction);
  EXPECT_TRUE(row.TraceTargetCheck);
  ASSERT_TRUE(row.jumpCurve.has_value());
  EXPECT_FLOAT_EQ(row.jumpCurve->Evaluate(1.0f), 2.0f);
  // Facing left mirrors x alone: 12 becomes -12 while y stays 5.
  EXPECT_EQ(row.GetOffset(CharacterDirectionType::Left), platform::Vector3(-12, 5, 0));
  EXPECT_EQ(row.GetOffset(CharacterDirectionType::Right), platform::Vector3(12, 5, 0));

  // The stored text reads back into the same row.
  ProjectileData copy;
  copy.ReadAssetText(row.WriteAssetText());
  EXPECT_EQ(copy.hitAction, row.hitAction);
  EXPECT_EQ(copy.offset, row.offset);
  EXPECT_EQ(copy.jumpCurve, row.jumpCurve);
}

TEST(ProjectileDataTest, LifeTimes) {
  struct Case {
    float speed, accSpeed, limitDistance, lifeTime, expected;
  };
  // Time to cover a distance from rest is sqrt(2 * a * d) / a. With a = 20 and d = 1232 that is
  // sqrt(49280) / 20, about 11.1 s; the case with 40 units gives sqrt(1600) / 20 = 2 s.
  const float fall = std::sqrt(2.0f * 20.0f * 1232.0f) / 20.0f;
  for (const Case& k : {
           Case{10, 0, 0, 1, 1},              // the formula gives no number: the life time stands
           Case{0, 20, 0, 0, fall},           // about 11.1 s to cover the longest distance
           Case{0, 20, 0, 5, 5},              // the shorter of the two
           Case{0, 20, 40, 5, 2},             // 40 units at 20 per second squared
           Case{10, 0, 100, 0, 10},           // no formula, no life time: the distance at the speed
       }) {
    ProjectileData row;
    row.speed = k.speed;
    row.accSpeed = k.accSpeed;
    row.limitDistance = k.limitDistance;
    row.lifeTime = k.lifeTime;
    row.OnEnable();
    EXPECT_NEAR(row.RealLifeTime, k.expected, 1e-4) << k.speed << " " << k.accSpeed << " " << k.lifeTime;
  }
  EXPECT_NEAR(fall, 11.1f, 0.01f);

  platform::LogCapture capture;
  ProjectileData still;
  still.SetName("still");
  // With no speed, no acceleration and no life time there is nothing to derive a time from, so the
  // row falls back to 1 s and logs a warning with its name.
  still.speed = 0;
  still.lifeTime = 0;
  still.OnEnable();
  EXPECT_EQ(still.RealLifeTime, 1.0f);
  // An assert, because the next line reads the first warning and needs it to exist.
  ASSERT_EQ(capture.Count(LogLevel::Warning), 1u);
  EXPECT_NE(capture.Texts(LogLevel::Warning)[0].find("still"), std::string::npos);
}

TEST(ProjectileDataTest, TheWeaponWordStandsForTheWeaponEffect) {
  ProjectileData row;
  row.effectName = "weapon";
  EXPECT_EQ(row.GetApplyFxName("axe_fx"), "axe_fx");
  row.effectName = "fire";
  EXPECT_EQ(row.GetApplyFxName("axe_fx"), "fire");
}

// Keeps a small table of rows and makes it the source for lookups by name. The finder is static
// and captures this fixture, so the destructor must reset it, or a later lookup would reach into a
// destroyed object.
class BuffChainTest : public ::testing::Test {
 protected:
  BuffChainTest() {
    ProjectileData::SetFinder([this](std::string_view name) -> const ProjectileData* {
      auto it = rows.find(std::string(name));
      return it != rows.end() ? &it->second : nullptr;
    });
  }
  ~BuffChainTest() override { ProjectileData::SetFinder(nullptr); }
  // References stay valid while more rows are added, because a std::map does not move its
  // elements. A test can therefore hold the first row and add its children afterwards.
  ProjectileData& Row(const std::string& name, ProjectileHitAction action, const std::string& child = "") {
    ProjectileData& row = rows[name];
    row.SetName(name);
    row.hitAction = action;
    row.createProjectileName = child;
    return row;
  }
  std::map<std::string, ProjectileData> rows;
};

TEST_F(BuffChainTest, TheChildsChildGivesTheBuff) {
  using enum ProjectileHitAction;
  const ProjectileData& top = Row("a", Damage | Projectile, "b");
  Row("b", Damage | Projectile, "c");
  Row("c", Buff);
  EXPECT_TRUE(top.HasBuffAction(true));
  // With false the row's own action alone counts, and "a" has no Buff bit itself.
  EXPECT_FALSE(top.HasBuffAction(false));
  EXPECT_TRUE(Row("own", Buff).HasBuffAction(false));
  EXPECT_FALSE(Row("lost", Projectile, "missing").HasBuffAction(true));
  // The child "c" does carry the buff, but without the Projectile bit the row does not make it, so
  // the search must not follow the name.
  EXPECT_FALSE(Row("noflag", Damage, "c").HasBuffAction(true));
}

// The search goes from x to y and back to x. It must notice the repeat and stop with one error and
// no buff, instead of running on without end.
TEST_F(BuffChainTest, AChainThatComesBackEndsWithAnError) {
  using enum ProjectileHitAction;
  const ProjectileData& x = Row("x", Projectile, "y");
  Row("y", Projectile, "x");
  platform::LogCapture capture;
  EXPECT_FALSE(x.HasBuffAction(true));
  EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
}

}  // namespace
