// The Dokkebe cave as the battle scene loads it over the sample floors: no monster before the
// countdown ends, then the waves; the drops merged by reward type and number and shown by grade and
// count; and finishes: the clearing kill paying at once, a time-out paying what was gathered, a
// death with nothing gathered, the missing ticket and the failed save, each leaving the mode.
#include "battle/world/modes/dokkebe/dokkebe_dungeon.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "battle/world/cow_monster_spawn_behaviour.h"
#include "battle/world/mode_run_fixture.h"
#include "battle/world/modes/dokkebe/dokkebe_map_info.h"
#include "model/player/dokkebe_mode_clear_data.h"
#include "ui/framework/ui_common_popup.h"
#include "ui/hud/user_input_controller.h"

namespace {

using namespace mode_run_test;
using ZELRA::Dokkebe::DokkebeDungeon;
using ZELRA::Dokkebe::DokkebeMapInfo;
using ZELRA::Dokkebe::DokkebeModeClearData;

// The DokkebeTest alias below binds this floor as the lair map of its runs; only the level test at
// the end loads another one.
constexpr int kFloor1 = 1;
// Kills that clear floor 1. It has to agree with the sample floor row, and the clear test also
// repeats it as a literal 60 in the saved record and the game log.
constexpr int kMonsterMax = 60;
// Handed to GameLogs to pick out the entries of this mode, so it must match the logged name
// exactly.
constexpr const char* kContent = "도깨비 동굴";

// Builds a reward with just the fields that merging, sorting and the log filter look at. The
// subType stays at its default, so GoldIn is meant for lists the mode made, not for these.
Item::RewardItemData Reward(RewardItemType type, int32_t no, int64_t count, ItemGrade grade = ItemGrade::None) {
  Item::RewardItemData reward;
  reward.set_type(type);
  reward.no = no;
  reward.count = count;
  reward.grade = grade;
  return reward;
}

// Goods of different kinds share one type, so gold is told apart by subType as well. An empty
// list, or one without gold, gives 0.
int64_t GoldIn(const std::vector<Item::RewardItemData>& list) {
  int64_t gold = 0;
  for (const auto& reward : list)
    if (reward.type() == RewardItemType::Goods && reward.subType == static_cast<int32_t>(GoodsType::Gold))
      gold += reward.count;
  return gold;
}

using DokkebeTest = ModeRunTest<DokkebeDungeon, MapType::Dokkebe, kFloor1, DokkebeModeClearData>;

// Runs as a plain TEST because the reward helpers are static and need neither a scene nor a loaded
// floor.
TEST(DokkebeRewards, SameTypeAndNumberMergeAndTheListShowsGradeThenCount) {
  std::vector<Item::RewardItemData> list;
  // The first merge finds no match and appends; the second finds the same type and number and adds
  // to it, 100 + 50 = 150, so the list keeps one entry.
  DokkebeDungeon::MergeReward(list, Reward(RewardItemType::Goods, 10001, 100));
  DokkebeDungeon::MergeReward(list, Reward(RewardItemType::Goods, 10001, 50));
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].count, 150);
  // The same number as an item stays apart.
  DokkebeDungeon::MergeReward(list, Reward(RewardItemType::Item, 10001, 1));
  EXPECT_EQ(list.size(), 2u);

  // Grade outranks count: the Superior entry has the largest count, 9, and still comes last, while
  // the two Legend entries are ordered by count, 3 before 1.
  std::vector<Item::RewardItemData> shown{Reward(RewardItemType::Item, 1, 1, ItemGrade::Legend),
                                          Reward(RewardItemType::Item, 2, 9, ItemGrade::Superior),
                                          Reward(RewardItemType::Item, 3, 3, ItemGrade::Legend)};
  DokkebeDungeon::SortRewards(shown);
  // Grades are compared by their numeric values, so this also pins Legend to 6 and Superior to 2.
  std::vector<std::pair<int, int64_t>> order;
  for (const auto& reward : shown) order.emplace_back(static_cast<int>(reward.grade), reward.count);
  EXPECT_EQ(order, (std::vector<std::pair<int, int64_t>>{{6, 3}, {6, 1}, {2, 9}}));
  // An entry equals itself, which a sort needs from its comparison. The clear test relies on the
  // same sign rule: 0 or less means the pair is in order.
  EXPECT_EQ(DokkebeDungeon::SortCompair(shown[0], shown[0]), 0);

  // The two rewards differ in grade alone, so the grade decides whether an item is logged.
  EXPECT_TRUE(DokkebeDungeon::IsLogItem(Reward(RewardItemType::Item, 1, 1, ItemGrade::Unique)));
  EXPECT_FALSE(DokkebeDungeon::IsLogItem(Reward(RewardItemType::Item, 1, 1, ItemGrade::Rare)));
}

TEST_F(DokkebeTest, NoMonsterStandsBeforeTheCountdownEndsThenTheWavesCome) {
  DokkebeDungeon* cave = Enter();
  ASSERT_NE(cave, nullptr);
  ASSERT_NE(cave->MapData(), nullptr);
  EXPECT_EQ(cave->MapData()->floor, kFloor1);
  EXPECT_EQ(cave->CurrentStatus(), Status::Countdown);
  EXPECT_EQ(cave->StartDelay(), DokkebeDungeon::START_COUNTDOWN);
  EXPECT_EQ(cave->EndTime() - cave->StartTime(), DokkebeDungeon::LIMIT_TIME);
  EXPECT_TRUE(UserInputController::isLock);
  ASSERT_NE(cave->Spawner(), nullptr);
  // These two seconds must stay inside the countdown, or the empty monster list would prove
  // nothing.
  Seconds(2);
  EXPECT_TRUE(Monsters().empty());
  ASSERT_TRUE(UntilPlaying(cave));
  EXPECT_FALSE(UserInputController::isLock);
  // Monsters need not stand in the very frame Playing begins, so the spawner gets some time before
  // the check.
  Seconds(3);
  EXPECT_FALSE(Monsters().empty());
  EXPECT_TRUE(cave->Spawner()->EnableSpawn());
}

TEST_F(DokkebeTest, TheClearingKillPaysTheMergedDropsAtOnceAsAFirstClear) {
  // Two tickets, so that one is left at the end and a second charge would be noticed.
  Player().wealth.Add(GoodsType::Dokkebe, 2);
  // Read before entering, so the difference at the end covers gold from every source in the run.
  // It equals the gold in the list only if the drops are paid once, not at each kill and again at
  // the finish.
  const int64_t goldBefore = Gold();
  DokkebeDungeon* cave = Enter();
  ASSERT_NE(cave, nullptr);
  // Must come before the finish, because the clear event is raised inside the last kill and would
  // otherwise go unheard.
  HearChannels(*cave);
  ASSERT_TRUE(UntilPlaying(cave));
  // Stops one kill short, at 59, to show that the 60th kill itself ends the run.
  ASSERT_EQ(KillMonsters(kMonsterMax - 1), kMonsterMax - 1);
  EXPECT_FALSE(cave->IsFinish());
  ASSERT_EQ(KillMonsters(1), 1);
  // Paid inside the kill, long before the time runs out.
  EXPECT_TRUE(cave->IsFinish());
  EXPECT_EQ(cave->CurrentStatus(), Status::Clear);
  EXPECT_GT(cave->RemainTime(), 0);
  EXPECT_EQ(clears, std::vector<int>{1});
  const auto* result = cave->ResultData();
  ASSERT_NE(result, nullptr);
  EXPECT_TRUE(result->isClear);
  EXPECT_TRUE(result->isNewRecord);
  EXPECT_EQ(result->killCount, kMonsterMax);
  // Compares addresses: the result points at the list inside the mode instead of holding its own
  // copy, so it is valid only while the mode lives.
  EXPECT_EQ(result->rewards, &cave->RewardList());
  const std::vector<Item::RewardItemData>& rewards = cave->RewardList();
  ASSERT_FALSE(rewards.empty());
  // Checks each pair, not just neighbours, so equal entries far apart in the list are found too.
  for (size_t i = 0; i < rewards.size(); ++i)
    for (size_t j = i + 1; j < rewards.size(); ++j) {
      EXPECT_FALSE(rewards[i].no == rewards[j].no && rewards[i].type() == rewards[j].type()) << "merged";
      EXPECT_LE(DokkebeDungeon::SortCompair(rewards[i], rewards[j]), 0) << "in order";
    }
  EXPECT_EQ(Gold() - goldBefore, GoldIn(rewards));
  // The floor's boots cannot lie on the ground; they are paid from the list without a lost-drop warning.
  EXPECT_TRUE(std::any_of(rewards.begin(), rewards.end(),
                          [](const Item::RewardItemData& reward) { return reward.type() == RewardItemType::Item; }));
  EXPECT_FALSE(log.Contains(platform::LogLevel::Warning, "is not usable and makes no drop"));
  EXPECT_EQ(Tickets(), 1);
  EXPECT_EQ(Record().GetRecord(1), 1) << "floor 1 cleared";
  EXPECT_EQ(Record().BestFloor, 1);
  EXPECT_EQ(Record().BestKillCount, kMonsterMax);

  // Later steps change nothing.
  Seconds(2);
  EXPECT_EQ(cave->CurrentStatus(), Status::Clear);
  EXPECT_EQ(Tickets(), 1);

  // The save is answered in later frames. The cap of 100 makes a save without an answer fail the
  // next check instead of hanging the test.
  for (int i = 0; i < 100 && cave->LastEnding() == Ending::Saving; ++i) Frames(1);
  EXPECT_EQ(cave->LastEnding(), Ending::ResultShown);
  ASSERT_FALSE(saved.empty());
  // The last number is the best kill count; the ones before it are both 1, as the floor 1 record
  // and the best floor are above.
  EXPECT_EQ(saved.back()["data"]["clearLev"]["dokkebe"].dump(), "[1,1,60]");
  const auto logs = GameLogs(kContent, 1);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].value("subcontent", ""), "normal_1_성공");
  // The first record entry is the ticket change, -1 for a paid run; the second carries the kill
  // count.
  EXPECT_EQ(logs[0]["record"][0].value("incDecQty", ""), "-1");
  EXPECT_EQ(logs[0]["record"][1].value("code", ""), "kill");
  EXPECT_EQ(logs[0]["record"][1].value("nowQty", ""), "60");
}

// A time-out and a clear differ in isClear and in the event heard, but both pay the gathered drops
// and take a ticket.
TEST_F(DokkebeTest, ATimeOutPaysWhatWasGatheredAsNoClear) {
  Player().wealth.Add(GoodsType::Dokkebe, 1);
  DokkebeDungeon* cave = Enter();
  ASSERT_NE(cave, nullptr);
  HearChannels(*cave);
  ASSERT_TRUE(UntilPlaying(cave));
  // Three kills are far below the 60 that clear the floor, so only the clock can end this run.
  ASSERT_EQ(KillMonsters(3), 3);
  ASSERT_TRUE(UntilFinished(cave));
  EXPECT_LE(cave->RemainTime(), 0);
  EXPECT_EQ(stageOvers, 1);
  EXPECT_FALSE(cave->Spawner()->EnableSpawn()) << "the spawner stops";
  const auto* result = cave->ResultData();
  ASSERT_NE(result, nullptr);
  EXPECT_FALSE(result->isClear);
  EXPECT_EQ(result->killCount, 3);
  EXPECT_FALSE(cave->RewardList().empty());
  EXPECT_EQ(Tickets(), 0);
  EXPECT_EQ(Record().BestKillCount, 3) << "floor 1 with more kills is a better run";
}

// Without a kill the reward list stays empty, and that is what turns the finish into a failure
// that costs no ticket.
TEST_F(DokkebeTest, TheHerosDeathWithNothingGatheredFailsAndKeepsTheTicket) {
  Player().wealth.Add(GoodsType::Dokkebe, 1);
  DokkebeDungeon* cave = Enter();
  ASSERT_NE(cave, nullptr);
  ASSERT_TRUE(UntilPlaying(cave));
  // Calls the death handler directly, so the test does not depend on monsters beating the hero.
  // The frame after it lets the mode act on the death.
  cave->OnDeathStartMyHero(MyHero());
  Frames(1, 0.1f);
  ASSERT_TRUE(cave->IsFinish());
  EXPECT_EQ(cave->LastEnding(), Ending::Failed);
  EXPECT_EQ(cave->ResultData(), nullptr);
  EXPECT_EQ(Tickets(), 1);
  EXPECT_EQ(Record().GetRecord(1), 0);
  // A failed run is logged as well, with a ticket change of 0.
  const auto logs = GameLogs(kContent, 1);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].value("subcontent", ""), "normal_1_실패");
  EXPECT_EQ(logs[0]["record"][0].value("incDecQty", ""), "0");
}

// Entering needs no ticket; the wallet is checked when the run ends, so a run can be played and
// still grant nothing.
TEST_F(DokkebeTest, WithoutATicketAtTheEndNothingIsGrantedTheToastShowsAndTheModeIsLeft) {
  ASSERT_EQ(Tickets(), 0);
  const int64_t goldBefore = Gold();
  DokkebeDungeon* cave = Enter();
  ASSERT_NE(cave, nullptr);
  // Kept from here on because the exit check needs the scene after the mode has finished.
  BattleScene* scene = Scene();
  ASSERT_TRUE(UntilPlaying(cave));
  ASSERT_EQ(KillMonsters(2), 2);
  // Drops what loading and the kills logged, so the error found below comes from the finish.
  log.Clear();
  cave->OnDeathStartMyHero(MyHero());
  Frames(1, 0.1f);
  EXPECT_EQ(cave->LastEnding(), Ending::NoTicket);
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "not enough ticket!!"));
  EXPECT_EQ(Gold(), goldBefore);
  EXPECT_EQ(cave->ResultData(), nullptr);
  EXPECT_EQ(Record().BestKillCount, 0);
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"not_enough_dokkebe"}));
  ExpectLeftAfterExitDelay(scene, MapType::Dokkebe);
}

TEST_F(DokkebeTest, AFailedResultSaveAsksToConfirmKeepsTheRewardsAndLeavesTheMode) {
  Player().wealth.Add(GoodsType::Dokkebe, 1);
  // Set before the run, so the save made at its end is refused.
  saveError = "cloud save refused";
  const int64_t goldBefore = Gold();
  DokkebeDungeon* cave = Enter();
  ASSERT_NE(cave, nullptr);
  BattleScene* scene = Scene();
  ASSERT_TRUE(UntilPlaying(cave));
  ASSERT_EQ(KillMonsters(1), 1);
  cave->OnDeathStartMyHero(MyHero());
  Frames(1, 0.1f);
  for (int i = 0; i < 100 && cave->LastEnding() == Ending::Saving; ++i) Frames(1);
  EXPECT_EQ(cave->LastEnding(), Ending::SaveFailed);
  // Granting comes before saving, and a refused save does not take the rewards back.
  EXPECT_GT(Gold(), goldBefore) << "the rewards stay granted";
  UICommonPopup* popup = SaveFailurePopup();
  ASSERT_NE(popup, nullptr);
  ConfirmSaveFailure(popup, scene);
}

// Uses LoadMap instead of Enter because the world that comes up is no Dokkebe cave: the scene
// falls back to a field map when the hero's level is too low.
TEST_F(DokkebeTest, AFloorAboveTheHerosLevelLoadsTheLastFieldMap) {
  LoadMap(MapType::Dokkebe, 3);  // floor 3 asks level 40
  ASSERT_NE(Scene(), nullptr);
  const MapInfo* row = Scene()->CurrentSceneWorld()->CurrentMapData();
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->type, MapType::Field);
}

}  // namespace
