// The Gold Cave as the battle scene loads it over the sample floors: the floors and their rows, the
// wave and the boss on the map, the gold-only drops, and runs from the countdown to the pay-out:
// clear, time-out, death, gold from hits alone, no gold, the free entry then a ticket, the best
// record paid, the missing ticket and the failed save, each leaving the mode.
#include "battle/world/modes/goldcave/gold_cave_dungeon.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "battle/characters/gold_monster.h"
#include "battle/world/mode_run_fixture.h"
#include "battle/world/modes/goldcave/gold_cave_item_drop_behaviour.h"
#include "battle/world/modes/goldcave/gold_cave_map_info.h"
#include "battle/world/modes/goldcave/gold_cave_monster_info.h"
#include "battle/world/modes/goldcave/gold_cave_monster_spawn_behaviour.h"
#include "battle/world/monster_data.h"
#include "data/monster_sub_type.h"
#include "data/table_manager.h"
#include "model/items/monster_drop_info.h"
#include "model/player/gold_cave_clear_data.h"
#include "net/save_type.h"
#include "ui/framework/ui_common_popup.h"
#include "ui/hud/user_input_controller.h"

namespace {

using namespace mode_run_test;
using ZELRA::GoldCave::GoldCaveClearData;
using ZELRA::GoldCave::GoldCaveDungeon;
using ZELRA::GoldCave::GoldCaveItemDropBehaviour;
using ZELRA::GoldCave::GoldCaveMapInfo;
using ZELRA::GoldCave::GoldCaveMonsterSpawnBehaviour;

// Floor ids as the map tables hold them. The wave is 20 monsters; with the boss a full run counts
// 21 kills.
constexpr int kFloor1 = 50001, kFloor2 = 50002, kFloor3 = 50003;
constexpr int kWave = 20;
constexpr const char* kContent = "황금 동굴";
// Picks the wave's monsters without the boss: while the boss stands, a count with this pick is
// still exactly kWave.
constexpr MonsterPick kWavePick{false};

// A line of that level holding the text.
bool Logged(const platform::LogCapture& capture, platform::LogLevel level, const std::string& text) {
  // Matches any part of a line, so callers can give only the piece that matters and leave out
  // values around it.
  for (const std::string& line : capture.Texts(level))
    if (line.find(text) != std::string::npos) return true;
  return false;
}

std::string Code(const json& body, size_t index) {
  // Gives an empty string for a missing record, because indexing a const json array past its end
  // is undefined; the comparison in the test then fails cleanly.
  return body["record"].size() > index ? body["record"][index].value("code", "") : "";
}

// The floor given here is the one that Enter() loads, so the runs below take place on floor 1
// unless a test loads a map itself.
class GoldCaveTest : public ModeRunTest<GoldCaveDungeon, MapType::GoldCave, kFloor1, GoldCaveClearData> {
 protected:
  // A whole cleared run: the wave and the boss killed.
  void ClearRun(GoldCaveDungeon* cave) {
    // A failed ASSERT returns only from this helper, and the calling test goes on with its next
    // line. The countdown must be over first, since the run is only decided while playing.
    ASSERT_TRUE(UntilPlaying(cave));
    ASSERT_EQ(KillMonsters(kWave, kWavePick), kWave);
    ASSERT_NE(Boss(), nullptr);
    Kill(Boss());
    // The dungeon notices the last kill in its own update, so these frames let it finish and
    // compute the result before the caller looks.
    Frames(2, 0.1f);
  }
};

TEST_F(GoldCaveTest, TheFloorsAreRowsOfTheirTablesWithAWaveABossAndAName) {
  TableManager* tables = TableManager::Instance();
  const auto* floor2 = dynamic_cast<const GoldCaveMapInfo*>(tables->GetMapInfo(MapType::GoldCave, kFloor2));
  ASSERT_NE(floor2, nullptr);
  EXPECT_EQ(tables->GetMapInfoByLevel(MapType::GoldCave, 2, MapDifficulty::Normal), floor2);
  EXPECT_EQ(floor2->CurrentLevel(), 2);
  EXPECT_TRUE(floor2->IsValidMonsterData());
  ASSERT_NE(floor2->SpawnBoss(), nullptr);
  EXPECT_EQ(floor2->SpawnBoss()->sub_type, MonsterSubType::GoldAhng);
  // Looking up the row's mob1 must lead to the very same table row that SpawnMonsters() lists
  // first; the pointers are compared, not the contents.
  EXPECT_EQ(tables->GetModeMonsterInfo(*floor2, floor2->mob1), floor2->SpawnMonsters().front());
  // The scene's tests run without a string table: texts are their keys.
  EXPECT_EQ(floor2->GetMapName(), "goldcave_name");

  // A row without a boss or a wave monster names the fault and is no valid map.
  GoldCaveMapInfo broken;
  broken.type = MapType::GoldCave;
  broken.floor = 1;
  // Emptied first, so that the error found below can only come from this call.
  log.Clear();
  EXPECT_FALSE(broken.IsValidMonsterData());
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "유효하지 않은 몬스터 아이디 입니다."));

  // Open by the hero's level against the floor's row; no row, no floor.
  HeroData* hero = &Player();
  // At level 20 floor 2 is open and floor 3, which asks 40, is not. Floor 9 has no row, which must
  // read as closed and not fail.
  hero->level = 20;
  EXPECT_TRUE(Record().IsOpen(hero, 2, 1));
  EXPECT_FALSE(Record().IsOpen(hero, 3, 1)) << "floor 3 asks level 40";
  EXPECT_FALSE(Record().IsOpen(hero, 9, 1));
}

TEST_F(GoldCaveTest, TheWaveComesWhileThePointsAllowAndTheBossStandsAtItsPoint) {
  GoldCaveDungeon* cave = Enter();
  ASSERT_NE(cave, nullptr);
  EXPECT_EQ(cave->CurrentStatus(), Status::Countdown);
  EXPECT_EQ(cave->StartDelay(), GoldCaveDungeon::START_COUNTDOWN);
  // The end time is counted from the end of the countdown, so the countdown takes nothing from the
  // playing time.
  EXPECT_EQ(cave->EndTime() - cave->StartTime(), GoldCaveMapInfo::LIMIT_TIME);
  EXPECT_EQ(cave->MonsterMaxKillCount(), kWave + 1);
  EXPECT_TRUE(UserInputController::isLock) << "no touches during the countdown";
  EXPECT_EQ(static_cast<int>(Monsters(kWavePick).size()), kWave);
  Character* boss = Boss();
  ASSERT_NE(boss, nullptr);
  EXPECT_FLOAT_EQ(boss->Data->position.x, 0.0f);
  EXPECT_FLOAT_EQ(boss->Data->position.y, 22.0f);
  EXPECT_NE(dynamic_cast<GoldMonster*>(boss), nullptr) << "the boss is a gold monster";

  ASSERT_TRUE(UntilPlaying(cave));
  EXPECT_FALSE(UserInputController::isLock);
  // Dead monsters are never replaced.
  Kill(Monsters(kWavePick).front());
  // Two seconds of play give a spawner time to refill; the count must stay at 20 - 1 = 19.
  Seconds(2);
  EXPECT_EQ(static_cast<int>(Monsters(kWavePick).size()), kWave - 1);
}

TEST_F(GoldCaveTest, DeathsDropGoldCoinsOnlyAndACoinCountThatIsNotMetIsNamed) {
  GoldCaveDungeon* cave = Enter();
  ASSERT_NE(cave, nullptr);
  // A behaviour of the test's own, filled from the loaded map, so its drop table can be changed
  // below without a kill in the scene.
  GoldCaveItemDropBehaviour drops;
  drops.Refresh(cave->CurrentMapData());
  const int32_t waveNo = cave->CurrentMapData()->SpawnMonsters().front()->no;
  const int32_t bossNo = cave->CurrentMapData()->SpawnBoss()->no;
  ASSERT_EQ(drops.MonsterDrops.count(waveNo), 1u);
  ASSERT_EQ(drops.MonsterDrops.count(bossNo), 1u);

  MonsterData wave;
  wave.Refresh(MapType::GoldCave, waveNo, {0, 0, 0}, false);
  std::vector<Item::RewardItemData> list;
  ASSERT_TRUE(drops.GetDropItem(&wave, nullptr, list));
  EXPECT_EQ(list.size(), 5u) << "goldcave_drop_coin_count coins";
  for (const auto& reward : list) EXPECT_EQ(reward.subType, static_cast<int32_t>(GoodsType::Gold));
  ASSERT_TRUE(drops.GetHitItem(&wave, nullptr, list));
  // The list still held the five coins of the death drop. A size of 1 shows that each call
  // replaces the content instead of adding to it.
  EXPECT_EQ(list.size(), 1u);

  // A group that rolls a pet and a weapon: two rows a roll, neither of them gold.
  Game::Drop::MonsterDropInfo wrong;
  wrong.Add(0, 5201, Game::Drop::MonsterDropInfo::STATIC_PROB);
  // The table keeps a plain pointer to this local, so the entry must not be used after the test
  // ends; it is erased further down.
  drops.MonsterDrops[waveNo] = &wrong;
  log.Clear();
  EXPECT_FALSE(drops.GetDropItem(&wave, nullptr, list));
  EXPECT_TRUE(list.empty());
  // Five coins are asked for, so five rolls of two rows each give 10 rewards against the expected
  // 5. The call then fails and leaves the list empty rather than handing out part of it.
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "count error! 10 != 5"));
  EXPECT_TRUE(Logged(log, platform::LogLevel::Error, "황금 동글은 골드만 드랍합니다. monsterId : 51001 rewardType : Item"));
  // No drops at all: nothing and no error.
  drops.MonsterDrops.erase(waveNo);
  log.Clear();
  EXPECT_FALSE(drops.GetDropItem(&wave, nullptr, list));
  EXPECT_EQ(log.Count(platform::LogLevel::Error), 0u);
}

// Follows one cleared run through all it must leave behind: the result, the gold, the free entry,
// the record, the save and the game log.
TEST_F(GoldCaveTest, AClearedFirstRunSpendsTheFreeEntryAndPaysItsGoldAsANewRecord) {
  const int64_t ticketsBefore = Tickets();
  const int64_t goldBefore = Gold();
  GoldCaveDungeon* cave = Enter();
  ASSERT_NE(cave, nullptr);
  ClearRun(cave);
  ASSERT_TRUE(cave->IsFinish());
  EXPECT_EQ(cave->CurrentStatus(), Status::Finish);
  const auto* result = cave->ResultData();
  ASSERT_NE(result, nullptr);
  EXPECT_TRUE(result->isClear);
  EXPECT_TRUE(result->isNewRecord);
  EXPECT_EQ(result->killCount, kWave + 1);
  EXPECT_GT(result->currentNormalGetGold, 0);
  EXPECT_GT(result->currentBossGetGold, 0);
  EXPECT_EQ(result->goldBase, cave->GetGainGold());
  EXPECT_EQ(result->map, cave->CurrentMapData());
  // Computed with the same function and the hero's own gold bonus, so this checks that the result
  // uses the right inputs. The arithmetic itself is checked with fixed numbers in the
  // GoldCavePayOut test.
  const GoldCaveDungeon::PayOut payOut =
      GoldCaveDungeon::ComputePayOut(result->goldBase, Player().RuntimeStat.Get(StatType::GoldBonus));
  EXPECT_EQ(result->goldTotal, payOut.goldTotal);
  EXPECT_EQ(Gold() - goldBefore, result->goldTotal);
  EXPECT_EQ(Tickets(), ticketsBefore) << "the free entry went first";
  EXPECT_EQ(Record().GetFreeTicketCount(kNoon + 200), 0);
  EXPECT_EQ(Record().GetRecord(1), 1) << "first clear of floor 1";
  // The record keeps the gold before the bonus, split into normal and boss gold; the two add up to
  // goldBase, not to goldTotal.
  EXPECT_EQ(Record().BestGoldNormal + Record().BestGoldBoss, result->goldBase);

  // The immediate save answered, and the clear window would open now.
  for (int i = 0; i < 100 && cave->LastEnding() == Ending::Saving; ++i) Frames(1);
  EXPECT_EQ(cave->LastEnding(), Ending::ResultShown);
  ASSERT_FALSE(saved.empty());
  EXPECT_EQ(saved.back()["data"]["clearLev"]["goldCave"][0], 1);
  const auto logs = GameLogs(kContent, 1);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].value("subcontent", ""), "normal_1_성공");
  EXPECT_EQ(Code(logs[0], 0), "kill");
  EXPECT_EQ(logs[0]["record"][0].value("nowQty", ""), std::to_string(kWave + 1));
}

TEST_F(GoldCaveTest, TheWaveWithoutItsBossEndsByTimeOutAndStillPays) {
  GoldCaveDungeon* cave = Enter();
  ASSERT_NE(cave, nullptr);
  // Must come before the run ends, or the stage-over signal counted below would be missed.
  HearChannels(*cave);
  ASSERT_TRUE(UntilPlaying(cave));
  ASSERT_EQ(KillMonsters(kWave, kWavePick), kWave);
  Seconds(1);
  // Killing all 20 of the wave is not enough to finish: the 21st kill, the boss, is still open, so
  // only the clock can end this run.
  EXPECT_EQ(cave->CurrentStatus(), Status::Playing) << "the boss is still standing";
  ASSERT_TRUE(UntilFinished(cave));
  EXPECT_GE(cave->StartTime() + GoldCaveMapInfo::LIMIT_TIME, kNoon);
  EXPECT_LE(cave->RemainTime(), 0);
  EXPECT_EQ(stageOvers, 1);
  ASSERT_NE(cave->ResultData(), nullptr);
  EXPECT_FALSE(cave->ResultData()->isClear);
  EXPECT_EQ(cave->ResultData()->killCount, kWave);
  EXPECT_EQ(cave->ResultData()->currentBossGetGold, 0);
  EXPECT_GT(cave->ResultData()->goldTotal, 0);
}

TEST_F(GoldCaveTest, HitsOnTheGoldBossAloneGatherGoldThatIsPaid) {
  const int64_t goldBefore = Gold();
  GoldCaveDungeon* cave = Enter();
  ASSERT_NE(cave, nullptr);
  ASSERT_TRUE(UntilPlaying(cave));
  Character* boss = Boss();
  ASSERT_NE(boss, nullptr);
  // Each damaging hit on the boss gives 30 to 60 gold, so three hits must land between 90 and 180.
  for (int i = 0; i < 3; ++i) Hit(*cave, boss->RuntimeID(), 1);
  // A hit that did no damage gives nothing.
  ProjectileHitData miss;
  miss.targetID = boss->RuntimeID();
  cave->OnHitMonster(miss);
  // Gold from hitting the boss goes to the boss's sum alone. The boss is never killed here, so the
  // run ends by time with 0 kills and is still paid.
  EXPECT_EQ(cave->NormalGetGold(), 0);
  const int64_t hitGold = cave->BossGetGold();
  EXPECT_GE(hitGold, 3 * 30);
  EXPECT_LE(hitGold, 3 * 60);
  ASSERT_TRUE(UntilFinished(cave));
  ASSERT_NE(cave->ResultData(), nullptr);
  EXPECT_EQ(cave->ResultData()->goldBase, hitGold);
  EXPECT_EQ(Gold() - goldBefore, cave->ResultData()->goldTotal);
  EXPECT_EQ(cave->ResultData()->killCount, 0);
}

TEST_F(GoldCaveTest, ARunWithoutGoldFailsAndSpendsNothing) {
  GoldCaveDungeon* cave = Enter();
  ASSERT_NE(cave, nullptr);
  // Nobody is hit or killed, so the time runs out with no gold gathered. That ends as Failed,
  // without result data, record or spent entry.
  ASSERT_TRUE(UntilFinished(cave));
  EXPECT_EQ(cave->LastEnding(), Ending::Failed);
  EXPECT_EQ(cave->ResultData(), nullptr);
  EXPECT_EQ(Record().GetFreeTicketCount(kNoon + 200), 1) << "the free entry is still there";
  EXPECT_EQ(Record().BestGoldNormal + Record().BestGoldBoss, 0);
  const auto logs = GameLogs(kContent, 1);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].value("subcontent", ""), "goldcave_name_1_실패");
  EXPECT_EQ(logs[0]["record"][0].value("incDecQty", ""), "0");
}

TEST_F(GoldCaveTest, TheHerosDeathInTheCountdownChangesNothingAndInPlayEndsTheRun) {
  GoldCaveDungeon* cave = Enter();
  ASSERT_NE(cave, nullptr);
  // The death is reported to the dungeon directly. During the countdown it must be ignored, or the
  // run would be over before it began.
  cave->OnDeathStartMyHero(MyHero());
  Frames(2, 0.1f);
  EXPECT_EQ(cave->CurrentStatus(), Status::Countdown);
  ASSERT_TRUE(UntilPlaying(cave));
  // One kill brings some gold in. Without it the death would end the run as a failed one and there
  // would be no result data to check.
  Kill(Monsters(kWavePick).front());
  cave->OnDeathStartMyHero(MyHero());
  // The death only marks the run as GameOver at once; the pay-out and the step to Finish follow in
  // the next frame.
  EXPECT_EQ(cave->CurrentStatus(), Status::GameOver);
  Frames(1, 0.1f);
  EXPECT_TRUE(cave->IsFinish());
  EXPECT_EQ(cave->CurrentStatus(), Status::Finish);
  ASSERT_NE(cave->ResultData(), nullptr);
  EXPECT_EQ(cave->ResultData()->killCount, 1);
  EXPECT_GT(cave->ResultData()->goldTotal, 0);
}

TEST_F(GoldCaveTest, TheSecondRunOfTheDaySpendsATicketAndALowerRunIsPaidTheBestRecord) {
  // A best record on floor 3 worth far more than one kill.
  Record().BestFloor = 3;
  Record().BestGoldNormal = 40000;
  Record().BestGoldBoss = 2000;
  Record().BestKillCount = 21;
  // The free entry was used an hour before noon and none is left, so this run has to take one of
  // the two tickets added below: 2 - 1 = 1.
  Record().LastUseFreeTicketTime = kNoon - 3600;
  Record().freeTicketCount = 0;
  Player().wealth.Add(GoodsType::GoldCave, 2);
  const int64_t goldBefore = Gold();
  GoldCaveDungeon* cave = Enter();
  ASSERT_NE(cave, nullptr);
  ASSERT_TRUE(UntilPlaying(cave));
  Kill(Monsters(kWavePick).front());
  cave->OnDeathStartMyHero(MyHero());
  Frames(2, 0.1f);
  ASSERT_TRUE(cave->IsFinish());
  EXPECT_EQ(Tickets(), 1);
  const auto* result = cave->ResultData();
  ASSERT_NE(result, nullptr);
  EXPECT_FALSE(result->isNewRecord);
  EXPECT_EQ(result->normalGetGold, 40000);
  EXPECT_EQ(result->bossGetGold, 2000);
  // 40000 + 2000 from the best record is paid instead of the single kill's gold. The run's own
  // figures stay in the fields named current, next to its own map.
  EXPECT_EQ(result->goldBase, 42000);
  EXPECT_EQ(result->currentGoldBase, cave->GetGainGold());
  ASSERT_NE(result->map, nullptr);
  EXPECT_EQ(result->map->no, kFloor3) << "the best floor's map";
  EXPECT_EQ(result->currentMap->no, kFloor1);
  EXPECT_EQ(Gold() - goldBefore, result->goldTotal);
  EXPECT_EQ(Record().BestFloor, 3);
  const auto logs = GameLogs(kContent, 1);
  ASSERT_FALSE(logs.empty());
  EXPECT_EQ(logs.back()["record"][0].value("incDecQty", ""), "-1");
  EXPECT_EQ(logs.back()["record"][0].value("nowQty", ""), "1");
}

TEST_F(GoldCaveTest, WithoutEntryOrTicketAfterATimeOutTheToastShowsAndTheModeIsLeft) {
  Record().LastUseFreeTicketTime = kNoon - 60;
  Record().freeTicketCount = 0;
  ASSERT_EQ(Tickets(), 0);
  const int64_t goldBefore = Gold();
  GoldCaveDungeon* cave = Enter();
  ASSERT_NE(cave, nullptr);
  BattleScene* scene = Scene();
  ASSERT_TRUE(UntilPlaying(cave));
  // Gold from one kill gets the run past the no-gold ending, so that it reaches the ticket check,
  // which is what fails here.
  Kill(Monsters(kWavePick).front());
  log.Clear();
  ASSERT_TRUE(UntilFinished(cave));
  EXPECT_EQ(cave->LastEnding(), Ending::NoTicket);
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "not enough ticket!!"));
  EXPECT_EQ(Gold(), goldBefore);
  EXPECT_EQ(cave->ResultData(), nullptr);
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"not_enough_goldcave"}));
  // Three seconds later the mode is left for the hero's last field map.
  ExpectLeftAfterExitDelay(scene, MapType::GoldCave);
}

TEST_F(GoldCaveTest, AFailedResultSaveAsksToConfirmKeepsTheGoldAndLeavesTheMode) {
  // Set before the run starts, so that the save made at its end is the one refused.
  saveError = "cloud save refused";
  const int64_t goldBefore = Gold();
  GoldCaveDungeon* cave = Enter();
  ASSERT_NE(cave, nullptr);
  BattleScene* scene = Scene();
  ClearRun(cave);
  for (int i = 0; i < 100 && cave->LastEnding() == Ending::Saving; ++i) Frames(1);
  EXPECT_EQ(cave->LastEnding(), Ending::SaveFailed);
  // The gold is added before the save is answered, and a refused save does not take it back.
  EXPECT_GT(Gold(), goldBefore) << "the gold stays granted";
  UICommonPopup* popup = SaveFailurePopup();
  ASSERT_NE(popup, nullptr);
  ConfirmSaveFailure(popup, scene);
}

TEST_F(GoldCaveTest, AGiveUpLeavesTheModeWithoutSpendingOrPaying) {
  const int64_t goldBefore = Gold();
  GoldCaveDungeon* cave = Enter();
  ASSERT_NE(cave, nullptr);
  BattleScene* scene = Scene();
  ASSERT_TRUE(UntilPlaying(cave));
  Kill(Monsters(kWavePick).front());
  // A give-up names its mode. One for Dragon must leave the load target at GoldCave; only the
  // second call starts the load of the field map.
  scene->OnGiveUpMode(MapType::Dragon);
  EXPECT_EQ(BattleScene::loadMapType, MapType::GoldCave) << "another mode's give-up is not this one's";
  scene->OnGiveUpMode(MapType::GoldCave);
  ASSERT_TRUE(RunUntilLoaded(scene));
  EXPECT_EQ(Scene()->CurrentSceneWorld()->CurrentMapData()->no, kField);
  EXPECT_EQ(Gold(), goldBefore);
  EXPECT_EQ(Record().GetFreeTicketCount(kNoon + 60), 1);
  // The kill before the give-up had gathered gold, yet neither the record nor the purse takes it,
  // and the free entry remains.
  EXPECT_EQ(Record().BestGoldNormal, 0);
}

TEST_F(GoldCaveTest, AFloorTheHeroMayNotEnterLoadsTheLastFieldMap) {
  LoadMap(MapType::GoldCave, kFloor3);  // floor 3 asks level 40
  ASSERT_NE(Scene(), nullptr);
  const MapInfo* row = Scene()->CurrentSceneWorld()->CurrentMapData();
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->type, MapType::Field);
}

// Needs no scene, because ComputePayOut works from its two arguments alone.
TEST(GoldCavePayOut, TheRateIsRoundedHalfUpAndTheProductTakenIn128Bits) {
  struct Case {
    int64_t goldBase;
    double bonus;
    int64_t rate;
    int64_t goldTotal;
    float percent;
  };
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  // The rate is the bonus in millionths, rounded to tens: 1.2345678 gives 1234570 and 1.2345644
  // gives 1234560. The product is cut, not rounded: 1000 × 1234570 / 1000000 = 1234.57 pays 1234.
  // The percent is the rate divided by 10000. In the last row the result itself exceeds 64 bits
  // and is held at the maximum.
  const Case cases[] = {
      {1000, 1.2345678, 1234570, 1234, 123.457f},
      {1000, 1.0, 1000000, 1000, 100.0f},
      {999, 1.2345644, 1234560, 1233, 123.456f},
      // Past the 64-bit product (7.7e12 × 1.2e6) the pay-out is still exact.
      {9000000000000, 1.2, 1200000, 10800000000000, 120.0f},
      {kMax, 1.2, 1200000, kMax, 120.0f},
  };
  for (const Case& c : cases) {
    // A fresh capture for each row, so a warning from one case cannot count for the next.
    platform::LogCapture capture;
    const GoldCaveDungeon::PayOut out = GoldCaveDungeon::ComputePayOut(c.goldBase, c.bonus);
    EXPECT_EQ(out.rate, c.rate) << c.bonus;
    EXPECT_EQ(out.goldTotal, c.goldTotal) << c.goldBase;
    EXPECT_FLOAT_EQ(out.statBonusPercent, c.percent);
    // Compares two truth values, so the warning must appear for the kMax row and must be absent
    // for the others, the 128-bit product included.
    EXPECT_EQ(Logged(capture, platform::LogLevel::Warning, "does not fit 64 bits"), c.goldBase == kMax);
  }
}

}  // namespace
