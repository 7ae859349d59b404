/*
 * Checks crowd control entries on the fixture's hero: AddCC returns an id from 1 upwards, or -1
 * when it refuses, and EndCC needs that same id to end the entry. An entry locks action types for
 * as long as it lasts and may start a matching action, so the tests watch the locks, the entries
 * and the running actions together. Ending an entry frees its locks at once, without a step.
 */
#include "battle/combat/crowd_control.h"

#include <gtest/gtest.h>

#include "battle/character_fixture.h"
#include "platform/log.h"

namespace {

using namespace battle_test;
using Names = std::vector<std::string>;

// Adds short helpers to the hero fixture: a knockback along x, and a question about whether the
// hero's lock holds a type.
class CrowdControlTest : public HeroTest {
 protected:
  static KnockbackData Push(float x) {
    KnockbackData k;
    k.power = {x, 0, 0};
    return k;
  }
  bool Locked(CharacterActionType type) { return hero->Lock()->IsLock(type); }
};

TEST_F(CrowdControlTest, AStunLocksItsTypesUntilItEnds) {
  ASSERT_TRUE(c->StartRun({1, 0, 0}));
  const int stun = hero->AddCC(CharacterCCType::Stun);
  EXPECT_EQ(stun, 1);
  EXPECT_TRUE(hero->IsCC(CharacterCCType::Stun));
  EXPECT_EQ(c->Running(), Names{"Stun"});
  // A second stun is refused and changes nothing.
  EXPECT_EQ(hero->AddCC(CharacterCCType::Stun), -1);

  MoveToTargetPositionData to;
  to.position = {5, 0, 0};
  SkillActionData skill;
  skill.skillNo = 3;
  DashData dash;
  EXPECT_FALSE(c->StartAction(Idle, false));
  EXPECT_FALSE(c->StartRun({1, 0, 0}));
  EXPECT_FALSE(c->StartAction(MoveToPosition, to, false));
  EXPECT_FALSE(c->StartAction(Skill, skill, false));
  EXPECT_FALSE(c->StartAction(Dash, dash, false));
  EXPECT_FALSE(c->StartAction(Rotate, RotateData{}, false));
  EXPECT_FALSE(c->StartAction(AttackWeapon, false));  // this kind's attack honours the locks
  // Hit is not among the types a stun locks, so a hit reaction can run beside the stun.
  EXPECT_TRUE(c->StartHitAction(ProjectileHitData{}));

  Step(hero);
  EXPECT_TRUE(c->IsActive(Stun));
  // Needs the id that AddCC gave. The entry, its locks and the Stun action all go within this
  // call.
  hero->EndCC(CharacterCCType::Stun, stun);
  EXPECT_FALSE(hero->IsCC(CharacterCCType::Stun));
  EXPECT_FALSE(Locked(Idle));
  EXPECT_FALSE(c->IsActive(Stun));
  // The hit reaction still runs, so nothing starts Idle yet; once it ends, Idle comes back.
  Step(hero, 40);
  EXPECT_EQ(c->Running(), Names{"Idle"});
  EXPECT_TRUE(c->StartRun({1, 0, 0}));
}

TEST_F(CrowdControlTest, DeathAndKnockbackStillStartWhileStunned) {
  const int stun = hero->AddCC(CharacterCCType::Stun);
  ASSERT_EQ(stun, 1);
  const int knock = hero->AddCC(CharacterCCType::Knockback, Push(30));
  ASSERT_EQ(knock, 2);  // one id series for both kinds
  EXPECT_TRUE(c->IsActive(Knockback));
  // The action is handed the id of its own entry, which lets it end that entry when its time runs
  // out.
  EXPECT_EQ(c->Get<KnockbackAction>(Knockback)->held.ccLockId, knock);
  EXPECT_EQ(c->Get<KnockbackAction>(Knockback)->held.power.x, 30.0f);
  // The knockback runs out (0.2 s) and ends its entry; the stun still holds Idle, Run and the move.
  Step(hero, 15);
  EXPECT_FALSE(hero->IsCC(CharacterCCType::Knockback));
  EXPECT_TRUE(Locked(Idle));
  EXPECT_TRUE(Locked(CharacterActionType::Run));
  EXPECT_FALSE(c->StartRun({1, 0, 0}));
  hero->EndCC(CharacterCCType::Stun, stun);
  EXPECT_FALSE(Locked(CharacterActionType::Run));
  EXPECT_TRUE(c->StartAction(Death, false));
}

TEST_F(CrowdControlTest, AKnockbackThatCannotStartReleasesItsLocksAtOnce) {
  data.RuntimeStat.Set(StatType::HP, 0);
  const int knock = hero->AddCC(CharacterCCType::Knockback, Push(10));
  // The id is valid although the entry is already over, so a positive result does not prove that a
  // knockback is running.
  EXPECT_GE(knock, 1);
  EXPECT_FALSE(c->IsActive(Knockback));
  EXPECT_FALSE(hero->IsCC(CharacterCCType::Knockback));
  EXPECT_FALSE(Locked(Idle));
  hero->EndCC(CharacterCCType::Knockback, knock);  // ignored
  EXPECT_FALSE(Locked(Idle));
}

TEST_F(CrowdControlTest, KnockbackDataIsRefusedWhileImmuneButThePlainFormIsNot) {
  const int immune = hero->Immune()->Immune(ImmuneType::Knockback);
  EXPECT_EQ(hero->AddCC(CharacterCCType::Knockback, Push(10)), -1);
  EXPECT_FALSE(hero->IsCC(CharacterCCType::Knockback));
  // Without data no action starts; the locks hold until the entry is ended.
  const int plain = hero->AddCC(CharacterCCType::Knockback);
  EXPECT_GE(plain, 1);
  EXPECT_FALSE(c->IsActive(Knockback));
  EXPECT_TRUE(Locked(CharacterActionType::Run));
  hero->EndCC(CharacterCCType::Knockback, plain);
  EXPECT_FALSE(Locked(CharacterActionType::Run));
  hero->Immune()->UnImmune(ImmuneType::Knockback, immune);
  EXPECT_GE(hero->AddCC(CharacterCCType::Knockback, Push(10)), 1);
}

TEST_F(CrowdControlTest, UnknownEntriesAndTypes) {
  platform::LogCapture capture;
  // Ending an entry that does not exist logs no error: the only error captured below comes from
  // the undefined type 9.
  hero->EndCC(CharacterCCType::Stun, 7);
  EXPECT_EQ(hero->AddCC(static_cast<CharacterCCType>(9)), -1);
  EXPECT_EQ(capture.Texts(platform::LogLevel::Error), Names{"정의되지 않은 CCType입니다. [9]"});
  const int stun = hero->AddCC(CharacterCCType::Stun);
  // An id that does not match leaves the stun in place.
  hero->EndCC(CharacterCCType::Stun, stun + 1);
  EXPECT_TRUE(hero->IsCC(CharacterCCType::Stun));
}

TEST_F(CrowdControlTest, ClearForgetsEntriesAndRestartsIds) {
  ASSERT_EQ(hero->AddCC(CharacterCCType::Stun), 1);
  // Clearing the controller also drops the hero's entries and their locks. Ids start at 1 again,
  // so one kept from before could match a newer entry.
  c->Clear();
  EXPECT_FALSE(hero->IsCC(CharacterCCType::Stun));
  EXPECT_FALSE(Locked(Idle));
  EXPECT_EQ(hero->AddCC(CharacterCCType::Stun), 1);
}

}  // namespace
