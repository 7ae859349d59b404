// The Cow ranch over the sample floors as the battle scene loads them: nothing placed until the
// countdown ends, waves of kills, and the end of the run paid once by the experience rule with its
// time bonus and the hero's experience bonus, the ticket, the record, the save and the game log; a
// run without experience failing at no cost, the missing ticket and the failed save leaving the mode.
#include "battle/world/modes/cow/cow_dungeon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/combat/ai_controller.h"
#include "battle/world/cow_map_info.h"
#include "battle/world/cow_monster_spawn_behaviour.h"
#include "battle/world/mode_run_fixture.h"
#include "data/monster_info.h"
#include "data/table_manager.h"
#include "model/player/cow_mode_clear_data.h"
#include "model/stats/character_runtime_stat.h"
#include "ui/framework/ui_common_popup.h"
#include "ui/hud/user_input_controller.h"

namespace {

using namespace mode_run_test;

// Checks how a Cow ranch run pays experience, first as plain arithmetic and then through whole
// runs. A run test enters a floor, waits for play, kills a chosen number of monsters, and ends the
// run by the last kill, the clock or the hero's death. It then compares the result data with the
// player's tickets, experience and records and with the game log. The hero's bonus has to be read
// before the run ends, since the pay can raise the level. The server clock is moved by hand to
// choose the seconds left.
constexpr int kFloor1 = 30001, kFloor2 = 30002;
constexpr const char* kContent = "카우 목장";
// The first value stays empty, so monsters are not sorted into boss and others; the ranch has no
// boss.
constexpr MonsterPick kStanding{std::nullopt, true};

TEST(CowExpPayOut, TheBonusIsAPercentageWithTwoDecimalsAndThePayInSinglePrecision) {
  struct Case {
    uint64_t exp;
    double bonus;
    float percent;
    uint64_t total;
  };
  // 1000 at 1.2345 gives 1234.5 and pays 1234, and 3 at 1.5 gives 4.5 and pays 4: the fraction is
  // dropped, not rounded. Zero experience pays nothing whatever the bonus.
  const Case cases[] = {
      {1000, 1.2345, 123.45f, 1234},
      {6000, 1.0, 100.0f, 6000},
      {3, 1.5, 150.0f, 4},
      {0, 2.0, 200.0f, 0},
  };
  for (const Case& c : cases) {
    const CowDungeon::ExpPayOut out = CowDungeon::ComputeExpPayOut(c.exp, c.bonus);
    EXPECT_FLOAT_EQ(out.statBonusPercent, c.percent) << c.bonus;
    EXPECT_EQ(out.expTotal, c.total) << c.exp << " at " << c.bonus;
    // Repeats the sum in float and in the same order. A float holds whole numbers exactly only up
    // to 16777216, so for large experience a sum in double could differ.
    const float single = c.percent * 0.01f * static_cast<float>(c.exp);
    EXPECT_EQ(out.expTotal, static_cast<uint64_t>(single));
  }
}

class CowTest : public ModeRunTest<CowDungeon, MapType::Cow, kFloor1, CowModeClearData> {
 protected:
  void SetUp() override {
    ModeRunTest::SetUp();
    Player().wealth.Set(GoodsType::Cow, 2);
  }

  // Floor 2 opens once floor 1 is cleared.
  CowDungeon* Enter(int mapId = kFloor1) {
    // Done before entering, since a closed floor would not load. The maximum keeps a higher record
    // that is already there.
    if (mapId == kFloor2) Record().SetRecrod(1, std::max(Record().GetRecord(1), 1));
    // The base has to be named, because this Enter hides the inherited one and would otherwise
    // call itself.
    return ModeRunTest::Enter(mapId);
  }
  static const CowMapInfo* Floor(int mapId) { return TableManager::Instance()->Get<CowMapInfo>(mapId); }

  // The experience bonus of the hero's data without its running buffs, as the run's end reads it,
  // before the pay levels the hero up.
  double Bonus() const {
    CharacterRuntimeStat stat;
    stat.Refresh(&Player(), nullptr);
    return stat.Get(StatType::ExpBonus);
  }
  // Uses the production sum, which the CowExpPayOut test pins to fixed numbers, so the run tests
  // check only which experience and bonus go into it.
  static uint64_t Paid(uint64_t exp, double bonus) { return CowDungeon::ComputeExpPayOut(exp, bonus).expTotal; }
};

TEST_F(CowTest, NothingStandsUntilTheCountdownEndsThenTheFirstWaveComes) {
  CowDungeon* ranch = Enter();
  ASSERT_NE(ranch, nullptr);
  EXPECT_EQ(ranch->CurrentStatus(), Status::Countdown);
  EXPECT_EQ(ranch->StartDelay(), CowDungeon::START_COUNTDOWN);
  EXPECT_EQ(ranch->EndTime() - ranch->StartTime(), CowMapInfo::LIMIT_TIME);
  EXPECT_TRUE(UserInputController::isLock);
  ASSERT_NE(ranch->CowSpawner(), nullptr);
  // The spawner exists from the load but is switched off, and it is switched on when play begins.
  EXPECT_FALSE(ranch->CowSpawner()->EnableSpawn());
  // Two simulated seconds, which still lie within the countdown.
  Frames(20, 0.1f);
  EXPECT_TRUE(Monsters(kStanding).empty()) << "nothing placed in the countdown";
  ASSERT_TRUE(UntilPlaying(ranch));
  EXPECT_TRUE(ranch->CowSpawner()->EnableSpawn());
  EXPECT_TRUE(AIController::Use);
  EXPECT_FALSE(UserInputController::isLock);
  Frames(40, 0.1f);
  const int wave = static_cast<int>(Monsters(kStanding).size());
  EXPECT_GT(wave, 0);
  EXPECT_LE(wave, CowMonsterSpawnBehaviour::SPAWN_COUNT);
  // Nothing has been killed yet, so the monsters standing are all that were ever spawned.
  EXPECT_EQ(ranch->CowSpawner()->TotalSpawnCount(), wave);
  // No boss; a monster named twice is listed twice.
  EXPECT_EQ(ranch->CurrentMapData()->SpawnBoss(), nullptr);
  EXPECT_EQ(ranch->CurrentMapData()->SpawnMonsters().size(), 2u);
  CowMapInfo twice;
  twice.type = MapType::Cow;
  twice.floor = 1;
  // The same monster in both fields gives two equal entries. Duplicates are not merged, and the
  // row still counts as valid.
  twice.mob1 = twice.mob2 = Floor(kFloor1)->mob1;
  ASSERT_EQ(twice.SpawnMonsters().size(), 2u);
  EXPECT_EQ(twice.SpawnMonsters()[0], twice.SpawnMonsters()[1]);
  EXPECT_TRUE(twice.IsValidMonsterData());
  // The scene's tests run without a string table: texts are their keys.
  EXPECT_EQ(twice.GetMapName(), "cow_nextfloor");
}

TEST_F(CowTest, FortyOfAHundredAtTheTimeOutArePaidWithoutBonusByTheFloorsFirstMonster) {
  CowDungeon* ranch = Enter(kFloor2);
  ASSERT_NE(ranch, nullptr);
  // Makes sure that 40 kills fall short of the floor's count, so that only the clock can end this
  // run.
  ASSERT_EQ(Floor(kFloor2)->monster_max, 100);
  HearChannels(*ranch);
  const uint64_t perKill = Floor(kFloor2)->SpawnMonsters().front()->exp;
  ASSERT_TRUE(UntilPlaying(ranch));
  ASSERT_EQ(KillMonsters(40, kStanding), 40);
  EXPECT_FALSE(ranch->IsFinish());
  const double bonus = Bonus();
  // Cleared so that the warning looked for below can come only from the end of the run.
  log.Clear();
  ASSERT_TRUE(UntilFinished(ranch));
  EXPECT_EQ(stageOvers, 1);
  EXPECT_FALSE(ranch->CowSpawner()->EnableSpawn());
  const CowResultData* result = ranch->ResultData();
  ASSERT_NE(result, nullptr);
  EXPECT_FALSE(result->isClear);
  EXPECT_EQ(result->killCount, 40);
  EXPECT_EQ(result->clearCount, 1);
  EXPECT_EQ(result->map, Floor(kFloor2));
  EXPECT_EQ(result->timeBonusPercent, 0);
  EXPECT_EQ(result->expTimeBonus, 0u);
  // Each kill is paid at the rate of the floor's first monster, whichever monster was killed.
  EXPECT_EQ(result->expBase, 40 * perKill);
  EXPECT_EQ(result->expTotal, Paid(result->expBase, bonus));
  EXPECT_TRUE(result->isLevelUp) << "a level-1 hero";
  EXPECT_EQ(Tickets(), 1);
  // The black cows pay more than the first monster: the sum is named and the rule is paid.
  if (ranch->TotalExp() != result->expBase) {
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning,
                             "경험치 계산이 다릅니다. sum : " + std::to_string(ranch->TotalExp()) +
                                 ", compute : " + std::to_string(result->expBase)));
  }
  EXPECT_TRUE(result->isNewRecord);
  EXPECT_EQ(Record().ExpRecord.level, 2);
  EXPECT_EQ(Record().ExpRecord.killCount, 40);

  // The save is answered in a later frame. The bound of 100 frames keeps a missing answer from
  // hanging the test.
  for (int i = 0; i < 100 && ranch->LastEnding() == Ending::Saving; ++i) Frames(1);
  EXPECT_EQ(ranch->LastEnding(), Ending::ResultShown) << "the end window";
  const auto logs = GameLogs(kContent, 1);
  ASSERT_EQ(logs.size(), 1u);
  // The log calls the run a success although isClear is false: a run that earned experience is
  // paid, takes its ticket and counts in the record.
  EXPECT_EQ(logs[0].value("subcontent", ""), "normal_2_성공");
  EXPECT_EQ(logs[0]["record"][0].value("incDecQty", ""), "-1");
  EXPECT_EQ(LogField(logs[0], "kill", "nowQty"), "40");
  EXPECT_EQ(LogField(logs[0], "exp", "incDecQty"), std::to_string(result->expTotal));
  EXPECT_EQ(LogField(logs[0], "level", "prevQty"), "1");
}

TEST_F(CowTest, EveryMonsterKilledGetsOnePercentPerSecondLeftUpToFifty) {
  struct Case {
    int64_t remain;
    int32_t percent;
  };
  for (const Case c : {Case{37, 37}, Case{80, 50}}) {
    SCOPED_TRACE(c.remain);
    // One ticket for each pass, so 0 must be left after it.
    Player().wealth.Set(GoodsType::Cow, 1);
    CowDungeon* ranch = Enter();
    ASSERT_NE(ranch, nullptr);
    stageOvers = 0;
    HearChannels(*ranch);
    const int monsterMax = Floor(kFloor1)->monster_max;
    ASSERT_TRUE(UntilPlaying(ranch));
    // One monster is left standing, so that the clock can be set before the kill that ends the
    // run.
    ASSERT_EQ(KillMonsters(monsterMax - 1, kStanding), monsterMax - 1);
    net->UpdateServerTime(ranch->EndTime() - c.remain);
    // Read before the last kill, because that kill pays at once and can raise the level the bonus
    // is computed from.
    const double bonus = Bonus();
    ASSERT_EQ(KillMonsters(1, kStanding), 1);
    EXPECT_TRUE(ranch->IsFinish());
    EXPECT_EQ(ranch->CurrentStatus(), Status::Clear);
    const CowResultData* result = ranch->ResultData();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->isClear);
    EXPECT_EQ(result->remainTime, c.remain);
    EXPECT_EQ(result->timeBonusPercent, c.percent);
    const uint64_t base = static_cast<uint64_t>(monsterMax) * Floor(kFloor1)->SpawnMonsters().front()->exp;
    EXPECT_EQ(result->expBase, base);
    // 37 seconds left give 37 percent of the base, while 80 seconds are cut to 50 percent. The sum
    // is made in float like the run's own, so the dropped fraction agrees.
    EXPECT_EQ(result->expTimeBonus, static_cast<uint64_t>(static_cast<float>(c.percent) * 0.01f * static_cast<float>(base)));
    // The hero's bonus applies to the base and the time bonus together, not to the base alone.
    EXPECT_EQ(result->expTotal, Paid(result->expBase + result->expTimeBonus, bonus));
    EXPECT_EQ(Tickets(), 0);
    // More frames after the end show that the run is not finished a second time.
    Frames(5, 0.1f);
    EXPECT_EQ(ranch->FinishCount(), 1);
    EXPECT_EQ(stageOvers, 0) << "a clear is no stage over";
    net->UpdateServerTime(kNoon);
  }
  // The record keeps the real seconds left, 80, and not the 50 at which the bonus stops.
  EXPECT_EQ(Record().ExpRecord.remainTime, 80) << "the better run is the record";
}

TEST_F(CowTest, TheLastKillAndTheTimeOutInOneStepFinishTheRunOnce) {
  CowDungeon* ranch = Enter();
  ASSERT_NE(ranch, nullptr);
  HearChannels(*ranch);
  const int monsterMax = Floor(kFloor1)->monster_max;
  ASSERT_TRUE(UntilPlaying(ranch));
  ASSERT_EQ(KillMonsters(monsterMax - 1, kStanding), monsterMax - 1);
  // The time is up, but no frame has run to notice it, so the status is still Playing and the last
  // kill comes first.
  net->UpdateServerTime(ranch->EndTime());
  ASSERT_EQ(ranch->CurrentStatus(), Status::Playing);
  ASSERT_EQ(KillMonsters(1, kStanding), 1);
  Frames(10, 0.1f);
  EXPECT_EQ(ranch->FinishCount(), 1);
  EXPECT_EQ(stageOvers, 0);
  ASSERT_NE(ranch->ResultData(), nullptr);
  EXPECT_TRUE(ranch->ResultData()->isClear);
  // A clear with no second left is still a clear, only without a time bonus.
  EXPECT_EQ(ranch->ResultData()->timeBonusPercent, 0);
  EXPECT_EQ(Tickets(), 1);
  EXPECT_EQ(GameLogs(kContent, 1).size(), 1u);
}

TEST_F(CowTest, ADeathAfterTenKillsIsPaidLikeATimeOut) {
  CowDungeon* ranch = Enter();
  ASSERT_NE(ranch, nullptr);
  HearChannels(*ranch);
  const uint64_t expBefore = Player().exp;
  ASSERT_TRUE(UntilPlaying(ranch));
  ASSERT_EQ(KillMonsters(10, kStanding), 10);
  ranch->OnDeathStartMyHero(MyHero());
  EXPECT_EQ(ranch->CurrentStatus(), Status::GameOver);
  // The death only sets GameOver; the run is finished and paid in the next frame.
  Frames(1, 0.1f);
  EXPECT_TRUE(ranch->IsFinish());
  EXPECT_EQ(stageOvers, 1);
  const CowResultData* result = ranch->ResultData();
  ASSERT_NE(result, nullptr);
  EXPECT_FALSE(result->isClear);
  EXPECT_EQ(result->killCount, 10);
  EXPECT_EQ(result->expBase, 10 * Floor(kFloor1)->SpawnMonsters().front()->exp);
  EXPECT_EQ(result->timeBonusPercent, 0);
  EXPECT_EQ(Tickets(), 1);
  // A level-up changes how the experience stands, so the exact sum is checked only when the level
  // stayed the same.
  EXPECT_TRUE(result->isLevelUp || Player().exp == expBefore + result->expTotal);
  // The floor counts as cleared although the hero died, because the run was paid.
  EXPECT_EQ(Record().GetRecord(1), 1) << "the first clear of the floor";
}

TEST_F(CowTest, ARunWithoutAKillFailsAndKeepsTheTicket) {
  CowDungeon* ranch = Enter();
  ASSERT_NE(ranch, nullptr);
  HearChannels(*ranch);
  const uint64_t expBefore = Player().exp;
  ASSERT_TRUE(UntilFinished(ranch));
  EXPECT_EQ(stageOvers, 1);
  EXPECT_EQ(ranch->LastEnding(), Ending::Failed);
  // A run without experience leaves no result at all, so a reader of ResultData has to expect null
  // after a failure.
  EXPECT_EQ(ranch->ResultData(), nullptr);
  EXPECT_EQ(Tickets(), 2);
  EXPECT_EQ(Player().exp, expBefore);
  EXPECT_EQ(Record().GetRecord(1), 0);
  EXPECT_TRUE(Record().ExpRecord.IsEmpty());
  const auto logs = GameLogs(kContent, 1);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].value("subcontent", ""), "normal_1_실패");
  ASSERT_EQ(logs[0]["record"].size(), 1u);
  // The ticket is logged with a change of 0 and the 2 still held.
  EXPECT_EQ(logs[0]["record"][0].value("incDecQty", ""), "0");
  EXPECT_EQ(logs[0]["record"][0].value("nowQty", ""), "2");
}

TEST_F(CowTest, WithoutATicketAfterATimeOutTheToastShowsAndTheModeIsLeft) {
  // The ranch can be entered without a ticket; the lack is found only when the run ends.
  Player().wealth.Set(GoodsType::Cow, 0);
  CowDungeon* ranch = Enter();
  ASSERT_NE(ranch, nullptr);
  BattleScene* scene = Scene();
  const uint64_t expBefore = Player().exp;
  ASSERT_TRUE(UntilPlaying(ranch));
  // One kill is needed, because a run without experience fails before a ticket matters.
  ASSERT_EQ(KillMonsters(1, kStanding), 1);
  log.Clear();
  ASSERT_TRUE(UntilFinished(ranch));
  EXPECT_EQ(ranch->LastEnding(), Ending::NoTicket);
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "not enough ticket!!"));
  EXPECT_EQ(Player().exp, expBefore) << "nothing is paid";
  EXPECT_EQ(ranch->ResultData(), nullptr);
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"not_enough_cow"}));
  ExpectLeftAfterExitDelay(scene, MapType::Cow);
}

TEST_F(CowTest, AFailedResultSaveAsksToConfirmKeepsTheExperienceAndLeavesTheMode) {
  saveError = "cloud save refused";
  CowDungeon* ranch = Enter();
  ASSERT_NE(ranch, nullptr);
  BattleScene* scene = Scene();
  const int32_t levelBefore = Player().level;
  ASSERT_TRUE(UntilPlaying(ranch));
  ASSERT_EQ(KillMonsters(5, kStanding), 5);
  // The death ends the run without waiting for the time limit.
  ranch->OnDeathStartMyHero(MyHero());
  for (int i = 0; i < 100 && ranch->LastEnding() != Ending::SaveFailed; ++i) Frames(1, 0.1f);
  EXPECT_EQ(ranch->LastEnding(), Ending::SaveFailed);
  // The level is compared and not the experience, which need not be higher after a level-up.
  EXPECT_GT(Player().level, levelBefore) << "the experience stays granted";
  UICommonPopup* popup = SaveFailurePopup();
  ASSERT_NE(popup, nullptr);
  ConfirmSaveFailure(popup, scene);
}

}  // namespace
