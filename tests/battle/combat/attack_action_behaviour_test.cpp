// The hit payload of one attack, filled from its owner's stats, and its re-attack lock.
#include "battle/combat/attack_action_behaviour.h"

#include <gtest/gtest.h>

#include <memory>

#include "battle/combat/attack_fixture.h"
#include "platform/random.h"

namespace attack_test {
namespace {

using battle_test::TestCharacter;
using battle_test::TestController;

// The owner needs an action set only to be a character.
void IdleOnly(TestController& c) { c.Add(std::make_unique<battle_test::IdleAction>(&c)); }

// The clock does not move inside the loop, so the 0.8 s lock cannot run out and only
// OnChangeTarget can release it. What counts as ranged follows the moveType of the row: 1 and 3
// do, 0 and 4 do not. An empty or unknown address counts as melee, so its lock is dropped too.
TEST_F(AttackTest, ATargetChangeDropsTheLockOfMeleeAttacksOnly) {
  struct Case {
    const char* address;
    bool ranged;
  };
  const Case cases[] = {{"hero_melee_attack", false}, {"hero_bullet", true}, {"orbit", true},
                        {"follow", false},            {"", false},           {"no_such_row", false}};
  TestCharacter* owner = Attacker(&IdleOnly);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    AttackActionBehaviour behaviour(owner);
    behaviour.Refresh(c.address, 0.0f, 0.0f);
    EXPECT_EQ(behaviour.IsRangeAttack(), c.ranged);
    EXPECT_TRUE(behaviour.IsStartable(false));
    behaviour.OnAttackEnter(0.8f);
    EXPECT_FALSE(behaviour.IsStartable(false));
    behaviour.OnChangeTarget();
    EXPECT_EQ(behaviour.IsStartable(false), !c.ranged);
  }
}

// The payload a hit hands to the projectile, from the owner's stats at the hit.
TEST_F(AttackTest, TheHitPayloadComesFromTheOwnersStatsAtTheHit) {
  // The fixture's physical damage is 7, and halving it for both hands cuts the fraction: 7 / 2
  // gives 3. A knockback power is ten times the distance, so 30 becomes 300.
  struct Case {
    const char* name;
    bool bothHands;
    double knockbackRate;
    float knockbackDistance;
    float draw;  // below 0: no draw is made
    int64_t damageBase;
    float knockbackPower;
  };
  const Case cases[] = {
      {"one hand keeps its damage", false, 0, 0, -1, 7, 0},
      {"both hands strike for half each", true, 0, 0, -1, 3, 0},
      {"a knockback rate of 1 always knocks back", false, 1.0, 30, -1, 7, 300},
      {"a rate above 1 too", false, 1.5, 30, -1, 7, 300},
      {"a rate of 0 never", false, 0.0, 30, -1, 7, 0},
      {"no distance, no knockback", false, 1.0, 0, -1, 7, 0},
      {"0.25 with a draw at most 0.25", false, 0.25, 30, 0.25f, 7, 300},
      {"0.25 with a draw above", false, 0.25, 30, 0.9f, 7, 0},
  };
  TestCharacter* owner = Attacker(&IdleOnly);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Made() gathers across passes; without this the size check below would fail from the second
    // case on.
    ForgetMade();
    // The owner is shared by all cases, so each pass sets both of these, even to their zero
    // values.
    owner->Data->BothHandsAttack = c.bothHands;
    owner->Data->RuntimeStat.Set(StatType::KnockbackRate, c.knockbackRate);
    AttackActionBehaviour behaviour(owner);
    behaviour.Refresh("hero_melee_attack", 0.0f, c.knockbackDistance);
    if (c.draw >= 0) {
      // A seed whose first draw falls on the wanted side of 0.25.
      uint64_t seed = 1;
      // Tries seeds until the first draw lies on the same side of 0.25 as the case asks: at most
      // 0.25 for 0.25f, above it for 0.9f.
      for (;; ++seed) {
        platform::Random::InitState(seed);
        const float draw = platform::Random::Value();
        if ((draw <= 0.25f) == (c.draw <= 0.25f)) break;
      }
      // The probe has used up the first draw, so the seed is set again and the hit receives that
      // same value.
      platform::Random::InitState(seed);
    }
    behaviour.CreateProjectile("fx", {1, 2, 0});
    ASSERT_EQ(Made().size(), 1u);
    const ProjectileHitData& hit = Made()[0].hit;
    EXPECT_EQ(hit.physicalDamage.damageBase, c.damageBase);
    EXPECT_FLOAT_EQ(hit.knockbackPower, c.knockbackPower);
  }
}

TEST_F(AttackTest, ThePayloadCarriesTheOwnerTheRatesAndThePlaceOfTheHit) {
  // This runs after the fixture's default stats and before the character is refreshed with the
  // record. PhysicalDamage is not set here and so stays at the default 7 that is expected below.
  TestCharacter* owner = Attacker(&IdleOnly, [](battle_test::TestData& data) {
    data.level = 12;
    data.RuntimeStat.MainDamageType = StatType::PhysicalDamage;
    data.RuntimeStat.Set(StatType::SpellDamage, 5);
    data.RuntimeStat.Set(StatType::PhysicalCriticalRate, 0.3);
    data.RuntimeStat.Set(StatType::Penetration, 0.4);
    data.RuntimeStat.Set(StatType::AbsorbHP, 0.05);
    data.RuntimeStat.Set(StatType::AbsorbHPVolume, 20);
    data.RuntimeStat.Set(StatType::AbsorbMP, 0.1);
    data.RuntimeStat.Set(StatType::AbsorbMPVolume, 3);
    data.RuntimeStat.Set(StatType::BossDamage, 1.5);
    data.RuntimeStat.Set(StatType::TargetMaxHpDamage, 0.01);
  });
  projectile_test::Target* monster = Monster({60, 0, 0});
  Join();
  owner->SetLocalPosition({4, 5, 0});
  owner->SetAttackTarget(monster);
  // The monster stands to the right of the owner, so a Left in the payload can only come from the
  // owner's facing and not from the target's place.
  owner->SetDirection(Character::DirectionType::Left, true);

  AttackActionBehaviour behaviour(owner);
  behaviour.Refresh("hero_melee_attack", 25.0f, 0.0f);
  behaviour.CreateProjectile("arrow_fx", {7, 8, 0});
  ASSERT_EQ(Made().size(), 1u);
  const ProjectileHitData& hit = Made()[0].hit;
  EXPECT_EQ(Made()[0].weaponFxName, "arrow_fx");
  EXPECT_EQ(hit.ownerID, owner->RuntimeID());
  EXPECT_EQ(hit.ownerPartyID, RelationManager::Instance()->MyHeroParty->ID);
  EXPECT_EQ(hit.ownerLevel, 12);
  EXPECT_EQ(hit.ownerCharacterType, static_cast<int32_t>(CharacterType::Npc));
  EXPECT_EQ(hit.targetID, monster->RuntimeID());
  EXPECT_FLOAT_EQ(hit.splashDistance, 25.0f);
  EXPECT_EQ(hit.hitEffectImg, "normal_hit");
  EXPECT_EQ(hit.skillNo, 0);
  EXPECT_FALSE(hit.skillDamageType.has_value());
  EXPECT_EQ(hit.physicalDamage.damageBase, 7);
  // The critical and absorb rates travel as whole ten-thousandths: 0.3 becomes 3000, 0.05 becomes
  // 500 and 0.1 becomes 1000. Penetration and the boss and max HP bonuses stay fractions.
  EXPECT_EQ(hit.physicalDamage.criticalRate, 3000);
  EXPECT_EQ(hit.spellDamage.damageBase, 5);
  EXPECT_FLOAT_EQ(hit.penetration, 0.4f);
  EXPECT_EQ(hit.absorbHpRate, 500);
  EXPECT_FLOAT_EQ(hit.absorbHpValue, 20.0f);
  EXPECT_EQ(hit.absorbMpRate, 1000);
  EXPECT_FLOAT_EQ(hit.absorbMpValue, 3.0f);
  EXPECT_FLOAT_EQ(hit.bossDamageBonus, 1.5f);
  EXPECT_FLOAT_EQ(hit.targetMaxHpDamage, 0.01f);
  // The owner's place and the place of the hit are set to different points, so a mix-up of the two
  // fields would show.
  EXPECT_EQ(hit.ownerPosition, (Vector3{4, 5, 0}));
  EXPECT_EQ(hit.startPosition, (Vector3{7, 8, 0}));
  EXPECT_EQ(hit.direction, Character::DirectionType::Left);
  EXPECT_FALSE(hit.result.has_value());
  EXPECT_FALSE(hit.moveDirection.has_value());
  EXPECT_EQ(hit.applyBuffNo, 0);
}

}  // namespace
}  // namespace attack_test
