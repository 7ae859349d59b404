/*
 * Checks how a hero's active skills are learned, priced, levelled, put in quick slots, saved and
 * read by combat code. The fixture loads a few skill, level-up and passive rows before each test,
 * so the expected numbers follow from those rows. Most tests drive a bare inventory and pass hero
 * level, points and gold as arguments, while the point and cooldown tests go through a hero
 * record. The cooldown test also uses a shared game clock and cooldown manager, so it resets the
 * first and clears its hero from the second.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "support/idle_hero.h"
#include "app/scenes/game_scene_manager.h"
#include "battle/characters/character_manager.h"
#include "battle/combat/cooltime_manager.h"
#include "model/player/hero_data.h"
#include "model/skills/active_skill_data.h"
#include "model/skills/active_skill_inventory.h"
#include "platform/log.h"
#include "skill_tables_fixture.h"

namespace {

using Game::Network::Server::ActiveSkillReponse;
using Game::Network::Server::IntArray;
using Game::Network::Server::IntArrays;
using platform::LogLevel;
using Result = ActiveSkillinventory::IsLearnableResult;

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

class ActiveSkillInventoryTest : public skill_test::SkillHeroTest {
 protected:
  void SetUp() override {
    // Two points per hero level: the level 10 hero below has 20, the level 4 hero 8.
    AddPointsPerLevel(2);
    AddActiveSkills(
        // A chain 1 <- 2 <- 3 <- 4, a skill without a schedule, and a prerequisite circle 6 <-> 7.
        ActiveRow(1, 1, "All", 0, 1, "PhysicalDamage,1.5,0.1,2,0.5;") + ActiveRow(2, 1, "All", 1, 1) +
        ActiveRow(3, 1, "All", 2, 2) + ActiveRow(4, 1, "All", 3, 2) + ActiveRow(5, 1, "All", 0, 9) +
        ActiveRow(6, 2, "All", 7, 1) + ActiveRow(7, 2, "All", 6, 1) +
        ActiveRow(8, 2, "All", 0, 1,
                  "Count,3,1,5,2;CountRadius,2.7,0,0,0;SummonNo,4,0,0,0;SummonCount,1.9,0,0,0;", 20, "arrow") +
        ActiveRow(9, 3, "All", 0, 1, "Alter,0.5,0,0,0;TargetHpDamage,0.02,0,0,0;"));
    AddLevelUps("1,1,1,1,100,200,300,400\n2,2,1,10,500,1000,1500,2000\n");
    // One passive at 1 point to learn and 1 per level, so that the point test can spend from both
    // inventories.
    AddPassives("1,p1,Normal,i,20,True,0,0,1,1,MaxHP,10,2.5,None,0,0,None,0,0\n");
    LoadToEnd();
  }
  const ActiveSkillInfo* Row(int no) { return tables()->Get<ActiveSkillInfo>(no); }
  // A hold entry pairs a skill number with its level; slot lists skill numbers by position, with 0
  // for an empty one.
  static ActiveSkillReponse Saved(IntArrays hold, IntArray slot) {
    ActiveSkillReponse saved;
    saved.hold = std::move(hold);
    saved.slot = std::move(slot);
    return saved;
  }

  // Starts empty in every test, because gtest builds a new fixture object for each.
  ActiveSkillinventory inventory;
};

// After the skill number come points, hero level and gold. Skill 4 needs level 10, 500 gold, 2
// points and skill 3, and the calls meet these one at a time: level 9 fails on level although gold
// and points are short too, then gold, then points, then the prerequisite.
TEST_F(ActiveSkillInventoryTest, CanLearnAnswersTheFirstFailingStep) {
  EXPECT_EQ(inventory.CanLearn(99, 100, 100, 1'000'000, false), Result::Not_exist_skill);
  // Skill 5 has a row but no schedule, and is answered like a number without a row.
  EXPECT_EQ(inventory.CanLearn(5, 100, 100, 1'000'000, false), Result::Not_exist_skill);
  EXPECT_EQ(inventory.CanLearn(4, 0, 9, 0, false), Result::Not_enough_level);
  EXPECT_EQ(inventory.CanLearn(4, 0, 10, 499, false), Result::Not_enough_gold);
  EXPECT_EQ(inventory.CanLearn(4, 1, 10, 500, false), Result::Not_enough_sp);
  EXPECT_EQ(inventory.CanLearn(4, 2, 10, 500, false), Result::Need_prev_skill_learn);
  ASSERT_TRUE(inventory.Learn(1));
  ASSERT_TRUE(inventory.Learn(2));
  ASSERT_TRUE(inventory.Learn(3));
  EXPECT_TRUE(inventory.IsLearnable(4, 2, 10, 500, false));
  EXPECT_EQ(inventory.CanLearn(1, 2, 10, 500, false), Result::Already_learn);
  EXPECT_FALSE(inventory.Learn(99));
  EXPECT_TRUE(inventory.PrevSkillLearn(Row(4)));
  EXPECT_FALSE(inventory.PrevSkillLearn(nullptr));
}

TEST_F(ActiveSkillInventoryTest, ThePathPriceAddsTheUnlearnedPrerequisitesAndStopsAtALearnedOne) {
  auto price = inventory.GetPriceInfoOfSkillLearningSkillPath(Row(4));
  // Skills 4 and 3 add 2 points and 500 gold each, 2 and 1 add 1 point and 100 gold each: 6 points
  // and 1200 gold.
  EXPECT_EQ(price.sp, 2 + 2 + 1 + 1);
  EXPECT_EQ(price.gold, 500 + 500 + 100 + 100);
  // Learn accepts skill 2 although skill 1 is not held, so it does not check prerequisites. The
  // walk from 4 then stops at 2 and adds up 4 and 3 alone.
  ASSERT_TRUE(inventory.Learn(2));
  price = inventory.GetPriceInfoOfSkillLearningSkillPath(Row(4));
  EXPECT_EQ(price.sp, 4);
  EXPECT_EQ(price.gold, 1000);
  // A target already learned costs 0, which must stay distinct from the maximum that marks a path
  // without a price.
  price = inventory.GetPriceInfoOfSkillLearningSkillPath(Row(2));
  EXPECT_EQ(price.sp, 0);
  EXPECT_EQ(price.gold, 0);
  // A path that cannot be priced gives the int64 maximum, so a comparison with held points or gold
  // fails. Null, the missing schedule and the circle end this way.
  price = inventory.GetPriceInfoOfSkillLearningSkillPath(nullptr);
  EXPECT_EQ(price.sp, kMax);
  EXPECT_EQ(price.gold, kMax);
  price = inventory.GetPriceInfoOfSkillLearningSkillPath(Row(5));
  EXPECT_EQ(price.gold, kMax);

  platform::LogCapture capture;
  // 6 needs 7 and 7 needs 6, so a walk that only followed prerequisites would never end. It has to
  // notice the circle, give the maximum and log one error.
  price = inventory.GetPriceInfoOfSkillLearningSkillPath(Row(6));
  EXPECT_EQ(price.sp, kMax);
  EXPECT_EQ(price.gold, kMax);
  EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
}

TEST_F(ActiveSkillInventoryTest, LevelsRiseWithinTheMaxAndCostTheirTierPrice) {
  ASSERT_TRUE(inventory.Learn(1));
  // From level 1 the next level costs 1 point and 100 gold, so 99 gold or 0 points is refused.
  EXPECT_FALSE(inventory.IsPossibleLevelUp(1, 1, 99, false));
  EXPECT_FALSE(inventory.IsPossibleLevelUp(1, 0, 100, false));
  EXPECT_TRUE(inventory.IsPossibleLevelUp(1, 1, 100, false));
  EXPECT_FALSE(inventory.IsPossibleLevelUp(2, 1, 100, false)) << "not held";

  // 1 + 14 = 15. Another 10 would pass the maximum of 20 and is refused whole, not cut to 20; 5
  // more lands exactly on it.
  ASSERT_TRUE(inventory.LevelUp(1, 14));
  EXPECT_FALSE(inventory.LevelUp(1, 10));
  EXPECT_EQ(inventory.GetLevel(1), 15);
  ASSERT_TRUE(inventory.LevelUp(1, 5));
  EXPECT_TRUE(inventory.IsMaxLevel(1));
  EXPECT_FALSE(inventory.IsPossibleLevelUp(1, 100, 100'000, false));
  // Starting at -1 shows that the failing call still writes 0 to its output.
  int64_t gold = -1;
  EXPECT_FALSE(inventory.Item(1)->TryGetLevelUpGold(gold));
  EXPECT_EQ(gold, 0);
  EXPECT_FALSE(inventory.LevelUp(1, 1));
  EXPECT_EQ(inventory.GetTotalLevel(), 20);
}

TEST_F(ActiveSkillInventoryTest, RemainingPointsAreTheLevelsPointsLessBothInventories) {
  HeroData hero;
  hero.level = 10;
  ASSERT_TRUE(hero.activeSkill.Add(1, 3));  // 1 + 1 x 2
  ASSERT_TRUE(hero.activeSkill.Add(3, 1));  // 2
  ASSERT_TRUE(hero.passiveSkill.Add(1, 3));  // 1 + 1 x 2
  EXPECT_EQ(hero.activeSkill.GetUsePoint(), 5);
  EXPECT_EQ(hero.passiveSkill.GetUsePoint(), 3);
  // 10 levels x 2 = 20 points; less 5 for active and 3 for passive skills, 12 remain.
  EXPECT_EQ(hero.GetTotalSkillPoint(), 20);
  EXPECT_EQ(hero.GetRemainSkillPoint(), 12);

  // The 12 points are enough, so gold alone decides: the step from level 3 still costs the first
  // price, 100.
  hero.wealth.Set(GoodsType::Gold, 0);
  EXPECT_FALSE(hero.activeSkill.Item(1)->IsEnoughLevelUp(hero));
  hero.wealth.Set(GoodsType::Gold, 100);
  EXPECT_TRUE(hero.activeSkill.Item(1)->IsEnoughLevelUp(hero));
  // Skills 2 and 8 can be learned with 12 points and 100 gold.
  EXPECT_TRUE(hero.activeSkill.NotiBadge(&hero));
  hero.level = 4;  // 8 points: every point spent
  // 4 x 2 = 8 points equals the 5 + 3 spent, so the 100 gold still held does not light the badge.
  EXPECT_FALSE(hero.activeSkill.NotiBadge(&hero));
}

TEST_F(ActiveSkillInventoryTest, QuickSlotsOpenByLevelMoveReplaceAndRefuseWithoutRoom) {
  for (int no : {1, 2, 3, 4}) ASSERT_TRUE(inventory.Learn(no));
  // Slots count from 0. Slot 3 opens at level 50; index 8 is past the eight slots and gets the int
  // maximum, which keeps it shut.
  EXPECT_EQ(ActiveSkillinventory::GetSlotLevel(3), 50);
  EXPECT_EQ(ActiveSkillinventory::GetSlotLevel(8), std::numeric_limits<int>::max());
  EXPECT_FALSE(inventory.IsEmptySlot(49, 3));
  EXPECT_TRUE(inventory.IsEmptySlot(50, 3));
  // Index -1 asks for the first empty open slot. At level 49 slots 0 to 2 are open, so three
  // skills fit and the fourth finds no room.
  for (int no : {1, 2, 3}) ASSERT_TRUE(inventory.SetEquipSlot(49, no, -1, true));
  EXPECT_EQ(inventory.GetEmptySlot(49), -1);
  EXPECT_FALSE(inventory.SetEquipSlot(49, 4, -1, true));
  // The list is only as long as the slots used so far; ToServerData pads it to eight.
  EXPECT_EQ(inventory.EquipSlot(), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_FALSE(inventory.SetEquipSlot(49, 99, 0, false)) << "not held";

  ASSERT_TRUE(inventory.SetEquipSlot(50, 4, -1, true));
  EXPECT_EQ(inventory.GetEquipSlotIndex(4), 3);
  // Slot 3 holds skill 4 at both levels, but below 50 it reads as null.
  EXPECT_EQ(inventory.GetEquipSlotSkill(49, 3), nullptr);
  EXPECT_EQ(inventory.GetEquipSlotSkill(50, 3)->no, 4);

  // Moving empties the old slot; an occupied slot refuses with emptyCheck, else its skill leaves.
  ASSERT_TRUE(inventory.SetEquipSlot(50, 1, 2, false));
  // Skill 1 leaves slot 0 and pushes skill 3 out of slot 2: {1, 2, 3, 4} becomes {0, 2, 1, 4}.
  EXPECT_EQ(inventory.EquipSlot(), (std::vector<int32_t>{0, 2, 1, 4}));
  EXPECT_FALSE(inventory.Item(3)->isEquip);
  EXPECT_TRUE(inventory.Item(1)->isEquip);
  EXPECT_FALSE(inventory.SetEquipSlot(50, 3, 1, true));
  // Skill 3 takes slot 1 from skill 2, giving {0, 3, 1, 4}: three skills equipped and slot 0 the
  // first empty one.
  ASSERT_TRUE(inventory.SetEquipSlot(50, 3, 1, false));
  EXPECT_FALSE(inventory.Item(2)->isEquip);
  EXPECT_EQ(inventory.GetEquipSlotIndex(2), -1);
  EXPECT_EQ(inventory.GetEquipedSkillCount(), 3);
  EXPECT_EQ(inventory.GetEmptySlot(50), 0);

  // Here 1 is a slot index, not a skill number: slot 1 holds skill 3. Auto use is on until it is
  // toggled.
  EXPECT_TRUE(inventory.IsAutoUse(50, 1));
  inventory.AutoUseToggle(1);
  EXPECT_FALSE(inventory.IsAutoUse(50, 1));
  EXPECT_FALSE(inventory.IsAutoUse(50, 0)) << "empty slot";
  EXPECT_FALSE(inventory.IsAutoUse(49, 3)) << "closed slot";
  // Index 9 is past the last slot; the test asks only that the call returns.
  inventory.AutoUseToggle(9);
  inventory.Reset();
  // Reset empties the list itself, yet the saved form still has eight zeros.
  EXPECT_TRUE(inventory.EquipSlot().empty());
  EXPECT_EQ(*inventory.ToServerData().slot, IntArray(8, 0));
}

TEST_F(ActiveSkillInventoryTest, TheSavedPartLoadsEightSlotsOfHeldSkillsOnly) {
  struct Case {
    IntArray slot;
    IntArray loaded;
  };
  // Short lists are filled with 0 up to eight, and entries after the eighth are cut.
  const Case cases[] = {
      {{1, 2, 0, 3, 4}, {1, 2, 0, 3, 4, 0, 0, 0}},
      {{1, 2, 3, 4, 0, 0, 0, 0, 8, 9}, {1, 2, 3, 4, 0, 0, 0, 0}},
      // 8 is not held, 99 has no row, a repeated skill keeps its first slot.
      {{8, 99, 1, 1}, {0, 0, 1, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    // 99 has no row and skill 1 comes twice. The first entry wins, so skill 1 keeps level 5, not
    // 3, and four skills remain.
    const ActiveSkillReponse saved = Saved({{1, 5}, {99, 2}, {2, 1}, {1, 3}, {3, 20}, {4, 2}}, c.slot);
    // The same inventory is loaded for each case, so CopyFrom has to replace the earlier skills
    // and slots, not add to them.
    inventory.CopyFrom(&saved);
    EXPECT_EQ(inventory.EquipSlot(), c.loaded);
    EXPECT_EQ(inventory.Count(), 4);
    EXPECT_EQ(inventory.GetLevel(1), 5);
    EXPECT_EQ(inventory.GetLevel(3), 20);
    const ActiveSkillReponse written = inventory.ToServerData();
    EXPECT_EQ(*written.hold, (IntArrays{{1, 5}, {2, 1}, {3, 20}, {4, 2}}));
    EXPECT_EQ(*written.slot, c.loaded);
    // isEquip repeats what the slot list says, so the two must agree after a load.
    for (const auto& data : inventory.List())
      EXPECT_EQ(data->isEquip, inventory.GetEquipSlotIndex(data->no) >= 0) << data->no;
  }
  // Null clears the skills and leaves eight empty slots, whereas Reset leaves no slots at all.
  inventory.CopyFrom(nullptr);
  EXPECT_EQ(inventory.Count(), 0);
  EXPECT_EQ(inventory.EquipSlot(), IntArray(8, 0));
}

TEST_F(ActiveSkillInventoryTest, LearnedSkillValuesFollowTheLevelAndFeedTheCombatAccessors) {
  ActiveSkillData slash(1, 1);
  // The rates for 1.5,0.1,2 fit a gain of 0.1 for each full 2 levels: none at level 1, one at
  // level 2, and five at level 10, so 1.5 + 0.5 = 2.0.
  EXPECT_EQ(slash.PhysicalDamageRate(), 1.5f);
  slash.level = 10;
  EXPECT_EQ(slash.PhysicalDamageRate(), 2.0f);
  slash.LevelUp();
  EXPECT_EQ(slash.level, 11);
  EXPECT_EQ(slash.ProjectileCount(), 0) << "no projectile";
  EXPECT_FALSE(slash.OverrideFrameHitCount());
  EXPECT_TRUE(slash.HasHitDamage());
  EXPECT_FALSE(slash.HasSummon());
  EXPECT_EQ(slash.Cooltime(), 5.0f);
  EXPECT_EQ(slash.UseMp(), 10);

  ActiveSkillData arrow(8, 5);
  EXPECT_TRUE(arrow.HasProjectile());
  // From Count,3,1,5,2 level 5 brings one step of 1, so 4 projectiles; the last number, 2, comes
  // back as the frame hit count.
  EXPECT_EQ(arrow.ProjectileCount(), 3 + 1);
  EXPECT_EQ(arrow.OverrideFrameHitCount(), 2);
  EXPECT_FALSE(arrow.OverrideBounceCount());
  EXPECT_EQ(arrow.SummonNo(), 4);
  // 1.9 becomes 1: the fraction is cut, not rounded.
  EXPECT_EQ(arrow.SummonCount(), 1);
  EXPECT_TRUE(arrow.HasSummon());
  EXPECT_FALSE(arrow.HasHitDamage());
  EXPECT_FALSE(arrow.HasSummonAlter());

  ActiveSkillData alter(9, 1);
  EXPECT_TRUE(alter.HasSummonAlter());
  EXPECT_TRUE(alter.HasHitDamage()) << "target HP damage";
  // Skill 9 has no Count value, so the second argument comes back as the fallback.
  EXPECT_EQ(alter.GetValue(SkillValueType::Count, 7), 7.0f);

  // This record has no skill until Refresh names a number and a level, and it can be pointed at
  // another skill later.
  FakeActiveSkillData fake;
  EXPECT_EQ(fake.Info(), nullptr);
  fake.Refresh(1, 2);
  EXPECT_EQ(fake.PhysicalDamageRate(), 1.5f + 0.1f);
  fake.Refresh(9, 1);
  EXPECT_EQ(fake.PhysicalDamageRate(), 0.0f) << "the earlier skill's values are dropped";
  fake.Reset();
  EXPECT_EQ(fake.no, 0);
  EXPECT_EQ(fake.GetMaxLevel(), 0);
}

using TestHero = test_support::IdleHero;

TEST_F(ActiveSkillInventoryTest, SkillCooldownsFollowReduceCooltimeAndRecordTheUseTime) {
  // The clock is static and the use times below are absolute, so it must start from zero.
  GameSceneManager::ResetGameTime();
  CooltimeManager* cooltimes = CooltimeManager::Instance();
  HeroData heroData;
  heroData.userId = "skill-user";
  auto* hero = engine->CreateNode("Hero")->AddComponent<TestHero>();
  hero->Data = &heroData;
  const ActiveSkillData slash(1, 1);  // 5 s
  heroData.RuntimeStat.Set(StatType::ReduceCooltime, 0.2);
  EXPECT_EQ(heroData.GetActiveSkillCooltime(&slash), (1.0f - 0.2f) * 5.0f);
  EXPECT_EQ(heroData.GetActiveSkillCooltime(static_cast<const ActiveSkillData*>(nullptr)), 0.0f);

  GameSceneManager::AdvanceGameTime(2);
  EXPECT_EQ(cooltimes->GetLastSkillUseTime(hero, &slash), 0.0f);
  // Used at 2 s with 5 s less 20 %, the skill is ready again at 6 s. The next advance brings the
  // clock to 6.5 s, just past that.
  cooltimes->OnUseSkill(hero, &slash);
  EXPECT_FALSE(cooltimes->IsUseableSkillTime(hero, &slash));
  EXPECT_EQ(cooltimes->GetRemainSkillCooltime(hero, &slash), 4.0f);
  EXPECT_EQ(cooltimes->GetLastSkillUseTime(hero, &slash), 2.0f);
  GameSceneManager::AdvanceGameTime(4.5f);
  EXPECT_TRUE(cooltimes->IsUseableSkillTime(hero, &slash));

  // A full reduction starts no cool-down, yet the use is recorded.
  heroData.RuntimeStat.Set(StatType::ReduceCooltime, 1.0);
  EXPECT_EQ(heroData.GetActiveSkillCooltime(&slash), 0.0f);
  cooltimes->OnUseSkill(hero, &slash);
  EXPECT_TRUE(cooltimes->IsUseableSkillTime(hero, &slash));
  EXPECT_EQ(cooltimes->GetLastSkillUseTime(hero, &slash), 6.5f);
  // The manager outlives this test, so the hero's entries are removed here.
  cooltimes->Clear(hero);
}

}  // namespace
