/*
 * Checks how passive skills are read from their table, learned, levelled, summed into stat
 * options, saved and shown as rewards. The fixture loads a small tree of five rows, one of them
 * closed, and offers an empty inventory and a pointer to the table. The learning rules are tested
 * on that inventory with points passed in, and on a whole hero whose points come from its level
 * less what it has spent. The first test needs no tables and checks the value of a single option
 * by level.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/items/reward_item_data.h"
#include "model/player/hero_data.h"
#include "model/skills/passive_skill_info.h"
#include "model/skills/passive_skill_inventory.h"
#include "skill_tables_fixture.h"

namespace {

using Game::Network::Server::PassiveSkillResponse;
using PassiveOption = PassiveSkillInfo::OptionData;

TEST(PassiveOptionValue, FlatStatsRoundHalvesToEvenPercentAndMultiplyStatsKeepFractions) {
  struct Case {
    ItemOption option;
    float expected[4];
  };
  // Each level after the first adds 2.5 to 10, giving 10, 12.5, 15 and 17.5. Flat MaxHP is rounded
  // to a whole number with halves going to the even side, so 12.5 becomes 12 but 17.5 becomes 18.
  const Case cases[] = {
      {ItemOption::MaxHP, {10, 12, 15, 18}},
      {ItemOption::Avoid, {10, 12.5f, 15, 17.5f}},
      {ItemOption::MaxHPMul, {10, 12.5f, 15, 17.5f}},
  };
  for (const Case& c : cases) {
    const PassiveOption option{c.option, 10, 2.5f};
    for (int level = 1; level <= 4; ++level)
      EXPECT_EQ(option.GetLevelValue(level), c.expected[level - 1]) << static_cast<int>(c.option) << " " << level;
  }
}

class PassiveSkillTest : public skill_test::SkillHeroTest {
 protected:
  void SetUp() override {
    AddPointsPerLevel(2);
    // After the maximum level and the open flag come two prerequisites, the points to learn and
    // per level, then three stats as name, value and gain. Skill 1 leads to 2 and 3, skill 4 needs
    // both of those, and skill 5 is closed.
    AddPassives(
        "1,p1,Normal,i,20,True,0,0,0,1,MaxHP,10,2.5,None,0,0,None,0,0\n"
        "2,p2,Normal,i,20,True,1,0,1,1,PhysicalDamage,5,1,MaxHP,0,0,Avoid,0.01,0.01\n"
        "3,p3,Normal,i,10,True,1,0,2,1,Avoid,0.01,0.005,None,0,0,None,0,0\n"
        "4,p4,Superior,i,3,True,2,3,3,2,Strength,2,1,MaxHP,1,0,MoveSpeed,0,0\n"
        "5,p5,Rare,i,5,False,4,0,5,3,PhysicalDamageMul,0.05,0.05,None,0,0,None,0,0\n");
    LoadToEnd();
    table = tables()->GetTable<PassiveSkillTable>();
    ASSERT_NE(table, nullptr);
  }

  PassiveSkillTable* table = nullptr;
  PassiveSkillInventory inventory;
};

TEST_F(PassiveSkillTest, RowsKeepOpenSkillsTheirPrerequisitesAndOnlyValuedStats) {
  EXPECT_EQ(table->Count(), 4u);
  EXPECT_EQ(tables()->Get<PassiveSkillInfo>(5), nullptr);
  const PassiveSkillInfo* second = tables()->Get<PassiveSkillInfo>(2);
  ASSERT_NE(second, nullptr);
  // The second prerequisite is 0 in the row, meaning none, and is not stored.
  EXPECT_EQ(second->prevSkills, std::vector<int32_t>{1});
  ASSERT_EQ(second->stats.size(), 2u);
  // Skill 2 lists MaxHP with value 0 and gain 0, so just two of its three stats are kept.
  EXPECT_FALSE(second->stats.contains(ItemOption::MaxHP));
  EXPECT_EQ(tables()->Get<PassiveSkillInfo>(4)->prevSkills, (std::vector<int32_t>{2, 3}));
  EXPECT_EQ(tables()->GetTableSet().FailedCheckKeyCount(), 0u);

  // The check text is the CSV row rebuilt from the record.
  OriginPassiveSkillInfo origin;
  // The text is built from the kept stats, so Avoid, third in the row, moves up to stat2 and stat3
  // is zero. 0.01 shows as 0.009999999776482582 because a float is widened to double.
  EXPECT_EQ(origin.GetDataCheckString(const_cast<PassiveSkillInfo&>(*second)),
            "{\"skill_id\":2,\"name\":\"p2\",\"grade\":1,\"icon\":\"i\",\"max_level\":20,\"open\":true,"
            "\"prev_skill1\":1,\"prev_skill2\":0,\"learn_point\":1,\"levelup_point\":1,\"stat1\":1,"
            "\"stat1_value\":5.0,\"stat1_up_value\":1.0,\"stat2\":35,\"stat2_value\":0.009999999776482582,"
            "\"stat2_up_value\":0.009999999776482582,\"stat3\":0,\"stat3_value\":0.0,\"stat3_up_value\":0.0}");
}

TEST_F(PassiveSkillTest, TreeQueriesRefillOneSharedListAndSet) {
  const std::vector<int32_t>& next = table->GetNextSkillList(1);
  EXPECT_EQ(next, (std::vector<int32_t>{2, 3}));
  // Both calls return the same list object, so asking about 3 changes what next shows. A caller
  // that needs the first answer must copy it before asking again.
  const std::vector<int32_t>& again = table->GetNextSkillList(3);
  EXPECT_EQ(&again, &next);
  EXPECT_EQ(next, std::vector<int32_t>{4});
  const std::set<ItemOption>& options = table->GetAllOptionSet();
  // PhysicalDamageMul is missing because skill 5 is closed, and MoveSpeed because its value and
  // gain are 0.
  EXPECT_EQ(options, (std::set<ItemOption>{ItemOption::MaxHP, ItemOption::PhysicalDamage, ItemOption::Avoid,
                                           ItemOption::Strength}));
}

TEST_F(PassiveSkillTest, LearnRuleChecksHeldRowPointsThenEveryPrerequisite) {
  EXPECT_TRUE(inventory.IsLearnable(1, 0, false)) << "learnPoint 0 needs no point";
  EXPECT_FALSE(inventory.IsLearnable(99, 100, false));
  EXPECT_FALSE(inventory.IsLearnable(2, 100, false)) << "prerequisite 1 missing";
  ASSERT_TRUE(inventory.Learn(1, 0));
  EXPECT_FALSE(inventory.Learn(1, 100)) << "held";
  EXPECT_FALSE(inventory.IsLearnable(3, 1, false)) << "two points needed";
  ASSERT_TRUE(inventory.Learn(3, 2));
  EXPECT_FALSE(inventory.IsLearnable(4, 100, false)) << "second prerequisite 2 missing";
  ASSERT_TRUE(inventory.Learn(2, 1));
  // Exactly 3 points, the price of skill 4, are enough once 2 and 3 are both held.
  EXPECT_TRUE(inventory.IsLearnable(4, 3, false));
}

TEST_F(PassiveSkillTest, PointsOptionSumsAndLevelsFollowTheLearnedSkills) {
  ASSERT_TRUE(inventory.Learn(1, 0));
  ASSERT_TRUE(inventory.Learn(2, 9));
  // 1 + 20 = 21 is over the maximum of 20, so the level stays at 1.
  EXPECT_FALSE(inventory.LevelUp(1, 20)) << "past the max level";
  ASSERT_TRUE(inventory.LevelUp(1, 1));
  EXPECT_EQ(inventory.GetLevel(1), 2);
  ASSERT_TRUE(inventory.LevelUp(2, 3));
  // 0 + 1 x 1, then 1 + 1 x 3.
  EXPECT_EQ(inventory.GetUsePoint(), 1 + 4);

  ItemOptionFloatMap sums;
  inventory.GetApplyedOptions(sums);
  // Skill 1 at level 2 gives 12.5, rounded to 12. Skill 2 at level 4 gives 5 + 3 x 1 = 8 damage.
  EXPECT_EQ(sums.at(ItemOption::MaxHP), 12.0f);
  EXPECT_EQ(sums.at(ItemOption::PhysicalDamage), 8.0f);
  EXPECT_EQ(sums.at(ItemOption::Avoid), 0.01f + 0.01f * 3);
  // The cache follows a later level change.
  ASSERT_TRUE(inventory.LevelUp(1, 1));
  // The map still holds the earlier sums, so 15 rather than 27 shows that they are replaced, not
  // added to.
  EXPECT_EQ(inventory.GetApplyedOptions(sums).at(ItemOption::MaxHP), 15.0f);
  // 3 + 17 = 20 lands exactly on the maximum.
  EXPECT_TRUE(inventory.LevelUp(1, 17));
  EXPECT_TRUE(inventory.IsMaxLevel(1));
}

TEST_F(PassiveSkillTest, TheRedDotAndLevelChecksUseTheHerosRemainingPoints) {
  HeroData hero;
  hero.level = 1;  // 2 points
  EXPECT_TRUE(hero.passiveSkill.NotiBadge(&hero));
  ASSERT_TRUE(hero.passiveSkill.Learn(1, hero.GetRemainSkillPoint()));
  ASSERT_TRUE(hero.passiveSkill.Learn(2, hero.GetRemainSkillPoint()));
  ASSERT_TRUE(hero.passiveSkill.LevelUp(1, 1));
  // Skill 1 is free to learn, skill 2 takes 1 point and the level-up another, which uses up both
  // points.
  EXPECT_EQ(hero.GetRemainSkillPoint(), 0);
  EXPECT_FALSE(hero.passiveSkill.NotiBadge(&hero));
  EXPECT_FALSE(hero.passiveSkill.Item(1)->IsEnoughLevelUp(hero));
  // One more level brings 2 more points, enough for the 1-point rise of skill 1.
  hero.level = 2;
  EXPECT_TRUE(hero.passiveSkill.Item(1)->IsEnoughLevelUp(hero));
  EXPECT_TRUE(hero.passiveSkill.NotiBadge(&hero));
  EXPECT_FALSE(hero.passiveSkill.NotiBadge(nullptr));
}

TEST_F(PassiveSkillTest, TheSavedPartKeepsLearnOrderAndSkipsUnknownAndRepeatedNumbers) {
  PassiveSkillResponse saved;
  // 99 has no row, 5 is closed and so not in the table, and the second 3 is a repeat, so skill 3
  // keeps level 4.
  saved.hold = Game::Network::Server::IntArrays{{3, 4}, {99, 1}, {1, 7}, {3, 1}, {5, 1}};
  inventory.CopyFrom(&saved);
  ASSERT_EQ(inventory.Count(), 2);
  EXPECT_EQ(inventory.GetLevel(3), 4);
  EXPECT_EQ(inventory.GetLevel(1), 7);
  const PassiveSkillResponse written = inventory.ToServerData();
  // Skill 3 comes before skill 1, so the order of the save is kept, not sorted by number.
  EXPECT_EQ(*written.hold, (Game::Network::Server::IntArrays{{3, 4}, {1, 7}}));

  inventory.CopyFrom(nullptr);
  EXPECT_EQ(inventory.Count(), 0);
  EXPECT_EQ(*inventory.ToServerData().hold, Game::Network::Server::IntArrays{});
}

}  // namespace

namespace {

TEST_F(PassiveSkillTest, ARewardRecordOfAPassiveShowsItsRowAndAMissingRowIsUnknown) {
  Item::RewardItemData reward;
  // A rank from earlier use is set on purpose: Refresh must put it back to 0.
  reward.rank = 4;
  reward.Refresh<PassiveSkillInfo>(4, 1, true);
  EXPECT_EQ(reward.type(), RewardItemType::PassiveSkill);
  EXPECT_EQ(reward.no, 4);
  EXPECT_EQ(reward.name, "p4");
  EXPECT_EQ(reward.grade, ItemGrade::Superior);
  EXPECT_EQ(reward.rank, 0);
  // The icon pairs an atlas address with the sprite name from the row.
  EXPECT_EQ(reward.icons, (Item::RewardItemData::SpriteList{{"atlas/ui/common", "i"}}));

  // Closed rows are not in the table.
  platform::LogCapture capture;
  reward.Refresh<PassiveSkillInfo>(5, 1, false);
  // The record showed a passive skill before, so a failed Refresh must not keep the old type.
  EXPECT_EQ(reward.type(), RewardItemType::Unknown);
  // The logged text says that the item does not exist and names the type and number asked for.
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "존재하지 않는 아이템입니다. Type:PassiveSkillInfo no:5"));
}

}  // namespace
