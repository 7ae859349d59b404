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

// The sample field chain: town 1, then 101 -> 102 -> 103 -> 104 on Normal, 201 ... on Hard.
using MapProgressTest = ProgressTablesTest;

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
    ASSERT_EQ(progress.Table().size(), 1u);
    EXPECT_EQ(progress.Table().begin()->second.get(), progress.Record());
  }
}

TEST(MapProgressTextTest, ResetStandsOnTheClearedTown) {
  MapProgress progress;
  progress.CopyFrom("103,0,102");
  progress.Reset();
  EXPECT_EQ(progress.ToServerData(), "1,1,1");
  ASSERT_NE(progress.Current(), nullptr);
  EXPECT_EQ(progress.Current(), progress.Record());
  EXPECT_EQ(progress.Current()->no, FieldMapTable::TownMapID);
}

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

  platform::LogCapture capture;
  EXPECT_FALSE(progress.IsOpen(9999));
  EXPECT_EQ(capture.Texts(LogLevel::Error), std::vector<std::string>{"존재하지 않는 맵입니다. mapNo : 9999"});
}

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
  bool saveRecord = false;
  progress.SetCurrentMap(row, saveRecord);
  EXPECT_TRUE(saveRecord);
  EXPECT_EQ(progress.ToServerData(), "103,0,102");
}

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
    EXPECT_EQ(progress.Current()->no, FieldMapTable::TownMapID);
    EXPECT_EQ(progress.ToServerData(), "102,1,101") << mapNo;
    EXPECT_EQ(progress.SetCurrentMap(mapNo), FieldMapTable::TownMapID) << "already there";
  }
}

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
  MapProgress progress;
  progress.CopyFrom("9999,1,1");
  platform::LogCapture capture;
  EXPECT_EQ(progress.GetLastOpenMap(), 9999);
  EXPECT_EQ(capture.Texts(LogLevel::Error), std::vector<std::string>{"not found fieldmap no : 9999"});
}

TEST_F(MapProgressTest, CopyToClonesTheMapsAndKeepsTheTargetsLastFieldMap) {
  MapProgress source;
  source.CopyFrom("102,1,101");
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
  EXPECT_EQ(target.Table().at(103).get(), target.Record());
  EXPECT_EQ(target.LastPlayFieldMap(), 104);
}

}  // namespace
