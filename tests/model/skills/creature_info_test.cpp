/*
 * Checks how a summoned creature's row yields its look, its skills and its share of stats, and how
 * the inventory gathers the looks of held summoning skills. The fixture loads the creature rows
 * and five skills that differ in the creature and count they name. A second suite loads the sample
 * content instead and checks that field monsters turn their skill numbers into rows.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/field_monster_info.h"
#include "model/skills/active_skill_inventory.h"
#include "model/skills/creature_info.h"
#include "model/skills/monster_skill_info.h"
#include "platform/log.h"
#include "skill_tables_fixture.h"

namespace {

using platform::LogLevel;

class CreatureTest : public skill_test::SkillTablesTest {
 protected:
  void SetUp() override {
    AddSummonCreatures();
    // Skills 1 and 3 share creature 1, skill 2 names creature 2, which has no look, skill 4 gives
    // a creature but no count, and skill 5 summons nothing.
    AddActiveSkills(ActiveRow(1, 1, "All", 0, 1, "SummonNo,1,0,0,0;SummonCount,1,0,0,0;") +
                    ActiveRow(2, 1, "All", 0, 1, "SummonNo,2,0,0,0;SummonCount,1,0,0,0;") +
                    ActiveRow(3, 1, "All", 0, 1, "SummonNo,1,0,0,0;SummonCount,2,0,0,0;") +
                    ActiveRow(4, 1, "All", 0, 1, "SummonNo,1,0,0,0;") + ActiveRow(5, 1, "All", 0, 1));
    LoadToEnd();
  }
  const CreatureInfo& Creature(int no) { return *tables()->Get<CreatureInfo>(no); }
};

TEST_F(CreatureTest, LookAddressAndSkillListAreBuiltOnceFromTheRowsThatExist) {
  EXPECT_EQ(Creature(1).SpineDataAddress(), "spine/npc/wolf");
  EXPECT_EQ(Creature(2).SpineDataAddress(), "");
  const auto& skills = Creature(1).SkillDatas();
  ASSERT_EQ(skills.size(), 1u);
  EXPECT_EQ(skills[0]->no, 5);
  EXPECT_EQ(&Creature(1).SkillDatas(), &skills);

  // The capture must exist before the first SkillDatas call on creature 2, because the list is
  // built, and the missing skill 77 logged, at that point.
  platform::LogCapture capture;
  const auto& partial = Creature(2).SkillDatas();
  ASSERT_EQ(partial.size(), 1u);
  EXPECT_EQ(partial[0]->no, 6);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "not find monster skill info. no: 77"));
  // Skill 77 is left out with a log entry, but does not count as a failed key check.
  EXPECT_EQ(tables()->GetTableSet().FailedCheckKeyCount(), 0u);
}

TEST_F(CreatureTest, StatSharesGrowWithTheSkillLevelFromTheirBaseRate) {
  struct Case {
    int level;
    StatType stat;
    float rate;
  };
  const CreatureInfo& wolf = Creature(1);
  // The share is the stat's base plus 0.05 x (level - 1): physical damage at level 5 gives 0.3 +
  // 0.2 = 0.5. Both defences use the base 0.2.
  const Case cases[] = {
      {1, StatType::PhysicalDamage, 0.3f},
      {5, StatType::PhysicalDamage, 0.3f + 0.05f * 4},
      {1, StatType::MaxHP, 0.5f},
      {5, StatType::MaxHP, 0.5f + 0.05f * 4},
      {1, StatType::PhysicalDefence, 0.2f},
      {5, StatType::SpellDefence, 0.2f + 0.05f * 4},
  };
  for (const Case& c : cases) EXPECT_EQ(wolf.GetApplyStatRate(c.level, c.stat), c.rate) << c.level;
  // This is the growth part alone, without the stat's base, so level 1 gives 0.
  EXPECT_EQ(wolf.GetApplyStatBaseRate(1), 0.0f);
  EXPECT_EQ(wolf.GetApplyStatBaseRate(5), 0.05f * 4);
}

TEST_F(CreatureTest, RowTextsAndTheNullTextsOfMonsterSkills) {
  CreatureTableInAsset asset;
  CreatureInfo row = Creature(1);
  EXPECT_EQ(asset.GetDataString(row), "1,c1,wolf,icon,80,400,500,0.3,0.5,0.2,0.05,220,e1,snd,0,5,1.5");
  const MonsterSkillInfo* bite = tables()->Get<MonsterSkillInfo>(5);
  ASSERT_NE(bite, nullptr);
  EXPECT_EQ(bite->projectile_name, "");
  EXPECT_EQ(bite->sound, "");
  EXPECT_EQ(bite->attack_sound, "bite");
  EXPECT_EQ(tables()->Get<MonsterSkillInfo>(6)->projectile_name, "fire");
}

TEST_F(CreatureTest, TheSummonLooksOfEveryHeldSummoningSkillAreListedOnce) {
  ActiveSkillinventory skills;
  for (int no : {5, 4, 2, 1, 3}) ASSERT_TRUE(skills.Learn(no));
  // The old entry must vanish: this call replaces the list, unlike GetEquipSkillAddressList, which
  // appends.
  std::vector<std::string> looks{"stale"};
  skills.GetSummonCreatureSpineDataAddressList(looks);
  EXPECT_EQ(looks, std::vector<std::string>{"spine/npc/wolf"});
}

class SampleMonsterSkillsTest : public item_test::ItemTablesTest {};

TEST_F(SampleMonsterSkillsTest, SampleMonstersFindTheSkillRowsTheyName) {
  LoadSampleContent();
  const FieldMonsterInfo* monster = tables()->Get<FieldMonsterInfo>(10101);
  ASSERT_NE(monster, nullptr);
  ASSERT_EQ(monster->SkillDatas().size(), 2u);
  EXPECT_EQ(monster->SkillDatas()[0]->no, 101031);
  EXPECT_EQ(monster->SkillDatas()[1]->no, 102011);
  // Rates run parallel to the skills: 60 belongs to 101031 and 40 to 102011.
  EXPECT_EQ(monster->SkillRates(), (std::vector<int32_t>{60, 40}));
  const FieldMonsterInfo* plain = tables()->Get<FieldMonsterInfo>(10001);
  ASSERT_NE(plain, nullptr);
  EXPECT_TRUE(plain->SkillDatas().empty());
}

}  // namespace
