/*
 * Checks how experience is turned into levels. A row's exp is the price of reaching that level
 * from the one below, and UpdateLevel pays these prices in turn until the experience, the rows or
 * the given maximum run out. The first tests build a table in memory, while the helper tests go
 * through TableManager with a loaded table or without one.
 */
#include "data/character_exp_table.h"

#include <gtest/gtest.h>

#include "data/table_test_support.h"
#include "platform/log.h"

namespace {

using platform::LogLevel;

std::unique_ptr<CharacterExpTable> Rows(const std::vector<std::pair<int32_t, uint64_t>>& rows) {
  // The rows go in before OnLoad, so whatever it works out sees the full table.
  auto table = std::make_unique<CharacterExpTable>(static_cast<int>(rows.size()));
  for (const auto& [level, exp] : rows) table->TryAdd(level, std::make_shared<CharacterExpInfo>(CharacterExpInfo{level, exp}));
  table->OnLoad();
  return table;
}

// From level 1 with 10000 the prices 100, 200 and 300 are paid, leaving 9400 at level 4. The row
// for level 6 is never reached because level 5 is missing. Level and experience are changed in
// place and the return value is the number of levels gained.
TEST(CharacterExpTable, UpdateLevelPaysForEachLevelItReaches) {
  const auto table = Rows({{1, 0}, {2, 100}, {3, 200}, {4, 300}, {6, 50}});
  struct Case {
    int32_t level;
    uint64_t exp;
    int32_t maxLevel;
    int32_t level2;
    uint64_t exp2;
    int32_t gained;
  };
  const Case cases[] = {
      {1, 350, 10, 3, 50, 2},     // 100 for level 2, 200 for level 3; 50 is short of 300
      {1, 99, 10, 1, 99, 0},      // not enough for the first step
      {1, 100, 10, 2, 0, 1},      // exactly enough
      {0, 100, 10, 2, 0, 1},      // level 0 counts as 1
      {1, 10000, 10, 4, 9400, 3}, // level 5 has no row: the gap caps the rise
      {1, 10000, 3, 3, 9700, 2},  // the maximum is reached with experience left over
      {3, 10000, 3, 3, 0, 0},     // at the maximum: experience is dropped
      {7, 5, 3, 3, 0, 0},         // above the maximum: brought down to it
      {2, UINT64_MAX, 10, 4, UINT64_MAX - 500, 2},
  };
  for (const Case& c : cases) {
    // Copies, since the call overwrites both arguments.
    int32_t level = c.level;
    uint64_t exp = c.exp;
    EXPECT_EQ(table->UpdateLevel(level, exp, c.maxLevel), c.gained) << c.level << " " << c.exp;
    EXPECT_EQ(level, c.level2) << c.level << " " << c.exp;
    EXPECT_EQ(exp, c.exp2) << c.level << " " << c.exp;
  }
  // A hero that reached the maximum with experience left loses it on the next call.
  int32_t level = 1;
  uint64_t exp = 350;
  // Pays 100 and 200 out of 350 and stops at the maximum with 50 left.
  table->UpdateLevel(level, exp, 3);
  EXPECT_EQ(level, 3);
  EXPECT_EQ(exp, 50u);
  table->UpdateLevel(level, exp, 3);
  EXPECT_EQ(exp, 0u);
}

// GetMaxLevel looks at the rows present now, while MaxLevel keeps the value found earlier: after
// row 9 is removed they answer 3 and 9. An empty table counts as level 1.
TEST(CharacterExpTable, MaxLevelIsTheHighestRowAndIsKept) {
  EXPECT_EQ(Rows({})->MaxLevel(), 1);
  EXPECT_EQ(Rows({})->GetMaxLevel(), 1);
  const auto table = Rows({{3, 1}, {9, 1}, {2, 1}});
  EXPECT_EQ(table->MaxLevel(), 9);
  EXPECT_TRUE(table->IsMaxLevel(9));
  EXPECT_FALSE(table->IsMaxLevel(3));
  table->Remove(9);
  EXPECT_EQ(table->GetMaxLevel(), 3);
  EXPECT_EQ(table->MaxLevel(), 9);
  // UpdateHeroLevel climbs to the kept maximum.
  int32_t level = 2;
  uint64_t exp = 1;
  // Pays 1 for level 3 and stops there, because level 4 has no row even though the kept maximum is
  // 9.
  EXPECT_EQ(table->UpdateHeroLevel(level, exp), 1);
  EXPECT_EQ(level, 3);
}

TEST(CharacterExpTableInAsset, RowStringAndFrameSlice) {
  CharacterExpTableInAsset asset;
  // The largest unsigned 64-bit value, which a signed conversion would print as -1.
  CharacterExpInfo row{12, 18446744073709551615ull};
  EXPECT_EQ(asset.GetDataString(row), "12,18446744073709551615");
  EXPECT_EQ(asset.SameFrameLoadCount(), 5000);
}

class ExpHelperTest : public table_test::TableLoadTest {};

TEST_F(ExpHelperTest, HelpersGoThroughTheLoadedTable) {
  content.AddTable("CharacterExpTable", "CharacterExpTableInAsset", "level,exp\n1,0\n2,100\n3,200\n");
  LoadToEnd();
  TableManager* tables = TableManager::Instance();
  platform::LogCapture capture;
  EXPECT_EQ(tables->GetMaxLevel(), 3);
  EXPECT_TRUE(tables->IsMaxLevel(3));
  EXPECT_FALSE(tables->IsMaxLevel(2));
  int32_t level = 1;
  uint64_t exp = 320;
  // 320 less 100 and 200 leaves 20 at level 3.
  tables->UpdateHeroLevel(level, exp);
  EXPECT_EQ(level, 3);
  EXPECT_EQ(exp, 20u);
  EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(ExpHelperTest, WithoutTheTableTheHelpersLogAndChangeNothing) {
  // Some other table is loaded, so the load itself succeeds and only the experience table is
  // absent.
  content.AddTable("TestRows", table_test::kTestRowAssetType, "id,name,value\n1,a,1\n");
  LoadToEnd();
  TableManager* tables = TableManager::Instance();
  platform::LogCapture capture;
  EXPECT_EQ(tables->GetMaxLevel(), -1);
  EXPECT_FALSE(tables->IsMaxLevel(1));
  int32_t level = 1;
  uint64_t exp = 500;
  tables->UpdateHeroLevel(level, exp);
  EXPECT_EQ(level, 1);
  EXPECT_EQ(exp, 500u);
  size_t notFound = 0;
  for (const std::string& error : capture.Texts(LogLevel::Error)) notFound += error == "not found expTable";
  // One error for each of the three helper calls; -1 marks the unknown maximum.
  EXPECT_EQ(notFound, 3u);
}

}  // namespace
