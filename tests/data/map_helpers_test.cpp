/*
 * Puts CSV rows through the content loader and asks the TableManager's map helpers for rows,
 * chains and list windows, once over a small table with two chains and once with no map table
 * loaded. Another test joins one row into a single string, and the last one walks the built sample
 * content. Content has to be in place before LoadToEnd, and queries come after it, since they read
 * what the load left in the TableManager singleton. A log capture sees just the messages written
 * while it lives, so where it is declared decides which messages a test counts.
 */
#include <gtest/gtest.h>

#include "battle/world/field_map_table.h"
#include "data/field_monster_info.h"
#include "data/table_test_support.h"
#include "model/items/monster_drop_info.h"
#include "platform/log.h"

namespace {

using platform::LogLevel;
using enum MapDifficulty;

// The loader input pairs these 23 names with the 23 values of MapLine by position, so a column
// added here needs a value at the same place there.
const char* kMapHeader =
    "no,name,img,type,difficulty,monster_max,boss,bgm,prev_map,next_map,boss_summon,drop_reward,open,chapter,"
    "chapter_name,chapter_img,button,mob1,mob2,mob3,level,viability,stage\n";

// MapLine(2, "Field", "Normal", 1, 3, 1) gives
// "2,map_2,img,Field,Normal,10,0,bgm,1,3,5,0,TRUE,1,,null,1,0,0,0,1,100,1". The level column is 1
// in each row, while the tests look field maps up by number.
std::string MapLine(int no, const char* type, const char* difficulty, int prev, int next, int chapter, bool open = true) {
  return std::to_string(no) + ",map_" + std::to_string(no) + ",img," + type + "," + difficulty + ",10,0,bgm," +
         std::to_string(prev) + "," + std::to_string(next) + ",5,0," + (open ? "TRUE" : "FALSE") + "," +
         std::to_string(chapter) + ",,null,1,0,0,0,1,100,1\n";
}

class MapHelperTest : public table_test::TableLoadTest {
 protected:
  // Two chains come out of this: 1, 2, 3 for Normal and 11, 12 for Hard. Row 3 links on to 11, but
  // the Normal chain ends at the change of difficulty. Row 13 is closed and row 12 does not link
  // to it, so its removal breaks no link.
  void LoadMaps() {
    content.AddTable("FieldMapTable", "FieldMapTableInAsset",
                     std::string(kMapHeader) + MapLine(1, "Town", "Normal", 0, 2, 0) + MapLine(2, "Field", "Normal", 1, 3, 1) +
                         MapLine(3, "Field", "Normal", 2, 11, 1) + MapLine(11, "Field", "Hard", 0, 12, 2) +
                         MapLine(12, "Field", "Hard", 11, 0, 2) + MapLine(13, "Field", "Hard", 12, 0, 2, false));
    LoadToEnd();
  }
};

TEST_F(MapHelperTest, MapRowsByTypeAndByLevel) {
  platform::LogCapture capture;
  LoadMaps();
  EXPECT_EQ(TableManager::Instance()->GetTableSet().FailedCheckKeyCount(), 0u);
  TableManager* tables = TableManager::Instance();
  EXPECT_EQ(tables->GetMapInfo(MapType::Town, 1)->no, 1);
  EXPECT_EQ(tables->GetMapInfo(MapType::Field, 12)->no, 12);
  EXPECT_EQ(tables->GetMapInfo(MapType::Field, 13), nullptr);  // closed
  EXPECT_EQ(tables->GetMapInfo(MapType::Field, 99), nullptr);
  EXPECT_EQ(tables->GetMapInfo(static_cast<MapType>(7), 1), nullptr);
  EXPECT_EQ(tables->GetMapInfo(MapType::Unknown, 1), nullptr);
  EXPECT_EQ(tables->GetMapInfoByLevel(MapType::Field, 11, Hard)->no, 11);
  EXPECT_EQ(tables->GetMapInfoByLevel(MapType::Town, 11, Normal), nullptr);
  // Has to stand before the next query, which is the first one here that logs an error.
  EXPECT_EQ(capture.Count(LogLevel::Warning) + capture.Count(LogLevel::Error), 0u);

  EXPECT_EQ(tables->GetMapInfoByLevel(MapType::Unknown, 1, Normal), nullptr);
  EXPECT_EQ(capture.Texts(LogLevel::Error), (std::vector<std::string>{"not defined maptype : Unknown"}));
}

TEST_F(MapHelperTest, ChainHelpersForwardToTheFieldMapTable) {
  LoadMaps();
  TableManager* tables = TableManager::Instance();
  using Info = FieldMapInfo;
  using Maps = FieldMapTable;
  // The extra parentheses keep the macro from splitting its arguments at the comma between the
  // template arguments.
  EXPECT_EQ((tables->GetMapMaxLevel<Info, Maps>(Normal)), 3);
  EXPECT_EQ((tables->GetMapMaxLevel<Info, Maps>(Hard)), 12);
  EXPECT_EQ((tables->GetMapMaxLevel<Info, Maps>(Nightmare)), 0);
  EXPECT_TRUE((tables->IsMaxLevel<Info, Maps>(Hard, 12)));
  EXPECT_FALSE((tables->IsMaxLevel<Info, Maps>(Hard, 11)));
  EXPECT_EQ((tables->GetOpenConditionMap<Info, Maps>(Normal, 3))->no, 2);
  // Map 1 heads the Normal chain and there is no lower difficulty to fall back on, so nothing has
  // to be cleared first.
  EXPECT_EQ((tables->GetOpenConditionMap<Info, Maps>(Normal, 1)), nullptr);
  EXPECT_EQ((tables->GetMapInfoByLevel<Info, Maps>(2, Normal))->no, 2);
  const auto list = tables->GetMapList<Info, Maps>(Normal, 0);
  ASSERT_TRUE(list.has_value());
  EXPECT_EQ(list->size(), 3u);
  const Info& second = *tables->Get<Info>(2);
  EXPECT_TRUE((tables->IsNextMap<Info, Maps>(second, 3)));
  // Map 11 is in the Hard chain. From a Normal map, the whole of a harder difficulty counts as
  // coming after.
  EXPECT_TRUE((tables->IsNextMap<Info, Maps>(second, 11)));
  EXPECT_TRUE((tables->IsPrevMap<Info, Maps>(second, 1)));
  EXPECT_FALSE((tables->IsPrevMap<Info, Maps>(second, 12)));
}

// An unrelated table is loaded, so the load has run but the manager holds no FieldMapTable. Each
// helper then answers with its empty value: 0, false, no list or null.
TEST_F(MapHelperTest, WithoutTheTableTheHelpersLogAndAnswerNothing) {
  content.AddTable("TestRows", table_test::kTestRowAssetType, "id,name,value\n1,a,1\n");
  LoadToEnd();
  TableManager* tables = TableManager::Instance();
  using Info = FieldMapInfo;
  using Maps = FieldMapTable;
  platform::LogCapture capture;
  EXPECT_EQ((tables->GetMapMaxLevel<Info, Maps>(Normal)), 0);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "not find table!! FieldMapTable"));
  // Without this, the message left by GetMapMaxLevel would satisfy the check on IsMaxLevel.
  capture.Clear();
  EXPECT_FALSE((tables->IsMaxLevel<Info, Maps>(Normal, 1)));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "not find table!! FieldMapTable"));
  EXPECT_FALSE((tables->GetMapList<Info, Maps>(Normal, 1)).has_value());
  EXPECT_EQ((tables->GetOpenConditionMap<Info, Maps>(Normal, 1)), nullptr);
  EXPECT_EQ((tables->GetMapInfoByLevel<Info, Maps>(1, Normal)), nullptr);
  Info pivot;
  EXPECT_FALSE((tables->IsNextMap<Info, Maps>(pivot, 1)));
  EXPECT_FALSE((tables->IsPrevMap<Info, Maps>(pivot, 1)));
  EXPECT_EQ(tables->GetMapInfo(MapType::Field, 1), nullptr);
}

// The chapter name and image come right after the name, and the empty image shows as four bars in
// a row. Enums are written as numbers (Field 1, Hard 2) and the flag as "False".
TEST(FieldMapRowString, SixteenValuesJoinedByDoubleBars) {
  FieldMapInfo row;
  row.no = 101;
  row.name = "map_name_101";
  row.chapter_name = "chapter_1";
  row.chapter_img = "";
  row.img = "map_field_01";
  row.type = MapType::Field;
  row.difficulty = Hard;
  row.monster_max = 15;
  row.boss = 10101;
  row.bgm = "bgm_01";
  row.prev_map = 1;
  row.next_map = -1;
  row.boss_summon = 30;
  row.drop_reward = 10002;
  // Above the 32-bit range, so a narrower conversion on the way to text would change the digits.
  row.viability = 9000000000;
  row.open = false;
  row.chapter = 7;  // not part of it
  FieldMapTableInAsset asset;
  EXPECT_EQ(asset.GetDataString(row),
            "101||map_name_101||chapter_1||||map_field_01||1||2||15||10101||bgm_01||1||-1||30||10002||9000000000||False");
}

}  // namespace

namespace {

class SampleMapTest : public table_test::TableLoadTest {};

TEST_F(SampleMapTest, TheSampleFieldChainRunsThroughThreeDifficultiesWithChapters) {
  platform::Assets::SetContentFolder(table_test::BuiltContentFolder());
  // Started before the load, so the final count covers warnings from loading as well as from the
  // queries.
  platform::LogCapture capture;
  LoadToEnd();
  EXPECT_EQ(TableManager::Instance()->GetTableSet().FailedCheckKeyCount(), 0u);
  const FieldMapTable* maps = TableManager::Instance()->GetTable<FieldMapTable>();
  ASSERT_NE(maps, nullptr);
  EXPECT_EQ(*maps->GetOrderList(Normal), (std::vector<int>{FieldMapTable::TownMapID, 101, 102, 103, 104, 105, 106, 107, 108}));
  EXPECT_EQ(*maps->GetOrderList(Hard), (std::vector<int>{201, 202, 203}));
  EXPECT_EQ(*maps->GetOrderList(Nightmare), (std::vector<int>{301, 302}));
  // A field map's level is its number, so no Normal map shares the level of the Hard head.
  EXPECT_EQ(maps->GetOpenConditionMap(Hard, 201), nullptr);
  EXPECT_EQ(maps->GetOpenConditionMap(Hard, 202)->no, 201);
  const auto& catalogue = maps->GetFieldData().dicDifficulty;
  ASSERT_EQ(catalogue.size(), 3u);
  EXPECT_EQ(catalogue.at(Normal).dicChapter.size(), 5u);  // the town's chapter 0, then 1 to 4
  EXPECT_EQ(catalogue.at(Hard).dicChapter.at(5).listLevel.size(), 2u);
  EXPECT_EQ(catalogue.at(Nightmare).dicChapter.at(7).listLevel.back()->no, 302);

  // Every field map spawns monsters and a boss that exist, with all ten drop slots filled for its
  // plain monsters but 902, which drops no gold (the monster book shows such a monster).
  for (const auto& entry : *maps) {
    const FieldMapInfo& map = *entry.row;
    if (map.type != MapType::Field) continue;
    EXPECT_GE(map.SpawnMonsters().size(), 2u) << map.no;
    // The assertion ends the test at the first field map without a boss.
    ASSERT_NE(map.SpawnBoss(), nullptr) << map.no;
    for (const MonsterInfo* monster : map.SpawnMonsters())
      EXPECT_EQ(monster->DropInfo().Count(), monster->no == 902 ? 9 : 10) << monster->no;
  }
  EXPECT_EQ(FieldMonsterTable::GoldID, 10004);
  EXPECT_EQ(FieldMonsterTable::EventMonsterIDList, (std::vector<int32_t>{10004, 10005}));
  EXPECT_EQ(capture.Count(LogLevel::Warning) + capture.Count(LogLevel::Error), 0u);
}

}  // namespace
