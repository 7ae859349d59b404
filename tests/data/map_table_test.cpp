/*
 * Builds small map tables in memory and checks the chains that loading derives from the prev and
 * next links, then the queries that rest on those chains. Load adds the rows and calls OnLoad,
 * which drops closed rows, finds each difficulty's head and walks forward from it. FloorTable has
 * levels that differ from the row numbers, so a mix-up of the two shows; FieldMapTable uses the
 * number as the level and adds its own rules across difficulties and its index by type and
 * chapter.
 */
#include "data/map_table.h"

#include <gtest/gtest.h>

#include "map_rows.h"
#include "platform/log.h"

namespace {

using map_test::AddFloors;
using map_test::Field;
using map_test::Floor;
using map_test::FloorMapInfo;
using map_test::Load;
using platform::LogLevel;
using enum MapDifficulty;

using FloorTable = MapTable<FloorMapInfo>;

// No list and an empty list both come out as an empty vector, so tests that care about the
// difference check has_value themselves.
std::vector<int> Levels(const std::optional<std::vector<const FloorMapInfo*>>& maps) {
  std::vector<int> levels;
  if (maps)
    for (const FloorMapInfo* map : *maps) levels.push_back(map->CurrentLevel());
  return levels;
}

// Row 2 is the first Normal row, so the load has to step back over prev_map to 1 before it walks
// forward to 1, 2, 3. Both 0 and -1 as next_map end a chain without a message.
TEST(MapTable, ChainsRunFromTheirHeadWhateverRowComesFirst) {
  platform::LogCapture capture;
  // The first Normal row sits in the middle of its chain; Hard starts at its head.
  const auto table = Load<FieldMapTable, FieldMapInfo>({
      Field(2, Normal, 1, 3), Field(1, Normal, 0, 2, 0), Field(3, Normal, 2, 0),
      Field(11, Hard, 0, 12), Field(12, Hard, 11, -1),
  });
  ASSERT_NE(table->GetOrderList(Normal), nullptr);
  EXPECT_EQ(*table->GetOrderList(Normal), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(*table->GetOrderList(Hard), (std::vector<int>{11, 12}));
  EXPECT_EQ(table->GetOrderList(Nightmare), nullptr);
  EXPECT_EQ(table->GetMaxLevel(Normal), 3);
  EXPECT_TRUE(table->IsMaxLevel(Normal, 3));
  EXPECT_FALSE(table->IsMaxLevel(Normal, 2));
  EXPECT_EQ(table->GetMaxLevel(Nightmare), 0);
  // The maximum is 0 for a difficulty without a chain, yet level 0 must not pass for the last
  // level there.
  EXPECT_FALSE(table->IsMaxLevel(Nightmare, 0));
  EXPECT_EQ(table->GetByLevel(2, Normal)->no, 2);
  EXPECT_EQ(table->GetByLevel(2, Hard), nullptr);
  EXPECT_TRUE(capture.Lines().empty());
}

// Row 3 is removed at load, so the walk from 2 finds no row for its link and stops. One error
// names the broken link, and three of the four rows stay.
TEST(MapTable, AClosedMapLeavesTheTableAndCutsItsChain) {
  platform::LogCapture capture;
  const auto table = Load<FieldMapTable, FieldMapInfo>({
      Field(1, Normal, 0, 2, 0), Field(2, Normal, 1, 3), Field(3, Normal, 2, 4, 1, false), Field(4, Normal, 3, 0),
  });
  EXPECT_EQ(*table->GetOrderList(Normal), (std::vector<int>{1, 2}));
  EXPECT_EQ(table->TryGetValue(3), nullptr);
  EXPECT_EQ(table->GetByLevel(3, Normal), nullptr);
  EXPECT_EQ(table->Count(), 3u);
  // The map past the gap is still a row, just in no chain; the chain ends there without a word.
  EXPECT_NE(table->TryGetValue(4), nullptr);
  EXPECT_EQ(capture.Texts(LogLevel::Error),
            (std::vector<std::string>{"FieldData: next_map 3 of field map 2 is not in the table"}));
}

// Rows 101 and 102 share level 2. The level index keeps 101 and warns, while 102 can still be
// found by its number.
TEST(MapTable, ADuplicatedLevelKeepsTheEarlierRow) {
  platform::LogCapture capture;
  const auto table = Load<FloorTable, FloorMapInfo>({
      Floor(100, 1, Normal, 0, 2), Floor(101, 2, Normal, 1, 0), Floor(102, 2, Normal, 1, 0),
  });
  EXPECT_EQ(capture.Texts(LogLevel::Warning), (std::vector<std::string>{"[2]-[Normal] key is duplicated!"}));
  EXPECT_EQ(table->GetByLevel(2, Normal)->no, 101);
  EXPECT_EQ(table->TryGetValue(102)->floor, 2);
}

// The walk has to remember each map it has visited. In the last case it goes back from 1 to 3 to 2
// and stops before 1 repeats, which makes 2 the head and gives the order 2, 3, 1.
TEST(MapTable, LinksInACircleEndTheWalkWithAnError) {
  struct Case {
    const char* what;
    std::vector<std::shared_ptr<FloorMapInfo>> rows;
    std::vector<int> order;
  };
  const Case cases[] = {
      {"back to the head", {Floor(1, 1, Normal, 0, 2), Floor(2, 2, Normal, 1, 3), Floor(3, 3, Normal, 2, 1)}, {1, 2, 3}},
      // Would loop for ever if only a return to the head ended the walk.
      {"back to the middle", {Floor(1, 1, Normal, 0, 2), Floor(2, 2, Normal, 1, 3), Floor(3, 3, Normal, 2, 2)}, {1, 2, 3}},
      {"onto itself", {Floor(1, 1, Normal, 0, 1)}, {1}},
      // prev_map runs in a circle as well: the walk back stops before it repeats.
      {"round both ways", {Floor(1, 1, Normal, 3, 2), Floor(2, 2, Normal, 1, 3), Floor(3, 3, Normal, 2, 1)}, {2, 3, 1}},
  };
  for (const Case& c : cases) {
    platform::LogCapture capture;
    const auto table = Load<FloorTable, FloorMapInfo>(c.rows);
    EXPECT_EQ(*table->GetOrderList(Normal), c.order) << c.what;
    // The number of errors is left open, but each one must carry the circle message.
    EXPECT_GE(capture.Count(LogLevel::Error), 1u) << c.what;
    for (const std::string& error : capture.Texts(LogLevel::Error)) EXPECT_EQ(error, "is circle !!!!") << c.what;
  }
}

TEST(MapTable, NextMapStepsAlongTheChainAndStopsAtItsEnd) {
  std::vector<std::shared_ptr<FloorMapInfo>> rows;
  AddFloors(rows, Normal, 100, 1, 3);
  const auto table = Load<FloorTable, FloorMapInfo>(rows);
  struct Case {
    int level;
    int step;
    int expected;  // 0: fails
  };
  // A step past the end is cut to the last map, so 1+5 gives 3, and 3+1 gives 3 again and still
  // succeeds. A level outside the chain fails, as does a step of zero or less.
  const Case cases[] = {{1, 1, 2}, {1, 2, 3}, {1, 5, 3}, {3, 1, 3}, {4, 1, 0}, {1, 0, 0}, {1, -1, 0}};
  for (const Case& c : cases) {
    // Starts as a real map, so a failed call passes only if it sets the pointer to null.
    const FloorMapInfo* next = rows.front().get();  // overwritten either way
    const bool found = table->TryGetNextMap(Normal, c.level, c.step, next);
    EXPECT_EQ(found, c.expected != 0) << c.level << "+" << c.step;
    EXPECT_EQ(next ? next->floor : 0, c.expected) << c.level << "+" << c.step;
  }
  const FloorMapInfo* next = nullptr;
  EXPECT_FALSE(table->TryGetNextMap(Hard, 1, 1, next));
}

// The list runs to the record plus three, but covers at least five maps and at most the whole
// chain: record 2 gives 5, record 5 gives 8, and record 9 gives 10 instead of 12.
TEST(MapTable, MapListReachesThreeBeyondTheRecord) {
  std::vector<std::shared_ptr<FloorMapInfo>> rows;
  AddFloors(rows, Normal, 100, 1, 10);
  const auto table = Load<FloorTable, FloorMapInfo>(rows);
  const std::vector<int> toFive{1, 2, 3, 4, 5};
  for (const int record : {0, 1, 2}) EXPECT_EQ(Levels(table->GetMapList(Normal, record)), toFive) << record;
  EXPECT_EQ(Levels(table->GetMapList(Normal, 5)), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(table->GetMapList(Normal, 9)->size(), 10u);
  // Room is reserved for the count after the cut to ten, not for the twelve that the record asks
  // for.
  EXPECT_EQ(table->GetMapList(Normal, 9)->capacity(), 10u);
  // Record 11 is no level of the chain and gives no list, unlike record 0, which stands for a
  // player at the start.
  EXPECT_FALSE(table->GetMapList(Normal, 11).has_value());
  EXPECT_FALSE(table->GetMapList(Hard, 2).has_value());
}

TEST(MapTable, OpenConditionIsTheMapBeforeOrTheSameLevelOneDifficultyLower) {
  std::vector<std::shared_ptr<FloorMapInfo>> rows;
  AddFloors(rows, Normal, 100, 1, 3);
  AddFloors(rows, Hard, 200, 1, 3);
  AddFloors(rows, Nightmare, 300, 1, 2);
  const auto table = Load<FloorTable, FloorMapInfo>(rows);
  EXPECT_EQ(table->GetOpenConditionMap(Normal, 1), nullptr);
  EXPECT_EQ(table->GetOpenConditionMap(Normal, 3)->no, 102);
  // The first Hard floor has no map before it, so level 1 of Normal, row 101, is the condition.
  // Hard 2 stays within its own chain and gives 201.
  EXPECT_EQ(table->GetOpenConditionMap(Hard, 1)->no, 101);
  EXPECT_EQ(table->GetOpenConditionMap(Hard, 2)->no, 201);
  EXPECT_EQ(table->GetOpenConditionMap(Nightmare, 1)->no, 201);
  // Nightmare ends at floor 2. A level that is not in its own chain gives null, even though Hard
  // has a floor 3.
  EXPECT_EQ(table->GetOpenConditionMap(Nightmare, 3), nullptr);
  EXPECT_EQ(table->GetOpenConditionMap(Hard, 9), nullptr);
}

TEST(MapTable, PrevAndNextFollowTheChainOfTheMapsDifficulty) {
  std::vector<std::shared_ptr<FloorMapInfo>> rows;
  AddFloors(rows, Normal, 100, 1, 3);
  AddFloors(rows, Hard, 200, 1, 3);
  const auto table = Load<FloorTable, FloorMapInfo>(rows);
  const FloorMapInfo& second = *table->GetByLevel(2, Normal);
  EXPECT_TRUE(table->IsPrevMap(second, 1));
  EXPECT_FALSE(table->IsPrevMap(second, 3));
  EXPECT_TRUE(table->IsNextMap(second, 3));
  EXPECT_FALSE(table->IsNextMap(second, 1));
  // A map is neither before nor after itself.
  EXPECT_FALSE(table->IsPrevMap(second, 2));
  EXPECT_FALSE(table->IsNextMap(second, 2));
  EXPECT_FALSE(table->IsNextMap(second, 4));
  EXPECT_FALSE(table->IsPrevMap(second, 0));
}

// Across difficulties the position in the chain plays no part: seen from Normal 2, Hard 12 is
// after it, and seen from Hard 11, Normal 1 is before it. Within one difficulty the chain order
// decides, and a level in no chain, such as 99, is not after anything.
TEST(FieldMapTable, AnotherDifficultyIsWhollyBeforeOrAfter) {
  const auto table = Load<FieldMapTable, FieldMapInfo>({
      Field(1, Normal, 0, 2, 0), Field(2, Normal, 1, 11), Field(11, Hard, 0, 12), Field(12, Hard, 11, 0),
  });
  const FieldMapInfo& normal = *table->TryGetValue(2);
  const FieldMapInfo& hard = *table->TryGetValue(11);
  EXPECT_TRUE(table->IsNextMap(normal, 12));
  EXPECT_FALSE(table->IsPrevMap(normal, 12));
  EXPECT_TRUE(table->IsPrevMap(hard, 1));
  EXPECT_FALSE(table->IsNextMap(hard, 2));
  EXPECT_TRUE(table->IsPrevMap(normal, 1));
  EXPECT_TRUE(table->IsNextMap(hard, 12));
  EXPECT_FALSE(table->IsNextMap(normal, 2));
  EXPECT_FALSE(table->IsPrevMap(normal, 2));
  EXPECT_FALSE(table->IsNextMap(normal, 99));
}

TEST(FieldMapTable, RowsByTypeAndChapter) {
  const auto table = Load<FieldMapTable, FieldMapInfo>({
      Field(1, Normal, 0, 2, 0, true, MapType::Town), Field(2, Normal, 1, 3, 1), Field(3, Normal, 2, 4, 1),
      Field(4, Normal, 3, 0, 2),
  });
  const FieldMapTable::ChapterTable* fields = table->GetChapterTable(MapType::Field);
  ASSERT_NE(fields, nullptr);
  EXPECT_EQ(fields->size(), 2u);
  EXPECT_EQ(fields->at(1).size(), 2u);
  // Rows of a chapter keep the order in which they were added, so 2 comes before 3.
  EXPECT_EQ(fields->at(1)[1]->no, 3);
  EXPECT_EQ(table->GetChapterTable(MapType::Town)->at(0).front()->no, 1);
  // A type without rows has no chapter table at all, so callers must check for null before they
  // look up a chapter.
  EXPECT_EQ(table->GetChapterTable(MapType::Chaos), nullptr);
}

}  // namespace
