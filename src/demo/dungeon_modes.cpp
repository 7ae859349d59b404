// The five dungeon modes after the field road, each left as its result window's exit would: three
// Gold Cave runs and a Dragon run entered as their lobbies would (those lobbies are not built); a
// Dokkebe run, two Chaos tower runs and two Cow ranch runs entered through the bottom bar's dungeon
// hub and the mode's lobby, each with its countdown, kills, ending, pay-out, save, what the cloud
// save holds and its game log. Before the Chaos runs the three lobbies sweep their best levels.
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
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "ui/framework/bottom_window.h"
#include "ui/framework/server_wait_window.h"
#include "ui/framework/ui_common_popup.h"
#include "ui/windows/dungeon/chaos_dungeon_window.h"
#include "ui/windows/dungeon/chaos_quick_clear_window.h"
#include "ui/windows/dungeon/cow_dungeon_window.h"
#include "ui/windows/dungeon/cow_quick_clear_window.h"
#include "ui/windows/dungeon/dokkebe_dungeon_window.h"
#include "ui/windows/dungeon/dokkebe_quick_clear_window.h"
#include "ui/windows/dungeon/dungeon_window.h"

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
constexpr int kChaosLevel = 1;
// The second Cow floor, a hundred monsters.
constexpr int kCowLevel = 2;
// The tickets the Chaos sweep holds when its count-10 toggle is on.
constexpr int64_t kChaosSweepTickets = 3;

// The modes' game log titles.
constexpr const char* kGoldCaveLog = "황금 동굴";
constexpr const char* kDragonLog = "드래곤 던전";
constexpr const char* kDokkebeLog = "도깨비 동굴";
constexpr const char* kChaosLog = "혼돈의 탑";
constexpr const char* kCowLog = "카우 목장";

void Print(const char* mode, const std::string& line) { std::printf("%s: %s\n", mode, line.c_str()); }

// The hub's and lobbies' lines: "play: <mode> <what>: ...".
void PrintPlay(const char* mode, const char* what, const std::string& line) {
  std::printf("play: %s %s: %s\n", mode, what, line.c_str());
}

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
    HoldTickets(tag, DokkebeDungeon::TICKET_TYPE, 1, "");
    const int64_t ticketsBefore = hero.wealth.Get(DokkebeDungeon::TICKET_TYPE);
    Print(tag, core::Format("tickets {0}; entering floor {1} by its lobby", ticketsBefore, kDokkebeFloor));
    if (!EnterByLobby<DokkebeDungeonWindow>(tag, "OnClickDokke", MapDifficulty::Normal, kDokkebeFloor, kDokkebeLog))
      return;
    // Counted once the entry's own log is in.
    const size_t seen = LogCount(kDokkebeLog);
    DokkebeDungeon* cave = AwaitWorld<DokkebeDungeon>(tag, "the mode did not load");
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
    if (record == nullptr) return;
    HoldTickets(tag, ChaosDungeon::TICKET_TYPE, 1, core::Format("run {0}: ", run));
    const int64_t ticketsBefore = hero->wealth.Get(ChaosDungeon::TICKET_TYPE);
    Print(tag, core::Format("run {0}: tickets {1}; entering the mode by its lobby", run, ticketsBefore));
    if (!EnterByLobby<ChaosDungeonWindow>(tag, "OnClickChaos", MapDifficulty::Nightmare, kChaosLevel, kChaosLog)) return;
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
    if (record == nullptr) return;
    HoldTickets(tag, CowDungeon::TICKET_TYPE, 1, core::Format("run {0}: ", run));
    const int64_t ticketsBefore = hero->wealth.Get(CowDungeon::TICKET_TYPE);
    Print(tag, core::Format("run {0}: tickets {1}; entering the mode by its lobby", run, ticketsBefore));
    if (!EnterByLobby<CowDungeonWindow>(tag, "OnClickCow", MapDifficulty::Normal, kCowLevel, kCowLog)) return;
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

  // The Chaos lobby's sweep of the best floor cleared on the record's tab, holding three tickets.
  void SweepChaos() {
    const char* tag = "chaos";
    HoldTickets(tag, ChaosDungeon::TICKET_TYPE, kChaosSweepTickets, "sweep: ");
    auto* lobby = OpenLobby<ChaosDungeonWindow>(tag, "OnClickChaos");
    if (lobby == nullptr) return;
    const size_t logsBefore = LogCount(kChaosLog);
    auto* window = Sweep<ChaosDungeonWindow, ChaosQuickClearWindow>(tag, *lobby);
    if (const ChaosResultData* result = lobby->QuickClearResult(); result != nullptr && result->map != nullptr) {
      PrintPlay(tag, "sweep",
                core::Format("record: {0} x{1}; rewards: {2}", result->map->GetMapName(), result->clearCount,
                             result->rewards != nullptr ? RewardNames(*result->rewards) : "nothing"));
    }
    if (window != nullptr)
      PrintPlay(tag, "sweep",
                core::Format("the sweep window shows \"{0}\" on {1}", TextOf(window->clearCountLabel),
                             TextOf(window->mapNameLabel)));
    if (lobby->QuickClearResult() != nullptr) FinishSweep(tag, window, kChaosLog, logsBefore);
    CloseByButton(lobby);
  }

  // The Cow lobby's sweep of its best experience run: the experience granted at once, with the
  // level-up's toast.
  void SweepCow() {
    const char* tag = "cow";
    HoldTickets(tag, CowDungeon::TICKET_TYPE, 1, "sweep: ");
    auto* lobby = OpenLobby<CowDungeonWindow>(tag, "OnClickCow");
    if (lobby == nullptr) return;
    HeroData* hero = user_.CurrentHero();
    const int32_t levelBefore = hero->level;
    const size_t logsBefore = LogCount(kCowLog);
    if (const auto& best = lobby->ExpRecord())
      PrintPlay(tag, "sweep",
                core::Format("best run: floor {0}, {1} kills, {2} s left", best->level, best->killCount, best->remainTime));
    auto* window = Sweep<CowDungeonWindow, CowQuickClearWindow>(tag, *lobby);
    if (const CowResultData* result = lobby->QuickClearResult()) {
      PrintPlay(tag, "sweep",
                core::Format("record: x{0}: {1} exp + {2} time bonus ({3}%) at {4}% = {5} exp; level {6} -> {7}{8}",
                             result->clearCount, result->expBase, result->expTimeBonus, result->timeBonusPercent,
                             core::Format("{0:0.##}", result->statBonusPercent), result->expTotal, levelBefore,
                             hero->level, result->isLevelUp ? " (level-up)" : ""));
      PrintPlay(tag, "sweep", core::Format("toast \"{0}\"", LastToast()));
    }
    if (window != nullptr)
      PrintPlay(tag, "sweep",
                core::Format("the sweep window shows \"{0}\": {1} exp in all", TextOf(window->clearCountLabel),
                             TextOf(window->expTotalLabel)));
    if (lobby->QuickClearResult() != nullptr) FinishSweep(tag, window, kCowLog, logsBefore);
    CloseByButton(lobby);
  }

  // The Dokkebe lobby's sweep of the best floor: its kills drawn from the floor's expected drops.
  void SweepDokkebe() {
    const char* tag = "dokkebe";
    HoldTickets(tag, DokkebeDungeon::TICKET_TYPE, 1, "sweep: ");
    auto* lobby = OpenLobby<DokkebeDungeonWindow>(tag, "OnClickDokke");
    if (lobby == nullptr) return;
    const size_t logsBefore = LogCount(kDokkebeLog);
    auto* window = Sweep<DokkebeDungeonWindow, DokkebeQuickClearWindow>(tag, *lobby);
    if (const ZELRA::Dokkebe::DokkebeResultData* result = lobby->QuickClearResult()) {
      PrintPlay(tag, "sweep",
                core::Format("record: {0} x{1}, {2} kills", result->map != nullptr ? result->map->GetMapName() : "?",
                             result->clearCount, result->killCount));
      for (const Item::RewardItemData& reward : lobby->SweepRewards()) PrintPlay(tag, "sweep", "reward " + RewardLine(reward));
    }
    if (window != nullptr)
      PrintPlay(tag, "sweep", core::Format("the sweep window shows \"{0}\"", TextOf(window->clearCountLabel)));
    if (lobby->QuickClearResult() != nullptr) FinishSweep(tag, window, kDokkebeLog, logsBefore);
    CloseByButton(lobby);
  }

  // The hub closed by its button once the plays through it are done.
  void CloseHub() { CloseByButton(ActiveWindow<DungeonWindow>()); }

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

  // The lobbies let no one in and sweep nothing without a ticket: a player would buy them first (a
  // later run on the same data folder has spent the sample's tickets).
  void HoldTickets(const char* tag, GoodsType ticket, int64_t want, const std::string& run) {
    HeroData* hero = user_.CurrentHero();
    const int64_t held = hero->wealth.Get(ticket);
    if (held >= want) return;
    hero->wealth.Add(ticket, want - held);
    NetworkManager::Instance()->AddSaveDataType({ticket});
    Print(tag, core::Format("{0}tickets {1} -> {2}: granted, standing in for the shop", run, held, want));
  }

  // The mode's lobby as a player opens it: the bottom bar's Dungeon toggle opens the hub (unless it
  // is open already), whose button bound to `hubCall` opens the lobby. None, with why, when one of
  // them does not open.
  template <class TLobby>
  TLobby* OpenLobby(const char* tag, const char* hubCall) {
    if (SceneToEnterFrom(tag) == nullptr) return nullptr;
    DungeonWindow* hub = ActiveWindow<DungeonWindow>();
    if (hub == nullptr) {
      OpenBottomWindow<DungeonWindow>(UI::Battle::BottomWindow::WindowType::Dungeon, step_);
      StepUntil(step_, [&] { return (hub = ActiveWindow<DungeonWindow>()) != nullptr; }, kBottomWindowFrames);
      PrintPlay(tag, "lobby",
                hub != nullptr ? "the bottom bar's Dungeon toggle opened the dungeon hub" : "the Dungeon toggle opened no hub");
      if (hub == nullptr) return nullptr;
    }
    TLobby* lobby = nullptr;
    if (!Press(hub->node(), hubCall) ||
        !StepUntil(step_, [&] { return (lobby = ActiveWindow<TLobby>()) != nullptr; }, kBottomWindowFrames)) {
      PrintPlay(tag, "lobby", core::Format("the hub's {0} button opened no lobby {1}", hubCall, LastToast()));
      return nullptr;
    }
    PrintPlay(tag, "lobby",
              core::Format("opened by the hub's {0}: tab {1}, level {2} ({3}); tickets {4}", hubCall,
                           platform::EnumToString(lobby->CurrentDifficult()), lobby->CurrentLevel(), Selected(*lobby),
                           user_.CurrentHero()->wealth.Get(lobby->TicketType())));
    return lobby;
  }

  template <class TLobby>
  static std::string Selected(const TLobby& lobby) {
    return lobby.SelectMapInfo() != nullptr ? lobby.SelectMapInfo()->GetMapName() : std::string("nothing selected");
  }

  // The difficulty's tab tapped, then the level list's Next or Prev until the level is selected;
  // whether it is.
  template <class TLobby>
  bool Select(const char* tag, TLobby& lobby, MapDifficulty difficulty, int32_t level) {
    std::string how;
    if (lobby.CurrentDifficult() != difficulty) {
      platform::Toggle* tab = lobby.DifficultyToggle(difficulty);
      if (tab != nullptr) tab->Click();
      step_();
      how = core::Format("the {0} tab", platform::EnumToString(difficulty));
    }
    int presses = 0;
    for (int i = 0; i < 20 && lobby.CurrentLevel() != level; ++i) {
      const int32_t before = lobby.CurrentLevel();
      const char* call = before < level ? "OnClickNext" : "OnClickPrev";
      if (!Press(lobby.node(), call)) break;
      step_();
      ++presses;
      if (lobby.CurrentLevel() == before) break;
    }
    if (presses > 0) how += core::Format("{0}{1} presses of the list's arrows", how.empty() ? "" : " and ", presses);
    const bool chosen = lobby.SelectMapInfo() != nullptr && lobby.CurrentDifficult() == difficulty &&
                        lobby.CurrentLevel() == level;
    PrintPlay(tag, "lobby",
              core::Format("{0} chose {1} {2}: {3}", how.empty() ? "the record" : how,
                           platform::EnumToString(lobby.CurrentDifficult()), lobby.CurrentLevel(), Selected(lobby)));
    return chosen;
  }

  // The level entered by the lobby's Enter button: its entry log read back from the game server.
  template <class TLobby>
  bool EnterByLobby(const char* tag, const char* hubCall, MapDifficulty difficulty, int32_t level, const char* logTitle) {
    TLobby* lobby = OpenLobby<TLobby>(tag, hubCall);
    if (lobby == nullptr || !Select(tag, *lobby, difficulty, level)) return false;
    const size_t logsBefore = LogCount(logTitle);
    if (!Press(lobby->node(), "OnClickEnter")) {
      PrintPlay(tag, "lobby", "no Enter button to press");
      return false;
    }
    const std::string log = LogLine(logTitle, logsBefore);
    PrintPlay(tag, "lobby", "Enter pressed; " + (log.empty() ? std::string("no entry log reached the server") : log));
    return true;
  }

  // A sweep as a player makes it: the lobby's count-10 toggle, its sweep button and the dialog's
  // confirm; the tickets taken, the spinner up until the lobby's cool time after the request, then
  // the mode's sweep window. None, with why, when the lobby refuses.
  template <class TLobby, class TWindow>
  TWindow* Sweep(const char* tag, TLobby& lobby) {
    platform::Toggle* ten = nullptr;
    for (size_t i = 0; i < lobby.quickClearCount.size() && i < lobby.quickClearCountToggles.size(); ++i)
      if (lobby.quickClearCount[i] == 10) ten = lobby.quickClearCountToggles[i];
    if (ten == nullptr) {
      PrintPlay(tag, "sweep", "no count-10 toggle");
      return nullptr;
    }
    if (!ten->isOn()) ten->Click();
    HeroData* hero = user_.CurrentHero();
    const int64_t before = hero->wealth.Get(lobby.TicketType());
    UICommonPopup* confirm = nullptr;
    if (!Press(lobby.node(), "OnClickQuickClear") ||
        !StepUntil(step_, [&] { return (confirm = lobby.QuickClearConfirmPopup()) != nullptr && confirm->IsActive(); },
                   kBottomWindowFrames)) {
      PrintPlay(tag, "sweep", core::Format("refused with {0} tickets: \"{1}\"", before, LastToast()));
      return nullptr;
    }
    PrintPlay(tag, "sweep",
              core::Format("the 10 toggle with {0} tickets held: the dialog asks to sweep level {1} {2} times", before,
                           lobby.QuickClearLevel(), lobby.QuickClearCountValue()));
    if (confirm->OkButton() == nullptr || !confirm->OkButton()->Click()) {
      PrintPlay(tag, "sweep", "the dialog has no confirm button");
      return nullptr;
    }
    const int64_t after = hero->wealth.Get(lobby.TicketType());
    const int64_t requested = lobby.QuickClearRequestTime();
    PrintPlay(tag, "sweep",
              core::Format("confirmed: {0} tickets taken, {1} -> {2}; the spinner is {3}", before - after, before, after,
                           UI::ServerWaitWindow::IsShow() && lobby.QuickClearLockUIId() >= 1 ? "up" : "not up"));
    // The spinner closes on the game's clock: at most the cool time and the save's answer away.
    int64_t lastUp = requested;
    StepUntil(
        step_,
        [&] {
          if (lobby.QuickClearLockUIId() >= 1) lastUp = NetworkManager::ServerTime();
          return lobby.QuickClearLockUIId() < 1;
        },
        60 * 60);
    PrintPlay(tag, "sweep",
              core::Format("the spinner was up until {0} s after the request and closed at {1} s",
                           lastUp - requested, NetworkManager::ServerTime() - requested));
    TWindow* window = nullptr;
    if (!StepUntil(step_, [&] { return (window = ActiveWindow<TWindow>()) != nullptr; }, kBottomWindowFrames))
      PrintPlay(tag, "sweep", "no sweep window opened");
    return window;
  }

  // The sweep window closed by its button, then its game log read back from the game server.
  template <class TWindow>
  void FinishSweep(const char* tag, TWindow* window, const char* logTitle, size_t logsBefore) {
    if (window != nullptr) {
      Press(window->node(), "OnClickClose");
      StepUntil(step_, [] { return WindowGone<TWindow>(); }, kBottomWindowFrames);
    }
    const std::string log = LogLine(logTitle, logsBefore);
    PrintPlay(tag, "sweep", log.empty() ? std::string("no sweep log reached the server") : log);
  }

  // A lobby or the hub closed by its close button.
  template <class TWindow>
  void CloseByButton(TWindow* window) {
    if (window == nullptr) return;
    Press(window->node(), "OnClickClose");
    StepUntil(step_, [] { return WindowGone<TWindow>(); }, kBottomWindowFrames);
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

  // The mode's newest game log once the loopback server has stored more than `before` of them, as
  // "game log "<title>" <sub-text> <records>"; empty when none came.
  std::string LogLine(const std::string& title, size_t before) {
    if (!storedLogs_) return "";
    nlohmann::ordered_json last;
    if (StepUntil(step_, [&] { return LogCount(title) > before; }))
      for (const auto& body : storedLogs_())
        if (body.value("content", std::string()) == title) last = body;
    if (last.is_null()) return "";
    return core::Format("game log \"{0}\" {1} {2}", last.value("content", std::string()),
                        last.value("subcontent", std::string()), last.contains("record") ? last["record"].dump() : "[]");
  }

  // That log printed under the mode's tag; whether one came.
  bool PrintLog(const char* tag, const std::string& title, size_t before) {
    const std::string line = LogLine(title, before);
    Print(tag, line.empty() ? std::string("no game log of the mode reached the server") : line);
    return !line.empty();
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
  runs.CloseHub();
  GameSceneManager::Instance()->Pause();
}

void RunChaosCowPlay(UserData& user, std::function<void()> step, std::function<nlohmann::ordered_json()> storedLogs) {
  if (!GameSceneManager::HasInstance() || user.CurrentHero() == nullptr) return;
  GameSceneManager::Instance()->Resume();
  ModeRuns runs(user, std::move(step), std::move(storedLogs));
  runs.SweepChaos();
  runs.SweepCow();
  runs.SweepDokkebe();
  runs.PlayChaos(1);
  runs.PlayChaos(2);
  runs.PlayCow(1, true);
  runs.PlayCow(2, false);
  runs.CloseHub();
  GameSceneManager::Instance()->Pause();
}

}  // namespace demo
