// The login loads both skill parts into the hero, and the learned passives reach its stats.
#include <gtest/gtest.h>

#include "data/table_manager.h"
#include "model/buffs/buff_info.h"
#include "model/player/user_data.h"
#include "model/player/user_data_fixture.h"
#include "model/skills/active_skill_data.h"
#include "model/skills/active_skill_info.h"
#include "platform/log.h"

namespace {

using namespace user_data_test;
using Game::Network::Server::IntArray;

// Loads the same hero twice, first from a fresh account and then from a document with skills, so
// the gain in max HP can be measured against the hero's own baseline instead of a fixed number.
TEST_F(UserDataTest, TheLoginLoadsBothSkillPartsAndThePassivesReachTheStats) {
  json document = NewAccountDocument();
  user->LoadFrom(Record(document));
  HeroData& h = hero();
  EXPECT_EQ(h.activeSkill.Count(), 0);
  EXPECT_EQ(h.activeSkill.EquipSlot(), IntArray(8, 0));
  EXPECT_EQ(h.passiveSkill.Count(), 0);
  h.RuntimeStat.Refresh(&h, nullptr);
  const double maxHp = h.RuntimeStat.Get(StatType::MaxHP);

  // Sample passive 1 gives MaxHP 10 + 2.5 a level: 15 at level 3.
  document["skill"] = {{"hold", {{101, 2}, {102, 1}, {77777, 1}}}, {"slot", {101, 0, 102, 5}}};
  document["passive"] = {{"hold", {{1, 3}}}};
  user->LoadFrom(Record(document));
  EXPECT_EQ(h.activeSkill.GetLevel(101), 2);
  // Three skills are stored but 77777 is dropped on load, which leaves two.
  EXPECT_EQ(h.activeSkill.Count(), 2);
  // The four stored slots are padded with zeros to eight, and the 5 becomes 0 because the hero
  // does not hold that skill.
  EXPECT_EQ(h.activeSkill.EquipSlot(), (IntArray{101, 0, 102, 0, 0, 0, 0, 0}));
  EXPECT_EQ(h.passiveSkill.GetLevel(1), 3);
  h.RuntimeStat.Refresh(&h, nullptr);
  EXPECT_EQ(h.RuntimeStat.Get(StatType::MaxHP), maxHp + 15);

  // A preview copy carries both inventories with working lookups.
  HeroData preview;
  h.CopyTo(preview);
  EXPECT_EQ(preview.activeSkill.GetLevel(102), 1);
  // 102 sits at index 2 of the loaded slots, so the copy must carry the slots as well as the held
  // levels.
  EXPECT_EQ(preview.activeSkill.GetEquipSlotSkill(1, 2)->no, 102);
  EXPECT_EQ(preview.passiveSkill.GetLevel(1), 3);

  h.Reset();
  EXPECT_EQ(h.activeSkill.Count(), 0);
  EXPECT_EQ(h.passiveSkill.Count(), 0);
}

TEST_F(UserDataTest, TheSampleSkillsReachTheBuffsTheyName) {
  // Capturing starts before the first lookup, so the final check covers the warnings of every buff
  // lookup in this test.
  platform::LogCapture capture;
  ActiveSkillTable* table = TableManager::Instance()->GetTable<ActiveSkillTable>();
  ASSERT_NE(table, nullptr);
  int withBuff = 0;
  for (const auto& entry : table->Entries()) {
    // A buff number of 0 means the skill names no buff.
    if (entry.row->buffNo == 0) continue;
    ++withBuff;
    EXPECT_NE(entry.row->ApplyBuffInfo(), nullptr) << "skill " << entry.row->no << " buff " << entry.row->buffNo;
  }
  // Without this the loop could pass by finding no skill with a buff at all.
  EXPECT_GE(withBuff, 1);

  // The shield: its barrier lasts 30 s at every level.
  const ActiveSkillInfo* shield = TableManager::Instance()->Get<ActiveSkillInfo>(302);
  ASSERT_NE(shield, nullptr);
  ASSERT_NE(shield->ApplyBuffInfo(), nullptr);
  EXPECT_EQ(shield->ApplyBuffInfo()->type, BuffType::Skill);
  EXPECT_EQ(table->GetSkillExplainParams(shield, 4)[3], "30");
  const ActiveSkillData learned(302, 4);
  EXPECT_TRUE(learned.HasApplyBuff());
  // The buff takes the level of the learned skill, here 4.
  EXPECT_EQ(learned.ApplyBuffLevel(), 4);
  EXPECT_EQ(capture.Count(platform::LogLevel::Warning), 0u);
}

}  // namespace
