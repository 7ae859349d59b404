// The five dungeon modes after the field road, each entered as its lobby would and left as its
// result window's exit would (the lobbies and the windows themselves are not built): three Gold
// Cave runs, a Dragon run, a Dokkebe run, two Chaos tower runs and two Cow ranch runs, each with its
// countdown, kills, ending, pay-out, save, what the cloud save holds and its game log.
#include "demo/flows.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "app/scenes/battle_scene.h"
#include "app/scenes/game_scene_manager.h"
#include "battle/characters/ai_battle_type.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/hero.h"
#include "battle/world/cow_map_info.h"
#include "battle/world/modes/chaos/chaos_dungeon.h"
#include "battle/world/modes/chaos/chaos_map_info.h"
#include "battle/world/modes/cow/cow_dungeon.h"
#include "battle/world/modes/dokkebe/dokkebe_dungeon.h"
#include "battle/world/modes/dokkebe/dokkebe_map_info.h"
#include "battle/world/modes/dragon/dragon_dungeon.h"
#include "battle/world/modes/dragon/dragon_map_info.h"
#include "battle/world/modes/goldcave/gold_cave_dungeon.h"
#include "battle/world/modes/goldcave/gold_cave_map_info.h"
#include "core/composite_format.h"
#include "core/string_manager.h"
#include "data/table_manager.h"
#include "demo/play_steps.h"
#include "model/items/item_info.h"
#include "model/items/reward_item_data.h"
#include "model/player/cow_mode_clear_data.h"
#include "model/player/dokkebe_mode_clear_data.h"
#include "model/player/dragon_clear_data.h"
#include "model/player/gold_cave_clear_data.h"
#include "model/player/hero_data.h"
#include "model/player/mode_clear_data.h"
#include "model/player/user_data.h"
#include "net/cloud_save_manager.h"
#include "net/network_manager.h"
#include "platform/enum_names.h"

namespace demo {

namespace {

using ZELRA::Dokkebe::DokkebeDungeon;
using ZELRA::Dokkebe::DokkebeModeClearData;
using ZELRA::Dragon::DragonClearData;
using ZELRA::Dragon::DragonDungeon;
using ZELRA::GoldCave::GoldCaveClearData;
using ZELRA::GoldCave::GoldCaveDungeon;
using GoldCaveEnding = GoldCaveDungeon::Ending;

// The Gold Cave floors the demo plays: the highest the sample hero may enter, then the first, whose
// coins are smaller, so that the second run is paid the first one's record.
constexpr int kTopFloorMapId = 50003;
constexpr int kFirstFloorMapId = 50001;
constexpr int kDokkebeFloor = 1;
// The first Nightmare floor: the sample hero has cleared Hard 1, which opens it, and never this.
constexpr int kChaosMapId = 20201;
// The second Cow floor, a hundred monsters.
constexpr int kCowMapId = 30002;

// The modes' game log titles.
constexpr const char* kGoldCaveLog = "황금 동굴";
constexpr const char* kDragonLog = "드래곤 던전";
constexpr const char* kDokkebeLog = "도깨비 동굴";
constexpr const char* kChaosLog = "혼돈의 탑";
constexpr const char* kCowLog = "카우 목장";

void Print(const char* mode, const std::string& line) { std::printf("%s: %s\n", mode, line.c_str()); }

// One reward with its kind and grade, as the Dragon and Dokkebe runs list them.
std::string RewardLine(const Item::RewardItemData& reward) {
  return core::Format("{0} {1} x{2} (grade {3})", platform::EnumToString(reward.type()), reward.no, reward.count,
                      static_cast<int>(reward.grade));
}

// The rewards by their names, as the Chaos runs list them.
std::string RewardNames(const std::vector<Item::RewardItemData>& rewards) {
  if (rewards.empty()) return "nothing";
  std::string text;
  for (const Item::RewardItemData& reward : rewards) {
    const Item::ItemInfo* row = TableManager::Instance()->Get<Item::ItemInfo>(reward.no);
    if (!text.empty()) text += ", ";
    text += core::Format("{0} x{1}", row != nullptr ? StringManager::Instance()->GetText(row->name) : std::to_string(reward.no),
                         reward.count);
  }
  return text;
}

GoldCaveClearData* GoldCaveRecord(HeroData& hero) {
  return dynamic_cast<GoldCaveClearData*>(hero.modeProgress.GetClearData(MapType::GoldCave));
}

// The mode runs of one call, sharing how they enter a mode from the battle scene and leave it, what
// the embedded cloud save holds after them and the game logs the loopback server stored.
class ModeRuns {
 public:
  ModeRuns(UserData& user, std::function<void()> step, std::function<nlohmann::ordered_json()> storedLogs)
      : user_(user), step_(std::move(step)), storedLogs_(std::move(storedLogs)) {}

  // The Gold Cave's logs the server holds before the first run (earlier runs on the data folder).
  void CountGoldCaveLogs() { goldCaveLogsSeen_ = LogCount(kGoldCaveLog); }

  // A Gold Cave run as a player would play it that day: the free daily entry, or else a ticket; a run
  // with auto battle off gathers nothing and fails.
  void PlayGoldCave(int run, int mapId, bool autoBattle) {
    const char* tag = "goldcave";
    HeroData* hero = user_.CurrentHero();
    GoldCaveClearData* record = hero != nullptr ? GoldCaveRecord(*hero) : nullptr;
    BattleScene* field = nullptr;
    if (record == nullptr || !StepUntil(step_, [&] { return (field = LoadedScene()) != nullptr; })) {
      Print(tag, "no battle scene to enter the mode from");
      return;
    }
    const int32_t freeBefore = record->GetFreeTicketCount(NetworkManager::ServerTime());
    // The lobby lets no one in without an entry: a player would buy a ticket first (a later run on
    // the same data folder has spent the day's entry and the sample's tickets).
    if (freeBefore <= 0 && hero->wealth.Get(GoldCaveDungeon::TICKET_TYPE) <= 0) {
      hero->wealth.Add(GoldCaveDungeon::TICKET_TYPE, 1);
      NetworkManager::Instance()->AddSaveDataType({GoldCaveDungeon::TICKET_TYPE});
      Print(tag, core::Format("run {0}: no entry left; one ticket granted, standing in for the shop", run));
    }
    const int64_t ticketsBefore = hero->wealth.Get(GoldCaveDungeon::TICKET_TYPE);
    const int64_t goldBefore = hero->wealth.Get(GoodsType::Gold);
    Print(tag, core::Format("run {0}: free entries {1}, tickets {2}; entering the mode as the lobby would", run, freeBefore,
                            ticketsBefore));
    if (!EnterFrom(*field, tag, MapType::GoldCave, mapId)) return;
    GoldCaveDungeon* cave = AwaitWorld<GoldCaveDungeon>(tag, "the Gold Cave did not load");
    if (cave == nullptr) return;
    const auto* map = dynamic_cast<const ZELRA::GoldCave::GoldCaveMapInfo*>(cave->CurrentMapData());
    Print(tag, core::Format("{0}: a wave of {1} and a boss; clear at {2} kills", map != nullptr ? map->GetMapName() : "?",
                            map != nullptr ? map->monster_max : 0, cave->MonsterMaxKillCount()));
    if (!autoBattle) SwitchAutoBattleOff(tag);

    WatchGoldCave(*cave, *record);
    ReportGoldCave(*cave, *hero, *record, ticketsBefore, goldBefore, freeBefore);
    Leave<GoldCaveDungeon>(tag);
  }

  // A Dragon run: its phases with the score of each, the recount, the best, the rewards and what the
  // saved document holds.
  void PlayDragon(HeroData& hero) {
    const char* tag = "dragon";
    DragonClearData* record = dynamic_cast<DragonClearData*>(hero.modeProgress.GetClearData(MapType::Dragon));
    const size_t seen = LogCount(kDragonLog);
    const int64_t ticketsBefore = hero.wealth.Get(DragonDungeon::TICKET_TYPE);
    Print(tag, core::Format("tickets {0}, best score {1}; entering the lair as the lobby would", ticketsBefore,
                            record != nullptr ? record->BestScore.ToString() : "?"));
    DragonDungeon* lair = Enter<DragonDungeon>(tag, MapType::Dragon, ZELRA::Dragon::DragonMapTable::DRAGON_MAP_ID);
    if (lair == nullptr || record == nullptr) return;
    int32_t phase = 0;
    CustomBigInteger phaseStart;
    bool playing = false;
    StepUntil(step_, [&] {
      if (!playing && lair->CurrentStatus() == World::Status::Playing) {
        playing = true;
        phase = lair->CurrentPhase();
        Print(tag, core::Format("go: {0} s, phase {1}", lair->RemainTime(), phase));
      }
      if (playing && lair->CurrentPhase() != phase) {
        Print(tag, core::Format("phase {0} at {1} s: phase {2} scored {3}", lair->CurrentPhase(), lair->PlayTime(), phase,
                                (lair->Score() - phaseStart).ToString()));
        phase = lair->CurrentPhase();
        phaseStart = lair->Score();
      }
      return lair->IsFinish();
    });
    Print(tag, core::Format("the run ended at {0} s: phase {1} scored {2}; score {3} in {4} hit groups", lair->PlayTime(),
                            phase, (lair->Score() - phaseStart).ToString(), lair->Score().ToString(),
                            lair->GetScoreHistory().size()));
    const DragonDungeon::Ending ending = lair->LastEnding();
    const bool paid = ending == DragonDungeon::Ending::Saving || ending == DragonDungeon::Ending::ResultShown ||
                      ending == DragonDungeon::Ending::SaveFailed;
    if (const ZELRA::Dragon::DragonResultData* result = lair->ResultData(); result != nullptr && paid) {
      Print(tag, core::Format("recounted {0}; phase reached {1}; {2}; ticket {3} -> {4}", result->strScore(), result->phase,
                              result->isNewRecord ? "a new best" : "not above the best", ticketsBefore,
                              hero.wealth.Get(DragonDungeon::TICKET_TYPE)));
      Print(tag, core::Format("best: score {0}, phase {1}, at {2}", record->BestScore.ToString(), record->BestPhase,
                              record->BestTime));
      if (result->rewards != nullptr)
        for (const Item::RewardItemData& reward : *result->rewards) Print(tag, "reward " + RewardLine(reward));
      StepUntil(step_, [&] { return lair->LastEnding() != DragonDungeon::Ending::Saving; });
      Print(tag, lair->LastEnding() == DragonDungeon::Ending::ResultShown
                     ? "the result was saved; the clear window would open here"
                     : "the result save failed: the dialog asks to leave");
      ReadBack(tag, {"clearLev", "dragon"}, {"drScore"});
    } else if (ending == DragonDungeon::Ending::GrantFailed) {
      Print(tag, "the pay-out was refused");
    } else if (ending == DragonDungeon::Ending::NoTicket) {
      Print(tag, "no ticket: the score is lost and the mode is left after the toast");
    } else {
      Print(tag, "no score: the failure window would open here; nothing spent");
    }
    // A finish without a ticket or with a refused pay-out sends no game log.
    if (ending != DragonDungeon::Ending::NoTicket && ending != DragonDungeon::Ending::GrantFailed)
      PrintLog(tag, kDragonLog, seen);
    Leave<DragonDungeon>(tag);
  }

  // A Dokkebe run to its clear: the merged rewards in their order, the ticket, the best floor and the
  // save.
  void PlayDokkebe(HeroData& hero) {
    const char* tag = "dokkebe";
    auto* record = dynamic_cast<DokkebeModeClearData*>(hero.modeProgress.GetClearData(MapType::Dokkebe));
    const size_t seen = LogCount(kDokkebeLog);
    const int64_t ticketsBefore = hero.wealth.Get(DokkebeDungeon::TICKET_TYPE);
    Print(tag, core::Format("tickets {0}; entering floor {1} as the lobby would", ticketsBefore, kDokkebeFloor));
    DokkebeDungeon* cave = Enter<DokkebeDungeon>(tag, MapType::Dokkebe, kDokkebeFloor);
    if (cave == nullptr || record == nullptr || cave->MapData() == nullptr) return;
    Print(tag, core::Format("{0}: clear at {1} kills in {2} s", cave->MapData()->GetMapName(), cave->MapData()->monster_max,
                            DokkebeDungeon::LIMIT_TIME));
    bool playing = false;
    int32_t lastTens = 0;
    StepUntil(step_, [&] {
      if (!playing && cave->CurrentStatus() == World::Status::Playing) {
        playing = true;
        Print(tag, core::Format("go: {0} s; the waves come", cave->RemainTime()));
      }
      if (record->killCount / 10 > lastTens) {
        lastTens = record->killCount / 10;
        Print(tag, core::Format("{0} kills with {1} s left; {2} rewards gathered", record->killCount, cave->RemainTime(),
                                cave->RewardList().size()));
      }
      return cave->IsFinish();
    });
    const ZELRA::Dokkebe::DokkebeResultData* result = cave->ResultData();
    const DokkebeDungeon::Ending ending = cave->LastEnding();
    if (ending == DokkebeDungeon::Ending::NoTicket) {
      Print(tag, core::Format("no ticket: {0} gathered rewards are lost and the mode is left after the toast",
                              cave->RewardList().size()));
    } else if (ending == DokkebeDungeon::Ending::GrantFailed) {
      Print(tag, "the pay-out was refused");
    } else if (result == nullptr || ending == DokkebeDungeon::Ending::Failed) {
      Print(tag, "nothing gathered: the failure window would open here; nothing spent");
    } else {
      Print(tag, core::Format("{0} with {1} kills and {2} s left", result->isClear ? "cleared" : "timed out",
                              result->killCount, cave->RemainTime()));
      if (result->rewards != nullptr)
        for (const Item::RewardItemData& reward : *result->rewards) Print(tag, "reward " + RewardLine(reward));
      Print(tag, core::Format("ticket {0} -> {1}; best floor {2} with {3} kills ({4})", ticketsBefore,
                              hero.wealth.Get(DokkebeDungeon::TICKET_TYPE), record->BestFloor, record->BestKillCount,
                              result->isNewRecord ? "a new best" : "not above the best"));
      StepUntil(step_, [&] { return cave->LastEnding() != DokkebeDungeon::Ending::Saving; });
      Print(tag, cave->LastEnding() == DokkebeDungeon::Ending::ResultShown
                     ? "the result was saved; the clear window would open here"
                     : "the result save failed: the dialog asks to leave");
      ReadBack(tag, {"clearLev", "dokkebe"}, {});
    }
    if (ending != DokkebeDungeon::Ending::NoTicket && ending != DokkebeDungeon::Ending::GrantFailed)
      PrintLog(tag, kDokkebeLog, seen);
    Leave<DokkebeDungeon>(tag);
  }

  // A Chaos tower run on the first Nightmare floor: cleared for the first time (its first-clear and
  // reward lists, the ticket, the save, the game log), or the same floor again paying its reward
  // group only.
  void PlayChaos(int run) {
    const char* tag = "chaos";
    HeroData* hero = user_.CurrentHero();
    ModeClearData* record = hero != nullptr ? hero->modeProgress.GetClearData(MapType::Chaos) : nullptr;
    if (record == nullptr || !EnterWithTicket(tag, MapType::Chaos, kChaosMapId, run)) return;
    const int64_t ticketsBefore = hero->wealth.Get(ChaosDungeon::TICKET_TYPE);
    ChaosDungeon* tower = AwaitWorld<ChaosDungeon>(tag, "the Chaos tower did not load");
    if (tower == nullptr) return;
    const ChaosMapInfo* floor = tower->ChaosMap();
    Print(tag, core::Format("{0}: {1} monsters stand; the boss comes at {1} kills; {2} s", floor->GetMapName(),
                            floor->monster_max, ChaosMapInfo::LIMIT_TIME));
    const size_t logsBefore = LogCount(kChaosLog);
    int32_t lastKills = 0;
    bool playing = false, bossCalled = false;
    StepUntil(step_, [&] {
      if (!playing && tower->CurrentStatus() == World::Status::Playing) {
        playing = true;
        Print(tag, core::Format("go after the countdown: {0} s", tower->RemainTime()));
      }
      if (record->killCount != lastKills) {
        lastKills = record->killCount;
        Print(tag, core::Format("kill {0}", lastKills));
      }
      if (!bossCalled && tower->IsBossSpawned()) {
        bossCalled = true;
        Print(tag, "the boss is called");
      }
      return tower->CurrentStatus() == World::Status::Finish;
    });
    const ChaosResultData* result = tower->ResultData();
    if (tower->IsStageClear() && result != nullptr) {
      Print(tag, core::Format("the boss fell with {0} s left: cleared", tower->RemainTime()));
      Print(tag, core::Format("first-clear rewards: {0}", RewardNames(*result->firstClearRewards)));
      Print(tag, core::Format("rewards: {0}", RewardNames(*result->rewards)));
      Print(tag, core::Format("a ticket was spent: {0} -> {1}; best Nightmare floor {2}", ticketsBefore,
                              hero->wealth.Get(ChaosDungeon::TICKET_TYPE), record->GetRecord(3)));
      StepUntil(step_, [&] { return !tower->IsPresentingClear(); });
      Print(tag, tower->LastEnding() == ChaosDungeon::Ending::ResultShown
                     ? "the slow motion ended and the clear save was confirmed; the clear window would open here"
                     : "the clear save failed: the dialog asks to leave");
    } else {
      Print(tag, core::Format("the run failed; nothing spent (tickets {0}); the fail window would open here",
                              hero->wealth.Get(ChaosDungeon::TICKET_TYPE)));
    }
    PrintLog(tag, kChaosLog, logsBefore);
    Leave<ChaosDungeon>(tag);
  }

  // A Cow ranch run paid in experience with its time and experience bonuses, or with auto battle
  // off, gathering nothing.
  void PlayCow(int run, bool autoBattle) {
    const char* tag = "cow";
    HeroData* hero = user_.CurrentHero();
    auto* record = hero != nullptr ? dynamic_cast<CowModeClearData*>(hero->modeProgress.GetClearData(MapType::Cow))
                                   : nullptr;
    if (record == nullptr || !EnterWithTicket(tag, MapType::Cow, kCowMapId, run)) return;
    const int64_t ticketsBefore = hero->wealth.Get(CowDungeon::TICKET_TYPE);
    CowDungeon* ranch = AwaitWorld<CowDungeon>(tag, "the Cow ranch did not load");
    if (ranch == nullptr) return;
    Print(tag, core::Format("{0}: {1} monsters in waves of up to 30; {2} s", ranch->CowMap()->GetMapName(),
                            ranch->CowMap()->monster_max, CowMapInfo::LIMIT_TIME));
    if (!autoBattle) SwitchAutoBattleOff(tag);
    const size_t logsBefore = LogCount(kCowLog);
    const int32_t levelBefore = hero->level;
    int32_t lastKills = 0;
    StepUntil(step_, [&] {
      if (record->killCount != lastKills) {
        lastKills = record->killCount;
        if (lastKills % 10 == 0) Print(tag, core::Format("kill {0}: {1} exp gathered", lastKills, ranch->TotalExp()));
      }
      return ranch->IsFinish();
    });
    Print(tag, core::Format("the run ended {0} with {1} kills and {2} exp gathered",
                            ranch->RemainTime() <= 0 ? "by time-out" : "before the time", record->killCount,
                            ranch->TotalExp()));
    const CowResultData* result = ranch->ResultData();
    if (ranch->LastEnding() == CowDungeon::Ending::Failed || result == nullptr) {
      Print(tag, core::Format("failed: nothing gathered; nothing spent (tickets {0}); the fail window would open here",
                              hero->wealth.Get(CowDungeon::TICKET_TYPE)));
    } else {
      Print(tag, core::Format("time bonus {0}% = {1} exp on a base of {2} ({3})", result->timeBonusPercent,
                              result->expTimeBonus, result->expBase,
                              result->isClear ? "every monster killed" : "not every monster killed"));
      Print(tag, core::Format("paid {0} exp with the experience bonus of {1}%; level {2} -> {3}{4}", result->expTotal,
                              core::Format("{0:0.##}", result->statBonusPercent), levelBefore, hero->level,
                              result->isLevelUp ? " (level-up)" : ""));
      Print(tag, core::Format("a ticket was spent: {0} -> {1}", ticketsBefore, hero->wealth.Get(CowDungeon::TICKET_TYPE)));
      Print(tag, core::Format("record: floor {0}, {1} kills, {2} s left{3}", record->ExpRecord.level,
                              record->ExpRecord.killCount, record->ExpRecord.remainTime,
                              result->isNewRecord ? " (a new record)" : ""));
      StepUntil(step_, [&] { return ranch->LastEnding() != CowDungeon::Ending::Saving; });
      Print(tag, ranch->LastEnding() == CowDungeon::Ending::ResultShown
                     ? core::Format("the result was saved; the {0} window would open here", result->isClear ? "clear" : "end")
                     : "the result save failed: the dialog asks to leave");
      ReadBackClearLev(tag, "cowRanch");
    }
    PrintLog(tag, kCowLog, logsBefore);
    Leave<CowDungeon>(tag);
  }

 private:
  // From the countdown to the finish: the countdown, each kill with its gold, each boss hit's gold.
  void WatchGoldCave(GoldCaveDungeon& cave, GoldCaveClearData& record) {
    const char* tag = "goldcave";
    int64_t lastDelay = -1;
    int32_t lastKills = 0;
    int64_t lastGold = 0, lastBossGold = 0;
    bool playing = false;
    StepUntil(step_, [&] {
      if (cave.CurrentStatus() == World::Status::Countdown) {
        const int64_t delay = cave.StartDelay();
        if (delay != lastDelay && delay > 0) Print(tag, core::Format("countdown {0}", delay));
        lastDelay = delay;
      } else if (!playing && cave.CurrentStatus() == World::Status::Playing) {
        playing = true;
        Print(tag, core::Format("go: {0} s", cave.RemainTime()));
      }
      const int64_t gold = cave.GetGainGold();
      if (record.killCount != lastKills) {
        Print(tag, core::Format("kill {0}: +{1} gold", record.killCount, gold - lastGold));
        lastKills = record.killCount;
        lastGold = gold;
        lastBossGold = cave.BossGetGold();
      } else if (cave.BossGetGold() != lastBossGold) {
        Print(tag, core::Format("boss hit: +{0} gold", cave.BossGetGold() - lastBossGold));
        lastBossGold = cave.BossGetGold();
        lastGold = gold;
      }
      return cave.IsFinish();
    });
  }

  void ReportGoldCave(GoldCaveDungeon& cave, HeroData& hero, GoldCaveClearData& record, int64_t ticketsBefore,
                      int64_t goldBefore, int32_t freeBefore) {
    const char* tag = "goldcave";
    Print(tag, core::Format("the run ended {0} with {1} kills and {2} gold ({3} wave, {4} boss)",
                            cave.RemainTime() <= 0 ? "by time-out" : "before the time", record.killCount,
                            cave.GetGainGold(), cave.NormalGetGold(), cave.BossGetGold()));
    const int32_t freeAfter = record.GetFreeTicketCount(NetworkManager::ServerTime());
    const int64_t ticketsAfter = hero.wealth.Get(GoodsType::GoldCave);
    bool logged = true;
    switch (cave.LastEnding()) {
      case GoldCaveEnding::Failed:
        Print(tag, core::Format("failed: nothing gathered; nothing spent (free entries {0}, tickets {1}); the failure "
                                "window would open here",
                                freeAfter, ticketsAfter));
        break;
      case GoldCaveEnding::NoTicket:
        Print(tag, "no entry to pay: the mode is left after the toast");
        logged = false;
        break;
      case GoldCaveEnding::GrantFailed:
        Print(tag, "the pay-out was refused");
        logged = false;
        break;
      default: {
        if (freeBefore > freeAfter) Print(tag, "the free daily entry was spent");
        if (ticketsBefore > ticketsAfter)
          Print(tag, core::Format("a ticket was spent: {0} -> {1}", ticketsBefore, ticketsAfter));
        const ZELRA::GoldCave::GoldCaveResultData* result = cave.ResultData();
        if (result == nullptr) break;
        Print(tag, core::Format("paid {0} gold = {1} x {2}% ({3}, {4}); gold {5} -> {6}", result->goldTotal, result->goldBase,
                                core::Format("{0:0.###}", result->statBonusPercent),
                                result->isNewRecord ? "a new record" : "the best record's gold",
                                result->map != nullptr ? result->map->GetMapName() : "?", goldBefore,
                                hero.wealth.Get(GoodsType::Gold)));
        Print(tag, core::Format("best record: floor {0}, {1} kills, {2} + {3} gold", record.BestFloor, record.BestKillCount,
                                record.BestGoldNormal, record.BestGoldBoss));
        StepUntil(step_, [&] { return cave.LastEnding() != GoldCaveEnding::Saving; });
        Print(tag, cave.LastEnding() == GoldCaveEnding::ResultShown ? "the result was saved; the clear window would open here"
                                                                    : "the result save failed: the dialog asks to leave");
        ReadBackClearLev(tag, "goldCave");
        break;
      }
    }
    // The logs seen move on only with one printed, so that a late one is still waited for next time.
    if (logged && PrintLog(tag, kGoldCaveLog, goldCaveLogsSeen_)) ++goldCaveLogsSeen_;
  }

  // Standing in for the HUD's auto-battle switch.
  static void SwitchAutoBattleOff(const char* tag) {
    if (Hero* me = CharacterManager::MyCharacter.Get()) {
      me->SetAutoBattle(AIBattleType::None);
      Print(tag, "auto battle switched off");
    }
  }

  // The battle scene the mode is entered from, once loaded; none when no load came.
  BattleScene* SceneToEnterFrom(const char* tag) {
    BattleScene* field = nullptr;
    if (!StepUntil(step_, [&] { return (field = LoadedScene()) != nullptr; })) {
      Print(tag, "no battle scene to enter the mode from");
      return nullptr;
    }
    return field;
  }

  static bool EnterFrom(BattleScene& field, const char* tag, MapType type, int mapId) {
    if (field.EnterMode(type, mapId)) return true;
    Print(tag, "the battle scene refused the mode");
    return false;
  }

  // The mode's world once its load has settled; none, with the failure printed, when it did not come.
  template <class TWorld>
  TWorld* AwaitWorld(const char* tag, const char* failure) {
    TWorld* world = nullptr;
    if (!StepUntil(step_, [&] { return (world = CurrentModeWorld<TWorld>()) != nullptr; })) {
      Print(tag, failure);
      return nullptr;
    }
    return world;
  }

  template <class TWorld>
  TWorld* Enter(const char* tag, MapType type, int mapId) {
    BattleScene* field = SceneToEnterFrom(tag);
    if (field == nullptr || !EnterFrom(*field, tag, type, mapId)) return nullptr;
    return AwaitWorld<TWorld>(tag, "the mode did not load");
  }

  // The lobby lets no one in without a ticket: a player would buy one first (a later run on the same
  // data folder has spent the sample's tickets).
  bool EnterWithTicket(const char* tag, MapType type, int mapId, int run) {
    BattleScene* field = SceneToEnterFrom(tag);
    if (field == nullptr) return false;
    HeroData* hero = user_.CurrentHero();
    const GoodsType ticket = type == MapType::Chaos ? ChaosDungeon::TICKET_TYPE : CowDungeon::TICKET_TYPE;
    if (hero->wealth.Get(ticket) <= 0) {
      hero->wealth.Add(ticket, 1);
      NetworkManager::Instance()->AddSaveDataType({ticket});
      Print(tag, core::Format("run {0}: no ticket left; one granted, standing in for the shop", run));
    }
    Print(tag, core::Format("run {0}: tickets {1}; entering the mode as the lobby would", run, hero->wealth.Get(ticket)));
    return EnterFrom(*field, tag, type, mapId);
  }

  // Standing in for the result (or failure) window's exit.
  template <class TWorld>
  void Leave(const char* tag) {
    if (BattleScene* scene = LoadedScene()) scene->ExitMode();
    StepUntil(step_, [] { return LoadedScene() != nullptr && CurrentModeWorld<TWorld>() == nullptr; });
    const BattleScene* back = LoadedScene();
    const MapInfo* row =
        back != nullptr && back->CurrentSceneWorld() != nullptr ? back->CurrentSceneWorld()->CurrentMapData() : nullptr;
    Print(tag, core::Format("left the mode for {0} {1}", platform::EnumToString(row != nullptr ? row->type : MapType::Unknown),
                            row != nullptr ? row->no : 0));
  }

  // The document the embedded cloud save holds now; none when it was not read back.
  std::optional<nlohmann::ordered_json> CloudDocument() {
    // Kept by the answer too: one that comes after the wait writes into it, not into this frame.
    struct ReadBack {
      bool done = false;
      std::optional<nlohmann::ordered_json> document;
    };
    auto read = std::make_shared<ReadBack>();
    CloudSaveManager::Instance()->LoadAllAsync().OnCompleted([read](const auto& loaded) {
      read->done = true;
      if (!loaded.succeeded()) return;
      const auto item = loaded.result().find(CloudSaveManager::kDataKey);
      if (item == loaded.result().end()) return;
      read->document = nlohmann::ordered_json::parse(item->second.valueJson, nullptr, false);
    });
    StepUntil(step_, [read] { return read->done; });
    return read->document;
  }

  // The clearLev member of that name as the embedded cloud save holds it now.
  void ReadBackClearLev(const char* tag, const char* member) {
    const std::optional<nlohmann::ordered_json> read = CloudDocument();
    std::string line = "the cloud save was not read back";
    if (read && read->is_object() && read->contains("clearLev") && (*read)["clearLev"].contains(member))
      line = std::string("cloud save clearLev.") + member + " = " + (*read)["clearLev"][member].dump();
    Print(tag, line);
  }

  // Members of the document the embedded cloud save holds now, each a path of keys.
  void ReadBack(const char* tag, std::vector<std::string> first, std::vector<std::string> second) {
    const std::optional<nlohmann::ordered_json> read = CloudDocument();
    std::vector<std::string> lines;
    if (read) {
      const nlohmann::ordered_json& document = *read;
      for (const std::vector<std::string>* path : {&first, &second}) {
        if (path->empty()) continue;
        const nlohmann::ordered_json* at = &document;
        std::string name;
        for (const std::string& key : *path) {
          name += name.empty() ? key : "." + key;
          at = at->is_object() && at->contains(key) ? &(*at)[key] : nullptr;
          if (at == nullptr) break;
        }
        lines.push_back("cloud save " + name + " = " + (at != nullptr ? at->dump() : "none"));
      }
    }
    if (lines.empty()) lines.push_back("the cloud save was not read back");
    for (const std::string& line : lines) Print(tag, line);
  }

  size_t LogCount(const std::string& title) const {
    size_t count = 0;
    if (storedLogs_)
      for (const auto& body : storedLogs_())
        if (body.value("content", std::string()) == title) ++count;
    return count;
  }

  // The mode's newest game log once the loopback server has stored more than `before` of them;
  // whether one was printed.
  bool PrintLog(const char* tag, const std::string& title, size_t before) {
    if (!storedLogs_) return false;
    nlohmann::ordered_json last;
    if (StepUntil(step_, [&] { return LogCount(title) > before; }))
      for (const auto& body : storedLogs_())
        if (body.value("content", std::string()) == title) last = body;
    if (last.is_null()) {
      Print(tag, "no game log of the mode reached the server");
      return false;
    }
    Print(tag, core::Format("game log \"{0}\" {1} {2}", last.value("content", std::string()),
                            last.value("subcontent", std::string()), last.contains("record") ? last["record"].dump() : "[]"));
    return true;
  }

  UserData& user_;
  std::function<void()> step_;
  std::function<nlohmann::ordered_json()> storedLogs_;
  // The Gold Cave's logs the server held before this run's finish.
  size_t goldCaveLogsSeen_ = 0;
};

}  // namespace

void RunGoldCavePlay(UserData& user, std::function<void()> step, std::function<nlohmann::ordered_json()> storedLogs) {
  if (!GameSceneManager::HasInstance() || user.CurrentHero() == nullptr) return;
  GameSceneManager::Instance()->Resume();
  ModeRuns runs(user, std::move(step), std::move(storedLogs));
  runs.CountGoldCaveLogs();
  runs.PlayGoldCave(1, kTopFloorMapId, true);
  runs.PlayGoldCave(2, kFirstFloorMapId, true);
  runs.PlayGoldCave(3, kTopFloorMapId, false);
  GameSceneManager::Instance()->Pause();
}

void RunDragonDokkebePlay(UserData& user, std::function<void()> step,
                          std::function<nlohmann::ordered_json()> storedLogs) {
  HeroData* hero = user.CurrentHero();
  if (!GameSceneManager::HasInstance() || hero == nullptr) return;
  GameSceneManager::Instance()->Resume();
  ModeRuns runs(user, std::move(step), std::move(storedLogs));
  runs.PlayDragon(*hero);
  runs.PlayDokkebe(*hero);
  GameSceneManager::Instance()->Pause();
}

void RunChaosCowPlay(UserData& user, std::function<void()> step, std::function<nlohmann::ordered_json()> storedLogs) {
  if (!GameSceneManager::HasInstance() || user.CurrentHero() == nullptr) return;
  GameSceneManager::Instance()->Resume();
  ModeRuns runs(user, std::move(step), std::move(storedLogs));
  runs.PlayChaos(1);
  runs.PlayChaos(2);
  runs.PlayCow(1, true);
  runs.PlayCow(2, false);
  GameSceneManager::Instance()->Pause();
}

}  // namespace demo
