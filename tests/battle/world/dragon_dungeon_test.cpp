// The Dragon lair as the battle scene loads it over the sample rows: the dragon and its four phase
// rows, the phases at 30, 60 and 90 s (a late step skipping one), the scoring of hits by the phase's
// rate and its history, and finishes: paid with the ticket, the best and the ranking save, failed at
// a score of 0, without a ticket, and a lair whose row names no dragon.
#include "battle/world/modes/dragon/dragon_dungeon.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/combat/projectile_hit_data.h"
#include "battle/world/mode_run_fixture.h"
#include "battle/world/modes/dragon/dragon_map_info.h"
#include "battle/world/modes/dragon/dragon_monster_info.h"
#include "battle/world/monster_data.h"
#include "data/monster_sub_type.h"
#include "data/table_manager.h"
#include "model/player/dragon_clear_data.h"
#include "ui/hud/user_input_controller.h"

namespace {

using namespace mode_run_test;
using ZELRA::Dragon::DragonClearData;
using ZELRA::Dragon::DragonDungeon;
using ZELRA::Dragon::DragonMapInfo;
using ZELRA::Dragon::DragonMapTable;
using ZELRA::Dragon::DragonMonsterInfo;

// The key of the one lair row the tests enter, apart from the lair without a dragon.
constexpr int kLair = DragonMapTable::DRAGON_MAP_ID;
// A lair row the test adds, whose boss is no dragon row.
constexpr int kBrokenLair = 9;
// Picks this mode's entries out of the game log, so it must match the logged name exactly.
constexpr const char* kContent = "드래곤 던전";
// The run and its countdown, with time to spare.
constexpr float kRunLimit = 140.0f;

// Adds steps by play time and hits on the dragon to the shared run fixture. Neither helper reports
// a failure, so a test has to check the phase or the score after calling them.
class DragonTest : public ModeRunTest<DragonDungeon, MapType::Dragon, kLair, DragonClearData> {
 protected:
  // Until the play time has reached that many seconds.
  void UntilPlayTime(DragonDungeon* lair, int64_t seconds) {
    // Ends on the wanted second, on the finish or after 2000 steps of 0.1 s, which is 200 s and
    // longer than a whole run. It may therefore return early, and the caller has to check where
    // the run stands.
    for (int i = 0; i < 2000 && lair->PlayTime() < seconds && !lair->IsFinish(); ++i) Frames(1, 0.1f);
  }
  // A hit of that damage on the dragon, or on the target given.
  void Hit(DragonDungeon* lair, int64_t damage, int32_t targetId = -1, int32_t skillNo = 0) {
    // A negative id stands for the dragon, since 0 could be a real target. The default needs a
    // lair that has its dragon, because DragonMonster is dereferenced. The base is named because
    // this Hit hides the one it calls.
    ModeRunFixture::Hit(*lair, targetId >= 0 ? targetId : lair->DragonMonster()->RuntimeID(), damage, skillNo);
  }
  // Gives the number of the row the monster now stands on, which changes with the phase. Null, or
  // data of another kind, gives 0.
  static int32_t DataNo(const Monster* monster) {
    const auto* data = monster != nullptr ? dynamic_cast<const MonsterData*>(monster->Data) : nullptr;
    return data != nullptr ? data->no : 0;
  }
};

TEST_F(DragonTest, TheLairLoadsTheDragonFacingLeftWithItsFourPhaseRowsAndNoPotions) {
  DragonDungeon* lair = Enter();
  ASSERT_NE(lair, nullptr);
  EXPECT_FALSE(lair->EnablePotion());
  EXPECT_EQ(lair->CurrentStatus(), Status::Countdown);
  EXPECT_EQ(lair->StartDelay(), DragonDungeon::START_COUNTDOWN);
  EXPECT_EQ(lair->EndTime() - lair->StartTime(), DragonMapInfo::LIMIT_TIME);
  EXPECT_TRUE(UserInputController::isLock);
  EXPECT_EQ(lair->CurrentPhase(), 1);
  EXPECT_EQ(lair->Score(), CustomBigInteger());

  // The phase list is the chain of rows starting at the boss, so its order is the order of the
  // phases, and a phase's rate is found at its place in it.
  std::vector<float> rates;
  std::vector<int32_t> rows;
  for (const DragonMonsterInfo* row : lair->PhaseMonsterList()) {
    rates.push_back(row->score_bonus);
    rows.push_back(row->no);
  }
  EXPECT_EQ(rates, (std::vector<float>{1.0f, 1.5f, 2.0f, 3.0f}));
  EXPECT_EQ(rows, (std::vector<int32_t>{61001, 61002, 61003, 61004}));

  Monster* dragon = lair->DragonMonster();
  ASSERT_NE(dragon, nullptr);
  EXPECT_TRUE(DragonDungeon::IsDragonBoss(dragon));
  EXPECT_EQ(dragon->Direction, Character::DirectionType::Left);
  EXPECT_EQ(DataNo(dragon), 61001);
  EXPECT_FALSE(DragonDungeon::IsDragonBoss(MyHero()));
  EXPECT_FALSE(DragonDungeon::IsDragonBoss(nullptr));

  ASSERT_TRUE(UntilPlaying(lair));
  EXPECT_FALSE(UserInputController::isLock);
  EXPECT_FALSE(lair->ScoreBonus().has_value()) << "emptied when Playing begins";
}

// Phases follow the play time, with borders at 30, 60 and 90 s, and not the number of steps taken.
TEST_F(DragonTest, APhaseComesEveryThirtySecondsAndALateStepSkipsOne) {
  DragonDungeon* lair = Enter();
  ASSERT_NE(lair, nullptr);
  ASSERT_TRUE(UntilPlaying(lair));
  // One second before the border the first phase must still hold.
  UntilPlayTime(lair, 29);
  EXPECT_EQ(lair->CurrentPhase(), 1);
  UntilPlayTime(lair, 30);
  // Play time may reach 30 after the mode has looked at it in that step, so one more step lets the
  // change happen.
  Frames(1, 0.1f);
  EXPECT_EQ(lair->CurrentPhase(), 2);
  EXPECT_EQ(DataNo(lair->DragonMonster()), 61002) << "the dragon takes the row of the phase";
  EXPECT_FLOAT_EQ(lair->ScoreBonus().value_or(0.0f), 1.5f);

  // The HUD's bar: phase 2 began now, phase 3 begins in 30 s.
  int64_t start = 0, end = 0;
  // The start is given as a moment in real time. At a play time of 30 s, phase 3 lies 60 - 30 = 30
  // s ahead, turned into ticks.
  lair->GetPhaseTimeTicks(3, start, end);
  EXPECT_EQ(start - GameSceneManager::RealTime(), (60 - lair->PlayTime()) * DragonDungeon::TICKS_PER_SECOND);
  EXPECT_EQ(end - start, 30 * DragonDungeon::TICKS_PER_SECOND);
  // A phase number beyond the last is held to phase 4, whose start is at 90 s.
  lair->GetPhaseTimeTicks(9, start, end);
  EXPECT_EQ(start - GameSceneManager::RealTime(), (90 - lair->PlayTime()) * DragonDungeon::TICKS_PER_SECOND);

  // The server clock jumps past 60 s and 90 s at once: the step lands on phase 4.
  net->UpdateServerTime(lair->StartTime() + 95);
  // A single step has to be enough: the phase is worked out from the time, not raised by one per
  // step.
  Frames(1, 0.1f);
  EXPECT_EQ(lair->CurrentPhase(), 4);
  EXPECT_EQ(DataNo(lair->DragonMonster()), 61004);
  EXPECT_FLOAT_EQ(lair->ScoreBonus().value_or(0.0f), 3.0f);
  EXPECT_EQ(lair->CurrentStatus(), Status::Playing);
}

TEST(DragonScorePoints, TheProductIsTakenInSinglePrecisionAndTruncated) {
  struct Case {
    float rate;
    int64_t damage;
    int64_t points;
  };
  // The fraction is cut, not rounded: 0.3333 times 1000 is about 333.3 and gives 333 points.
  const Case cases[] = {{1.5f, 1000, 1500}, {0.3333f, 1000, 333}, {1.0f, 333, 333}, {3.0f, 7, 21},
                        // 16777217 has no single-precision form: the product is 16777216.
                        {1.0f, 16777217, 16777216}};
  for (const Case& c : cases) EXPECT_EQ(DragonDungeon::ScorePoints(c.rate, c.damage), c.points) << c.damage;
}

TEST_F(DragonTest, HitsOnTheDragonScoreByThePhaseRateAndAreRecountedFromTheHistory) {
  // Two tickets, so that exactly one remains after the run is paid.
  Player().wealth.Add(GoodsType::Dragon, 2);
  DragonDungeon* lair = Enter();
  ASSERT_NE(lair, nullptr);
  ASSERT_TRUE(UntilPlaying(lair));
  const int32_t heroId = MyHero()->RuntimeID();

  // Nothing scores: no damage, no result, another target.
  Hit(lair, 0);
  // The hero's id is a valid target but not the dragon's, so even real damage scores nothing.
  Hit(lair, 500, heroId);
  ProjectileHitData miss;
  miss.targetID = lair->DragonMonster()->RuntimeID();
  lair->OnHitMonster(miss);
  EXPECT_EQ(lair->Score(), CustomBigInteger());
  EXPECT_TRUE(lair->GetScoreHistory().empty());

  // Phase 1 takes its rate from the dragon's row at the first scoring hit.
  Hit(lair, 333, -1, 101011);
  EXPECT_FLOAT_EQ(lair->ScoreBonus().value_or(0.0f), 1.0f);
  // One second past the border, so the hits that follow are scored at the phase 2 rate of 1.5.
  UntilPlayTime(lair, 31);
  ASSERT_EQ(lair->CurrentPhase(), 2);
  Hit(lair, 1000, -1, 102021);
  Hit(lair, 1000, -1, 103011);
  // The first hit gives 333 × 1.0 = 333 and the other two 1000 × 1.5 = 1500 each, together 3333.
  EXPECT_EQ(lair->Score(), CustomBigInteger(3333));
  // The history is keyed by the points of a hit and counts how often they came. Two hits of 1500
  // share one entry, so the score can be recounted as 1500 × 2 + 333 × 1 = 3333.
  ASSERT_EQ(lair->GetScoreHistory().size(), 2u);
  EXPECT_EQ(lair->GetScoreHistory().at(1500).count, 2);
  EXPECT_EQ(lair->GetScoreHistory().at(1500).damage, 1500);
  EXPECT_EQ(lair->GetScoreHistory().at(333).count, 1);
  // The largest damage is kept as dealt, before the phase rate: 1000, not 1500.
  EXPECT_EQ(lair->MaxDamage(), CustomBigInteger(1000));
  // A later hit has to be larger to take over, so the second hit of 1000 leaves the skill number
  // as it is.
  EXPECT_EQ(lair->MaxDamageSkillNo(), 102021) << "the first hit of the largest damage";

  // The hero falls at 45 s: the run ends at once with phase 2 and pays.
  UntilPlayTime(lair, 45);
  // Cleared here so that the check below sees only what the finish logs. The message it looks for
  // reports that the recount of the history differs from the score.
  log.Clear();
  lair->OnDeathStartMyHero(MyHero());
  Frames(1, 0.1f);
  ASSERT_TRUE(lair->IsFinish());
  EXPECT_FALSE(log.Contains(platform::LogLevel::Error, "계산 결과가 다릅니다."));
  const auto* result = lair->ResultData();
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->phase, 2);
  EXPECT_EQ(result->strScore(), "3333");
  EXPECT_EQ(result->playTime, 45);
  EXPECT_EQ(result->clearCount, 1);
  EXPECT_TRUE(result->isNewRecord);
  ASSERT_NE(result->rewards, nullptr);
  EXPECT_FALSE(result->rewards->empty()) << "the reward group is rolled once";
  EXPECT_EQ(Tickets(), 1);
  EXPECT_EQ(Record().BestScore, CustomBigInteger(3333));
  EXPECT_EQ(Record().BestPhase, 2);
  EXPECT_EQ(Record().BestTime, lair->StartTime() + 45) << "the finish's server time, not the play time";
  EXPECT_EQ(Record().GetRecord(1), 0) << "the lair never marks a level cleared";

  // The ranking save carries the phase and the score.
  for (int i = 0; i < 100 && lair->LastEnding() == Ending::Saving; ++i) Frames(1);
  EXPECT_EQ(lair->LastEnding(), Ending::ResultShown);
  ASSERT_FALSE(saved.empty());
  // The ranking entry holds both the phase and the score as strings, so their form is compared
  // too.
  EXPECT_EQ(saved.back()["data"]["drScore"].dump(), R"({"step":"2","score":"3333"})");
  EXPECT_EQ(saved.back()["data"]["clearLev"]["dragon"][1], "3333");
  const auto logs = GameLogs(kContent, 1);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].value("subcontent", ""), "normal_1_성공");
  // These log fields are found by their Korean labels for the score and the phase reached.
  EXPECT_EQ(LogField(logs[0], "점수", "nowQty"), "3333");
  EXPECT_EQ(LogField(logs[0], "도달 단계", "nowQty"), "2");
  EXPECT_EQ(logs[0]["record"][0].value("incDecQty", ""), "-1");
}

TEST_F(DragonTest, AScoreThatOnlyEqualsTheBestIsNoNewRecord) {
  // The best is set before entering, with a phase and a time that this run cannot produce, so an
  // overwrite would show.
  Record().SetNewBestRecord(3, 100, CustomBigInteger(333));
  Player().wealth.Add(GoodsType::Dragon, 1);
  DragonDungeon* lair = Enter();
  ASSERT_NE(lair, nullptr);
  ASSERT_TRUE(UntilPlaying(lair));
  // In phase 1 the rate is 1.0, so 333 damage gives exactly the 333 points of the best.
  Hit(lair, 333);
  lair->OnDeathStartMyHero(MyHero());
  Frames(1, 0.1f);
  ASSERT_NE(lair->ResultData(), nullptr);
  EXPECT_FALSE(lair->ResultData()->isNewRecord);
  // Score, phase and time belong to one run, so a run that does not beat the score leaves the
  // other two alone as well.
  EXPECT_EQ(Record().BestPhase, 3);
  EXPECT_EQ(Record().BestTime, 100);
  EXPECT_EQ(Tickets(), 0) << "paid all the same";
}

// A score of 0 is a failure even though the run lasted its full time: nothing is paid and the log
// shows a ticket change of 0.
TEST_F(DragonTest, ARunThatScoredNothingFailsAndKeepsTheTicket) {
  Player().wealth.Add(GoodsType::Dragon, 1);
  DragonDungeon* lair = Enter();
  ASSERT_NE(lair, nullptr);
  ASSERT_TRUE(UntilFinished(lair, kRunLimit));
  EXPECT_EQ(lair->CurrentStatus(), Status::Finish);
  EXPECT_EQ(lair->LastEnding(), Ending::Failed);
  EXPECT_EQ(lair->ResultData(), nullptr);
  // The phases went on to the last one without a single hit, since only time drives them.
  EXPECT_EQ(lair->CurrentPhase(), 4);
  EXPECT_EQ(Tickets(), 1);
  EXPECT_EQ(Record().BestScore, CustomBigInteger());
  const auto logs = GameLogs(kContent, 1);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].value("subcontent", ""), "map_name_dragon_1_실패");
  EXPECT_EQ(logs[0]["record"][0].value("incDecQty", ""), "0");
}

TEST_F(DragonTest, AHitWithoutAScoreRateScoresNothingAndTheNextHitTriesAgain) {
  DragonDungeon* lair = Enter();
  ASSERT_NE(lair, nullptr);
  ASSERT_TRUE(UntilPlaying(lair));
  // The score rate is looked up by the number in this data, so changing it makes the lookup fail
  // while the dragon stays a valid target.
  auto* data = dynamic_cast<MonsterData*>(lair->DragonMonster()->Data);
  ASSERT_NE(data, nullptr);
  data->no = 999999;  // a row the tables do not hold
  log.Clear();
  // The hit is dropped before anything is counted: score, history and largest damage all stay
  // empty.
  Hit(lair, 1000);
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "not find  socre bonus!!"));
  EXPECT_EQ(lair->Score(), CustomBigInteger());
  EXPECT_TRUE(lair->GetScoreHistory().empty());
  EXPECT_EQ(lair->MaxDamage(), CustomBigInteger());
  // The rate is still unset after the failed lookup, so the next hit looks again and finds 1.0 in
  // the first row.
  data->no = 61001;
  Hit(lair, 1000);
  EXPECT_EQ(lair->Score(), CustomBigInteger(1000));
}

TEST_F(DragonTest, WithoutATicketAtTheEndTheToastShowsAndTheModeIsLeft) {
  ASSERT_EQ(Tickets(), 0);
  DragonDungeon* lair = Enter();
  ASSERT_NE(lair, nullptr);
  BattleScene* scene = Scene();
  ASSERT_TRUE(UntilPlaying(lair));
  // The run needs a score above 0 here, or it would end as failed and the missing ticket would not
  // come into play.
  Hit(lair, 100);
  lair->OnDeathStartMyHero(MyHero());
  Frames(1, 0.1f);
  EXPECT_EQ(lair->LastEnding(), Ending::NoTicket);
  EXPECT_EQ(lair->ResultData(), nullptr);
  // The ticket is checked before the record is written, so a run that cannot be paid sets no best.
  EXPECT_EQ(Record().BestScore, CustomBigInteger());
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"not_enough_dragon"}));
  ExpectLeftAfterExitDelay(scene, MapType::Dragon);
}

// The lair must bear a missing dragon: the phase still follows the time, but no row, rate or
// target exists, so the score stays 0 and the run fails.
TEST_F(DragonTest, ALairWhoseRowNamesNoDragonAdvancesItsPhasesAloneAndFailsWithoutScoring) {
  auto* table = TableManager::Instance()->GetTable<DragonMapInfo, DragonMapTable>();
  ASSERT_NE(table, nullptr);
  const DragonMapInfo* lairRow = table->TryGetValue(kLair);
  ASSERT_NE(lairRow, nullptr);
  // Copies the fields of the real lair except for the boss of 0, so the missing dragon is the only
  // thing that can change the outcome.
  auto broken = std::make_shared<DragonMapInfo>();
  broken->no = kBrokenLair;
  broken->name = lairRow->name;
  broken->img = lairRow->img;
  broken->bgm = lairRow->bgm;
  broken->type = MapType::Dragon;
  broken->monster_max = 1;
  broken->boss = 0;
  broken->reward = lairRow->reward;
  // TryAdd refuses a key already in the table, so the number must be one the sample rows do not
  // use.
  ASSERT_TRUE(table->TryAdd(kBrokenLair, broken));
  Player().wealth.Add(GoodsType::Dragon, 1);

  // Cleared before entering because the missing dragon is reported while the lair loads.
  log.Clear();
  DragonDungeon* lair = Enter(kBrokenLair);
  ASSERT_NE(lair, nullptr);
  EXPECT_TRUE(lair->PhaseMonsterList().empty());
  EXPECT_EQ(lair->DragonMonster(), nullptr);
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "not find dragon!!!!"));
  ASSERT_TRUE(UntilPlaying(lair));
  UntilPlayTime(lair, 31);
  EXPECT_EQ(lair->CurrentPhase(), 2);
  EXPECT_FALSE(lair->ScoreBonus().has_value());
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "no dragon row for phase 2"));
  // The longer limit covers the countdown and the full play time, since nothing ends this run
  // early.
  ASSERT_TRUE(UntilFinished(lair, kRunLimit));
  EXPECT_EQ(lair->LastEnding(), Ending::Failed);
  EXPECT_EQ(Tickets(), 1);
}

TEST_F(DragonTest, AGiveUpLeavesTheLairWithoutSpendingOrSaving) {
  Player().wealth.Add(GoodsType::Dragon, 1);
  DragonDungeon* lair = Enter();
  ASSERT_NE(lair, nullptr);
  BattleScene* scene = Scene();
  ASSERT_TRUE(UntilPlaying(lair));
  // Scores first, so that a finish would have paid; giving up has to skip the payment and not
  // merely find nothing to pay.
  Hit(lair, 1000);
  scene->OnGiveUpMode(MapType::Dragon);
  ASSERT_TRUE(RunUntilLoaded(scene));
  // After giving up, the scene is back on the field map.
  EXPECT_EQ(Scene()->CurrentSceneWorld()->CurrentMapData()->no, kField);
  EXPECT_EQ(Tickets(), 1);
  EXPECT_EQ(Record().BestScore, CustomBigInteger());
}

}  // namespace
