/*
 * Checks how a hero's field map progress loads from a short text, changes as maps are entered and
 * cleared, and is written back. The text holds the record map, its cleared flag and the last field
 * map, in that order. CopyFrom fills the record but leaves no current map, so a test has to call
 * SetCurrentMap before it works through Current(). Tests on the fixture read the sample chain's
 * rows through TableManager, while those on plain TEST run without it. A LogCapture has to exist
 * before the call whose messages it is asked for.
 */
#include "model/player/map_progress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/world/field_map_table.h"
#include "platform/log.h"
#include "progress_tables_fixture.h"

namespace {

using platform::LogLevel;
using progress_test::ProgressTablesTest;

// The sample field chain: town 1, then 101 -> 102 -> 103 -> 104 -> 105 ... 108 on Normal, 201 ... on Hard.
using MapProgressTest = ProgressTablesTest;

// The written form has three parts whatever came in, so a short or damaged text does not come back
// as it was. The last map falls back in two ways: absent or 0 gives town 1, but an unreadable one
// gives the record, as "102,x,y" shows.
TEST(MapProgressTextTest, RecordMapTextsLoadAndWriteBack) {
  struct Case {
    std::string text;
    std::string written;
  };
  const std::vector<Case> cases = {
      {"102,1,101", "102,1,101"},
      {"12,0", "12,0,1"},      // no last field map: the town
      {"12", "1,1,1"},         // one piece: the town, cleared
      {"", "1,1,1"},
      {"x,1,5", "0,1,5"},      // a record that is no number reads 0
      {"102,x,y", "102,1,102"},  // a flag that is no number counts as cleared; the last map falls back to the record
      {"103,0,0", "103,0,1"},  // a last map of 0 is the town
      {" 104 ,1, 103 ", "104,1,103"},
  };
  for (const Case& c : cases) {
    MapProgress progress;
    progress.CopyFrom(c.text);
    EXPECT_EQ(progress.ToServerData(), c.written) << c.text;
    EXPECT_EQ(progress.Current(), nullptr) << "no map is current before SetCurrentMap: " << c.text;
    // A load makes one entry, the record's own. Record() points at the very object held in the
    // table, so a change through one is seen through the other.
    ASSERT_EQ(progress.Table().size(), 1u);
    EXPECT_EQ(progress.Table().begin()->second.get(), progress.Record());
  }
}

// Unlike CopyFrom, Reset also sets the current map, to the same object as the record. Loading
// "103,0,102" first makes sure that old values would show if they survived.
TEST(MapProgressTextTest, ResetStandsOnTheClearedTown) {
  MapProgress progress;
  progress.CopyFrom("103,0,102");
  progress.Reset();
  EXPECT_EQ(progress.ToServerData(), "1,1,1");
  ASSERT_NE(progress.Current(), nullptr);
  EXPECT_EQ(progress.Current(), progress.Record());
  EXPECT_EQ(progress.Current()->no, FieldMapTable::TownMapID);
}

// Entries exist just for some maps, so clear and open are worked out from the chain. With 102
// cleared, 101 counts as clear, 103 is open because its previous map is 102, and 104 stays shut
// because 103 is not clear.
TEST_F(MapProgressTest, MapsBeforeAClearedRecordAreClearAndTheNextOneIsOnlyOpen) {
  MapProgress progress;
  progress.CopyFrom("102,1,101");
  EXPECT_TRUE(progress.IsClear(101)) << "before the record, without an entry";
  EXPECT_TRUE(progress.IsClear(102));
  EXPECT_FALSE(progress.IsClear(103)) << "the record's next map";
  EXPECT_TRUE(progress.IsOpen(103)) << "its previous map is the cleared record";
  EXPECT_FALSE(progress.IsOpen(104));
  EXPECT_TRUE(progress.IsOpen(FieldMapTable::TownMapID));

  progress.CopyFrom("102,0,101");
  EXPECT_FALSE(progress.IsOpen(103)) << "the record is not cleared yet";
  EXPECT_TRUE(progress.IsOpen(102));

  // A map without a row is answered with false and an error. Comparing the whole list also proves
  // that the error is logged once.
  platform::LogCapture capture;
  EXPECT_FALSE(progress.IsOpen(9999));
  EXPECT_EQ(capture.Texts(LogLevel::Error), std::vector<std::string>{"존재하지 않는 맵입니다. mapNo : 9999"});
}

// Entering an open map beyond the record makes it the new, uncleared record at once: "102,1,101"
// becomes "103,0,103" without any clear.
TEST_F(MapProgressTest, EnteringTheNextMapMovesTheRecord) {
  MapProgress progress;
  progress.CopyFrom("102,1,101");
  EXPECT_EQ(progress.SetCurrentMap(103), 103);
  EXPECT_EQ(progress.Record()->no, 103);
  EXPECT_FALSE(progress.Record()->isClear);
  EXPECT_EQ(progress.ToServerData(), "103,0,103");

  // Back to a visited map: the record stays, the last field map follows.
  const FieldMapInfo* row = TableManager::Instance()->Get<FieldMapInfo>(102);
  ASSERT_NE(row, nullptr);
  progress.SetCurrentMap(103);
  // Starts as false so that the true below can only come from the call. The tests that expect
  // false start from true for the same reason.
  bool saveRecord = false;
  progress.SetCurrentMap(row, saveRecord);
  EXPECT_TRUE(saveRecord);
  EXPECT_EQ(progress.ToServerData(), "103,0,102");
}

// 104 needs a cleared 103, so the entry is refused and the hero lands on record 102. The row is
// passed in and out: after the call the caller must go by the row it got back, not by the map it
// asked for.
TEST_F(MapProgressTest, AMapNotOpenYetPutsTheHeroOnTheRecord) {
  MapProgress progress;
  progress.CopyFrom("102,1,101");
  platform::LogCapture capture;
  const FieldMapInfo* row = TableManager::Instance()->Get<FieldMapInfo>(104);
  bool saveRecord = true;
  progress.SetCurrentMap(row, saveRecord);
  EXPECT_FALSE(saveRecord);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->no, 102) << "the row becomes the record's";
  EXPECT_EQ(progress.Current(), progress.Record());
  EXPECT_EQ(capture.Texts(LogLevel::Error),
            std::vector<std::string>{"아직 진입할 수 없는 맵입니다.[104]\n최고 기록 맵으로 변경 됩니다.record : 102"});
  // Being put on the record is not saved as a visit: the current map is 102, yet the last field
  // map is still 101.
  EXPECT_EQ(progress.ToServerData(), "102,1,101");
}

TEST_F(MapProgressTest, TheTownAndMapsWithoutARowLeaveTheLastFieldMap) {
  for (const int32_t mapNo : {FieldMapTable::TownMapID, 9999}) {
    MapProgress progress;
    progress.CopyFrom("102,1,101");
    const FieldMapInfo* row = TableManager::Instance()->Get<FieldMapInfo>(mapNo);
    bool saveRecord = true;
    progress.SetCurrentMap(row, saveRecord);
    EXPECT_FALSE(saveRecord) << mapNo;
    ASSERT_NE(row, nullptr) << "a missing row becomes the town's";
    EXPECT_EQ(row->no, FieldMapTable::TownMapID);
    // Standing in the town shows in Current() alone. The saved text keeps 101, so the hero's last
    // field map outlives a trip to the town.
    EXPECT_EQ(progress.Current()->no, FieldMapTable::TownMapID);
    EXPECT_EQ(progress.ToServerData(), "102,1,101") << mapNo;
    // The returned number is the map the hero really stands on, so asking for 9999 returns the
    // town's number.
    EXPECT_EQ(progress.SetCurrentMap(mapNo), FieldMapTable::TownMapID) << "already there";
  }
}

// A cleared record leads to its next map, 102 to 103. An uncleared record, or one at the end of
// its chain, is itself the last open map.
TEST_F(MapProgressTest, TheLastOpenMapIsTheOneAfterAClearedRecord) {
  struct Case {
    std::string text;
    int32_t lastOpen;
  };
  // 302 ends the Nightmare chain; 9999 has no row.
  for (const Case& c : std::vector<Case>{{"102,1,101", 103}, {"102,0,101", 102}, {"302,1,301", 302}, {"9999,0,1", 9999}}) {
    MapProgress progress;
    progress.CopyFrom(c.text);
    EXPECT_EQ(progress.GetLastOpenMap(), c.lastOpen) << c.text;
  }
  // A cleared record needs its row to find the next map. Without one the record's own number is
  // returned, with an error.
  MapProgress progress;
  progress.CopyFrom("9999,1,1");
  platform::LogCapture capture;
  EXPECT_EQ(progress.GetLastOpenMap(), 9999);
  EXPECT_EQ(capture.Texts(LogLevel::Error), std::vector<std::string>{"not found fieldmap no : 9999"});
}

TEST_F(MapProgressTest, CopyToClonesTheMapsAndKeepsTheTargetsLastFieldMap) {
  MapProgress source;
  source.CopyFrom("102,1,101");
  // After these two moves the record is 103 and the current map 101, so the copy can be checked
  // for each of them separately.
  source.SetCurrentMap(103);
  source.SetCurrentMap(101);
  MapProgress target;
  target.CopyFrom("104,1,104");
  source.CopyTo(target);
  ASSERT_EQ(target.Table().size(), source.Table().size());
  ASSERT_NE(target.Current(), nullptr);
  EXPECT_EQ(target.Current()->no, 101);
  EXPECT_EQ(target.Record()->no, 103);
  EXPECT_NE(target.Record(), source.Record()) << "copies, not shared entries";
  // The copy's record has to point into the copy's own table. A pointer into the source's table
  // would dangle once the source is gone.
  EXPECT_EQ(target.Table().at(103).get(), target.Record());
  EXPECT_EQ(target.LastPlayFieldMap(), 104);
}

}  // namespace

namespace {

// The pass lifts the kills of the current map to the number that summons the boss. It is refused
// for another map, for kills that are already there and for a cleared map.
TEST_F(MapProgressTest, TheBossPassAndTheClearOfTheCurrentMap) {
  MapProgress progress;
  progress.CopyFrom("102,1,101");
  ASSERT_EQ(progress.SetCurrentMap(103), 103);
  EXPECT_FALSE(progress.UseBossPass(104)) << "not the current map";
  EXPECT_TRUE(progress.UseBossPass(103));
  EXPECT_EQ(progress.Current()->KillCount(), 40) << "the row's boss_summon";
  EXPECT_FALSE(progress.UseBossPass(103)) << "the kills are there already";

  progress.ClearMap();
  EXPECT_TRUE(progress.Record()->isClear);
  EXPECT_EQ(progress.ToServerData(), "103,1,103");
  // The kills go first, so that the refusal below comes from the cleared flag and not from a full
  // counter.
  progress.Current()->ResetKillCount();
  EXPECT_FALSE(progress.UseBossPass(103)) << "a cleared map needs no pass";

  // Clearing a map behind the record leaves the record where it is.
  ASSERT_EQ(progress.SetCurrentMap(101), 101);
  progress.ClearMap();
  EXPECT_EQ(progress.Record()->no, 103);

  // This map is not cleared and has no kills, so the missing row, which would name the boss_summon
  // number, is what refuses the pass.
  MapClearData noRow(9999, false, 0);
  EXPECT_FALSE(noRow.UseBossPass());
}

// A set value is held between 0 and 2000000001: -5 becomes 0 and INT32_MAX becomes 2000000001.
// That is below the int32_t limit of 2147483647, so adding one to a kept count cannot overflow.
TEST(MapClearDataTest, KillCountsStayWithinTheirBounds) {
  struct Case {
    int32_t set;
    int32_t kept;
  };
  for (const Case c : {Case{-5, 0}, Case{7, 7}, Case{2000000001, 2000000001}, Case{INT32_MAX, 2000000001}}) {
    MapClearData map;
    map.SetKillCount(c.set);
    EXPECT_EQ(map.KillCount(), c.kept) << c.set;
  }
  MapClearData map;
  // Counting one by one is bounded too: from just below the limit, two additions must end on
  // MAX_KILL_COUNT.
  map.SetKillCount(1999999999);
  map.AddKillCount();
  map.AddKillCount();
  EXPECT_EQ(map.KillCount(), MapClearData::MAX_KILL_COUNT);
}

// The furthest open chapter is that of the last open map. Clearing 102 opens 103 and with it
// chapter 2; with 102 uncleared, chapter 2 stays shut.
TEST_F(MapProgressTest, ChaptersOpenUpToTheMapAfterAClearedRecord) {
  struct Case {
    std::string record;
    int32_t chapter;
    bool open;
  };
  const std::vector<Case> cases = {
      {"102,1,101", 1, true},  {"102,1,101", 2, true},   // 103 starts chapter 2
      {"102,1,101", 3, false}, {"102,0,101", 2, false},  // not cleared: only up to its own chapter
      {"104,1,103", 3, true},  {"302,1,301", 9, false},  // the end of the chain
  };
  for (const Case& c : cases) {
    MapProgress progress;
    progress.CopyFrom(c.record);
    EXPECT_EQ(progress.IsOpenChapter(c.chapter), c.open) << c.record << " chapter " << c.chapter;
  }
}

// The search starts at a cleared record, or at the map before an uncleared one, and steps back
// until the hero's viability is enough. The limit is inclusive: 3000 holds 104, while 2999 steps
// back to 103.
TEST_F(MapProgressTest, TheOfflineRewardMapIsTheFurthestClearedMapTheHeroCanHold) {
  struct Case {
    std::string record;
    int64_t viability;
    bool found;
    int32_t map;
  };
  const std::vector<Case> cases = {
      {"104,1,103", 3000, true, 104}, {"104,1,103", 2999, true, 103},
      {"104,0,103", 999999, true, 103},  // a record not cleared starts at the map before it
      {"101,1,101", 50, false, 0},       // back to the town, which is never chosen
      {"1,1,1", 999999, false, 0},       {"201,0,201", 999999, true, 108},  // the Hard head follows the last Normal map
  };
  for (const Case& c : cases) {
    MapProgress progress;
    progress.CopyFrom(c.record);
    // -1 is no expected result, so the 0 in the failing cases proves that the call writes the
    // output even when it returns false.
    int32_t rewardMap = -1;
    EXPECT_EQ(progress.TryGetOfflineRewardMap(c.viability, rewardMap), c.found) << c.record << " " << c.viability;
    EXPECT_EQ(rewardMap, c.map) << c.record << " " << c.viability;
  }
}

class MapCycleTest : public table_test::TableLoadTest {};

TEST_F(MapCycleTest, APrevMapCircleEndsTheOfflineRewardWalk) {
  const std::string header =
      "no,name,img,type,difficulty,monster_max,boss,bgm,prev_map,next_map,boss_summon,drop_reward,open,chapter,"
      "chapter_name,chapter_img,button,mob1,mob2,mob3,level,viability,stage\n";
  // Builds one row in the header's column order. Only number, type and the two links vary;
  // viability is fixed at 100.
  const auto line = [](int no, const char* type, int prev, int next) {
    return std::to_string(no) + ",m,img," + type + ",Normal,10,0,bgm," + std::to_string(prev) + "," +
           std::to_string(next) + ",5,0,TRUE,1,,null,1,0,0,0,1,100,1\n";
  };
  // Maps 2 and 3 name each other as previous map. The table has to be added before LoadToEnd,
  // which loads it.
  content.AddTable("FieldMapTable", "FieldMapTableInAsset",
                   header + line(1, "Town", 0, 0) + line(2, "Field", 3, 3) + line(3, "Field", 2, 2));
  LoadToEnd();
  MapProgress progress;
  progress.CopyFrom("3,1,3");
  platform::LogCapture capture;
  int32_t rewardMap = -1;
  // The hero's 50 is below the 100 of both maps, so the walk goes 3, 2 and back to 3. It has to
  // notice the repeat there, or it would never end.
  EXPECT_FALSE(progress.TryGetOfflineRewardMap(50, rewardMap));
  EXPECT_EQ(rewardMap, 0);
  EXPECT_EQ(capture.Texts(LogLevel::Error), std::vector<std::string>{"is circle !!!! offline reward map : 3"});
}

}  // namespace
