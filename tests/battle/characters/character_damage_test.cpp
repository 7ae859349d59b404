// A character taking hits, ticks and reflections, healing, and starting and ending its death. The
// attacker and the victim are registered, so the attacker's side of a hit (knockback, absorption,
// reflection) runs; rolls come from the shared seeded source, with a seed whose first draw is known.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/character_fixture.h"
#include "battle/characters/character_manager.h"
#include "battle/combat/game_event_projectile.h"
#include "core/game_event_channels.h"
#include "model/buffs/buff_stat.h"
#include "model/stats/character_runtime_stat.h"
#include "platform/random.h"

namespace {

using namespace battle_test;
using HitType = ProjectileHitData::HitResult::Type;

// Two characters are registered under fixed IDs, and hits, damage ticks and healing are applied to
// the victim by direct calls. OnHit writes its outcome into the hit it is given, and the tests
// read that, the HP on both sides, the actions that were started and the events that were raised.
// The attacker is found through its ID in the manager, so knockback, absorption and reflection
// depend on the registration in SetUp. Where chance plays a part, the shared random source is
// seeded right before the hit.
constexpr int kAttackerID = 1;
constexpr int kVictimID = 2;

// Seeds the shared source so that its next draw is below 0.1 (low) or above 0.9 (high).
void SeedFirstRoll(bool low) {
  // Tries seeds from 1 upwards. Testing a seed uses up its first draw, so the fitting seed is set
  // once more and the code under test gets that draw. Later draws are not controlled.
  for (uint64_t seed = 1;; ++seed) {
    platform::Random::InitState(seed);
    const float first = platform::Random::Value();
    if (low ? first < 0.1f : first > 0.9f) {
      platform::Random::InitState(seed);
      return;
    }
  }
}

// The members are public because the case table reaches them through a DamageTest reference, which
// protected access would not allow from the class of a test.
class DamageTest : public CharacterTest {
 public:
  void SetUp() override {
    attacker = Make("attacker", &attackerData);
    victim = Make("victim", &victimData);
    CharacterManager* manager = CharacterManager::Instance();
    manager->Regist(kAttackerID, attacker);
    manager->Regist(kVictimID, victim);
    manager->Play();
    // The update of zero seconds lets the manager take in both characters. Without it the attacker
    // would not be found by its ID.
    manager->OnUpdate(0.0f);
    victim->onHitEvent = &hitEvent;
  }
  void TearDown() override {
    CharacterManager* manager = CharacterManager::Instance();
    // The qualified name picks the function of the Manager base class. Both must be taken out
    // because the manager outlives the fixture that owns their data.
    manager->Manager::Unregist(kAttackerID);
    manager->Manager::Unregist(kVictimID);
  }

  // A plain hit from the attacker without knockback, absorption or HP shares. The owner type is
  // Monster, so the switch that counts only for heroes stays out of play unless a test changes the
  // type.
  ProjectileHitData Payload(int64_t physical, int64_t spell = 0) const {
    ProjectileHitData hit;
    hit.ownerID = kAttackerID;
    hit.ownerCharacterType = static_cast<int32_t>(CharacterType::Monster);
    hit.physicalDamage.finalDamage = physical;
    hit.spellDamage.finalDamage = spell;
    hit.bossDamageBonus = 1.0f;
    return hit;
  }
  double Hp(const Character* c) const { return c->Data->RuntimeStat.Get(StatType::HP); }
  CharacterRuntimeStat& VictimStat() { return victim->Data->RuntimeStat; }
  // Shows the victim with a fresh record.
  void FreshVictim() { victim->Refresh(&freshData.emplace_back(), false); }

  TestData attackerData, victimData;
  // A deque, because adding a record at its end leaves the earlier ones in place. The victim keeps
  // a pointer to its record, which a growing vector could invalidate.
  std::deque<TestData> freshData;
  TestCharacter* attacker = nullptr;
  TestCharacter* victim = nullptr;
  RecordingHitEvent hitEvent;
};

// Each case sets a few stats, optionally fixes the first draw, and sends one hit at a victim with
// 100 HP. The damage in the result and the HP lost are checked separately, because immunity and
// the ultimate switch protect the HP without lowering the reported damage.
TEST_F(DamageTest, TheDamageOrderTurnsAHitIntoHpLoss) {
  struct Case {
    const char* name;
    std::function<void(DamageTest&)> setup;
    int64_t physical;
    int64_t spell;
    std::optional<bool> lowRoll;  // the first draw: below 0.1 or above 0.9
    HitType type;
    int64_t damage;
    int64_t blockingDamage;  // -1: no block
    double hpAfter;
    const char* reaction;  // the action started by the hit, "" for none
  };
  // Makes a setup step that sets one stat. Type and value are captured by copy, since the step
  // runs long after this call has returned.
  const auto stat = [](StatType type, double value) {
    return [type, value](DamageTest& t) { t.VictimStat().Set(type, value); };
  };
  const auto both = [](std::function<void(DamageTest&)> a, std::function<void(DamageTest&)> b) {
    return [a, b](DamageTest& t) {
      a(t);
      b(t);
    };
  };
  // Each point of defence takes off 0.6: 50 points turn 100 into 70, and 10 points of spell
  // defence turn 20 into 14. Defence 100 would take 60 from a hit of 10, but a hit that lands does
  // at least 1. Block 0.3 holds back 21 of 70 and leaves 49; block 1.5 holds back no more than the
  // full 70. Halving 71 gives 35.5, which is cut to 35.
  const Case cases[] = {
      {"defence 50 removes 30", stat(StatType::PhysicalDefence, 50), 100, 0, {}, HitType::Hit, 70, -1, 30, "Hit"},
      {"a hit that lands does 1", stat(StatType::PhysicalDefence, 100), 10, 0, {}, HitType::Hit, 1, -1, 99, "Hit"},
      {"spell defence", stat(StatType::SpellDefence, 10), 0, 20, {}, HitType::Hit, 14, -1, 86, "Hit"},
      {"block 0.3", both(stat(StatType::Block, 0.3), stat(StatType::BlockRate, 0.5)), 70, 0, true, HitType::Hit, 49,
       21, 51, "Hit"},
      {"block roll fails", both(stat(StatType::Block, 0.3), stat(StatType::BlockRate, 0.5)), 70, 0, false,
       HitType::Hit, 70, -1, 30, "Hit"},
      {"block 1.5 blocks all", both(stat(StatType::Block, 1.5), stat(StatType::BlockRate, 1)), 70, 0, {}, HitType::Hit,
       1, 70, 99, "Hit"},
      {"block rate 0 never blocks", stat(StatType::Block, 0.5), 70, 0, true, HitType::Hit, 70, -1, 30, "Hit"},
      {"reduce 1", stat(StatType::ReduceDamage, 1), 70, 30, {}, HitType::Hit, 1, -1, 99, "Hit"},
      {"reduce 0.5 in single precision", stat(StatType::ReduceDamage, 0.5), 71, 0, {}, HitType::Hit, 35, -1, 65,
       "Hit"},
      {"avoid 1 misses", stat(StatType::Avoid, 1), 70, 0, {}, HitType::Miss, 0, -1, 100, ""},
      {"avoid roll succeeds", stat(StatType::Avoid, 0.5), 70, 0, true, HitType::Miss, 0, -1, 100, ""},
      {"avoid roll fails", stat(StatType::Avoid, 0.5), 70, 0, false, HitType::Hit, 70, -1, 30, "Hit"},
      // Avoid 0 draws nothing, so the low draw goes to the block.
      {"avoid 0 never rolls", both(stat(StatType::Block, 0.5), stat(StatType::BlockRate, 0.5)), 70, 0, true,
       HitType::Hit, 35, 35, 65, "Hit"},
      {"lethal hit", nullptr, 150, 0, {}, HitType::Hit, 150, -1, 0, "Death"},
      {"immune to damage", [](DamageTest& t) { t.victim->Immune()->Immune(ImmuneType::Damage); }, 150, 0, {},
       HitType::Hit, 150, -1, 100, "Hit"},
      {"ultimate keeps 1 HP", [](DamageTest& t) { t.victim->SetUltimate(true); }, 1000, 0, {}, HitType::Hit, 1000, -1,
       1, "Hit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshVictim();
    // Immunity, the ultimate switch and running actions belong to the character and not to its
    // record, so a fresh record does not reset them.
    victim->Immune()->Clear();
    victim->SetUltimate(false);
    victim->Controller()->ExitAction(Hit);
    victim->Controller()->ExitAction(Death);
    if (c.setup) c.setup(*this);
    // Seeded after the setup and directly before the hit, so that nothing in between can take the
    // known draw.
    if (c.lowRoll) SeedFirstRoll(*c.lowRoll);
    ProjectileHitData hit = Payload(c.physical, c.spell);
    victim->OnHit(ProjectileHitAction::Damage, hit);

    ASSERT_TRUE(hit.result.has_value());
    EXPECT_EQ(hit.targetID, kVictimID);
    EXPECT_EQ(hit.result->type, c.type);
    EXPECT_EQ(hit.result->damage, c.damage);
    EXPECT_EQ(hit.result->isHit, c.type != HitType::Miss);
    // A blocked amount of -1 in the table means that no block is expected; the next check turns it
    // into 0.
    EXPECT_EQ(hit.result->isBlocking, c.blockingDamage >= 0);
    EXPECT_EQ(hit.result->blockingDamage, std::max<int64_t>(0, c.blockingDamage));
    EXPECT_EQ(Hp(victim), c.hpAfter);
    const std::vector<std::string> running = victim->Controller()->Running();
    const auto runs = [&running](const char* action) {
      return std::find(running.begin(), running.end(), action) != running.end();
    };
    EXPECT_EQ(runs("Hit"), std::string(c.reaction) == "Hit");
    EXPECT_EQ(runs("Death"), std::string(c.reaction) == "Death");
    // The last attacker is noted even for a miss, the final attacker only when the hit kills.
    EXPECT_EQ(victim->LastAttackerID, kAttackerID);
    EXPECT_EQ(victim->FinalAttackerID, std::string(c.reaction) == "Death" ? kAttackerID : 0);
    ASSERT_FALSE(hitEvent.raised.empty());
    // The list of raised events grows over all cases, so the newest entry is the one for this hit.
    EXPECT_EQ(hitEvent.raised.back().result->damage, c.damage);
  }
}

TEST_F(DamageTest, ShareOfCurrentHpJoinsTheSpellPartAndCriticalsAreMarked) {
  ProjectileHitData hit = Payload(10, 0);
  hit.targetHpDamage = 0.25f;
  hit.spellDamage.isCritical = true;
  victim->OnHit(ProjectileHitAction::Damage, hit);
  // A quarter of the current 100 HP is 25 and is added to the spell part, which started at 0. With
  // the physical 10 the total is 35. A critical in the spell part alone is enough to mark the
  // whole hit.
  EXPECT_EQ(hit.spellDamage.finalDamage, 25);
  EXPECT_EQ(hit.result->type, HitType::HitCritical);
  EXPECT_EQ(hit.result->damage, 35);

  // Immune to it: neither share applies.
  victim->Immune()->Immune(ImmuneType::TargetHpDamage);
  hit = Payload(10, 0);
  hit.targetHpDamage = 0.25f;
  // The victim now has 65 HP, so the shares would add about 16 and 50. The one immunity stops both
  // and only the 10 is left.
  hit.targetMaxHpDamage = 0.5f;
  victim->OnHit(ProjectileHitAction::Damage, hit);
  EXPECT_EQ(hit.result->damage, 10);
}

TEST_F(DamageTest, AnInvincibleVictimStillTakesTheMaxHpShare) {
  // The maximum is raised along with the HP so that the share is easy to tell from other damage: a
  // tenth of 1000 is 100.
  VictimStat().Set(StatType::MaxHP, 1000);
  VictimStat().Set(StatType::HP, 1000);
  BuffFlag flags;
  bool isNew = false;
  flags.AddFlag(BuffFlag::FlagType::Invincibility, isNew);
  victim->BuffFlags = &flags;
  ProjectileHitData hit = Payload(500, 500);
  hit.targetMaxHpDamage = 0.1f;
  // Both start at the opposite of what is expected, so the checks prove that OnHitDamage writes
  // them.
  bool isAvoid = true, invincibility = false;
  victim->OnHitDamage(hit, isAvoid, invincibility);
  EXPECT_FALSE(isAvoid);
  EXPECT_TRUE(invincibility);
  // Invincibility wipes out both normal parts, so the 100 that gets through is the share of the
  // maximum HP alone.
  EXPECT_EQ(hit.physicalDamage.finalDamage, 0);
  EXPECT_EQ(hit.spellDamage.finalDamage, 0);
  EXPECT_TRUE(hit.result->isHit);
  EXPECT_EQ(hit.result->damage, 100);
  EXPECT_EQ(Hp(victim), 900);
  EXPECT_TRUE(victim->IsActiveAction(Hit));

  // Without the max-HP share nothing gets through and nothing reacts.
  victim->Controller()->ExitAction(Hit);
  hit = Payload(500);
  victim->OnHit(ProjectileHitAction::Damage, hit);
  EXPECT_TRUE(hit.result->isHit);
  // The minimum of 1 does not apply here: an invincible victim is hit for 0, still counts as hit
  // and does not react.
  EXPECT_EQ(hit.result->damage, 0);
  EXPECT_FALSE(victim->IsActiveAction(Hit));
  // The flags are local to the test, so the victim must not keep the pointer once the test body
  // ends.
  victim->BuffFlags = nullptr;
}

TEST_F(DamageTest, TheMpBarrierTakesWhatItCan) {
  BuffStat buffs;
  buffs.AddStat(ItemOption::MPBarrier, 50.0f);
  victim->BuffStats = &buffs;
  // The remaining barrier is read from this stat, while the buff shows that a barrier is in place.
  // Both start at 50.
  VictimStat().Set(StatType::MPBarrier, 50);
  ProjectileHitData hit = Payload(30);
  victim->OnHit(ProjectileHitAction::Damage, hit);
  // The barrier takes all 30 and falls to 20. No HP is lost, the minimum of 1 does not come back
  // in, and there is no hit reaction.
  EXPECT_EQ(hit.result->damage, 0);
  EXPECT_EQ(hit.result->mpBarrierDamage, 30);
  EXPECT_EQ(Hp(victim), 100);
  EXPECT_EQ(VictimStat().Get(StatType::MPBarrier), 20);
  EXPECT_FALSE(victim->IsActiveAction(Hit));

  hit = Payload(50);
  victim->OnHit(ProjectileHitAction::Damage, hit);
  // Of the 50 the barrier takes its last 20 and the other 30 reach the HP, which falls from 100 to
  // 70.
  EXPECT_EQ(hit.result->mpBarrierDamage, 20);
  EXPECT_EQ(hit.result->damage, 30);
  EXPECT_EQ(Hp(victim), 70);
  victim->BuffStats = nullptr;
}

TEST_F(DamageTest, TheAttackerAbsorbsOnlyFromDamageOfAtLeastOne) {
  // Starts low so that the gain is not cut off by the maximum HP.
  attackerData.RuntimeStat.Set(StatType::HP, 10);
  attackerData.RuntimeStat.Set(StatType::MP, 0);
  ProjectileHitData hit = Payload(40);
  hit.absorbHpByDamage = 0.5f;
  hit.absorbHpResult = 0.1f;  // of the attacker's MaxHP 100
  hit.absorbMpResult = 0.2f;  // of its MaxMP 50
  victim->OnHit(ProjectileHitAction::Damage, hit);
  // Half of the 40 damage is 20 and a tenth of the maximum HP of 100 is 10, which brings the
  // attacker from 10 to 40. The MP rise by a fifth of 50, which is 10.
  EXPECT_EQ(Hp(attacker), 10 + 20 + 10);
  EXPECT_EQ(attackerData.RuntimeStat.Get(StatType::MP), 10);

  // A barrier that takes the whole hit leaves nothing to absorb.
  BuffStat buffs;
  buffs.AddStat(ItemOption::MPBarrier, 100.0f);
  victim->BuffStats = &buffs;
  hit = Payload(40);
  hit.absorbHpByDamage = 0.5f;
  victim->OnHit(ProjectileHitAction::Damage, hit);
  // Absorption depends on what is left after the barrier, and that is 0 here, so the attacker
  // stays at 40.
  EXPECT_EQ(hit.result->damage, 0);
  EXPECT_EQ(Hp(attacker), 40);
  victim->BuffStats = nullptr;

  // A miss absorbs nothing either.
  VictimStat().Set(StatType::Avoid, 1);
  hit = Payload(40);
  hit.absorbHpByDamage = 0.5f;
  victim->OnHit(ProjectileHitAction::Damage, hit);
  EXPECT_EQ(Hp(attacker), 40);
}

TEST_F(DamageTest, KnockbackPushesAwayFromTheAttackerOrByItsFacing) {
  victimData.position = {10.0f, 0.0f, 0.0f};
  attackerData.position = {10.0f, 0.0f, 0.0f};
  // Both stand on the same spot, so their positions give no direction and the attacker's facing
  // decides: left makes the 200 negative on x.
  attacker->SetDirection(Character::DirectionType::Left, true);
  ProjectileHitData hit = Payload(1);
  hit.knockbackPower = 200.0f;
  victim->OnHit(ProjectileHitAction::Damage, hit);
  auto* knockback = victim->Controller()->Get<KnockbackAction>(Knockback);
  ASSERT_TRUE(victim->IsActiveAction(Knockback));
  EXPECT_EQ(knockback->held.power, platform::Vector3(-200.0f, 0.0f, 0.0f));

  victim->Controller()->ExitAction(Knockback);
  // The step lets the ended knockback settle before a new one is started.
  Step(victim);
  attackerData.position = {10.0f, 4.0f, 5.0f};
  victimData.position = {13.0f, 0.0f, 0.0f};
  hit = Payload(1);
  hit.knockbackPower = 10.0f;
  victim->OnHit(ProjectileHitAction::Damage, hit);
  // From attacker to victim it is 3 on x and -4 on y, a distance of 5. The direction is 0.6 and
  // -0.8, times the power of 10 gives 6 and -8. The difference of 5 on z is left out, or both
  // values would be smaller.
  EXPECT_NEAR(knockback->held.power.x, 6.0f, 1e-4f);
  EXPECT_NEAR(knockback->held.power.y, -8.0f, 1e-4f);
  EXPECT_EQ(knockback->held.power.z, 0.0f);

  // Immune to knockback: nothing.
  victim->Controller()->ExitAction(Knockback);
  Step(victim);
  // The earlier knockback must be over, or the check at the end could not be put down to the
  // immunity.
  ASSERT_FALSE(victim->IsCC(CharacterCCType::Knockback));
  victim->Immune()->Immune(ImmuneType::Knockback);
  hit = Payload(1);
  hit.knockbackPower = 10.0f;
  victim->OnHit(ProjectileHitAction::Damage, hit);
  EXPECT_FALSE(victim->IsActiveAction(Knockback));
}

TEST_F(DamageTest, ReflectionSendsBackTheRawIncomingDamage) {
  VictimStat().Set(StatType::ReflectDamage, 0.5);
  VictimStat().Set(StatType::ReflectDamageRate, 1);
  // The defence is there to show the order of steps: a reflection worked out after it would be far
  // smaller than the values expected below.
  VictimStat().Set(StatType::PhysicalDefence, 50);
  RecordingHitEvent attackerHits;
  attacker->onHitEvent = &attackerHits;
  // Has no bearing on the first reflection; it matters at the end, where a reflection kills in
  // spite of it.
  attacker->SetUltimate(true);
  ProjectileHitData hit = Payload(41, 20);
  victim->OnHit(ProjectileHitAction::Damage, hit);
  // Before defence: 41 and 20 halved.
  ASSERT_EQ(attackerHits.raised.size(), 1u);
  const ProjectileHitData& reflected = attackerHits.raised[0];
  EXPECT_EQ(reflected.ownerID, kVictimID);
  EXPECT_EQ(reflected.targetID, kAttackerID);
  // Each part is halved and cut on its own: 41 gives 20 and 20 gives 10. Together they take the
  // attacker from 100 to 70.
  EXPECT_EQ(reflected.physicalDamage.finalDamage, 20);
  EXPECT_EQ(reflected.spellDamage.finalDamage, 10);
  EXPECT_EQ(reflected.result->type, HitType::HitReflect);
  EXPECT_EQ(Hp(attacker), 70);

  // A pure max-HP hit reflects nothing.
  hit = Payload(0);
  hit.targetMaxHpDamage = 0.1f;
  victim->OnHit(ProjectileHitAction::Damage, hit);
  // Still the one event from the first hit, so the share of the maximum HP has no part in what is
  // sent back.
  EXPECT_EQ(attackerHits.raised.size(), 1u);

  // A reflection that kills kills, the ultimate switch notwithstanding.
  attackerData.RuntimeStat.Set(StatType::HP, 5);
  // Half of 40 is 20, more than the 5 HP the attacker has left. The victim is then the one
  // credited with the death.
  hit = Payload(40);
  victim->OnHit(ProjectileHitAction::Damage, hit);
  EXPECT_EQ(Hp(attacker), 0);
  EXPECT_TRUE(attacker->IsActiveAction(Death));
  EXPECT_EQ(attacker->FinalAttackerID, kVictimID);
  attacker->onHitEvent = nullptr;
}

TEST_F(DamageTest, ReflectionRollsItsRateAndNeedsALiveVictim) {
  VictimStat().Set(StatType::ReflectDamage, 1);
  VictimStat().Set(StatType::ReflectDamageRate, 0.5);
  // A draw above 0.9 misses the rate of 0.5 and nothing comes back. The low draw that follows
  // succeeds, and with a reflection of 1 the whole 10 returns.
  SeedFirstRoll(false);
  ProjectileHitData hit = Payload(10);
  victim->OnHit(ProjectileHitAction::Damage, hit);
  EXPECT_EQ(Hp(attacker), 100);
  SeedFirstRoll(true);
  hit = Payload(10);
  victim->OnHit(ProjectileHitAction::Damage, hit);
  EXPECT_EQ(Hp(attacker), 90);

  // The rate is now certain, so if the attacker stays at 90 the reason can only be that the victim
  // died from the hit.
  VictimStat().Set(StatType::ReflectDamageRate, 1);
  hit = Payload(500);
  victim->OnHit(ProjectileHitAction::Damage, hit);
  EXPECT_EQ(Hp(victim), 0);
  EXPECT_EQ(Hp(attacker), 90);
}

TEST_F(DamageTest, AHitWithoutItsAttackerStillDamagesButNothingComesBack) {
  VictimStat().Set(StatType::ReflectDamageRate, 1);
  VictimStat().Set(StatType::ReflectDamage, 1);
  ProjectileHitData hit = Payload(30);
  // No character is registered under 99. Knockback and reflection are both set up to happen and
  // must be skipped for want of an attacker, while the damage of 30 still counts.
  hit.ownerID = 99;
  hit.knockbackPower = 10.0f;
  victim->OnHit(ProjectileHitAction::Damage, hit);
  EXPECT_EQ(Hp(victim), 70);
  EXPECT_FALSE(victim->IsActiveAction(Knockback));
  EXPECT_EQ(Hp(attacker), 100);
}

TEST_F(DamageTest, TheMaxDamageSwitchOfARegisteredHeroDoublesTheVictimsHp) {
  attacker->SetMaxDamage(true);
  ProjectileHitData hit = Payload(1);
  // The type carried by the hit decides, not the character behind the ID. The reported damage is
  // twice the victim's 100 HP, whatever the payload says.
  hit.ownerCharacterType = static_cast<int32_t>(CharacterType::Hero);
  victim->OnHit(ProjectileHitAction::Damage, hit);
  EXPECT_EQ(hit.result->damage, 200);
  EXPECT_EQ(Hp(victim), 0);

  // Only a hero's switch counts.
  FreshVictim();
  // The attacker's switch is still on, but this payload names a Monster as owner, so the damage
  // stays 1.
  hit = Payload(1);
  victim->OnHit(ProjectileHitAction::Damage, hit);
  EXPECT_EQ(hit.result->damage, 1);
}

TEST_F(DamageTest, HitsOnTheDeadAreIgnoredAndOnlyDamageFlagsDamage) {
  ProjectileHitData hit = Payload(30);
  // Without the damage flag the hit still gets its target ID and raises its event, but no result
  // is worked out and no HP is lost.
  victim->OnHit(ProjectileHitAction::None, hit);
  EXPECT_FALSE(hit.result.has_value());
  EXPECT_EQ(hit.targetID, kVictimID);
  EXPECT_EQ(hitEvent.raised.size(), 1u);
  EXPECT_EQ(Hp(victim), 100);

  VictimStat().Set(StatType::HP, 0);
  hit = Payload(30);
  victim->OnHit(ProjectileHitAction::Damage, hit);
  EXPECT_FALSE(hit.result.has_value());
  // The count has not moved: a hit on a dead victim ends before the event is raised.
  EXPECT_EQ(hitEvent.raised.size(), 1u);
}

TEST_F(DamageTest, TicksSkipEveryStepButInvincibility) {
  // Defence 100 and a certain avoid would stop or shrink any normal hit, so damage that arrives in
  // full shows that ticks pass both by.
  VictimStat().Set(StatType::PhysicalDefence, 100);
  VictimStat().Set(StatType::Avoid, 1);
  ProjectileHitData tick = Payload(0, 0);
  tick.ownerID = 77;
  victim->OnDOT(tick);
  // A tick of 0 still plays the hit reaction.
  EXPECT_TRUE(victim->IsActiveAction(Hit));
  ASSERT_EQ(hitEvent.raised.size(), 1u);
  EXPECT_EQ(hitEvent.raised[0].result->type, HitType::Hit);
  // A tick is not raised to the minimum of 1 as a normal hit is.
  EXPECT_EQ(hitEvent.raised[0].result->damage, 0);

  victim->OnDOT(Payload(30, 5));
  // Both parts are added, 30 and 5, and taken from 100 without any defence.
  EXPECT_EQ(Hp(victim), 65);
  // Ticks leave the last attacker alone, although the first named 77 and the second named the
  // attacker.
  EXPECT_EQ(victim->LastAttackerID, 0);

  BuffFlag flags;
  bool isNew = false;
  flags.AddFlag(BuffFlag::FlagType::Invincibility, isNew);
  victim->BuffFlags = &flags;
  victim->OnDOT(Payload(30));
  EXPECT_EQ(Hp(victim), 65);
  victim->BuffFlags = nullptr;

  victim->SetUltimate(true);
  victim->OnDOT(Payload(500));
  // The ultimate switch holds for ticks too and keeps the last HP.
  EXPECT_EQ(Hp(victim), 1);
  victim->SetUltimate(false);
  tick = Payload(500);
  tick.ownerID = 77;
  victim->OnDOT(tick);
  EXPECT_EQ(Hp(victim), 0);
  EXPECT_TRUE(victim->IsActiveAction(Death));
  // A tick that kills does name its owner as the final attacker, even one that is not registered.
  EXPECT_EQ(victim->FinalAttackerID, 77);
  const size_t raised = hitEvent.raised.size();
  // The victim is dead by now, so the tick must end before it raises an event.
  victim->OnDOT(Payload(5));
  EXPECT_EQ(hitEvent.raised.size(), raised);
}

TEST_F(DamageTest, RecoveryHealsTheLivingAndDeathRaisesItsChannels) {
  VictimStat().Set(StatType::HP, 40);
  victim->OnRecoveryHP(0);
  EXPECT_EQ(Hp(victim), 40);
  victim->OnRecoveryHP(100);
  // 40 plus 100 is held at the maximum of 100.
  EXPECT_EQ(Hp(victim), 100);

  RecordingCharacterEvent started, finished;
  victim->deathStartEvent = &started;
  victim->deathFinishEvent = &finished;
  // Called directly on a victim with full HP, so only the event and the collider are checked here.
  // The body collider goes off at the start of the death, not at its end.
  victim->OnStartDeathAction();
  EXPECT_EQ(started.raised, std::vector<Character*>{victim});
  EXPECT_FALSE(victim->TestLookPart()->bodyCollider->enabled());

  victim->OnFinishDeathAction(false);
  EXPECT_FALSE(victim->IsFinish);
  // The argument decides whether the character counts as finished, while the event is raised on
  // both calls, hence the 2 below.
  victim->OnFinishDeathAction(true);
  EXPECT_TRUE(victim->IsFinish);
  EXPECT_EQ(finished.raised.size(), 2u);
  // Gives the finished victim HP again, so the missing recovery is due to its finished state and
  // not to 0 HP.
  VictimStat().Set(StatType::HP, 40);
  victim->OnRecoveryHP(10);
  EXPECT_EQ(Hp(victim), 40);
  // Both recorders end with the test body, so the victim has to let go of them first.
  victim->deathStartEvent = nullptr;
  victim->deathFinishEvent = nullptr;
}

}  // namespace
