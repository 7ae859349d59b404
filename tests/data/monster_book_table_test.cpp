/*
 * Checks the monster book, whose entries are filed into chapters by the field maps that spawn
 * their monsters. A single import shows how a row is split and which text its check key is made
 * from. The other table tests write monster, map and book CSV into a content folder, call
 * LoadToEnd and read the finished book from TableManager. The content must therefore be complete
 * before the load, because the chapters are built from all three tables. Describe turns the result
 * into one line of text, so a whole book can be compared at once.
 */
#include "data/monster_book_table.h"

#include <gtest/gtest.h>

#include "battle/world/field_map_table.h"
#include "core/localized_text_fixture.h"
#include "data/field_monster_info.h"
#include "data/table/table_importers.h"
#include "data/table_test_support.h"
#include "model/items/monster_drop_info.h"
#include "monster_rows.h"
#include "platform/log.h"

namespace {

using monster_test::Header;
using monster_test::Line;
using platform::LogLevel;
using enum MapDifficulty;

const char* kBookHeader = "no,stage,check_value,have_effect,have_effect_value,quick_move,open\n";
// Map below fills these 23 columns by position, so a column added or moved here must be changed
// there as well.
const char* kMapHeader =
    "no,name,img,type,difficulty,monster_max,boss,bgm,prev_map,next_map,boss_summon,drop_reward,open,chapter,"
    "chapter_name,chapter_img,button,mob1,mob2,mob3,level,viability,stage\n";

// Takes just the cells that matter for filing: type, difficulty, chapter, monsters and open. A
// monster number of 0 leaves that slot empty.
std::string Map(int no, const char* type, const char* difficulty, int chapter, int mob1, int mob2, int mob3 = 0,
                bool open = true) {
  return std::to_string(no) + ",m,img," + type + "," + difficulty + ",10,0,bgm,0,0,5,0," + (open ? "TRUE" : "FALSE") +
         "," + std::to_string(chapter) + ",c,c,1," + std::to_string(mob1) + "," + std::to_string(mob2) + "," +
         std::to_string(mob3) + ",1,100,1\n";
}

// stage holds chapter and stage in one number, as in 305 for chapter 3, stage 5. The quick move is
// no / 10 in whole numbers, which is 0 for the entries 1 to 9 used here.
std::string BookLine(int no, int stage, bool open = true) {
  return std::to_string(no) + "," + std::to_string(stage) + ",100,MaxHP,50," + std::to_string(no / 10) + "," +
         (open ? "TRUE" : "FALSE") + "\n";
}

// "difficulty:chapter:entry,entry|..." in book order.
std::string Describe(const MonsterBookTable& book) {
  // "2:2:5" reads as difficulty 2 (Hard), chapter 2, entry 5. On the way it also checks that each
  // chapter's own difficulty and number agree with the keys it is stored under.
  std::string text;
  for (const auto& [difficulty, chapters] : book.GetChapterTable()) {
    for (const auto& [number, chapter] : chapters) {
      EXPECT_EQ(chapter.difficulty, difficulty);
      EXPECT_EQ(chapter.chpater, number);
      if (!text.empty()) text += "|";
      text += std::to_string(static_cast<int>(difficulty)) + ":" + std::to_string(number) + ":";
      // Entries are written in the order of the chapter's list, without sorting, so the filing
      // order is part of what a test compares.
      for (size_t i = 0; i < chapter.list.size(); ++i) {
        text += i ? "," : "";
        text += std::to_string(chapter.list[i]->no);
      }
    }
  }
  return text;
}

class MonsterBookTest : public table_test::TableLoadTest {
 protected:
  // Gives each number a plain default row. Call it before LoadToEnd, which reads the content.
  void AddMonsters(const std::vector<int>& numbers) {
    std::string lines;
    for (const int no : numbers) lines += Line(no, {});
    content.AddTable("FieldMonsterTable", "FieldMonsterTableInAsset", Header() + lines);
  }
  // Asks the manager at every call instead of keeping a pointer, so a test that loads several
  // times sees the table of the latest load.
  MonsterBookTable* Book() { return TableManager::Instance()->GetTable<MonsterBookTable>(); }
};

TEST(OriginMonsterBookInfo, SplitsTheStageAndChecksTheBonusAsNumberAndFloat) {
  MonsterBookTableInAsset asset;
  // The last two digits of the stage are the stage and the rest is the chapter: 305 gives 3 and 5,
  // 1207 gives 12 and 7. TRUE and false are both read, whatever their case.
  platform::TextAsset csv{"MonsterBookTable.csv", std::string(kBookHeader) +
                                                      "10001,305,150,MaxHP,50.5,101,TRUE\n"
                                                      "10002,1207,10,PhysicalDamage,0.1,0,false\n"};
  TableImporters::Import(asset, &csv);
  ASSERT_EQ(asset.list.size(), 2u);
  const MonsterBookInfo& row = *asset.list[0].d;
  EXPECT_EQ(row.chapter, 3);
  EXPECT_EQ(row.stage, 5);
  EXPECT_EQ(row.checkValue, 150);
  EXPECT_EQ(row.quickMove, 101);
  EXPECT_TRUE(row.open);
  ASSERT_EQ(row.haveEffects.size(), 1u);
  // 50.5 has an exact float value, so a plain == is fine here.
  EXPECT_EQ(row.haveEffects.at(ItemOption::MaxHP), 50.5f);
  EXPECT_EQ(asset.list[1].d->chapter, 12);
  EXPECT_EQ(asset.list[1].d->stage, 7);
  // The bonus is stored as a float and written with the digits of a double, so 0.1 becomes
  // 0.10000000149011612. Values appear twice, inside b and again as ex_ fields, where open is 0
  // instead of false.
  EXPECT_EQ(asset.GetDataString(*asset.list[1].d),
            "{\"b\":{\"no\":10002,\"chapter\":12,\"stage\":7,\"checkValue\":10,\"haveEffects\":{\"_keys\":[1],"
            "\"_values\":[0.10000000149011612]},\"quickMove\":0,\"open\":false},\"ex_no\":10002,\"ex_checkValue\":10,"
            "\"ex_quickMove\":0,\"ex_open\":0,\"ex_haveEffects\":[1,0.10000000149011612]}");
  // The stored key is made from exactly this text; a change in how a number is written would
  // change the key too.
  EXPECT_EQ(asset.list[1].c, MonsterBookTableInAsset::MakeCheckKey(asset.GetDataString(*asset.list[1].d)));
}

TEST_F(MonsterBookTest, EntriesLieInTheChapterOfTheFirstFieldMapThatSpawnsThem) {
  // Monster 9 is left out although the book has an entry for it, and map 21 names a monster 99
  // that doesn't exist either.
  AddMonsters({1, 2, 3, 4, 5, 6, 7, 8});
  content.AddTable("FieldMapTable", "FieldMapTableInAsset",
                   std::string(kMapHeader) +
                       Map(10, "Town", "Normal", 0, 8, 0) +        // the town is no field map
                       Map(11, "Field", "Normal", 1, 1, 2) +
                       Map(12, "Field", "Normal", 1, 2, 3, 1) +     // 2 and 1 are filed already
                       Map(13, "Field", "Normal", 2, 4, 0, 0, false) +  // closed: its monster is in no chapter
                       Map(21, "Field", "Hard", 2, 5, 99) +         // 99 is no monster
                       Map(31, "Field", "Nightmare", 2, 6, 0) + Map(32, "Field", "Nightmare", 3, 5, 7));
  // The stage cell doesn't decide the chapter. Entry 4 says 201, yet its only map is closed, so it
  // is in none; entry 8 lives only in the town and entry 9 has no monster.
  content.AddTable("MonsterBookTable", "MonsterBookTableInAsset",
                   std::string(kBookHeader) + BookLine(1, 101) + BookLine(2, 102) + BookLine(3, 103) + BookLine(4, 201) +
                       BookLine(5, 202) + BookLine(6, 203) + BookLine(8, 100) + BookLine(7, 301, false) + BookLine(9, 100));
  // Opened before the load, because the unknown monster 99 and the entries without a chapter must
  // pass without a warning.
  platform::LogCapture capture;
  LoadToEnd();
  EXPECT_EQ(capture.Count(LogLevel::Warning) + capture.Count(LogLevel::Error), 0u);
  MonsterBookTable* book = Book();
  ASSERT_NE(book, nullptr);
  // Maps 11 and 12 give Normal chapter 1 the entries 1, 2 and 3. Map 32 adds nothing: 5 is already
  // filed under Hard and entry 7 is closed, so Nightmare chapter 3 is never made.
  EXPECT_EQ(Describe(*book), "1:1:1,2,3|2:2:5|3:2:6");
  EXPECT_EQ(book->TryGetValue(7), nullptr);  // closed
  // Nine lines less the closed entry 7. Entries without a chapter still count.
  EXPECT_EQ(book->Count(), 8u);

  // Chapter 2 exists in Hard and in Nightmare; without a difficulty the lower one answers.
  EXPECT_EQ(book->GetChapterInfo(2)->difficulty, Hard);
  EXPECT_EQ(book->GetChapterInfo(1)->difficulty, Normal);
  EXPECT_EQ(book->GetChapterInfo(3), nullptr);
  EXPECT_EQ(book->GetChapterInfo(Nightmare, 2)->list.front()->no, 6);
  EXPECT_EQ(book->GetChapterInfo(Hard, 1), nullptr);
  EXPECT_EQ(book->GetChapterTable(Hard).size(), 1u);
  // A difficulty without chapters answers with an empty table.
  EXPECT_TRUE(book->GetChapterTable(static_cast<MapDifficulty>(4)).empty());
  EXPECT_EQ(book->GetChapterInfo(static_cast<MapDifficulty>(4), 1), nullptr);

  // The entry's monster, found once and kept; a missing monster gives nothing.
  const MonsterBookInfo& first = *book->TryGetValue(1);
  ASSERT_NE(first.MobInfo(), nullptr);
  // The same row object as the manager's, not a copy, and the drops below belong to that row too.
  EXPECT_EQ(first.MobInfo(), TableManager::Instance()->Get<FieldMonsterInfo>(1));
  EXPECT_EQ(first.DropInfo(), &first.MobInfo()->DropInfo());
  // The entry itself is found; it is just its monster that is missing, and both questions then
  // answer null.
  EXPECT_EQ(book->TryGetValue(9)->MobInfo(), nullptr);
  EXPECT_EQ(book->TryGetValue(9)->DropInfo(), nullptr);
}

// Without one of the two tables the load goes on: an error is logged, the chapters stay empty and
// the entries can still be found by number.
TEST_F(MonsterBookTest, WithoutTheMonsterOrTheMapTableTheBookHasNoChapters) {
  struct Case {
    bool monsters;
    bool maps;
    const char* error;
  };
  // The log texts must match these strings exactly. The first is expected when the monsters are
  // missing, the second when the maps are.
  const Case cases[] = {
      {false, true, "MonsterTable 이 로드되어 있지 않습니다. MonsterIndexTable의 그룹 테이블을 생성할 수 없습니다."},
      {true, false, "MapTable 이 로드되어 있지 않습니다. MonsterIndexTable의 그룹 테이블을 생성할 수 없습니다."},
  };
  for (const Case& c : cases) {
    // The flags go into the name, "bookP" and "bookM", so the two cases get different folders. The
    // folder object has to live until the load is done.
    table_test::ContentFolder folder(std::string("book") + (c.monsters ? "M" : "") + (c.maps ? "P" : ""));
    platform::Assets::SetContentFolder(folder.path());
    if (c.monsters) folder.AddTable("FieldMonsterTable", "FieldMonsterTableInAsset", Header() + Line(1, {}));
    if (c.maps) folder.AddTable("FieldMapTable", "FieldMapTableInAsset", std::string(kMapHeader) + Map(11, "Field", "Normal", 1, 1, 0));
    folder.AddTable("MonsterBookTable", "MonsterBookTableInAsset", std::string(kBookHeader) + BookLine(1, 101));
    platform::LogCapture capture;
    LoadToEnd();
    EXPECT_TRUE(capture.Contains(LogLevel::Error, c.error)) << c.error;
    ASSERT_NE(Book(), nullptr);
    EXPECT_TRUE(Book()->GetChapterTable().empty());
    EXPECT_TRUE(Book()->GetChapterTable(Normal).empty());
    EXPECT_NE(Book()->TryGetValue(1), nullptr);
  }
}

class MonsterBookTextTest : public core_test::LocalizedTextTest {};

TEST_F(MonsterBookTextTest, ChapterNameIsTheChapterIndexText) {
  // The text has to be installed and the locale chosen before the name is asked for; the chapter
  // number then fills {0}.
  InstallLocalization({{"en", {{"chapter_index", "Chapter {0}"}}}});
  SelectLocale("en");
  MonsterBookChapterInfo chapter;
  chapter.chpater = 12;
  EXPECT_EQ(chapter.GetChapterName(), "Chapter 12");
}

TEST_F(MonsterBookTest, TheSampleBookIsBuiltFromTheSampleFieldMaps) {
  // Replaces the fixture's own folder with the built sample content, and must come before the
  // load.
  platform::Assets::SetContentFolder(table_test::BuiltContentFolder());
  LoadToEnd();
  MonsterBookTable* book = Book();
  ASSERT_NE(book, nullptr);
  // Every open entry lies in exactly one chapter; the gold and silver monsters are closed.
  size_t listed = 0;
  for (const auto& [difficulty, chapters] : book->GetChapterTable())
    for (const auto& [number, chapter] : chapters) listed += chapter.list.size();
  // Adding up the chapter lists has to reach the number of open entries; a lower sum means that
  // some entry is spawned by no open field map.
  EXPECT_EQ(listed, book->Count());
  EXPECT_EQ(book->TryGetValue(FieldMonsterTable::GoldID), nullptr);
  EXPECT_EQ(book->GetChapterTable().size(), 3u);
  EXPECT_EQ(book->GetChapterInfo(1)->difficulty, Normal);
  // Normal chapters 1 to 4 (3 and 4 bring no new monster, so the book has none), Hard 5 and 6, Nightmare 7.
  EXPECT_EQ(book->GetChapterTable(Normal).size(), 2u);
  ASSERT_NE(book->GetChapterInfo(5), nullptr);
  EXPECT_EQ(book->GetChapterInfo(5)->difficulty, Hard);
  ASSERT_NE(book->GetChapterInfo(7), nullptr);
  EXPECT_EQ(book->GetChapterInfo(7)->difficulty, Nightmare);
}

}  // namespace
