// The hero's skills on the sample skill rows: MP and its alerts, the auto battle's silence and its
// throttled note, reach by range type, the spreads of torpedo and sector skills, delayed shots and
// their reset, the payload, the auto order, and the refresh of changed slots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/scenes/game_scene_manager.h"
#include "battle/combat/hero_skill_fixture.h"
#include "battle/combat/cooltime_manager.h"
#include "core/input_event_data.h"
#include "model/skills/active_skill_data.h"
#include "platform/log.h"

namespace skill_test {
namespace {

using enum CharacterActionType;
using platform::LogLevel;

constexpr const char* kNoMp = "Not enough MP.";

// The angle is in degrees from -180 to 180, with 0 to the right and 90 up. A missing direction
// becomes the zero vector and also reads as 0, so it can't be told from a shot to the right.
float AngleOf(const ProjectileHitData& hit) {
  const platform::Vector3 d = hit.moveDirection.value_or(platform::Vector3{});
  return std::atan2(d.y, d.x) * 180.0f / 3.14159265f;
}

int Count(const std::vector<std::string>& lines, const std::string& text) {
  return static_cast<int>(std::count(lines.begin(), lines.end(), text));
}

TEST_F(HeroSkillTest, ShortMpAlertsOnAPressIsSilentInAutoAndTheAutoNoteIsThrottled) {
  Equip({101, 105});  // costs 10 and 15
  Foe({100, 0, 0});
  // 5 MP is below both costs, so neither slot can be used.
  heroData.RuntimeStat.Set(StatType::MP, 5);
  hero->OnKeyDownSkill(KeyType::Skill01);
  EXPECT_EQ(Count(Toasts(), kNoMp), 1);
  EXPECT_FALSE(Skills()->IsActive());
  EXPECT_EQ(Skills()->GetUseableAutoSkillNo(), 0);
  EXPECT_EQ(Count(Toasts(), kNoMp), 1) << "the auto battle asks without alerts";

  // Both calls happen at the same game time, so the second falls into the throttle and adds
  // nothing. The earlier alert from the key press doesn't hold back the first note.
  Skills()->ShowAutoSkillFailMessage();
  Skills()->ShowAutoSkillFailMessage();
  EXPECT_EQ(Count(Toasts(), kNoMp), 2) << "one note in ten seconds";
  GameSceneManager::AdvanceGameTime(10.5f);
  Skills()->ShowAutoSkillFailMessage();
  EXPECT_EQ(Count(Toasts(), kNoMp), 3);

  // With the MP back the press uses the skill and pays for it.
  heroData.RuntimeStat.Set(StatType::MP, 50);
  HitAt(0.1f);
  hero->OnKeyDownSkill(KeyType::Skill01);
  EXPECT_TRUE(Skills()->IsActive());
  EXPECT_EQ(Mp(), 40.0);
  // No step has run since the press, so almost the whole cool-down must still be left.
  EXPECT_GT(CooltimeManager::Instance()->GetRemainSkillCooltime(hero, heroData.activeSkill.Item(101)), 4.9f);
}

TEST_F(HeroSkillTest, TheAutoNoteComesFromAnyAutoSlotShortOfMp) {
  Equip({101, 105});  // costs 10 and 15
  Foe({100, 0, 0});
  struct Case {
    double mp;
    bool secondAuto;
    int notes;
  };
  // At 12 only the second slot is short: a note only while that slot is in the auto battle.
  const Case cases[] = {{20, true, 0}, {12, true, 1}, {12, false, 0}, {5, false, 1}};
  int expected = 0;
  // The toasts add up across the cases, so the expected total does too: 0, 1, 1, 2. In the last
  // case 5 MP is short even for the first slot's 10, so the note comes although the second slot is
  // out of the auto battle.
  for (const Case& c : cases) {
    heroData.RuntimeStat.Set(StatType::MP, c.mp);
    // The call is a toggle, so it may run only when the slot's state differs from the one wanted.
    if (heroData.activeSkill.IsAutoUse(heroData.level, 1) != c.secondAuto) heroData.activeSkill.AutoUseToggle(1);
    Skills()->ShowAutoSkillFailMessage(true);
    expected += c.notes;
    EXPECT_EQ(Count(Toasts(), kNoMp), expected) << "mp " << c.mp << " second auto " << c.secondAuto;
    // Steps past the ten-second throttle, so a note in one case can't silence the next.
    GameSceneManager::AdvanceGameTime(10.5f);
  }
}

TEST_F(HeroSkillTest, AWeaponReachFollowsRangeRightAtEachCheckAndTheStartChecksSpeakInOrder) {
  Equip({101, 106});
  Foe({300, 0, 0});
  // 1.2 x 200 = 240 short of 300.
  EXPECT_FALSE(Skills()->IsStartableSkill(101, true));
  EXPECT_EQ(Count(Toasts(), "Too far."), 1);
  EXPECT_FLOAT_EQ(Skills()->Slot(0).Range, 240.0f);
  // 1.2 x 250 = 300, exactly the distance to the monster, which shows that the limit itself is
  // still in reach.
  heroData.RuntimeStat.Set(StatType::RangeRight, 250);
  EXPECT_TRUE(Skills()->IsStartableSkill(101, true)) << "no refresh needed";
  EXPECT_FLOAT_EQ(Skills()->Slot(0).Range, 300.0f);

  // Too close for the volley's minimum range: a warning, no toast.
  const size_t toasts = Toasts().size();
  // This second monster becomes the target, so the checks on 106 measure 30 and not 300.
  Foe({30, 0, 0});
  platform::LogCapture log;
  EXPECT_FALSE(Skills()->IsStartableSkill(106, true));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "목표물이 너무 가까이 있습니다."));
  EXPECT_EQ(Toasts().size(), toasts);
  hero->SetAttackTarget(nullptr);
  EXPECT_FALSE(Skills()->IsStartableSkill(106, true));
  EXPECT_EQ(Count(Toasts(), "No target."), 1);

  // A skill not in a slot, and one beside a running weapon attack.
  EXPECT_FALSE(Skills()->IsStartableSkill(105, true));
  SkillActionData loose;
  loose.skillNo = 105;
  // Entering the action directly skips the start check, so the action itself has to notice that
  // 105 is in no slot, log it and be inactive after the next step.
  Skills()->OnEnter(loose);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "장착되지 않은 스킬을 사용하려고 시도하였습니다. skillNo :105"));
  Tick();
  EXPECT_FALSE(Skills()->IsActive());
  // At 200 the volley has a target neither too near nor too far, so the refusal below can come
  // only from the running weapon attack. The slot's own check doesn't look at that; UseActiveSkill
  // does.
  Foe({200, 0, 0});
  ASSERT_TRUE(hero->ActionController()->StartAction(AttackWeapon, false));
  EXPECT_TRUE(Skills()->IsStartableSkill(106, false)) << "the slot itself would start";
  EXPECT_FALSE(hero->UseActiveSkill(106, false));
}

// The first half places no monster, so the torpedo has no target to aim at. The second half adds
// one for the sector skill.
TEST_F(HeroSkillTest, ATorpedoWithoutATargetRingsTheHeroAndASectorFansOutFromTheTarget) {
  Equip({105, 102});
  HitAt(0.1f);
  ASSERT_TRUE(hero->UseActiveSkill(105, false));
  // Ten steps are about 0.167 seconds, past the hit time of 0.1.
  Tick(10);
  ASSERT_EQ(Shots().size(), 4u);
  const float torpedo[] = {90.0f, 180.0f, -90.0f, 0.0f};  // up, left, down, right
  for (size_t k = 0; k < 4; ++k) {
    // The remainder takes out full turns, because the shot to the left may read as 180 or -180:
    // -180 - 180 = -360, which becomes 0.
    EXPECT_NEAR(std::remainder(AngleOf(Shots()[k].hit) - torpedo[k], 360.0f), 0.0f, 1e-3f) << k;
    EXPECT_EQ(Shots()[k].hit.targetID, -1);
  }

  // With the ten steps before, this passes the one-second clip, so the torpedo has ended before
  // the next skill starts.
  Tick(60);
  Forget();
  Foe({100, 0, 0});
  ASSERT_TRUE(hero->UseActiveSkill(102, false));
  Tick(10);
  ASSERT_EQ(Shots().size(), 3u);
  const float base = AngleOf(Shots()[0].hit);
  const float sector[] = {0.0f, 30.0f, -30.0f};
  // The fan is measured against its first shot: centre, then 30 degrees to one side, then 30 to
  // the other. The aim of the centre shot is checked apart, with a wider margin. Sector shots
  // carry no target id even though the hero has a target.
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_NEAR(AngleOf(Shots()[k].hit) - base, sector[k], 1e-3f) << k;
    EXPECT_EQ(Shots()[k].hit.targetID, -1);
  }
  EXPECT_NEAR(base, 0.0f, 5.0f) << "toward the target on the right";
}

TEST_F(HeroSkillTest, DelayedShotsComeEveryFifthOfASecondAndASecondUseTakesBackTheFirstUsesShots) {
  Equip({106});
  Foe({200, 0, 0});
  HitAt(0.1f);
  ASSERT_TRUE(hero->UseActiveSkill(106, false));
  std::vector<float> times;
  const float start = GameSceneManager::GameTime();
  // At most one time is noted per step, so two shots made in the same step would leave fewer than
  // three times and fail the size check. The 60 steps also bound the wait.
  for (int i = 0; i < 60 && Shots().size() < 3; ++i) {
    const size_t before = Shots().size();
    Tick();
    if (Shots().size() > before) times.push_back(GameSceneManager::GameTime() - start);
  }
  ASSERT_EQ(times.size(), 3u);
  // Shots can appear only on a step, so each time may be off by a frame or so.
  EXPECT_NEAR(times[1] - times[0], 0.2f, 1.5f * kFrame);
  EXPECT_NEAR(times[2] - times[0], 0.4f, 1.5f * kFrame);

  // A short clip lets the skill go again while the first shot flies and the other two wait.
  Tick(45);
  // The three shots take about 30 steps and 45 more have followed, roughly 1.25 seconds against a
  // clip of 1.
  ASSERT_FALSE(Skills()->IsActive());
  Forget();
  // A clip of 0.15 seconds ends after about 9 steps. Eight steps pass the hit at 0.1 and make the
  // first shot; two more end the action, while the second shot, due near 0.3, is still waiting.
  Look()->skillLength = 0.15f;
  CooltimeManager::Instance()->ClearSkillCooltimeAll(hero);
  ASSERT_TRUE(hero->UseActiveSkill(106, false));
  Tick(8);
  ASSERT_EQ(Shots().size(), 1u);
  const int first = Shots()[0].id;
  EXPECT_EQ(projectiles->DelayCreateList().size(), 2u);
  Tick(2);
  CooltimeManager::Instance()->ClearSkillCooltimeAll(hero);
  ASSERT_TRUE(hero->UseActiveSkill(106, false));
  Tick(8);
  // Two waiting shots are those of the second use alone; kept ones from the first use would raise
  // the count.
  EXPECT_EQ(projectiles->DelayCreateList().size(), 2u) << "the first use's waiting shots are dropped";
  // The finished projectile may already have been taken away, so both a null result and a finished
  // one count as ended.
  const Projectile* old = projectiles->Get(first, true);
  EXPECT_TRUE(old == nullptr || old->IsFinish) << "the first use's flying shot ends";
  Tick(40);
  EXPECT_EQ(Shots().size(), 4u) << "one shot of the first use and three of the second";
}

TEST_F(HeroSkillTest, ThePayloadScalesTheDamageInSinglePrecisionAndCarriesTheSkillsBuff) {
  Equip({101, 107});
  Foe({100, 0, 0});
  const ProjectileHitData& hit = Skills()->Slot(0).GetHitData();
  EXPECT_EQ(hit.physicalDamage.damageBase, 300) << "200 x 1.5";
  EXPECT_EQ(hit.spellDamage.damageBase, 0) << "no spell rate";
  EXPECT_EQ(hit.skillNo, 101);
  EXPECT_EQ(hit.skillDamageType, SkillDamageType::PhysicalDamage);
  EXPECT_EQ(hit.targetID, hero->AttackTargetID);
  EXPECT_FLOAT_EQ(hit.retargetingRange, 240.0f);
  // The payload follows the current stat without a refresh of the hero: 0 x 1.5 = 0.
  heroData.RuntimeStat.Set(StatType::PhysicalDamage, 0);
  EXPECT_EQ(Skills()->Slot(0).GetHitData().physicalDamage.damageBase, 0);

  const ProjectileHitData& buff = Skills()->Slot(1).GetHitData();
  EXPECT_EQ(buff.applyBuffNo, 40005);
  EXPECT_EQ(buff.applyBuffLevel, heroData.activeSkill.Item(107)->ApplyBuffLevel());
  EXPECT_FALSE(buff.applyBuffIsHostile);
  EXPECT_EQ(buff.physicalDamage.damageBase, 0) << "a buff deals no damage";
}

TEST_F(HeroSkillTest, TheAutoOrderTriesTheSkillUsedLongestAgoFirstAndTheBuffOrderKeepsFriendlyBuffs) {
  Equip({105, 106, 107});
  CooltimeManager* cooltimes = CooltimeManager::Instance();
  // Slots 0, 1 and 2 hold 105, 106 and 107. With 106 used at 10 and 105 at 12, the order by last
  // use is slot 2, slot 1, slot 0.
  cooltimes->OnUseSkill(hero, heroData.activeSkill.Item(106));  // at 10
  GameSceneManager::AdvanceGameTime(2.0f);
  cooltimes->OnUseSkill(hero, heroData.activeSkill.Item(105));  // at 12
  HeroSkill::OrderList* order = Skills()->GetAutoSkillOrderList(false);
  // Slots that are still cooling down stay in the list; it only orders them, and the choice of a
  // usable skill comes later.
  ASSERT_EQ(order->size(), 3u);
  EXPECT_EQ((*order)[0].first, 2) << "never used";
  EXPECT_EQ((*order)[1].first, 1);
  EXPECT_EQ((*order)[2].first, 0);
  // The list is handed back after reading and its pointer isn't used again; the next call supplies
  // another one.
  HeroSkill::ReleaseOrderList(order);
  order = Skills()->GetAutoSkillOrderList(true);
  ASSERT_EQ(order->size(), 1u);
  EXPECT_EQ((*order)[0].first, 2);
  HeroSkill::ReleaseOrderList(order);

  // No monster was placed, so the barrier is chosen without any attack target.
  EXPECT_EQ(Skills()->GetUseableAutoBuffSkillNo(), 107);
  EXPECT_EQ(Skills()->GetUseableAutoSkillNo(), 107);
  heroData.activeSkill.AutoUseToggle(2);
  // Zero stands for no usable skill.
  EXPECT_EQ(Skills()->GetUseableAutoSkillNo(), 0) << "the others cool down and the barrier is not marked";
}

TEST_F(HeroSkillTest, ACharacterActionSkillHandsOverToTheDashAndOnlyChangedSlotsRefresh) {
  Equip({108, 105});
  Foe({200, 0, 0});
  ASSERT_TRUE(hero->UseActiveSkill(108, false));
  EXPECT_TRUE(Skills()->ExitBySkillAction());
  EXPECT_TRUE(hero->ActionController()->IsActive(Dash));
  // The hand-over still pays the skill's cost: 100 - 10 = 90.
  EXPECT_EQ(Mp(), 90.0);
  Tick();
  EXPECT_FALSE(Skills()->IsActive());

  // Nothing has changed since Equip refreshed the hero, so there is nothing to refresh.
  EXPECT_FALSE(Skills()->CheckRefreshSkills());
  heroData.activeSkill.Item(105)->LevelUp();
  EXPECT_TRUE(Skills()->CheckRefreshSkills());
  // The check stores the level it has seen in the slot. Only the slot of 105 moves from 1 to 2,
  // and a second check finds no difference.
  EXPECT_EQ(Skills()->Slot(1).lastLevel, 2);
  EXPECT_EQ(Skills()->Slot(0).lastLevel, 1);
  EXPECT_FALSE(Skills()->CheckRefreshSkills());
}

}  // namespace
}  // namespace skill_test
