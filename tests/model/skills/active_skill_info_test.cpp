/*
 * Checks active skills from their CSV rows to the answers the game asks of them: option values by
 * level, level-up gold, usable weapons, explain texts and applied buffs. The table tests add their
 * rows first, call LoadToEnd and then look skills up by number, so a row has to be added before
 * the load. Two tests need no loaded tables: one computes option values directly and one hands a
 * row to the importer. Returned rows and groups are pointers or references into the tables, and
 * the explain texts share one array that the next call overwrites.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/table/table_importers.h"
#include "model/buffs/buff_info.h"
#include "model/skills/active_skill_data.h"
#include "model/skills/active_skill_info.h"
#include "model/skills/active_skill_level_up_info.h"
#include "platform/log.h"
#include "platform/text_asset.h"
#include "skill_tables_fixture.h"

namespace {

using Option = ActiveSkillInfo::OptionValue;
using platform::LogLevel;

// The four numbers are the start, the growth per step, the levels per step and the bound on the
// growth. The value is start + growth * (level / step) in whole steps: 1.5 with 0.1 per 2 levels
// has made 5 steps at level 10, giving 2.0. The bound limits what is added and not the total, so
// level 30 stays at 1.5 + 0.5.
TEST(ActiveSkillOptionValue, GrowsByWholeStepsBoundedByMaxInItsSign) {
  struct Case {
    Option option;
    int level;
    float expected;
  };
  const Case cases[] = {
      {{1.5f, 0.1f, 2, 0.5f}, 1, 1.5f},
      {{1.5f, 0.1f, 2, 0.5f}, 2, 1.5f + 0.1f},
      {{1.5f, 0.1f, 2, 0.5f}, 3, 1.5f + 0.1f},
      {{1.5f, 0.1f, 2, 0.5f}, 10, 2.0f},
      {{1.5f, 0.1f, 2, 0.5f}, 30, 2.0f},
      {{0, -0.1f, 1, -0.3f}, 2, -0.1f * 2},
      {{0, -0.1f, 1, -0.3f}, 3, -0.3f},
      {{0, -0.1f, 1, -0.3f}, 9, -0.3f},
      // No bound at max 0; seed 0 is the start at every level.
      {{1, 0.5f, 1, 0}, 40, 21.0f},
      {{7, 0, 3, 9}, 1, 7.0f},
      {{7, 0, 3, 9}, 50, 7.0f},
  };
  // Compared exactly, without a tolerance, which is why some expected values are written as the
  // float sums themselves.
  for (const Case& c : cases) EXPECT_EQ(c.option.GetValue(c.level), c.expected) << "level " << c.level;
}

class ActiveSkillRowsTest : public skill_test::SkillTablesTest {
 protected:
  void SetUp() override {
    // 2001 is an item but gets no weapon row, so the weapon check can tell a number that is no
    // item from an item that is no weapon.
    AddItems(
        "1001,Weapon,Sword,sw,n,i,i,0,0\n"
        "1002,Weapon,Bow,bw,n,i,i,0,0\n"
        "2001,Armor,Metal,ar,n,i,i,0,0\n");
    AddWeapons("1001,Normal,1,true,,Melee,\n1002,Normal,1,true,,Ranged,\n");
    AddArmors("2001,Normal,1,true,none,\n");
    // Skill 4 allows no weapon category and names level-up schedule 9, which doesn't exist. Skill
    // 5 is the closed row that must not reach the table. The weapon cell of skill 2 is quoted
    // because it contains a comma.
    AddActiveSkills(
        // A seed-only group and an init 0 / max 0 group are both dropped.
        ActiveRow(1, 1, "Melee", 0, 1, "PhysicalDamage,1.5,0.1,2,0.5;Count,0,1,1,0;MinRange,0,0,0,0;") +
        ActiveRow(2, 2, "\"Ranged,Magic\"", 1, 1, "Count,3,1,5,2;CountRadius,2,0,0,0;Alter,0.555,0,0,0;") +
        ActiveRow(3, 1, "All", 2, 2, "SpellDamage,1.2345,0,0,0;SummonNo,4,0,0,0;SummonBaseStat,1,0,0,0;") +
        ActiveRow(4, 3, "None", 0, 9) +
        "5,Normal,n,i,20,e,False,False,False,1,Target,Enemy,Sword,Weapon,1,Melee,PhysicalDamage,,,0,1,1,,,False,"
        "False,0,1,None,0,0,0,0,None,0,0,0,0,None,0,0,0,0,None,0,0,0,0\n");
    // The last four numbers are the prices of the tiers at levels 5, 10, 15 and 20. Schedule 2 has
    // a 0 among them on purpose, to show that a free tier is not taken for a missing one.
    AddLevelUps("1,1,1,1,100,200,300,400\n2,2,1,10,500,0,1500,2000\n");
    LoadToEnd();
    table = tables()->GetTable<ActiveSkillTable>();
    ASSERT_NE(table, nullptr);
  }
  const ActiveSkillInfo* Row(int no) { return tables()->Get<ActiveSkillInfo>(no); }

  ActiveSkillTable* table = nullptr;
};

TEST_F(ActiveSkillRowsTest, ConversionKeepsOpenRowsAndOnlyGroupsWithAStartOrAMax) {
  EXPECT_EQ(table->Count(), 4u);
  EXPECT_EQ(Row(5), nullptr);
  const ActiveSkillInfo* first = Row(1);
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(first->options.size(), 1u);
  EXPECT_TRUE(first->options.contains(SkillValueType::PhysicalDamage));
  EXPECT_FALSE(first->hasProjectile);
  EXPECT_EQ(first->cooltime, 5);
  EXPECT_EQ(first->useMp, 10);
  EXPECT_EQ(first->sound, "snd_1");
  // Two categories in one cell are joined as flag bits: 4 | 8 = 12.
  EXPECT_EQ(Row(2)->weapon, static_cast<CategoryType>(4 | 8));
  EXPECT_EQ(Row(2)->prevSkill, 1);
  EXPECT_EQ(Row(3)->levelUpInfoId, 2);
  // Absent option: the caller's default.
  EXPECT_EQ(first->GetValue(SkillValueType::Count, 4, -1.0f), -1.0f);
  EXPECT_EQ(first->GetValue(SkillValueType::PhysicalDamage, 10, -1.0f), 2.0f);
}

TEST_F(ActiveSkillRowsTest, RowCheckTextsAreTheFieldsJoinedAsWritten) {
  OriginActiveSkillInfo origin;
  // The check text takes a non-const row, hence the cast on the stored one; the schedule below is
  // copied instead. The texts are compared character for character, so a change to the field
  // order, the separators or the number format shows up here. Note that the flags are written with
  // ", " between them though the cell has only a comma.
  EXPECT_EQ(origin.GetDataCheckString(const_cast<ActiveSkillInfo&>(*Row(2))),
            "2||1||skill_name_2||icon_2||20||explain_2||2||False||0||Enemy||Sword||Weapon||120||Ranged, Magic||"
            "PhysicalDamage||hit||||0||5||10||snd_2||||False||False||1||1||False||sv||"
            "[Count,3,1,5,2][CountRadius,2,0,0,0][Alter,0.555,0,0,0]");
  ActiveSkillLevelUpTableAsset levelUps;
  ActiveSkillLevelUpInfo schedule = *tables()->Get<ActiveSkillLevelUpInfo>(2);
  EXPECT_EQ(levelUps.GetDataString(schedule), "2||2||1||10||p||[5,500][10,0][15,1500][20,2000]");
  // Every stored row passed its check key.
  EXPECT_EQ(tables()->GetTableSet().FailedCheckKeyCount(), 0u);
}

// The price depends on the level being reached, not the current one: from 8 the next level is 9,
// still in the tier of 5 and so 100, while from 9 it is 10 and costs 200. Levels below the first
// tier pay its price, and levels past the last tier keep paying 400.
TEST_F(ActiveSkillRowsTest, LevelUpGoldFollowsTheTierAtOrBelowTheNextLevel) {
  const ActiveSkillLevelUpInfo* schedule = Row(1)->LevelUpInfo();
  ASSERT_NE(schedule, nullptr);
  EXPECT_EQ(schedule, tables()->Get<ActiveSkillLevelUpInfo>(1));
  int64_t gold = -1;
  ASSERT_TRUE(schedule->TryGetLearnGold(gold));
  EXPECT_EQ(gold, 100);
  const std::pair<int, int64_t> tiers[] = {{1, 100}, {4, 100}, {5, 100}, {8, 100}, {9, 200}, {13, 200},
                                           {14, 300}, {18, 300}, {19, 400}, {40, 400}};
  for (const auto& [current, price] : tiers) {
    EXPECT_TRUE(schedule->TryGetLevelUpGold(current, gold));
    EXPECT_EQ(gold, price) << "from level " << current;
  }
  // A tier priced 0 is taken as written.
  ASSERT_TRUE(tables()->Get<ActiveSkillLevelUpInfo>(2)->TryGetLevelUpGold(9, gold));
  EXPECT_EQ(gold, 0);
  // Skill 4 names schedule 9, which has no row, so callers must be ready for null.
  EXPECT_EQ(Row(4)->LevelUpInfo(), nullptr);
}

// The arguments are the current level, how many levels are wanted, the gold at hand, and the two
// results. From level 7 with 500 gold, three levels cost 400; the fourth would bring the sum to
// 600, so the purchase stops at three and still counts as a success.
TEST_F(ActiveSkillRowsTest, SeveralLevelsStopAtTheFirstLevelTheGoldCannotPay) {
  const ActiveSkillLevelUpInfo& schedule = *tables()->Get<ActiveSkillLevelUpInfo>(1);
  int64_t cost = -1;
  int32_t count = -1;
  // 8 -> 9 costs 100, then 200 each from 9 on.
  EXPECT_TRUE(schedule.TryGetLevelUpGold(7, 10, 500, cost, count));
  EXPECT_EQ(count, 3);
  EXPECT_EQ(cost, 100 + 100 + 200);
  // When not even the first level can be paid, the call fails and sets both results to 0 and
  // leaves nothing from the call before.
  EXPECT_FALSE(schedule.TryGetLevelUpGold(7, 10, 99, cost, count));
  EXPECT_EQ(count, 0);
  EXPECT_EQ(cost, 0);
  // Asking for no levels is a failure, however much gold there is.
  EXPECT_FALSE(schedule.TryGetLevelUpGold(1, 0, 1000, cost, count));
  // Here the wanted count ends the purchase and not the gold: two levels at 100 each, with 800
  // left over.
  EXPECT_TRUE(schedule.TryGetLevelUpGold(1, 2, 1000, cost, count));
  EXPECT_EQ(count, 2);
  EXPECT_EQ(cost, 200);
}

TEST_F(ActiveSkillRowsTest, WeaponCheckCases) {
  struct Case {
    int skill;
    int weapon;
    bool usable;
    const char* error;
  };
  // A null error means that nothing at all may be logged: an empty hand or the wrong category is
  // an ordinary refusal. Errors are for bad data, such as a skill without categories, a number
  // that is no item, or an item without a weapon row.
  const Case cases[] = {
      {3, 0, true, nullptr},  // All needs no weapon
      {1, 0, false, nullptr},
      {1, 1001, true, nullptr},
      {1, 1002, false, nullptr},
      {2, 1002, true, nullptr},
      {4, 1001, false, "사용 가능한 무기 카테고리가 없습니다. skillNo : 4"},
      {1, 9999, false, "유효하지 않은 주무기 정보 입니다. weaponNo : [9999]"},
      {1, 2001, false, "무기 정보를 찾을 수 없습니다.weaponNo : [2001]"},
  };
  for (const Case& c : cases) {
    // A new capture for each case, so the count of errors starts at zero.
    platform::LogCapture capture;
    EXPECT_EQ(Row(c.skill)->IsUseableWeapon(c.weapon), c.usable) << c.skill << " " << c.weapon;
    if (c.error) EXPECT_TRUE(capture.Contains(LogLevel::Error, c.error)) << c.error;
    else EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
  }
}

// All calls return the same array, so the references below are one object under several names.
// Each text has to be checked, or copied, before the next call replaces it.
TEST_F(ActiveSkillRowsTest, ExplainParamsFillTheSlotsOfTheValueTypesInOneArray) {
  const ActiveSkillTable::ParamStrings& empty = table->GetSkillExplainParams(nullptr, 1);
  for (const std::string& text : empty) EXPECT_EQ(text, "");

  const ActiveSkillTable::ParamStrings& first = table->GetSkillExplainParams(Row(1), 2);
  EXPECT_EQ(&first, &empty);
  // Skill 1 has made one step at level 2: 1.5 + 0.1 = 1.6, shown as a percentage.
  EXPECT_EQ(first[1], "160");
  const ActiveSkillTable::ParamStrings& second = table->GetSkillExplainParams(Row(2), 10);
  // The first skill's slot is cleared by the next call.
  EXPECT_EQ(second[1], "");
  // Count starts at 3 and grows by 1 every 5 levels, at most by 2, so level 10 gives 5.
  EXPECT_EQ(second[9], "5");
  EXPECT_EQ(second[14], "2");
  // 0.555 is 55.5 percent and this type drops the fraction, while the spell damage below keeps two
  // decimals.
  EXPECT_EQ(second[11], "55");
  const ActiveSkillTable::ParamStrings& third = table->GetSkillExplainParams(Row(3), 1);
  EXPECT_EQ(third[2], "123.45");
  EXPECT_EQ(third[13], "");
  for (int slot : {0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14}) EXPECT_EQ(third[slot], "") << slot;

  // Ranges are shown divided by 50, so 125 reads 2.5. Counts lose their fraction without rounding
  // and get thousands separators.
  EXPECT_EQ(ActiveSkillTable::GetValueParamString(SkillValueType::MinRange, 125), "2.5");
  EXPECT_EQ(ActiveSkillTable::GetValueParamString(SkillValueType::Count, 12345.9f), "12,345");
  EXPECT_EQ(ActiveSkillTable::GetValueParamString(SkillValueType::SummonMapMonster, 3), "");
  // Types without a slot answer -1, and so does a number outside the enum, so the result must be
  // checked before it is used as an index.
  EXPECT_EQ(ActiveSkillTable::ToStringParamIndex(SkillValueType::SummonBaseStat), -1);
  EXPECT_EQ(ActiveSkillTable::ToStringParamIndex(static_cast<SkillValueType>(99)), -1);
}

TEST_F(ActiveSkillRowsTest, UiDisplayTableGroupsByClassInTableOrderOnce) {
  const ActiveSkillTable::UiDisplayTable& groups = table->GetUiDisplayTable();
  ASSERT_EQ(groups.size(), 3u);
  ASSERT_EQ(groups.at(1).size(), 2u);
  EXPECT_EQ(groups.at(1)[0]->no, 1);
  EXPECT_EQ(groups.at(1)[1]->no, 3);
  // A second call returns the same object, so the groups are not built again for each caller.
  EXPECT_EQ(&table->GetUiDisplayTable(), &groups);
}

// Skills 10 (buff 7: 10 s + 2.5 s a level up to level 3), 11 (buff 99, which has no row) and 12 (none).
class ActiveSkillBuffTest : public skill_test::SkillTablesTest {
 protected:
  void SetUp() override {
    AddBuffs("7,Skill,b7,i,e,0,,buff_snd,3,10,2.5,0,0\n");
    // The last argument is the buff's number. Skill 12 leaves it out, which must behave
    // differently from skill 11, whose number leads nowhere.
    AddActiveSkills(ActiveRow(10, 1, "All", 0, 1, "", 20, "", 7) + ActiveRow(11, 1, "All", 0, 1, "", 20, "", 99) +
                    ActiveRow(12, 1, "All", 0, 1));
    AddLevelUps("1,1,1,1,100,200,300,400\n");
    LoadToEnd();
    table = tables()->GetTable<ActiveSkillTable>();
    ASSERT_NE(table, nullptr);
  }
  const ActiveSkillInfo* Row(int no) { return tables()->Get<ActiveSkillInfo>(no); }

  ActiveSkillTable* table = nullptr;
};

TEST_F(ActiveSkillBuffTest, ASkillReachesItsBuffRowAndItsLevelFollowsTheSkillUpToOneAboveTheMax) {
  platform::LogCapture capture;
  const BuffInfo* buff = Row(10)->ApplyBuffInfo();
  ASSERT_NE(buff, nullptr);
  EXPECT_EQ(buff->no, 7);
  EXPECT_EQ(Row(10)->ApplyBuffInfo(), buff);
  struct Case {
    int skillLevel;
    int buffLevel;
    const char* time;
  };
  // The buff level is the skill level held between 1 and 4, one above the row's maximum of 3. The
  // time is 10 + 2.5 * (buff level - 1), so skill level 9 gives buff level 4 and 17.5 seconds.
  const Case cases[] = {{0, 1, "10"}, {1, 1, "10"}, {2, 2, "12.5"}, {3, 3, "15"}, {4, 4, "17.5"}, {9, 4, "17.5"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skillLevel);
    EXPECT_EQ(Row(10)->GetApplyBuffLevel(c.skillLevel), c.buffLevel);
    EXPECT_EQ(ActiveSkillTable::GetBuffTimeString(Row(10), c.skillLevel), c.time);
    // Slot 3 of the explain texts carries the buff time.
    EXPECT_EQ(table->GetSkillExplainParams(Row(10), c.skillLevel)[3], c.time);
    const ActiveSkillData learned(10, c.skillLevel);
    EXPECT_TRUE(learned.HasApplyBuff());
    EXPECT_EQ(learned.ApplyBuffLevel(), c.buffLevel);
  }
  EXPECT_EQ(capture.Count(LogLevel::Warning), 0u);

  // No buff: no row, level 0, an empty slot 3 and no warning.
  EXPECT_EQ(Row(12)->ApplyBuffInfo(), nullptr);
  EXPECT_EQ(Row(12)->GetApplyBuffLevel(5), 0);
  EXPECT_EQ(table->GetSkillExplainParams(Row(12), 5)[3], "");
  EXPECT_FALSE(ActiveSkillData(12, 5).HasApplyBuff());
  EXPECT_EQ(capture.Count(LogLevel::Warning), 0u);
}

// To the caller a missing row looks like no buff: null, level 0 and an empty text. Only the
// warning tells them apart, and the failed lookup is not remembered, so each read logs it again.
TEST_F(ActiveSkillBuffTest, AMissingBuffRowIsWarnedOnEveryRead) {
  platform::LogCapture capture;
  EXPECT_EQ(Row(11)->ApplyBuffInfo(), nullptr);
  EXPECT_EQ(Row(11)->GetApplyBuffLevel(3), 0);
  EXPECT_EQ(table->GetSkillExplainParams(Row(11), 3)[3], "");
  const ActiveSkillData learned(11, 3);
  EXPECT_FALSE(learned.HasApplyBuff());
  EXPECT_EQ(learned.ApplyBuffLevel(), 0);
  const std::vector<std::string> warnings = capture.Texts(LogLevel::Warning);
  // Five reads: by hand, for the level, for the time text, and twice through the learned skill.
  EXPECT_EQ(warnings, std::vector<std::string>(5, "buff [99] 는 존재하지 않습니다."));
}

using skill_test::SkillTablesTest;

// Without a skill table the result is null and not an empty set of groups, so the caller has to
// check the pointer before walking it.
TEST_F(SkillTablesTest, TheSkillWindowHasNoGroupsWithoutTheSkillTable) {
  AddItems("1001,Weapon,Sword,sw,n,i,i,0,0\n");
  LoadToEnd();
  EXPECT_EQ(tables()->hero_active_skill_data(), nullptr);
}

// Class 3 comes before class 1 because skill 7 is the first row; a container sorted by key would
// turn the classes around. Within class 3 the rows keep the table's order, 7 and then 9.
TEST_F(SkillTablesTest, TheSkillWindowsGroupsKeepTheClassesInTheOrderOfTheirFirstRow) {
  AddActiveSkills(ActiveRow(7, 3, "All", 0, 1) + ActiveRow(8, 1, "All", 0, 1) + ActiveRow(9, 3, "All", 0, 1));
  LoadToEnd();
  const auto* groups = tables()->hero_active_skill_data();
  ASSERT_NE(groups, nullptr);
  std::vector<int32_t> classes;
  std::vector<int32_t> firstClass;
  for (const auto& [classNo, rows] : *groups) classes.push_back(classNo);
  for (const ActiveSkillInfo* row : groups->at(3)) firstClass.push_back(row->no);
  EXPECT_EQ(classes, (std::vector<int32_t>{3, 1}));
  EXPECT_EQ(firstClass, (std::vector<int32_t>{7, 9}));
}

// The option grows by 0.1 but has 0 levels per step, and the step count divides by that number.
// The row is open, so it is this group that keeps it out of the table.
TEST(ActiveSkillImport, AGrowingValueWithoutLevelsPerStepIsRefused) {
  ActiveSkillTableInAsset asset;
  platform::TextAsset text{"ActiveSkillTable.csv",
                           std::string(skill_test::kActiveSkillHeader) +
                               "1,Normal,n,i,20,e,True,False,False,1,Target,Enemy,Sword,Weapon,1,Melee,PhysicalDamage,,,0,"
                               "1,1,,,False,False,0,1,PhysicalDamage,1,0.1,0,0,None,0,0,0,0,None,0,0,0,0,None,0,0,0,0\n"};
  platform::LogCapture capture;
  TableImporters::Import(asset, &text);
  EXPECT_EQ(asset.RowCount(), 0u);
  // Only asks for at least one error, so the importer is free to log more than one line for the
  // refused row.
  EXPECT_GE(capture.Count(LogLevel::Error), 1u);
}

}  // namespace
