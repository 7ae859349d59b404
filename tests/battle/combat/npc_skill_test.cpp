// Monster and creature skills on test characters: the weighted auto pick and its cool-downs, the
// four slots, the payload, the torpedo spread, the telegraph and its unmarked fallback.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/game_scene_manager.h"
#include "battle/combat/attack_fixture.h"
#include "battle/combat/npc_skill.h"
#include "battle/combat/cooltime_manager.h"
#include "model/skills/monster_skill_info.h"
#include "platform/log.h"
#include "platform/random.h"

namespace attack_test {
namespace {

using battle_test::TestCharacter;
using battle_test::TestController;
using enum CharacterActionType;

// A skill action over rows the test hands it, with their rates by position.
class RowSkill : public NPCSkill<NPCSkillActionBehaviour> {
 public:
  using NPCSkill::NPCSkill;
  // Hands back the plain NPCSkillActionBehaviour, so the tests exercise that class itself and not
  // one derived from it.
  std::unique_ptr<NPCSkillActionBehaviour> CreateSkillActionBehaviour(Character* owner) override {
    return std::make_unique<NPCSkillActionBehaviour>(owner);
  }
  const std::vector<const MonsterSkillInfo*>& GetSkillAll() const override { return rows; }
  // Rates are matched to rows by position, not by number. A row without a rate beside it and a
  // number without a row both give 0, the rate the auto pick leaves out.
  int32_t GetSkillProb(int32_t skillNo) const override {
    for (size_t i = 0; i < rows.size(); ++i)
      if (rows[i]->no == skillNo) return i < rates.size() ? rates[i] : 0;
    return 0;
  }
  // Plain pointers into the fixture's store. That is a std::map, whose elements stay where they
  // are when others are added, so these stay valid across Add calls.
  std::vector<const MonsterSkillInfo*> rows;
  std::vector<int32_t> rates;
};

class NPCSkillTest : public AttackTest {
 protected:
  // Builds the monster with an idle, a skill and a weapon attack action, the last so that a test
  // can have an attack running when it asks for a skill. The hero stands 100 units away along x,
  // the distance the ranges in the tests are chosen around. Both join the registry before the
  // monster takes the hero as its attack target.
  void SetUp() override {
    AttackTest::SetUp();
    monster = Attacker([](TestController& c) {
      c.Add(std::make_unique<battle_test::IdleAction>(&c));
      c.Add(std::make_unique<RowSkill>(&c));
      c.Add(std::make_unique<battle_test::AttackAction>(&c, AttackWeapon, std::vector<CharacterActionType>{}));
    }, [](battle_test::TestData& data) {
      data.partyId = RelationManager::Instance()->MonsterParty->ID;
      data.RuntimeStat.Set(StatType::SpellDamage, 40);
    });
    monster->SetLocalPosition({0, 0, 0});
    hero = Hero({100, 0, 0});
    Join();
    monster->SetAttackTarget(hero);
  }
  RowSkill* Skills() const { return monster->Controller()->Get<RowSkill>(Skill); }
  // Adds a row and its rate together, which keeps the two lists in step; use a new number per
  // call, since a repeated one would list the same row twice. The defaults give a skill without a
  // clip, reaching 300 units, with 10 s of cool-down. The returned reference lets a test change
  // the row afterwards, followed by Refresh where the slot has to take the change in.
  MonsterSkillInfo& Add(int32_t no, int32_t rate, const char* type = "nontarget") {
    MonsterSkillInfo& row = store[no];
    row.no = no;
    row.type = type;
    row.action = SkillActionType::None;
    row.range_type = RangeType::Distance;
    row.range = 300;
    row.damage_type = StatType::PhysicalDamage;
    row.p_dam = 1.5f;
    row.cooltime = 10;
    row.count = 1;
    row.projectile_name = "monster_bullet";
    Skills()->rows.push_back(&row);
    Skills()->rates.push_back(rate);
    return row;
  }
  void Refresh() { Skills()->Refresh(); }
  // The skill numbers the auto battle picks in that many draws.
  std::map<int, int> Picks(int draws) {
    std::map<int, int> picks;
    for (int i = 0; i < draws; ++i) ++picks[Skills()->GetUseableAutoSkillNo()];
    return picks;
  }

  std::map<int32_t, MonsterSkillInfo> store;
  TestCharacter* monster = nullptr;
  projectile_test::Target* hero = nullptr;
};

// The seed makes the draws repeatable. With rates 30 and 70 the second skill's share is 70 / (30 +
// 70) = 0.70; over 10000 draws its standard deviation is about 0.005, so the margin of 0.02 is
// wide enough for a right pick and narrow enough to catch a wrong weighting.
TEST_F(NPCSkillTest, TheAutoPickFollowsTheRatesAndSkipsCoolingAndZeroRateSkills) {
  Add(1, 30);
  Add(2, 70);
  Add(3, 0);
  Refresh();
  platform::Random::InitState(11);
  std::map<int, int> picks = Picks(10000);
  EXPECT_EQ(picks.count(3), 0u) << "a rate of 0 is never picked";
  EXPECT_EQ(picks[1] + picks[2], 10000);
  EXPECT_NEAR(picks[2] / 10000.0, 0.70, 0.02);

  // A used skill cools down for its row's seconds: the other one alone is left.
  monster->OnUseSkill(&store.at(1));
  picks = Picks(200);
  EXPECT_EQ(picks[2], 200);
  // Half a second more than the row's 10 s, which avoids testing the exact end of the cool-down.
  GameSceneManager::AdvanceGameTime(10.5f);
  EXPECT_GT(Picks(200)[1], 0) << "back once its cool-down ran out";
}

TEST_F(NPCSkillTest, OnlyTheFirstFourSkillsGetSlots) {
  for (int no = 1; no <= 5; ++no) Add(no, 10);
  Refresh();
  // The count covers the fifth row too, although that row has no slot: its index is -1 and it
  // cannot be started.
  EXPECT_EQ(Skills()->SkillCount(), 5);
  for (int no = 1; no <= 4; ++no) EXPECT_EQ(Skills()->GetSkillIndex(no), no - 1);
  EXPECT_EQ(Skills()->GetSkillIndex(5), -1);
  EXPECT_FALSE(Skills()->IsStartableSkill(5, false));
  platform::LogCapture log;
  // Number 7 has no row at all, unlike 5, which has a row but no slot.
  EXPECT_FALSE(Skills()->IsUseable(7, true));
  EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "not find SkillAttackActionBehaviour![7]"));
}

TEST_F(NPCSkillTest, AUseStartsTheCooldownAndATargetedSkillNeedsItsTargetInReach) {
  MonsterSkillInfo& aimed = Add(1, 10, "target");
  // The hero is 100 units away, so a range of 50 falls short and the 150 set below reaches it.
  aimed.range = 50;
  Refresh();
  platform::LogCapture log;
  EXPECT_FALSE(Skills()->IsStartableSkill(1, true));
  EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "목표물이 사정거리를 벗어났습니다."));
  aimed.range = 150;
  Refresh();
  EXPECT_TRUE(monster->UseActiveSkill(1, false));
  EXPECT_EQ(Made().size(), 1u) << "no clip: the skill acts at once";
  EXPECT_FALSE(Skills()->IsStartableSkill(1, true));
  EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "not yet cootime!"));
  // Refused while the weapon attack runs, even off cool-down.
  GameSceneManager::AdvanceGameTime(11.0f);
  // The 11 s just passed outlast the 10 s cool-down, so the refusal below can come from the
  // running attack alone. If the attack did not start, that check would prove nothing, hence the
  // assert.
  ASSERT_TRUE(monster->Controller()->StartAction(AttackWeapon, false));
  EXPECT_FALSE(monster->UseActiveSkill(1, false));
}

TEST_F(NPCSkillTest, ThePayloadScalesTheDamageAndNamesTheDamageKind) {
  // The expected damages are the owner's stat times the row's factor, cut to a whole number and
  // not below zero: 7 * 1.5 = 10.5 gives 10, 40 * 2 = 80, and 7 * -0.5 gives 0 instead of a
  // negative damage. HP as the damage type leaves the kind empty, while the spell part still
  // counts.
  struct Case {
    StatType damageType;
    float pDam, sDam;
    int64_t physical, spell;
    std::optional<SkillDamageType> kind;
  };
  // Physical 7 and spell 40 from the owner's stats.
  const Case cases[] = {
      {StatType::PhysicalDamage, 1.5f, 0.0f, 10, 0, SkillDamageType::PhysicalDamage},
      {StatType::SpellDamage, 0.0f, 2.0f, 0, 80, SkillDamageType::SpellDamage},
      {StatType::HP, -0.5f, 1.0f, 0, 40, std::nullopt},
      {StatType::PhysicalDamage, 0.0f, 0.0f, 0, 0, SkillDamageType::PhysicalDamage},
  };
  MonsterSkillInfo& row = Add(1, 10);
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::EnumToString(c.damageType));
    row.damage_type = c.damageType;
    row.p_dam = c.pDam;
    row.s_dam = c.sDam;
    // The row was changed in place, so the slot has to be refreshed before its payload is read.
    Refresh();
    const ProjectileHitData& hit = Skills()->Slot(0)->GetHitData();
    EXPECT_EQ(hit.physicalDamage.damageBase, c.physical);
    EXPECT_EQ(hit.spellDamage.damageBase, c.spell);
    EXPECT_EQ(hit.skillDamageType, c.kind);
    // The payload carries 0 here although the row's own number is 1.
    EXPECT_EQ(hit.skillNo, 0);
    EXPECT_EQ(hit.targetID, hero->RuntimeID());
  }
}

TEST_F(NPCSkillTest, ATorpedoFiresEvenlyAroundStartingTowardTheTarget) {
  MonsterSkillInfo& row = Add(1, 10);
  // Six shots share the full circle, 360 / 6 = 60 degrees apart. The hero lies along positive x
  // from the monster, so the first shot is expected at angle 0.
  row.range_type = RangeType::Torpedo;
  row.count = 6;
  Refresh();
  ASSERT_TRUE(monster->UseActiveSkill(1, false));
  const auto& made = Made();
  ASSERT_EQ(made.size(), 6u);
  for (size_t k = 0; k < made.size(); ++k) {
    SCOPED_TRACE(k);
    ASSERT_TRUE(made[k].hit.moveDirection.has_value());
    const platform::Vector3 d = *made[k].hit.moveDirection;
    const float angle = std::atan2(d.y, d.x) * 180.0f / 3.14159265f;
    const float expected = std::remainder(60.0f * static_cast<float>(k), 360.0f);
    // The outer remainder compares angles across the wrap: at k = 3 the shot may come out as -180
    // while 180 is expected, and the difference of 360 folds back to 0.
    EXPECT_NEAR(std::remainder(angle - expected, 360.0f), 0.0f, 1e-3f);
    // The shots fly by direction, so none carries the hero's id although the monster has it as
    // target.
    EXPECT_EQ(made[k].hit.targetID, -1);
  }
  // Without a target the first one flies straight up.
  Tick();
  ForgetMade();
  monster->SetAttackTarget(nullptr);
  GameSceneManager::AdvanceGameTime(11.0f);
  ASSERT_TRUE(monster->UseActiveSkill(1, false));
  ASSERT_FALSE(Made().empty());
  EXPECT_NEAR(Made()[0].hit.moveDirection->y, 1.0f, 1e-5f);
}

TEST_F(NPCSkillTest, ATelegraphMarksTheTargetAndTwoPlacesAwayAndFiresAtThemAndAnUnmarkedUseFiresPlain) {
  MonsterSkillInfo& row = Add(1, 10, "target");
  row.count = 3;
  row.range = 400;
  row.action = SkillActionType::Skill1;
  Refresh();
  // The skill clip is the look's last one, 1 s long; its hit comes at 0.5 s.
  LookOf(monster)->table[LookOf(monster)->GetLastPlayAnimationClipName(CharacterLook::MainType::Body)] = 0.5f;
  // Refreshed a second time, now that the hit time is in the look's table under the clip's name.
  Skills()->Refresh();
  ASSERT_TRUE(monster->UseActiveSkill(1, false));
  Skills()->OnTargeting();
  // A reference to the slot's own list, not a copy: the marks must outlast the ticks below, where
  // the shots are compared with them, and the next use empties it.
  const std::vector<NPCSkillActionBehaviour::TargetData>& places = Skills()->Slot(0)->targetList;
  ASSERT_EQ(places.size(), 3u);
  const platform::Vector3 at = hero->node()->position();
  EXPECT_EQ(places[0].position, at);
  for (size_t k = 1; k < places.size(); ++k) EXPECT_NEAR((places[k].position - at).magnitude(), 250.0f, 1e-2f);
  Tick(70);
  const auto& made = Made();
  ASSERT_EQ(made.size(), 3u);
  for (size_t k = 0; k < made.size(); ++k) {
    EXPECT_EQ(made[k].hit.targetID, -1);
    ASSERT_TRUE(made[k].hit.moveDirection.has_value());
    const platform::Vector3 expected = places[k].position - made[k].hit.startPosition;
    EXPECT_NEAR((*made[k].hit.moveDirection - expected).magnitude(), 0.0f, 1e-3f) << "toward the place, not normalised";
  }

  // The next use finds no target within reach and marks nothing: plain shots, with no direction
  // left from the use before.
  ForgetMade();
  // A targeted skill would be refused with the hero out of reach; as "nontarget" it can still be
  // used. The hero moves to 1000, well past the range of 400.
  row.type = "nontarget";
  hero->SetLocalPosition({1000, 0, 0});
  hero->Data->position = {1000, 0, 0};
  Tick();
  GameSceneManager::AdvanceGameTime(11.0f);
  ASSERT_TRUE(monster->UseActiveSkill(1, false));
  EXPECT_TRUE(Skills()->Slot(0)->targetList.empty()) << "the use forgets the earlier marks";
  Skills()->OnTargeting();
  EXPECT_TRUE(Skills()->Slot(0)->targetList.empty());
  Tick(70);
  ASSERT_EQ(Made().size(), 3u);
  for (const auto& shot : Made()) EXPECT_FALSE(shot.hit.moveDirection.has_value());
}

}  // namespace
}  // namespace attack_test
