// The Chaos tower over the sample floors: the rows and their names, the reward draws, and runs as
// the battle scene loads them, from the countdown to the clear with its ticket, rewards, save and
// game log, or to the failure that costs nothing; the boss called once, the last-second boss, a
// second clear, and the failed clear save leaving the mode.
#include "battle/world/modes/chaos/chaos_dungeon.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/combat/ai_controller.h"
#include "battle/world/mode_run_fixture.h"
#include "battle/world/modes/chaos/chaos_map_info.h"
#include "battle/world/modes/chaos/chaos_monster_info.h"
#include "battle/world/monster_data.h"
#include "core/game_event.h"
#include "core/game_event_channels.h"
#include "data/table_manager.h"
#include "data/table_test_support.h"
#include "model/items/drop_table.h"
#include "model/player/game_option.h"
#include "model/player/hero_data.h"
#include "model/player/mode_clear_data.h"
#include "platform/asset_catalog.h"
#include "platform/localization.h"
#include "platform/random.h"
#include "support/english_texts.h"
#include "ui/framework/ui_common_popup.h"
#include "ui/hud/user_input_controller.h"

namespace {

using namespace mode_run_test;

// Checks the Chaos tower in two groups. The table tests read rows straight from TableManager or
// build bare rows by hand, with no battle scene. The run tests enter a floor through ModeRunTest,
// wait out the countdown with UntilPlaying, kill by hand and step frames before they read the
// tower's status, ending and result data. Tickets, gold, gems and the clear record are compared
// before and after on the player. HearChannels needs the entered tower and has to come before the
// kill or time-out whose events a test counts.
constexpr int kNormal1 = 20001, kNormal2 = 20002, kHard1 = 20101;
// Tied to the sample floor kNormal1: this many monsters stand there after the load, and CallBoss
// kills exactly this many to bring the boss. A change of the sample floor's count has to be made
// here too.
constexpr int kMonsters = 10;
// Passed to GameLogs to pick this mode's entries, so it has to equal the content text in the log
// exactly.
constexpr const char* kContent = "혼돈의 탑";
// The first value tells the floor's monsters from the boss: false here, true where a test counts
// bosses. Without it a standing boss would be counted among the floor's monsters.
constexpr MonsterPick kFloorMonsters{false, true};

// A row of another type comes out as null from the cast, as a null row does, so the tests that
// read fields through the result assert it first.
const ChaosMapInfo* Floor(int mapId) {
  return dynamic_cast<const ChaosMapInfo*>(TableManager::Instance()->GetMapInfo(MapType::Chaos, mapId));
}

// --- the rows, over the sample tables alone ---

class ChaosTablesTest : public table_test::TableLoadTest {
 protected:
  void SetUp() override {
    // The folder is set before the load, so that the tables are read from the built content.
    platform::Assets::SetContentFolder(table_test::BuiltContentFolder());
    LoadToEnd();
  }
};

// Walks the Normal and Hard floors from level 1 to the last and checks that each way to a monster
// row, from the floor, by mob id and by row number, ends at the same object.
TEST_F(ChaosTablesTest, EachFloorSpawnsItsOwnRowsOfItsFloorAndDifficulty) {
  TableManager* tables = TableManager::Instance();
  for (const MapDifficulty difficulty : {MapDifficulty::Normal, MapDifficulty::Hard}) {
    const int32_t last = tables->GetMapMaxLevel<ChaosMapInfo, ChaosMapTable>(difficulty);
    // Keeps the loop below from passing on a nearly empty table.
    ASSERT_GE(last, 3);
    for (int32_t level = 1; level <= last; ++level) {
      const auto* floor = dynamic_cast<const ChaosMapInfo*>(tables->GetMapInfoByLevel(MapType::Chaos, level, difficulty));
      ASSERT_NE(floor, nullptr) << level;
      EXPECT_EQ(floor->CurrentLevel(), level);
      EXPECT_EQ(floor->difficulty, difficulty);
      EXPECT_TRUE(floor->IsValidMonsterData());
      // The front() below needs an entry, and a second kind of monster on a floor would go
      // unchecked.
      ASSERT_EQ(floor->SpawnMonsters().size(), 1u);
      const auto* mob = dynamic_cast<const ChaosMonsterInfo*>(floor->SpawnMonsters().front());
      const auto* boss = dynamic_cast<const ChaosMonsterInfo*>(floor->SpawnBoss());
      ASSERT_NE(mob, nullptr);
      ASSERT_NE(boss, nullptr);
      EXPECT_EQ(mob->mob_id, floor->mob);
      EXPECT_EQ(boss->mob_id, floor->boss);
      for (const ChaosMonsterInfo* row : {mob, boss}) {
        EXPECT_EQ(row->floor, level);
        EXPECT_EQ(row->difficulty, difficulty);
      }
      // Compares pointers, not fields: the lookup by mob id has to use the floor as well, because
      // rows are keyed by id, floor and difficulty together.
      EXPECT_EQ(tables->GetModeMonsterInfo(*floor, floor->mob), mob);
      EXPECT_FALSE(floor->RewrdGroup().IsEmpty());
      // Equal addresses show that the floor hands out the table's own group and not a copy.
      EXPECT_EQ(&floor->RewrdGroup(), &tables->GetDropGroup(floor->reward));
      // The world's monster records find their rows by number in the Chaos table.
      MonsterData data;
      // The record is given the row's number and not its mob_id. Only the number goes in here,
      // with no floor or difficulty to tell two rows of one mob_id apart.
      data.Refresh(MapType::Chaos, boss->no, {0, 0, 0}, true);
      EXPECT_EQ(data.Info(), boss);
    }
  }
  // Past the last floor the lookup gives null and does not fall back to the last row, so null is
  // how a caller learns that there is no next floor.
  const int32_t last = tables->GetMapMaxLevel<ChaosMapInfo, ChaosMapTable>(MapDifficulty::Normal);
  EXPECT_EQ(tables->GetMapInfoByLevel(MapType::Chaos, last + 1, MapDifficulty::Normal), nullptr);
}

// Breaks one id at a time against a sound sample row, so each failure can come only from the id
// that was changed.
TEST_F(ChaosTablesTest, AFloorWithoutItsMonsterOrBossIsNoValidFloor) {
  const ChaosMapInfo* sample = Floor(kNormal1);
  ASSERT_NE(sample, nullptr);
  struct Case {
    int32_t mob, boss;
    size_t monsters;
    bool logged;
  };
  // The monster count alone does not tell whether a floor is valid: an id without a row still
  // gives one entry, and IsValidMonsterData has to look into it. Only the id 0 gives no entry and
  // writes the error.
  const Case cases[] = {
      {0, sample->boss, 0, true},          // no monster id: named
      {999999, sample->boss, 1, false},    // an id without a row: an empty entry
      {sample->mob, 0, 1, false},          // no boss
      {sample->mob, 999999, 1, false},     // a boss without a row
  };
  for (const Case& c : cases) {
    ChaosMapInfo row;
    row.type = MapType::Chaos;
    row.floor = 1;
    row.mob = c.mob;
    row.boss = c.boss;
    // A new capture for each case keeps the error of the first case from being found in the later
    // ones.
    platform::LogCapture capture;
    EXPECT_FALSE(row.IsValidMonsterData()) << c.mob << "/" << c.boss;
    EXPECT_EQ(row.SpawnMonsters().size(), c.monsters);
    EXPECT_EQ(capture.Contains(platform::LogLevel::Error, "유효하지 않은 몬스터 아이디 입니다."), c.logged);
  }
  ChaosMapInfo noReward;
  EXPECT_TRUE(noReward.RewrdGroup().IsEmpty());
  // A row without a reward refers to the one shared empty group, so the returned reference can be
  // used without a null check.
  EXPECT_EQ(&noReward.RewrdGroup(), &Game::Drop::DropGroup::Empty());
}

TEST_F(ChaosTablesTest, TheNameIsTheDifficultysTextWithTheFloorNumber) {
  test_support::InstallEnglishTexts({{"chaos_name", "Tower [n]F"},
                                     {"chaos_name_hard", "Hard Tower [n]F ([n])"},
                                     {"chaos_name_night", "Night Tower [n]F"}});
  Frames(1);
  struct Case {
    MapDifficulty difficulty;
    int32_t floor;
    std::string name;
  };
  // The hard text holds [n] twice, so floor 7 gives "Hard Tower 7F (7)" only if each place is
  // filled. The value 4 lies outside the difficulties that have a text here and gives an empty
  // name.
  const Case cases[] = {{MapDifficulty::Normal, 2, "Tower 2F"},
                        {MapDifficulty::Hard, 7, "Hard Tower 7F (7)"},
                        {MapDifficulty::Nightmare, 12, "Night Tower 12F"},
                        {static_cast<MapDifficulty>(4), 3, ""}};
  for (const Case& c : cases) {
    ChaosMapInfo row;
    row.difficulty = c.difficulty;
    row.floor = c.floor;
    EXPECT_EQ(row.GetMapName(), c.name) << c.floor;
  }
  // The settings are shared by the whole process, so they are cleared for the tests that follow.
  // The checks above are EXPECTs, so a wrong name does not skip this line.
  platform::LocalizationSettings::SetInstance(nullptr);
}

// The row number 21129 does not appear in the key. Changing only the difficulty changes the last
// part, which is the difficulty's name and not its number.
TEST_F(ChaosTablesTest, TheMonsterRowsAreKeyedByIdFloorAndDifficultyName) {
  ChaosMonsterTableInAsset asset;
  ChaosMonsterInfo row;
  row.no = 21129;
  row.mob_id = 21901;
  row.floor = 7;
  row.difficulty = MapDifficulty::Hard;
  EXPECT_EQ(asset.GetAssetKey(row), "id_21901_floor_7_Hard");
  row.difficulty = MapDifficulty::Nightmare;
  EXPECT_EQ(asset.GetAssetKey(row), "id_21901_floor_7_Nightmare");
}

// Draws with fixed seeds, so a result can be repeated. Three clears must stay within three times
// the row's range and yet not be one draw multiplied.
TEST_F(ChaosTablesTest, ARewardOfSeveralClearsIsTheSumOfSeparateDraws) {
  const ChaosMapInfo* floor = Floor(kNormal2);
  ASSERT_NE(floor, nullptr);
  std::vector<const Game::Drop::DropInfo*> rows;
  TableManager::Instance()->GetDropItems(rows, floor->reward);
  ASSERT_EQ(rows.size(), 2u) << "gold and upgrade gems";
  const Game::Drop::DropInfo* gold = rows.front();
  // With a single possible value three draws would always add up to a multiple of three, and the
  // check on the remainder could never succeed.
  ASSERT_GT(gold->maxValue, gold->minValue);

  // One draw tripled always divides by three, while separate draws such as 10, 11 and 11 add up to
  // 32, which leaves 2. A single such sum among the seeds is enough.
  bool notThreeTimesOneDraw = false;
  std::vector<Item::RewardItemData> list;
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    platform::Random::InitState(seed);
    ASSERT_TRUE(floor->GetReward(list, 3));
    // The same list goes through all the calls, so an unchanged size shows that GetReward replaces
    // the contents and does not append to them.
    ASSERT_EQ(list.size(), rows.size());
    EXPECT_GE(list[0].count, 3 * gold->minValue);
    EXPECT_LE(list[0].count, 3 * gold->maxValue);
    if (list[0].count % 3 != 0) notThreeTimesOneDraw = true;
    ASSERT_TRUE(floor->GetReward(list, 1));
    EXPECT_GE(list[0].count, gold->minValue);
    EXPECT_LE(list[0].count, gold->maxValue);
  }
  EXPECT_TRUE(notThreeTimesOneDraw) << "three draws, not one draw tripled";

  // A floor without a reward group pays nothing.
  ChaosMapInfo none;
  // The two filler entries show that a call that returns false still empties the list, so a caller
  // cannot pay out rewards left from an earlier draw.
  list.assign(2, Item::RewardItemData{});
  EXPECT_FALSE(none.GetReward(list, 1));
  EXPECT_TRUE(list.empty());
}

// --- runs through the battle scene ---

class ChaosTest : public ModeRunTest<ChaosDungeon, MapType::Chaos, kNormal1> {
 protected:
  void SetUp() override {
    ModeRunTest::SetUp();
    // Two tickets, so that one spent on a clear (1 left) differs both from a failed run (2 left)
    // and from an empty purse.
    Player().wealth.Add(GoodsType::Chaos, 2);
  }

  int64_t Gems() const { return Player().wealth.Get(GoodsType::Gem); }
  float GameSpeed() const { return GameSceneManager::GetCurrentUserData()->gameOption->GameSpeed; }

  // Frames of 0.1 s while the condition holds, at most the limit of simulated seconds.
  template <class F>
  void While(F condition, float limit = 120.0f) {
    // The condition is tested before each frame, and 120 seconds make 1200 frames. Reaching the
    // limit is not reported, so callers check the state they waited for afterwards.
    for (int i = 0; i < static_cast<int>(limit * 10) && condition(); ++i) Frames(1, 0.1f);
  }
  // The floor's monsters killed and the boss standing.
  void CallBoss(ChaosDungeon* tower) {
    // The helper returns void because the ASSERT macros leave a function with a plain return.
    ASSERT_TRUE(UntilPlaying(tower));
    ASSERT_EQ(KillMonsters(kMonsters, kFloorMonsters), kMonsters);
    // The kills are made outside the frame loop, so the tower gets one frame to act on the full
    // count before the boss is looked for.
    Frames(1, 0.1f);
    ASSERT_NE(Boss(true), nullptr);
  }
};

TEST_F(ChaosTest, TheFloorStandsThroughTheCountdownAndTheRunLastsSixtySeconds) {
  ChaosDungeon* tower = Enter();
  ASSERT_NE(tower, nullptr);
  EXPECT_EQ(tower->CurrentStatus(), Status::Countdown);
  EXPECT_EQ(tower->StartDelay(), ChaosDungeon::START_COUNTDOWN);
  // The time limit starts after the countdown and is not shortened by it, which is why the
  // remaining time below is still the full limit when play begins.
  EXPECT_EQ(tower->EndTime() - tower->StartTime(), ChaosMapInfo::LIMIT_TIME);
  EXPECT_EQ(tower->ChaosMap(), Floor(kNormal1));
  // The input lock and the AI switch are static, so both are checked again once play begins: they
  // have to change over together with the status.
  EXPECT_TRUE(UserInputController::isLock);
  EXPECT_FALSE(AIController::Use) << "no AI in the countdown";
  EXPECT_EQ(static_cast<int>(Monsters(kFloorMonsters).size()), kMonsters) << "placed at the load";
  EXPECT_EQ(Boss(true), nullptr);
  ASSERT_TRUE(UntilPlaying(tower));
  EXPECT_FALSE(UserInputController::isLock);
  EXPECT_TRUE(AIController::Use);
  EXPECT_EQ(tower->RemainTime(), ChaosMapInfo::LIMIT_TIME);
}

TEST_F(ChaosTest, AFirstClearSpendsATicketPaysBothListsSavesAndLogs) {
  const int64_t goldBefore = Gold(), gemsBefore = Gems();
  ChaosDungeon* tower = Enter();
  ASSERT_NE(tower, nullptr);
  HearChannels(*tower);
  CallBoss(tower);
  Kill(Boss(true));
  EXPECT_TRUE(tower->IsStageClear());
  EXPECT_EQ(tower->CurrentStatus(), Status::Clear);
  // The value heard is 1 for a floor's first clear and 0 for a repeated one.
  EXPECT_EQ(clears, std::vector<int>{1});
  // The ticket, the record and the rewards are settled within the kill itself. No frame has run
  // since, and the save has not been confirmed.
  EXPECT_EQ(Tickets(), 1);
  EXPECT_EQ(Record().GetRecord(1), 1);

  const ChaosResultData* result = tower->ResultData();
  ASSERT_NE(result, nullptr);
  EXPECT_TRUE(result->isClear);
  EXPECT_EQ(result->clearCount, 1);
  EXPECT_EQ(result->map, Floor(kNormal1));
  ASSERT_EQ(result->firstClearRewards->size(), 1u);
  // The drawn amounts vary, so the change in the player's balance is compared with what the result
  // data reports and not with a fixed number.
  EXPECT_EQ(Gems() - gemsBefore, result->firstClearRewards->front().count);
  ASSERT_EQ(result->rewards->size(), 2u);
  EXPECT_EQ(Gold() - goldBefore, result->rewards->front().count);

  // The presentation: AI off and half speed, then the clear window once the save is confirmed.
  Frames(1, 0.1f);
  // The kill sets Clear, and the next frame moves on to Finish while the ending is still Saving.
  EXPECT_EQ(tower->CurrentStatus(), Status::Finish);
  EXPECT_FALSE(AIController::Use);
  EXPECT_FLOAT_EQ(GameSpeed(), World::SLOW_MOTION_SPEED);
  EXPECT_EQ(tower->LastEnding(), Ending::Saving);
  While([&] { return tower->IsPresentingClear(); }, 10.0f);
  EXPECT_FALSE(tower->IsPresentingClear());
  // The presentation ends only with the answer to the save at hand, and by then the game speed has
  // to be back at 1.
  EXPECT_TRUE(tower->IsClearResponseComplete());
  EXPECT_EQ(tower->LastEnding(), Ending::ResultShown);
  EXPECT_FLOAT_EQ(GameSpeed(), 1.0f);
  ASSERT_FALSE(saved.empty());
  EXPECT_EQ(saved.back()["data"]["clearLev"]["chaosTower"][0], 1);

  const auto logs = GameLogs(kContent, 1);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].value("subcontent", ""), "normal_1_성공");
  ASSERT_EQ(logs[0]["record"].size(), 4u) << "the ticket, the gems, the gold, the upgrade gems";
  // The first entry is the ticket: 2 held, 1 spent, so the change is -1 and the balance 1.
  EXPECT_EQ(logs[0]["record"][0].value("incDecQty", ""), "-1");
  EXPECT_EQ(logs[0]["record"][0].value("nowQty", ""), "1");
}

TEST_F(ChaosTest, MoreKillsThanTheCountCallTheBossOnce) {
  ChaosDungeon* tower = Enter();
  ASSERT_NE(tower, nullptr);
  // This is the row in the shared table, so the old count is kept and written back below for the
  // tests that follow.
  auto* floor = const_cast<ChaosMapInfo*>(Floor(kNormal1));
  const int32_t monsterMax = floor->monster_max;
  // Lowered after the load, so ten monsters stand while four kills suffice. Three kills must bring
  // no boss, and the seven that follow pass the count without bringing a second one.
  floor->monster_max = 4;
  ASSERT_TRUE(UntilPlaying(tower));
  EXPECT_EQ(KillMonsters(3, kFloorMonsters), 3);
  Frames(1, 0.1f);
  EXPECT_FALSE(tower->IsBossSpawned());
  EXPECT_EQ(Boss(true), nullptr);
  EXPECT_EQ(KillMonsters(kMonsters - 3, kFloorMonsters), kMonsters - 3);
  // Several frames, so that a repeated call of the boss would have time to show.
  Frames(3, 0.1f);
  floor->monster_max = monsterMax;
  EXPECT_TRUE(tower->IsBossSpawned());
  EXPECT_EQ(Monsters({true, true}).size(), 1u);
  EXPECT_EQ(Record().killCount, kMonsters);
}

TEST_F(ChaosTest, ASecondClearPaysOnlyTheRewardGroupAndStillCostsATicket) {
  // Written before the floor is entered, so the coming kill is a repeated clear.
  Record().SetRecrod(1, 1);
  const int64_t gemsBefore = Gems();
  ChaosDungeon* tower = Enter();
  ASSERT_NE(tower, nullptr);
  HearChannels(*tower);
  CallBoss(tower);
  Kill(Boss(true));
  EXPECT_EQ(clears, std::vector<int>{0});
  EXPECT_EQ(Tickets(), 1);
  ASSERT_NE(tower->ResultData(), nullptr);
  EXPECT_TRUE(tower->ResultData()->firstClearRewards->empty());
  EXPECT_EQ(tower->ResultData()->rewards->size(), 2u);
  EXPECT_EQ(Gems(), gemsBefore);
  const auto logs = GameLogs(kContent, 1);
  ASSERT_EQ(logs.size(), 1u);
  // One entry for the ticket and two for the reward group. The first clear has a fourth, for the
  // gems.
  EXPECT_EQ(logs[0]["record"].size(), 3u) << "the ticket and the reward group";
}

TEST_F(ChaosTest, TheBossClearsWithOneSecondLeftButNotBelow) {
  for (const int64_t remain : {int64_t{1}, int64_t{0}}) {
    SCOPED_TRACE(remain);
    // Set and not added, because the first pass spends a ticket and both passes have to begin with
    // 2.
    Player().wealth.Set(GoodsType::Chaos, 2);
    ChaosDungeon* tower = Enter();
    ASSERT_NE(tower, nullptr);
    CallBoss(tower);
    // No frame runs between moving the clock and the kill, so the time-out cannot end the run
    // first. With 1 second left the boss's death is a clear and costs a ticket; with 0 left it is
    // a failure and both tickets stay.
    net->UpdateServerTime(tower->EndTime() - remain);
    ASSERT_EQ(tower->RemainTime(), remain);
    Kill(Boss(true));
    Frames(2, 0.1f);
    EXPECT_EQ(tower->IsStageClear(), remain == 1);
    EXPECT_EQ(tower->LastEnding(), remain == 1 ? Ending::Saving : Ending::Failed);
    EXPECT_EQ(Tickets(), remain == 1 ? 1 : 2);
    While([&] { return tower->IsPresentingClear(); }, 10.0f);
    // The clock goes back to noon so that the next pass starts from the same time.
    net->UpdateServerTime(kNoon);
  }
}

TEST_F(ChaosTest, ATimeOutOrADeathFailsTheRunAndCostsNothing) {
  for (const bool death : {false, true}) {
    SCOPED_TRACE(death ? "death" : "time-out");
    const int64_t goldBefore = Gold();
    ChaosDungeon* tower = Enter();
    ASSERT_NE(tower, nullptr);
    // The counter belongs to the fixture and would carry the first pass's event into the second.
    stageOvers = 0;
    HearChannels(*tower);
    ASSERT_TRUE(UntilPlaying(tower));
    KillMonsters(2, kFloorMonsters);
    if (death) {
      tower->OnDeathStartMyHero(MyHero());
      EXPECT_EQ(tower->CurrentStatus(), Status::GameOver);
    }
    // The limit has to be longer than the run's own time limit, or the time-out pass would stop
    // before the run ends.
    While([&] { return tower->CurrentStatus() != Status::Finish; }, 70.0f);
    EXPECT_EQ(tower->CurrentStatus(), Status::Finish);
    EXPECT_EQ(stageOvers, 1);
    EXPECT_EQ(tower->LastEnding(), Ending::Failed);
    ASSERT_NE(tower->ResultData(), nullptr);
    EXPECT_FALSE(tower->ResultData()->isClear);
    EXPECT_EQ(tower->ResultData()->map, Floor(kNormal1));
    EXPECT_TRUE(tower->ResultData()->rewards->empty());
    EXPECT_TRUE(tower->ResultData()->firstClearRewards->empty());
    EXPECT_EQ(Tickets(), 2);
    EXPECT_EQ(Gold(), goldBefore);
    EXPECT_EQ(Record().GetRecord(1), 0);
    // Both passes write to one log, so the second waits for two entries and the newest is the
    // last.
    const auto logs = GameLogs(kContent, death ? 2 : 1);
    ASSERT_FALSE(logs.empty());
    const auto& last = logs.back();
    EXPECT_EQ(last.value("subcontent", ""), "normal_1_실패");
    ASSERT_EQ(last["record"].size(), 1u);
    // A failed run still logs its ticket, with a change of 0 and the balance of 2, and its start
    // and end times are equal.
    EXPECT_EQ(last["record"][0].value("incDecQty", ""), "0");
    EXPECT_EQ(last["record"][0].value("nowQty", ""), "2");
    EXPECT_EQ(last["stime"], last["etime"]);
  }
}

TEST_F(ChaosTest, AFailedClearSaveAsksToConfirmKeepsTheRewardsAndLeavesTheMode) {
  // Set before the run, so that the save made by the clear is the one refused.
  saveError = "cloud save refused";
  const int64_t goldBefore = Gold();
  ChaosDungeon* tower = Enter();
  ASSERT_NE(tower, nullptr);
  // Taken while the mode is still running, as ConfirmSaveFailure needs the scene that is to be
  // left.
  BattleScene* scene = Scene();
  CallBoss(tower);
  Kill(Boss(true));
  While([&] { return tower->LastEnding() == Ending::Saving; }, 10.0f);
  EXPECT_EQ(tower->LastEnding(), Ending::SaveFailed);
  EXPECT_GT(Gold(), goldBefore) << "the rewards stay granted";
  // Nothing is rolled back when the save fails: the ticket stays spent just as the rewards stay
  // paid.
  EXPECT_EQ(Tickets(), 1);
  While([&] { return tower->IsPresentingClear(); }, 10.0f);
  EXPECT_FALSE(tower->IsPresentingClear()) << "the presentation does not wait for ever";
  EXPECT_NE(tower->LastEnding(), Ending::ResultShown);
  UICommonPopup* popup = SaveFailurePopup();
  ASSERT_NE(popup, nullptr);
  ConfirmSaveFailure(popup, scene);
}

TEST_F(ChaosTest, AHardFloorBeforeNormalOneIsClearedLoadsTheLastFieldMap) {
  // LoadMap is used and not Enter, because the world that opens is not a Chaos floor. Normal floor
  // 1 has no clear here, so the hard floor is still closed.
  LoadMap(MapType::Chaos, kHard1);
  ASSERT_NE(Scene(), nullptr);
  const MapInfo* row = Scene()->CurrentSceneWorld()->CurrentMapData();
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->type, MapType::Field);
}

}  // namespace
