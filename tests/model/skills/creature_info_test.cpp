#include <gtest/gtest.h>

#include <string>

#include "app/sound/sound_manager.h"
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
    content.AddTable("MonsterSkillTable", "MonsterSkillTableInAsset",
                     "no,type,name,target,action,range_type,range,damage_type,p_dam,s_dam,cooltime,count,"
                     "summon_map_monster,target_hp_dam,target_max_hp_dam,buff_no,hit_effect,start_effect,"
                     "attack_effect,sound,attack_sound,projectile_name\n"
                     "5,target,m5,Enemy,Skill1,Weapon,80,PhysicalDamage,1.2,0,6,1,0,0,0,0,null,,,null,bite,null\n"
                     "6,target,m6,Enemy,Skill2,Sector,120,PhysicalDamage,1.8,0,12,1,0,0,0,0,hit,,,howl,,fire\n");
    content.AddTable("CreatureTable", "CreatureTableInAsset",
                     "no,name,img,mob_img,range,recog,visibility,stat_rate,max_hp_rate,def_rate,stat_rate_level,"
                     "moveSpeed,explain,sound,skill_1,skill_2,scale\n"
                     "1,c1,wolf,icon,80,400,500,0.3,0.5,0.2,0.05,220,e1,snd,0,5,1.5\n"
                     "2,c2,,icon,80,400,500,0.3,0.5,0.2,0.05,220,e2,,6,77,1\n");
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

  platform::LogCapture capture;
  const auto& partial = Creature(2).SkillDatas();
  ASSERT_EQ(partial.size(), 1u);
  EXPECT_EQ(partial[0]->no, 6);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "not find monster skill info. no: 77"));
  EXPECT_EQ(tables()->GetTableSet().FailedCheckKeyCount(), 0u);
}

TEST_F(CreatureTest, StatSharesGrowWithTheSkillLevelFromTheirBaseRate) {
  struct Case {
    int level;
    StatType stat;
    float rate;
  };
  const CreatureInfo& wolf = Creature(1);
  const Case cases[] = {
      {1, StatType::PhysicalDamage, 0.3f},
      {5, StatType::PhysicalDamage, 0.3f + 0.05f * 4},
      {1, StatType::MaxHP, 0.5f},
      {5, StatType::MaxHP, 0.5f + 0.05f * 4},
      {1, StatType::PhysicalDefence, 0.2f},
      {5, StatType::SpellDefence, 0.2f + 0.05f * 4},
  };
  for (const Case& c : cases) EXPECT_EQ(wolf.GetApplyStatRate(c.level, c.stat), c.rate) << c.level;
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
  std::vector<std::string> looks{"stale"};
  skills.GetSummonCreatureSpineDataAddressList(looks);
  EXPECT_EQ(looks, std::vector<std::string>{"spine/npc/wolf"});
}

TEST_F(CreatureTest, TheQuickSlotsPreloadEachSoundOnceInSlotOrderAndTheSummonedLooks) {
  ActiveSkillinventory skills;
  for (int no : {5, 1, 3, 2, 4}) ASSERT_TRUE(skills.Learn(no));
  for (int no : {5, 1, 3, 2}) ASSERT_TRUE(skills.SetEquipSlot(100, no, -1, true));
  std::vector<std::string> sounds{"kept"};
  std::vector<std::string> looks{"kept"};
  skills.GetEquipSkillAddressList(100, sounds, looks);
  std::vector<std::string> expected{"kept"};
  for (const char* name : {"snd_5", "snd_1", "snd", "bite", "snd_3", "snd_2", "howl"})
    expected.push_back(SoundManager::GetSFXAddress(name));
  EXPECT_EQ(sounds, expected);
  EXPECT_EQ(looks, (std::vector<std::string>{"kept", "spine/npc/wolf"}));

  // The fourth slot opens at level 50.
  std::vector<std::string> early, earlyLooks;
  skills.GetEquipSkillAddressList(49, early, earlyLooks);
  expected.erase(expected.begin());
  expected.resize(5);
  EXPECT_EQ(early, expected);
  EXPECT_EQ(earlyLooks, std::vector<std::string>{"spine/npc/wolf"});
}

class SampleMonsterSkillsTest : public item_test::ItemTablesTest {};

TEST_F(SampleMonsterSkillsTest, SampleMonstersFindTheSkillRowsTheyName) {
  LoadSampleContent();
  const FieldMonsterInfo* monster = tables()->Get<FieldMonsterInfo>(10101);
  ASSERT_NE(monster, nullptr);
  ASSERT_EQ(monster->SkillDatas().size(), 1u);
  EXPECT_EQ(monster->SkillDatas()[0]->no, 101011);
  EXPECT_EQ(monster->SkillRates().size(), 1u);
  const FieldMonsterInfo* plain = tables()->Get<FieldMonsterInfo>(10001);
  ASSERT_NE(plain, nullptr);
  EXPECT_TRUE(plain->SkillDatas().empty());
}

}  // namespace
