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
#include "battle/combat/projectile_hit_data.h"
#include "battle/world/battle_scene_fixture.h"
#include "battle/world/modes/goldcave/gold_cave_item_drop_behaviour.h"
#include "battle/world/modes/goldcave/gold_cave_map_info.h"
#include "battle/world/modes/goldcave/gold_cave_monster_info.h"
#include "battle/world/modes/goldcave/gold_cave_monster_spawn_behaviour.h"
#include "battle/world/modes/mode_run_end.h"
#include "battle/world/monster_data.h"
#include "data/monster_sub_type.h"
#include "data/table_manager.h"
#include "model/items/monster_drop_info.h"
#include "model/player/gold_cave_clear_data.h"
#include "model/player/hero_data.h"
#include "net/save_type.h"
#include "ui/framework/ui_common_popup.h"
#include "ui/hud/user_input_controller.h"

namespace {

using namespace battle_scene_test;
using ZELRA::GoldCave::GoldCaveClearData;
using ZELRA::GoldCave::GoldCaveDungeon;
using ZELRA::GoldCave::GoldCaveItemDropBehaviour;
using ZELRA::GoldCave::GoldCaveMapInfo;
using ZELRA::GoldCave::GoldCaveMonsterSpawnBehaviour;
using Ending = GoldCaveDungeon::Ending;
using Status = World::Status;

constexpr int kFloor1 = 50001, kFloor2 = 50002, kFloor3 = 50003;
constexpr int kWave = 20;
// 2027-01-01 12:00:00 UTC.
constexpr int64_t kNoon = 1798804800;

// A line of that level holding the text.
bool Logged(const platform::LogCapture& capture, platform::LogLevel level, const std::string& text) {
  for (const std::string& line : capture.Texts(level))
    if (line.find(text) != std::string::npos) return true;
  return false;
}

class GoldCaveTest : public BattleSceneTest {
 protected:
  void SetUp() override {
    BattleSceneTest::SetUp();
    net->UpdateServerTime(kNoon);
    user->CurrentHero()->lastMap = kField;
  }

  GoldCaveDungeon* Cave() const {
    BattleScene* scene = Scene();
    return scene != nullptr ? dynamic_cast<GoldCaveDungeon*>(scene->CurrentSceneWorld()) : nullptr;
  }
  GoldCaveDungeon* Enter(int mapId = kFloor1) {
    LoadMap(MapType::GoldCave, mapId);
    return Cave();
  }
  GoldCaveClearData& Record() const {
    return *dynamic_cast<GoldCaveClearData*>(user->CurrentHero()->modeProgress.GetClearData(MapType::GoldCave));
  }
  int64_t Tickets() const { return user->CurrentHero()->wealth.Get(GoodsType::GoldCave); }
  int64_t Gold() const { return user->CurrentHero()->wealth.Get(GoodsType::Gold); }

  // Simulated seconds in frames of 0.1 s.
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 10.0f + 0.5f), 0.1f); }
  // Through the countdown; false when Playing did not begin.
  bool UntilPlaying(GoldCaveDungeon* cave) {
    for (int i = 0; i < 200 && cave->CurrentStatus() == Status::Countdown; ++i) Frames(1, 0.1f);
    return cave->CurrentStatus() == Status::Playing;
  }
  // Until the run has finished (or the limit of simulated seconds).
  bool UntilFinished(GoldCaveDungeon* cave, float limit = 120.0f) {
    for (int i = 0; i < static_cast<int>(limit * 10) && !cave->IsFinish(); ++i) Frames(1, 0.1f);
    return cave->IsFinish();
  }

  static std::vector<Character*> Monsters(bool bosses) {
    std::vector<Character*> found;
    for (Character* c : CharacterManager::Instance()->GetAll<Character>(true)) {
      if (c->Type() != CharacterType::Monster || c->IsFinish) continue;
      auto* data = dynamic_cast<MonsterData*>(c->Data);
      if (data != nullptr && data->IsBoss() == bosses) found.push_back(c);
    }
    return found;
  }
  static Character* Boss() {
    const std::vector<Character*> bosses = Monsters(true);
    return bosses.empty() ? nullptr : bosses.front();
  }
  void Kill(Character* monster) {
    monster->FinalAttackerID = MyHero()->RuntimeID();
    monster->OnStartDeathAction();
    monster->OnFinishDeathAction(true);
  }
  // Kills count wave monsters, waiting for the rest of the wave to come as points free up.
  int KillWave(int count) {
    int killed = 0;
    for (int i = 0; i < 600 && killed < count; ++i) {
      std::vector<Character*> wave = Monsters(false);
      if (wave.empty()) {
        Frames(1, 0.1f);
        continue;
      }
      Kill(wave.front());
      ++killed;
    }
    return killed;
  }
  // One damaging hit on the monster, as the scene's monster-hit channel hands it to the world.
  void Hit(GoldCaveDungeon* cave, Character* monster) {
    ProjectileHitData hit;
    hit.ownerID = MyHero()->RuntimeID();
    hit.targetID = monster->RuntimeID();
    hit.result = ProjectileHitData::HitResult{};
    hit.result->isHit = true;
    hit.result->damage = 1;
    cave->OnHitMonster(hit);
  }
  // A whole cleared run: the wave and the boss killed.
  void ClearRun(GoldCaveDungeon* cave) {
    ASSERT_TRUE(UntilPlaying(cave));
    ASSERT_EQ(KillWave(kWave), kWave);
    ASSERT_NE(Boss(), nullptr);
    Kill(Boss());
    Frames(2, 0.1f);
  }
  // The game logs of the mode stored so far.
  std::vector<nlohmann::ordered_json> CaveLogs(size_t atLeast) {
    std::vector<nlohmann::ordered_json> bodies;
    for (size_t expected = 1; expected < 1000; ++expected) {
      bodies.clear();
      for (const auto& log : Logs(expected))
        if (log.body.value("content", "") == "황금 동굴") bodies.push_back(log.body);
      if (bodies.size() >= atLeast || Logs(expected).size() < expected) break;
    }
    return bodies;
  }
  static std::string Code(const nlohmann::ordered_json& body, size_t index) {
    return body["record"].size() > index ? body["record"][index].value("code", "") : "";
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
  EXPECT_EQ(tables->GetModeMonsterInfo(*floor2, floor2->mob1), floor2->SpawnMonsters().front());
  // The scene's tests run without a string table: texts are their keys.
  EXPECT_EQ(floor2->GetMapName(), "goldcave_name");

  // A row without a boss or a wave monster names the fault and is no valid map.
  GoldCaveMapInfo broken;
  broken.type = MapType::GoldCave;
  broken.floor = 1;
  log.Clear();
  EXPECT_FALSE(broken.IsValidMonsterData());
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "유효하지 않은 몬스터 아이디 입니다."));

  // Open by the hero's level against the floor's row; no row, no floor.
  HeroData* hero = user->CurrentHero();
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
  EXPECT_EQ(cave->EndTime() - cave->StartTime(), GoldCaveMapInfo::LIMIT_TIME);
  EXPECT_EQ(cave->MonsterMaxKillCount(), kWave + 1);
  EXPECT_TRUE(UserInputController::isLock) << "no touches during the countdown";
  EXPECT_EQ(static_cast<int>(Monsters(false).size()), kWave);
  Character* boss = Boss();
  ASSERT_NE(boss, nullptr);
  EXPECT_FLOAT_EQ(boss->Data->position.x, 0.0f);
  EXPECT_FLOAT_EQ(boss->Data->position.y, 22.0f);
  EXPECT_NE(dynamic_cast<GoldMonster*>(boss), nullptr) << "the boss is a gold monster";

  ASSERT_TRUE(UntilPlaying(cave));
  EXPECT_FALSE(UserInputController::isLock);
  // Dead monsters are never replaced.
  Kill(Monsters(false).front());
  Seconds(2);
  EXPECT_EQ(static_cast<int>(Monsters(false).size()), kWave - 1);
}

TEST_F(GoldCaveTest, DeathsDropGoldCoinsOnlyAndACoinCountThatIsNotMetIsNamed) {
  GoldCaveDungeon* cave = Enter();
  ASSERT_NE(cave, nullptr);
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
  EXPECT_EQ(list.size(), 1u);

  // A group that rolls a pet and a weapon: two rows a roll, neither of them gold.
  Game::Drop::MonsterDropInfo wrong;
  wrong.Add(0, 5201, Game::Drop::MonsterDropInfo::STATIC_PROB);
  drops.MonsterDrops[waveNo] = &wrong;
  log.Clear();
  EXPECT_FALSE(drops.GetDropItem(&wave, nullptr, list));
  EXPECT_TRUE(list.empty());
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "count error! 10 != 5"));
  EXPECT_TRUE(Logged(log, platform::LogLevel::Error, "황금 동글은 골드만 드랍합니다. monsterId : 51001 rewardType : Item"));
  // No drops at all: nothing and no error.
  drops.MonsterDrops.erase(waveNo);
  log.Clear();
  EXPECT_FALSE(drops.GetDropItem(&wave, nullptr, list));
  EXPECT_EQ(log.Count(platform::LogLevel::Error), 0u);
}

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
  const GoldCaveDungeon::PayOut payOut =
      GoldCaveDungeon::ComputePayOut(result->goldBase, user->CurrentHero()->RuntimeStat.Get(StatType::GoldBonus));
  EXPECT_EQ(result->goldTotal, payOut.goldTotal);
  EXPECT_EQ(Gold() - goldBefore, result->goldTotal);
  EXPECT_EQ(Tickets(), ticketsBefore) << "the free entry went first";
  EXPECT_EQ(Record().GetFreeTicketCount(kNoon + 200), 0);
  EXPECT_EQ(Record().GetRecord(1), 1) << "first clear of floor 1";
  EXPECT_EQ(Record().BestGoldNormal + Record().BestGoldBoss, result->goldBase);

  // The immediate save answered, and the clear window would open now.
  for (int i = 0; i < 100 && cave->LastEnding() == Ending::Saving; ++i) Frames(1);
  EXPECT_EQ(cave->LastEnding(), Ending::ResultShown);
  ASSERT_FALSE(saved.empty());
  EXPECT_EQ(saved.back()["data"]["clearLev"]["goldCave"][0], 1);
  const auto logs = CaveLogs(1);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].value("subcontent", ""), "normal_1_성공");
  EXPECT_EQ(Code(logs[0], 0), "kill");
  EXPECT_EQ(logs[0]["record"][0].value("nowQty", ""), std::to_string(kWave + 1));
}

TEST_F(GoldCaveTest, TheWaveWithoutItsBossEndsByTimeOutAndStillPays) {
  GoldCaveDungeon* cave = Enter();
  ASSERT_NE(cave, nullptr);
  int stageOver = 0;
  auto* listener = cave->node()->AddComponent<GameEventListener<>>();
  listener->response.push_back([&stageOver] { ++stageOver; });
  cave->stageOverEvent->RegistListener(listener);
  ASSERT_TRUE(UntilPlaying(cave));
  ASSERT_EQ(KillWave(kWave), kWave);
  Seconds(1);
  EXPECT_EQ(cave->CurrentStatus(), Status::Playing) << "the boss is still standing";
  ASSERT_TRUE(UntilFinished(cave));
  EXPECT_GE(cave->StartTime() + GoldCaveMapInfo::LIMIT_TIME, kNoon);
  EXPECT_LE(cave->RemainTime(), 0);
  EXPECT_EQ(stageOver, 1);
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
  for (int i = 0; i < 3; ++i) Hit(cave, boss);
  // A hit that did no damage gives nothing.
  ProjectileHitData miss;
  miss.targetID = boss->RuntimeID();
  cave->OnHitMonster(miss);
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
  ASSERT_TRUE(UntilFinished(cave));
  EXPECT_EQ(cave->LastEnding(), Ending::Failed);
  EXPECT_EQ(cave->ResultData(), nullptr);
  EXPECT_EQ(Record().GetFreeTicketCount(kNoon + 200), 1) << "the free entry is still there";
  EXPECT_EQ(Record().BestGoldNormal + Record().BestGoldBoss, 0);
  const auto logs = CaveLogs(1);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].value("subcontent", ""), "goldcave_name_1_실패");
  EXPECT_EQ(logs[0]["record"][0].value("incDecQty", ""), "0");
}

TEST_F(GoldCaveTest, TheHerosDeathInTheCountdownChangesNothingAndInPlayEndsTheRun) {
  GoldCaveDungeon* cave = Enter();
  ASSERT_NE(cave, nullptr);
  cave->OnDeathStartMyHero(MyHero());
  Frames(2, 0.1f);
  EXPECT_EQ(cave->CurrentStatus(), Status::Countdown);
  ASSERT_TRUE(UntilPlaying(cave));
  Kill(Monsters(false).front());
  cave->OnDeathStartMyHero(MyHero());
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
  Record().LastUseFreeTicketTime = kNoon - 3600;
  Record().freeTicketCount = 0;
  user->CurrentHero()->wealth.Add(GoodsType::GoldCave, 2);
  const int64_t goldBefore = Gold();
  GoldCaveDungeon* cave = Enter();
  ASSERT_NE(cave, nullptr);
  ASSERT_TRUE(UntilPlaying(cave));
  Kill(Monsters(false).front());
  cave->OnDeathStartMyHero(MyHero());
  Frames(2, 0.1f);
  ASSERT_TRUE(cave->IsFinish());
  EXPECT_EQ(Tickets(), 1);
  const auto* result = cave->ResultData();
  ASSERT_NE(result, nullptr);
  EXPECT_FALSE(result->isNewRecord);
  EXPECT_EQ(result->normalGetGold, 40000);
  EXPECT_EQ(result->bossGetGold, 2000);
  EXPECT_EQ(result->goldBase, 42000);
  EXPECT_EQ(result->currentGoldBase, cave->GetGainGold());
  ASSERT_NE(result->map, nullptr);
  EXPECT_EQ(result->map->no, kFloor3) << "the best floor's map";
  EXPECT_EQ(result->currentMap->no, kFloor1);
  EXPECT_EQ(Gold() - goldBefore, result->goldTotal);
  EXPECT_EQ(Record().BestFloor, 3);
  const auto logs = CaveLogs(1);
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
  Kill(Monsters(false).front());
  log.Clear();
  ASSERT_TRUE(UntilFinished(cave));
  EXPECT_EQ(cave->LastEnding(), Ending::NoTicket);
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "not enough ticket!!"));
  EXPECT_EQ(Gold(), goldBefore);
  EXPECT_EQ(cave->ResultData(), nullptr);
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"not_enough_goldcave"}));
  // Three seconds later the mode is left for the hero's last field map.
  Seconds(ModeRunEnd::EXIT_DELAY_SECONDS - 0.5f);
  EXPECT_EQ(BattleScene::loadMapType, MapType::GoldCave);
  Seconds(1.0f);
  EXPECT_EQ(BattleScene::loadMapType, MapType::Field);
  ASSERT_TRUE(RunUntilLoaded(scene));
  EXPECT_EQ(Scene()->CurrentSceneWorld()->CurrentMapData()->no, kField);
}

TEST_F(GoldCaveTest, AFailedResultSaveAsksToConfirmKeepsTheGoldAndLeavesTheMode) {
  saveError = "cloud save refused";
  const int64_t goldBefore = Gold();
  GoldCaveDungeon* cave = Enter();
  ASSERT_NE(cave, nullptr);
  BattleScene* scene = Scene();
  ClearRun(cave);
  for (int i = 0; i < 100 && cave->LastEnding() == Ending::Saving; ++i) Frames(1);
  EXPECT_EQ(cave->LastEnding(), Ending::SaveFailed);
  EXPECT_GT(Gold(), goldBefore) << "the gold stays granted";
  auto* popup = UI::UIManager::Instance()->GetActiveWidget<UICommonPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->MessageLabel()->text(), "cow_fail_txt");
  EXPECT_FALSE(popup->CancelButton()->node()->activeSelf());
  saveError.reset();
  popup->OnClickOk();
  EXPECT_EQ(BattleScene::loadMapType, MapType::Field);
  ASSERT_TRUE(RunUntilLoaded(scene));
}

TEST_F(GoldCaveTest, AGiveUpLeavesTheModeWithoutSpendingOrPaying) {
  const int64_t goldBefore = Gold();
  GoldCaveDungeon* cave = Enter();
  ASSERT_NE(cave, nullptr);
  BattleScene* scene = Scene();
  ASSERT_TRUE(UntilPlaying(cave));
  Kill(Monsters(false).front());
  scene->OnGiveUpMode(MapType::Dragon);
  EXPECT_EQ(BattleScene::loadMapType, MapType::GoldCave) << "another mode's give-up is not this one's";
  scene->OnGiveUpMode(MapType::GoldCave);
  ASSERT_TRUE(RunUntilLoaded(scene));
  EXPECT_EQ(Scene()->CurrentSceneWorld()->CurrentMapData()->no, kField);
  EXPECT_EQ(Gold(), goldBefore);
  EXPECT_EQ(Record().GetFreeTicketCount(kNoon + 60), 1);
  EXPECT_EQ(Record().BestGoldNormal, 0);
}

TEST_F(GoldCaveTest, AFloorTheHeroMayNotEnterLoadsTheLastFieldMap) {
  LoadMap(MapType::GoldCave, kFloor3);  // floor 3 asks level 40
  ASSERT_NE(Scene(), nullptr);
  const MapInfo* row = Scene()->CurrentSceneWorld()->CurrentMapData();
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->type, MapType::Field);
}

TEST(GoldCavePayOut, TheRateIsRoundedHalfUpAndTheProductTakenIn128Bits) {
  struct Case {
    int64_t goldBase;
    double bonus;
    int64_t rate;
    int64_t goldTotal;
    float percent;
  };
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  const Case cases[] = {
      {1000, 1.2345678, 1234570, 1234, 123.457f},
      {1000, 1.0, 1000000, 1000, 100.0f},
      {999, 1.2345644, 1234560, 1233, 123.456f},
      // Past the 64-bit product (7.7e12 × 1.2e6) the pay-out is still exact.
      {9000000000000, 1.2, 1200000, 10800000000000, 120.0f},
      {kMax, 1.2, 1200000, kMax, 120.0f},
  };
  for (const Case& c : cases) {
    platform::LogCapture capture;
    const GoldCaveDungeon::PayOut out = GoldCaveDungeon::ComputePayOut(c.goldBase, c.bonus);
    EXPECT_EQ(out.rate, c.rate) << c.bonus;
    EXPECT_EQ(out.goldTotal, c.goldTotal) << c.goldBase;
    EXPECT_FLOAT_EQ(out.statBonusPercent, c.percent);
    EXPECT_EQ(Logged(capture, platform::LogLevel::Warning, "does not fit 64 bits"), c.goldBase == kMax);
  }
}

}  // namespace
