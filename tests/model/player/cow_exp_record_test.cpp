#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/world/cow_map_info.h"
#include "battle/world/cow_monster_info.h"
#include "data/table_manager.h"
#include "model/player/cow_mode_clear_data.h"
#include "platform/log.h"
#include "progress_tables_fixture.h"

namespace {

using platform::LogLevel;
// The sample ranch: floor 1 has 60 monsters, the first a cow of 100 experience; floor 2 has 100.
using CowExpTest = progress_test::ProgressTablesTest;

TEST_F(CowExpTest, TheFloorsAndTheirCowsLoad) {
  TableManager* tables = TableManager::Instance();
  const MapInfo* floor2 = tables->GetMapInfoByLevel(MapType::Cow, 2, MapDifficulty::Normal);
  ASSERT_NE(floor2, nullptr);
  EXPECT_EQ(floor2->no, 30002);
  EXPECT_EQ(tables->GetMapInfo(MapType::Cow, 30001)->CurrentLevel(), 1);
  const auto& monsters = floor2->SpawnMonsters();
  ASSERT_EQ(monsters.size(), 2u);
  EXPECT_EQ(monsters[0]->no, 31003);
  EXPECT_EQ(monsters[1]->no, 31004);
  EXPECT_EQ(floor2->SpawnBoss(), nullptr);
  EXPECT_TRUE(static_cast<const CowMapInfo*>(floor2)->IsValidMonsterData());
  EXPECT_EQ(tables->GetModeMonsterInfo(*floor2, 31001)->no, 31003) << "found by the map's floor";

  CowMapInfo noMonster;
  noMonster.mob1 = 0;
  noMonster.mob2 = 31001;
  platform::LogCapture capture;
  EXPECT_TRUE(noMonster.SpawnMonsters().empty());
  EXPECT_FALSE(noMonster.IsValidMonsterData());
  EXPECT_EQ(capture.Texts(LogLevel::Error), std::vector<std::string>{"유효하지 않은 몬스터 아이디 입니다."});
}

TEST_F(CowExpTest, ExperienceOfARunWithItsTimeBonus) {
  struct Case {
    int32_t level, kills, remain;
    uint64_t exp, bonus;
    int32_t percent;
  };
  const std::vector<Case> cases = {
      {1, 60, 63, 6000, 3000, 50},  // every cow killed, the bonus capped at 50 %
      // 20 x 0.01 in single precision lies just below 0.2, so the bonus truncates to one less.
      {1, 60, 20, 6000, 1199, 20},
      {1, 59, 63, 5900, 0, 0},      // one short: no bonus
      {1, 100, 30, 6000, 1799, 30},  // kills beyond the floor's monsters count as all of them
      {1, 60, -4, 6000, 0, 0},
      {2, 80, 10, 20000, 0, 0},      // 80 of floor 2's 100: no bonus
      {2, 100, 10, 25000, 2499, 10},
      {1, 0, 63, 0, 0, 0},          {1, -3, 63, 0, 0, 0},
      {9, 10, 10, 0, 0, 0},          // no such floor
  };
  for (const Case& c : cases) {
    uint64_t bonus = 99;
    int32_t percent = 99;
    EXPECT_EQ(CowExpRecordData::GetExp(c.level, c.kills, c.remain, bonus, percent), c.exp)
        << c.level << "/" << c.kills << "/" << c.remain;
    EXPECT_EQ(bonus, c.bonus) << c.level << "/" << c.kills << "/" << c.remain;
    EXPECT_EQ(percent, c.percent) << c.level << "/" << c.kills << "/" << c.remain;
  }
}

TEST_F(CowExpTest, ANewRecordNeedsMoreExperienceOrTheSameOnAHigherFloor) {
  CowExpRecordData record;
  EXPECT_FALSE(record.IsNewRecord(0, 1));
  EXPECT_TRUE(record.IsNewRecord(1, 1)) << "an empty record";
  record.killCount = 60;
  EXPECT_TRUE(record.IsEmpty()) << "kills without a level";
  record.level = 1;
  record.remainTime = 20;
  EXPECT_EQ(record.GetTotalExp(), 6000u + 1199u);
  EXPECT_FALSE(record.IsNewRecord(7198, 2));
  EXPECT_FALSE(record.IsNewRecord(7199, 1));
  EXPECT_TRUE(record.IsNewRecord(7199, 2));
  EXPECT_TRUE(record.IsNewRecord(7200, 1));
}

}  // namespace
