// The five dungeon modes after the field road, each reached as a player reaches it: the bottom bar's
// Dungeon toggle, the hub's mode button, then the lobby's buttons; each run ends through its result
// window's Exit or a give-up. The Gold Cave runs on a manual server clock (its sweep just before the
// daily closing, the closing itself, a free entry after midnight); the Dragon lobby shows this
// week's step from the loopback server and sweeps; a Dokkebe run is given up by the back key; the
// Chaos, Cow and Dokkebe lobbies sweep their best levels before the Chaos and Cow runs. Each with its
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
#include "platform/engine.h"
#include "platform/enum_names.h"
#include "platform/input.h"
#include "platform/time.h"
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
#include "ui/hud/ui_monster_remain_count_in_gold_cave.h"
#include "ui/hud/ui_monster_remain_count_in_mode.h"
#include "ui/windows/dungeon/chaos_clear_window.h"
#include "ui/windows/dungeon/chaos_fail_window.h"
#include "ui/windows/dungeon/cow_clear_window.h"
#include "ui/windows/dungeon/cow_end_window.h"
#include "ui/windows/dungeon/dokkebe_clear_window.h"
#include "ui/windows/dungeon/dragon_clear_window.h"
#include "ui/windows/dungeon/dragon_dungeon_window.h"
#include "ui/windows/dungeon/dragon_quick_clear_window.h"
#include "ui/windows/dungeon/dungeon_window.h"
#include "ui/windows/dungeon/gold_cave_clear_window.h"
#include "ui/windows/dungeon/gold_cave_dungeon_window.h"
#include "ui/windows/dungeon/gold_cave_quick_clear_window.h"
#include "ui/windows/dungeon/mode_fail_window.h"
#include "ui/windows/dungeon/mode_map_button_list.h"
#include "ui/windows/dungeon/mode_result_window.h"

namespace demo {

namespace {

using ZELRA::Dokkebe::DokkebeDungeon;
using ZELRA::Dragon::DragonClearData;
using ZELRA::Dragon::DragonDungeon;
using ZELRA::GoldCave::GoldCaveClearData;
using ZELRA::GoldCave::GoldCaveDungeon;
using GoldCaveEnding = GoldCaveDungeon::Ending;

// The Gold Cave floors the demo plays: the highest the sample hero may enter, then the first, whose
// coins are smaller, so that the later run is paid the first one's record.
constexpr int32_t kTopFloor = 3;
constexpr int32_t kFirstFloor = 1;
// The Gold Cave's clock: the last second of the day it lets anyone in (23:54:59 UTC), the first of
// its closing (23:55:00).
constexpr int64_t kDay = 24 * 60 * 60;
constexpr int64_t kLastOpenSecond = kDay - 5 * 60 - 1;
constexpr int64_t kClosingSecond = kDay - 5 * 60;
// The tickets the Gold Cave sweep holds beside the day's free entry: five runs at the 10 toggle.
constexpr int64_t kGoldCaveSweepTickets = 4;
// The Dragon sweep's tickets: the 10 toggle is cut to them.
constexpr int64_t kDragonSweepTickets = 3;
constexpr int kDokkebeFloor = 1;
// The first Nightmare floor: the sample hero has cleared Hard 1, which opens it, and never this.
constexpr int kChaosLevel = 1;
// The Chaos runs: the first floor's by the lobby, the next one's by the clear window.
constexpr int64_t kChaosRuns = 2;
// The second Cow floor, a hundred monsters.
constexpr int kCowLevel = 2;
// Seconds of the Dokkebe countdown before the back key is pressed.
constexpr float kGiveUpAfterSeconds = 2.0f;
// The kills after which the second Cow run's auto battle goes off: the run ends by time-out short of
// every monster, in the end window.
constexpr int32_t kCowEndAtKills = 30;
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

  // The Gold Cave through its lobby on a manual server clock: a first run on the day's free entry,
  // the sweep of its best floor at 23:54:59 UTC of the next date (that date's free entry, then
  // tickets, at the 10 toggle), the lobby closed at 23:55:00, a run on the free entry of the date
  // after midnight, then a run on a ticket with auto battle off, which gathers nothing.
  void PlayGoldCave() {
    PlayGoldCaveRun(1, kTopFloor, true);
    const int64_t date = NetworkManager::ServerTime() / kDay + 1;
    SweepGoldCave(date * kDay + kLastOpenSecond);
    GoldCaveClosed(date * kDay + kClosingSecond, (date + 1) * kDay);
    PlayGoldCaveRun(2, kFirstFloor, true);
    PlayGoldCaveRun(3, kTopFloor, false);
  }

  // A Gold Cave run entered by the lobby: the free entry's button while the date has one, else the
  // ticket's; the HUD's counters, the ending and the pay-out, the result window, its Exit.
  void PlayGoldCaveRun(int run, int32_t floor, bool autoBattle) {
    const char* tag = "goldcave";
    HeroData* hero = user_.CurrentHero();
    GoldCaveClearData* record = hero != nullptr ? GoldCaveRecord(*hero) : nullptr;
    if (record == nullptr) return;
    const int32_t freeBefore = record->GetFreeTicketCount(NetworkManager::ServerTime());
    // A later run on the same data folder has spent the date's entry and the sample's tickets.
    if (freeBefore <= 0) HoldTickets(tag, GoldCaveDungeon::TICKET_TYPE, 1, core::Format("run {0}: ", run));
    const int64_t ticketsBefore = hero->wealth.Get(GoldCaveDungeon::TICKET_TYPE);
    const int64_t goldBefore = hero->wealth.Get(GoodsType::Gold);
    Print(tag, core::Format("run {0} at {1} UTC: free entries {2}, tickets {3}, gold {4}", run,
                            ClockText(NetworkManager::ServerTime()), freeBefore, ticketsBefore, goldBefore));
    const char* enter = freeBefore > 0 ? "OnClickEnterFree" : "OnClickEnter";
    if (!EnterByLobby<GoldCaveDungeonWindow>(tag, "OnClickGoldCave", MapDifficulty::Normal, floor, kGoldCaveLog, enter,
                                             [this](GoldCaveDungeonWindow& lobby) { PrintGoldCaveLobby(lobby); }))
      return;
    const size_t seen = LogCount(kGoldCaveLog);
    GoldCaveDungeon* cave = AwaitWorld<GoldCaveDungeon>(tag, "the Gold Cave did not load");
    if (cave == nullptr) return;
    const auto* map = dynamic_cast<const ZELRA::GoldCave::GoldCaveMapInfo*>(cave->CurrentMapData());
    Print(tag, core::Format("{0}: a wave of {1} and a boss; clear at {2} kills", map != nullptr ? map->GetMapName() : "?",
                            map != nullptr ? map->monster_max : 0, cave->MonsterMaxKillCount()));
    if (!autoBattle) SwitchAutoBattleOff(tag);

    WatchGoldCave(*cave);
    const bool windowed = ReportGoldCave(*cave, *hero, *record, ticketsBefore, goldBefore, freeBefore, seen);
    LeaveByWindow<GoldCaveDungeon>(tag, windowed);
  }

  // The lobby's sweep at the last open second: the free entry first, then tickets; the gold paid,
  // the sweep window and its game log.
  void SweepGoldCave(int64_t at) {
    const char* tag = "goldcave";
    HeroData* hero = user_.CurrentHero();
    GoldCaveClearData* record = hero != nullptr ? GoldCaveRecord(*hero) : nullptr;
    if (record == nullptr) return;
    HoldTickets(tag, GoldCaveDungeon::TICKET_TYPE, kGoldCaveSweepTickets, "sweep: ");
    auto* lobby = OpenLobby<GoldCaveDungeonWindow>(tag, "OnClickGoldCave");
    if (lobby == nullptr) return;
    // Set once the lobby is open: the sweep is confirmed within the second.
    SetClock(tag, at);
    step_();
    PrintGoldCaveLobby(*lobby);
    const int32_t freeBefore = record->GetFreeTicketCount(NetworkManager::ServerTime());
    const int64_t goldBefore = hero->wealth.Get(GoodsType::Gold);
    const size_t logsBefore = LogCount(kGoldCaveLog);
    auto* window = Sweep<GoldCaveDungeonWindow, GoldCaveQuickClearWindow>(tag, *lobby);
    if (const ZELRA::GoldCave::GoldCaveResultData* result = lobby->QuickClearResult()) {
      PrintPlay(tag, "sweep",
                core::Format("record: {0} x{1}: {2} gold x {3}% = {4} gold; gold {5} -> {6}; free entries {7} -> {8}",
                             result->map != nullptr ? result->map->GetMapName() : "?", result->clearCount,
                             result->goldBase, core::Format("{0:0.###}", result->statBonusPercent), result->goldTotal,
                             goldBefore, hero->wealth.Get(GoodsType::Gold), freeBefore,
                             record->GetFreeTicketCount(NetworkManager::ServerTime())));
    }
    if (window != nullptr)
      PrintPlay(tag, "sweep",
                core::Format("the sweep window shows \"{0}\": {1} gold in all", TextOf(window->clearCountLabel),
                             TextOf(window->goldTotalLabel)));
    if (lobby->QuickClearResult() != nullptr) FinishSweep(tag, window, kGoldCaveLog, logsBefore);
    CloseByButton(lobby);
  }

  // The lobby at the closing's first second: its entry refused with the opening's countdown; then
  // past midnight, the new date's free entry on its label.
  void GoldCaveClosed(int64_t closing, int64_t midnight) {
    const char* tag = "goldcave";
    auto* lobby = OpenLobby<GoldCaveDungeonWindow>(tag, "OnClickGoldCave");
    if (lobby == nullptr) return;
    SetClock(tag, closing);
    step_();
    PrintGoldCaveLobby(*lobby);
    Press(lobby->node(), "OnClickEnterFree");
    step_();
    PrintPlay(tag, "lobby", core::Format("the free entry's button pressed: toast \"{0}\"; the scene stays on {1}", LastToast(),
                                         MapName(CurrentMap())));
    Press(lobby->node(), "OnClickQuickClear");
    step_();
    PrintPlay(tag, "lobby",
              core::Format("the sweep's button pressed: toast \"{0}\"; {1}", LastToast(),
                           lobby->QuickClearConfirmPopup() != nullptr ? "a dialog opened" : "no dialog"));
    SetClock(tag, midnight);
    step_();
    PrintGoldCaveLobby(*lobby);
    CloseByButton(lobby);
  }

  // A Dragon run entered by its lobby: its phases with the score of each, the recount, the best, the
  // rewards and what the saved document holds; the clear window's Exit.
  void PlayDragon(HeroData& hero) {
    const char* tag = "dragon";
    DragonClearData* record = dynamic_cast<DragonClearData*>(hero.modeProgress.GetClearData(MapType::Dragon));
    if (record == nullptr) return;
    HoldTickets(tag, DragonDungeon::TICKET_TYPE, 1, "");
    const int64_t ticketsBefore = hero.wealth.Get(DragonDungeon::TICKET_TYPE);
    Print(tag, core::Format("tickets {0}, best score {1}; entering the lair by its lobby", ticketsBefore,
                            record->BestScore.ToString()));
    if (!EnterByLobby<DragonDungeonWindow>(tag, "OnClickDragon", MapDifficulty::Normal, 0, kDragonLog, "OnClickEnter",
                                           [this](DragonDungeonWindow& lobby) { PrintDragonLobby(lobby); }))
      return;
    const size_t seen = LogCount(kDragonLog);
    DragonDungeon* lair = AwaitWorld<DragonDungeon>(tag, "the mode did not load");
    if (lair == nullptr) return;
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
    bool windowed = true;
    if (const ZELRA::Dragon::DragonResultData* result = lair->ResultData(); result != nullptr && paid) {
      Print(tag, core::Format("recounted {0}; phase reached {1}; {2}; ticket {3} -> {4}", result->strScore(), result->phase,
                              result->isNewRecord ? "a new best" : "not above the best", ticketsBefore,
                              hero.wealth.Get(DragonDungeon::TICKET_TYPE)));
      Print(tag, core::Format("best: score {0}, phase {1}, at {2}", record->BestScore.ToString(), record->BestPhase,
                              record->BestTime));
      if (result->rewards != nullptr)
        for (const Item::RewardItemData& reward : *result->rewards) Print(tag, "reward " + RewardLine(reward));
      StepUntil(step_, [&] { return lair->LastEnding() != DragonDungeon::Ending::Saving; });
      Print(tag, lair->LastEnding() == DragonDungeon::Ending::ResultShown ? "the result was saved"
                                                                          : "the result save failed: the dialog asks to leave");
      windowed = lair->LastEnding() == DragonDungeon::Ending::ResultShown;
      ReadBack(tag, {"clearLev", "dragon"}, {"drScore"});
    } else if (ending == DragonDungeon::Ending::GrantFailed) {
      Print(tag, "the pay-out was refused");
      windowed = false;
    } else if (ending == DragonDungeon::Ending::NoTicket) {
      Print(tag, "no ticket: the score is lost and the mode is left after the toast");
      windowed = false;
    } else {
      Print(tag, "no score: nothing spent");
    }
    // A finish without a ticket or with a refused pay-out sends no game log.
    if (ending != DragonDungeon::Ending::NoTicket && ending != DragonDungeon::Ending::GrantFailed)
      PrintLog(tag, kDragonLog, seen);
    LeaveByWindow<DragonDungeon>(tag, windowed);
  }

  // The Dragon lobby once a best score stands: this week's step and score as the loopback server's
  // ranking gives them, then the sweep at the 10 toggle cut to the tickets, its rolls merged.
  void SweepDragon() {
    const char* tag = "dragon";
    HoldTickets(tag, DragonDungeon::TICKET_TYPE, kDragonSweepTickets, "sweep: ");
    auto* lobby = OpenLobby<DragonDungeonWindow>(tag, "OnClickDragon");
    if (lobby == nullptr) return;
    PrintDragonLobby(*lobby);
    const size_t logsBefore = LogCount(kDragonLog);
    auto* window = Sweep<DragonDungeonWindow, DragonQuickClearWindow>(tag, *lobby);
    if (const ZELRA::Dragon::DragonResultData* result = lobby->QuickClearResult()) {
      PrintPlay(tag, "sweep", core::Format("record: x{0} at step {1}", result->clearCount, result->phase));
      if (result->rewards != nullptr)
        for (const Item::RewardItemData& reward : *result->rewards) PrintPlay(tag, "sweep", "merged reward " + RewardLine(reward));
    }
    if (window != nullptr)
      PrintPlay(tag, "sweep",
                core::Format("the sweep window shows \"{0}\", \"{1}\", \"{2}\"", TextOf(window->clearCountLabel),
                             TextOf(window->txtBestStep), TextOf(window->txtBestScore)));
    if (lobby->QuickClearResult() != nullptr) FinishSweep(tag, window, kDragonLog, logsBefore);
    CloseByButton(lobby);
  }

  // A Dokkebe run given up before its first kill: the back key asks the HUD, whose dialog is
  // confirmed; the give-up's game log (no ticket spent) and the field again.
  void GiveUpDokkebe(HeroData& hero) {
    const char* tag = "dokkebe";
    HoldTickets(tag, DokkebeDungeon::TICKET_TYPE, 1, "");
    const int64_t ticketsBefore = hero.wealth.Get(DokkebeDungeon::TICKET_TYPE);
    Print(tag, core::Format("tickets {0}; entering floor {1} by its lobby", ticketsBefore, kDokkebeFloor));
    if (!EnterByLobby<DokkebeDungeonWindow>(tag, "OnClickDokke", MapDifficulty::Normal, kDokkebeFloor, kDokkebeLog))
      return;
    const size_t seen = LogCount(kDokkebeLog);
    DokkebeDungeon* cave = AwaitWorld<DokkebeDungeon>(tag, "the mode did not load");
    if (cave == nullptr || cave->MapData() == nullptr) return;
    UIMonsterRemainCountInMode* hud = nullptr;
    if (!StepUntil(step_, [&] { return (hud = UIMonsterRemainCountInMode::Active()) != nullptr; }, kBottomWindowFrames)) {
      Print(tag, "no run HUD opened");
      return;
    }
    // A player reads the countdown a moment before reaching for the key (the scene takes no warp in
    // the first second after a load).
    const float upAt = platform::Time::time();
    StepUntil(step_, [&] { return platform::Time::time() >= upAt + kGiveUpAfterSeconds; }, kBottomWindowFrames * 10);
    const ModeClearData* record = hero.modeProgress.Current();
    Print(tag, core::Format("{0}: the back key pressed {1} with {2} kills, {3} s after the HUD came up",
                            cave->MapData()->GetMapName(),
                            cave->CurrentStatus() == World::Status::Countdown ? "during the countdown" : "in play",
                            record != nullptr ? record->killCount : 0, kGiveUpAfterSeconds));
    PressBackKey();
    UICommonPopup* dialog = hud->GiveupPopup();
    if (dialog == nullptr || !StepUntil(step_, [&] { return dialog->IsActive(); }, kBottomWindowFrames)) {
      Print(tag, core::Format("no give-up dialog: toast \"{0}\"", LastToast()));
      return;
    }
    Print(tag, core::Format("the give-up dialog asks \"{0}\"; confirmed", TextOf(dialog->MessageLabel())));
    if (dialog->OkButton() != nullptr) dialog->OkButton()->Click();
    PrintLog(tag, kDokkebeLog, seen);
    LeaveByWindow<DokkebeDungeon>(tag, false);
    Print(tag, core::Format("tickets {0} -> {1}", ticketsBefore, hero.wealth.Get(DokkebeDungeon::TICKET_TYPE)));
  }

  // Two Chaos tower runs: the first Nightmare floor entered by the lobby, cleared for the first time
  // (its first-clear and reward lists, the ticket, the save, the game log); then the clear window's
  // level list with the next floor preselected, whose Enter starts the second run, left by its
  // window's Exit.
  void PlayChaos() {
    const char* tag = "chaos";
    HeroData* hero = user_.CurrentHero();
    ModeClearData* record = hero != nullptr ? hero->modeProgress.GetClearData(MapType::Chaos) : nullptr;
    if (record == nullptr) return;
    HoldTickets(tag, ChaosDungeon::TICKET_TYPE, kChaosRuns, "");
    Print(tag, core::Format("run 1: tickets {0}; entering the mode by its lobby", hero->wealth.Get(ChaosDungeon::TICKET_TYPE)));
    if (!EnterByLobby<ChaosDungeonWindow>(tag, "OnClickChaos", MapDifficulty::Nightmare, kChaosLevel, kChaosLog)) return;
    const ChaosRun first = RunChaos(1, *hero, *record);
    if (!first.loaded) return;
    // Only a clear's window offers the next floor.
    if (!first.cleared || !first.windowed) {
      LeaveByWindow<ChaosDungeon>(tag, first.windowed);
      return;
    }
    const ChaosMapInfo* next = EnterByClearWindow(tag);
    if (next == nullptr) return;
    const ChaosRun second = RunChaos(2, *hero, *record, next);
    if (second.loaded) LeaveByWindow<ChaosDungeon>(tag, second.windowed);
  }

  struct ChaosRun {
    bool loaded = false;
    bool cleared = false;
    // A result window follows.
    bool windowed = true;
  };

  // One Chaos run from its load to its finish (on the floor `expected` once it stands, when given).
  ChaosRun RunChaos(int run, HeroData& hero, ModeClearData& record, const ChaosMapInfo* expected = nullptr) {
    const char* tag = "chaos";
    const int64_t ticketsBefore = hero.wealth.Get(ChaosDungeon::TICKET_TYPE);
    // The tower left behind finishes; the one entered next stands on its own floor.
    ChaosDungeon* tower = nullptr;
    if (!StepUntil(step_, [&] {
          tower = CurrentModeWorld<ChaosDungeon>();
          return tower != nullptr && tower->CurrentStatus() != World::Status::Finish &&
                 (expected == nullptr || tower->ChaosMap() == expected);
        })) {
      Print(tag, "the Chaos tower did not load");
      return {};
    }
    ChaosRun ran;
    ran.loaded = true;
    const ChaosMapInfo* floor = tower->ChaosMap();
    Print(tag, core::Format("run {0}: {1}: {2} monsters stand; the boss comes at {2} kills; {3} s", run, floor->GetMapName(),
                            floor->monster_max, ChaosMapInfo::LIMIT_TIME));
    const size_t logsBefore = LogCount(kChaosLog);
    int32_t lastKills = 0;
    bool playing = false, bossCalled = false;
    StepUntil(step_, [&] {
      if (!playing && tower->CurrentStatus() == World::Status::Playing) {
        playing = true;
        Print(tag, core::Format("go after the countdown: {0} s", tower->RemainTime()));
      }
      if (record.killCount != lastKills) {
        lastKills = record.killCount;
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
      ran.cleared = true;
      Print(tag, core::Format("the boss fell with {0} s left: cleared", tower->RemainTime()));
      Print(tag, core::Format("first-clear rewards: {0}", RewardNames(*result->firstClearRewards)));
      Print(tag, core::Format("rewards: {0}", RewardNames(*result->rewards)));
      Print(tag, core::Format("a ticket was spent: {0} -> {1}; best Nightmare floor {2}", ticketsBefore,
                              hero.wealth.Get(ChaosDungeon::TICKET_TYPE), record.GetRecord(3)));
      StepUntil(step_, [&] { return !tower->IsPresentingClear(); });
      ran.windowed = tower->LastEnding() == ChaosDungeon::Ending::ResultShown;
      Print(tag, ran.windowed ? "the slow motion ended and the clear save was confirmed"
                          : "the clear save failed: the dialog asks to leave");
    } else {
      Print(tag, core::Format("the run failed; nothing spent (tickets {0})", hero.wealth.Get(ChaosDungeon::TICKET_TYPE)));
    }
    PrintLog(tag, kChaosLog, logsBefore);
    return ran;
  }

  // The Chaos clear window once it opens: what it shows, the levels its list offers and the one
  // preselected, then its Enter; the floor entered, none (with why) when Enter started nothing.
  const ChaosMapInfo* EnterByClearWindow(const char* tag) {
    ChaosClearWindow* window = nullptr;
    if (!StepUntil(step_, [&] { return (window = ActiveWindow<ChaosClearWindow>()) != nullptr; })) {
      Print(tag, "no result window opened");
      return nullptr;
    }
    Print(tag, WindowLine(*window));
    const ModeMapButtonList* list = window->MapList();
    std::string levels;
    if (list != nullptr)
      for (const MapInfo* row : list->Rows()) levels += (levels.empty() ? "" : ", ") + std::to_string(row->CurrentLevel());
    const ChaosMapInfo* chosen = list != nullptr ? TableManager::Instance()->GetMapInfoByLevel<ChaosMapInfo, ChaosMapTable>(
                                                  list->SelectedLevel(), MapDifficulty::Nightmare)
                                            : nullptr;
    Print(tag, core::Format("the clear window lists Nightmare levels {0}; selected: {1}", levels.empty() ? "none" : levels,
                            chosen != nullptr ? chosen->GetMapName() : "nothing"));
    if (chosen == nullptr) return nullptr;
    if (!ClickAt(window->node(), "Popup/BtnEnter")) {
      Print(tag, "the clear window has no Enter button");
      return nullptr;
    }
    Print(tag, core::Format("its Enter pressed with tickets {0}", user_.CurrentHero()->wealth.Get(ChaosDungeon::TICKET_TYPE)));
    return chosen;
  }

  // A Cow ranch run paid in experience with its time and experience bonuses: every monster killed
  // (the clear window), or auto battle switched off after some kills (the end window).
  void PlayCow(int run, int32_t autoOffAtKills) {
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
    const size_t logsBefore = LogCount(kCowLog);
    const int32_t levelBefore = hero->level;
    int32_t lastKills = 0;
    bool switchedOff = false;
    StepUntil(step_, [&] {
      if (autoOffAtKills > 0 && !switchedOff && record->killCount >= autoOffAtKills) {
        switchedOff = true;
        SwitchAutoBattleOff(tag);
      }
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
    bool windowed = true;
    if (ranch->LastEnding() == CowDungeon::Ending::Failed || result == nullptr) {
      Print(tag, core::Format("failed: nothing gathered; nothing spent (tickets {0})", hero->wealth.Get(CowDungeon::TICKET_TYPE)));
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
      windowed = ranch->LastEnding() == CowDungeon::Ending::ResultShown;
      Print(tag, windowed ? "the result was saved" : "the result save failed: the dialog asks to leave");
      ReadBackClearLev(tag, "cowRanch");
    }
    PrintLog(tag, kCowLog, logsBefore);
    LeaveByWindow<CowDungeon>(tag, windowed);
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
  // From the countdown to the finish as the run's HUD shows it: its countdown, then its kill and gold
  // counters every fifth kill, beside the world's gold; the last counts it showed.
  void WatchGoldCave(GoldCaveDungeon& cave) {
    const char* tag = "goldcave";
    std::string lastCountdown, kills, gold;
    int32_t lastShown = 0;
    bool playing = false;
    StepUntil(step_, [&] {
      auto* hud = dynamic_cast<UIMonsterRemainCountInGoldCave*>(UIMonsterRemainCountInMode::Active());
      if (hud == nullptr) return cave.IsFinish();
      if (cave.CurrentStatus() == World::Status::Countdown) {
        const std::string countdown = TextOf(hud->startCountDownLabel);
        if (countdown != lastCountdown && !countdown.empty()) Print(tag, "the HUD counts down " + countdown);
        lastCountdown = countdown;
      } else if (!playing && cave.CurrentStatus() == World::Status::Playing) {
        playing = true;
        Print(tag, core::Format("go: the HUD shows {0} left", TextOf(hud->remainTimeCountDownLabel)));
      }
      kills = TextOf(hud->totalKillCountLabel);
      gold = TextOf(hud->totalGoldCountLabel);
      if (hud->DisplayKillCount() != lastShown && hud->DisplayKillCount() % 5 == 0) {
        lastShown = hud->DisplayKillCount();
        Print(tag, core::Format("the HUD counts {0} kills (\"{1}\"), gold \"{2}\"; the world holds {3} gold",
                                hud->DisplayKillCount(), kills, gold, cave.GetGainGold()));
      }
      return cave.IsFinish();
    });
    Print(tag, core::Format("the HUD's last counts: kills \"{0}\", gold \"{1}\"", kills, gold));
  }

  // The run's ending and pay-out; whether a result window follows.
  bool ReportGoldCave(GoldCaveDungeon& cave, HeroData& hero, GoldCaveClearData& record, int64_t ticketsBefore,
                      int64_t goldBefore, int32_t freeBefore, size_t logsBefore) {
    const char* tag = "goldcave";
    Print(tag, core::Format("the run ended {0} with {1} kills and {2} gold ({3} wave, {4} boss)",
                            cave.RemainTime() <= 0 ? "by time-out" : "before the time", record.killCount,
                            cave.GetGainGold(), cave.NormalGetGold(), cave.BossGetGold()));
    const int32_t freeAfter = record.GetFreeTicketCount(NetworkManager::ServerTime());
    const int64_t ticketsAfter = hero.wealth.Get(GoodsType::GoldCave);
    bool logged = true, windowed = true;
    switch (cave.LastEnding()) {
      case GoldCaveEnding::Failed:
        Print(tag, core::Format("failed: nothing gathered; nothing spent (free entries {0}, tickets {1})", freeAfter,
                                ticketsAfter));
        break;
      case GoldCaveEnding::NoTicket:
        Print(tag, "no entry to pay: the mode is left after the toast");
        logged = windowed = false;
        break;
      case GoldCaveEnding::GrantFailed:
        Print(tag, "the pay-out was refused");
        logged = windowed = false;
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
        windowed = cave.LastEnding() == GoldCaveEnding::ResultShown;
        Print(tag, windowed ? "the result was saved" : "the result save failed: the dialog asks to leave");
        ReadBackClearLev(tag, "goldCave");
        break;
      }
    }
    if (logged) PrintLog(tag, kGoldCaveLog, logsBefore);
    return windowed;
  }

  // The Gold Cave lobby's labels: the free entries, the time to the closing (or the opening), the
  // best run; and the tickets.
  void PrintGoldCaveLobby(GoldCaveDungeonWindow& lobby) {
    PrintPlay("goldcave", "lobby",
              core::Format("at {0} UTC: free entries \"{1}\", \"{2}\"; best floor \"{3}\", kills \"{4}\", gold \"{5}\"; "
                           "tickets {6}, gold {7}",
                           ClockText(NetworkManager::ServerTime()), TextOf(lobby.freeTicketAmountLabel),
                           TextOf(lobby.remainTimeOpentimeLabel), TextOf(lobby.levelRecrodLabel),
                           TextOf(lobby.killCountRecordLabel), TextOf(lobby.gotGoldSumRecrodLabel),
                           user_.CurrentHero()->wealth.Get(GoodsType::GoldCave),
                           user_.CurrentHero()->wealth.Get(GoodsType::Gold)));
  }

  // The Dragon lobby's labels once the weekly ranking has answered: this week's step and score, the
  // ranking's countdown; and the tickets.
  void PrintDragonLobby(DragonDungeonWindow& lobby) {
    StepUntil(step_, [&] { return !TextOf(lobby.txtBestStep).empty(); }, kBottomWindowFrames * 4);
    PrintPlay("dragon", "lobby",
              core::Format("this week's step {0} from the game server: \"{1}\", \"{2}\"; \"{3}\"; tickets {4}",
                           lobby.ThisWeekBestStep(), TextOf(lobby.txtBestStep), TextOf(lobby.txtBestScore),
                           TextOf(lobby.txtRewardCheckTime), user_.CurrentHero()->wealth.Get(GoodsType::Dragon)));
  }

  // The server clock set by hand, as the time server would.
  static void SetClock(const char* tag, int64_t at) {
    NetworkManager::Instance()->UpdateServerTime(at);
    Print(tag, core::Format("the server clock set to {0} UTC", ClockText(at)));
  }

  // "hh:mm:ss" of the UTC day.
  static std::string ClockText(int64_t at) {
    const int64_t second = ((at % kDay) + kDay) % kDay;
    return core::Format("{0:00}:{1:00}:{2:00}", second / 3600, second / 60 % 60, second % 60);
  }

  // The back key pressed and released as a player taps it.
  void PressBackKey() {
    if (platform::Engine* engine = platform::Engine::Current()) engine->keyboard().Press(platform::KeyCode::Escape);
    step_();
    if (platform::Engine* engine = platform::Engine::Current()) engine->keyboard().Release(platform::KeyCode::Escape);
    step_();
  }

  static const MapInfo* CurrentMap() {
    const BattleScene* scene = LoadedScene();
    return scene != nullptr && scene->CurrentSceneWorld() != nullptr ? scene->CurrentSceneWorld()->CurrentMapData() : nullptr;
  }

  // What the result window shows.
  static std::string WindowLine(ModeResultWindow& window) {
    if (auto* cave = dynamic_cast<GoldCaveClearWindow*>(&window))
      return core::Format("the clear window shows {0}: \"{1}\" kills, this run \"{2}\"; the best {3}: \"{4}\"; bonus "
                          "\"{5}\", paid \"{6}\"",
                          TextOf(cave->mapNameLabel), TextOf(cave->killCountLabel), TextOf(cave->getGoldSumLabel),
                          TextOf(cave->bestMapNameLabel), TextOf(cave->getGoldBestSumLabel),
                          TextOf(cave->goldBonusStatLabel), TextOf(cave->goldTotalLabel));
    if (auto* lair = dynamic_cast<DragonClearWindow*>(&window))
      return core::Format("the clear window shows time \"{0}\", phase \"{1}\", score \"{2}\"", TextOf(lair->playTimeLabel),
                          TextOf(lair->phaseLabel), TextOf(lair->scoreLabel));
    if (auto* chaos = dynamic_cast<ChaosClearWindow*>(&window))
      return core::Format("the clear window shows \"{0}\", next \"{1}\", tickets \"{2}\"",
                          TextOf(chaos->mapNameNRewardTitleLabel), TextOf(chaos->nextMapNameLabel),
                          TextOf(chaos->ticketAmountLabel));
    if (auto* chaos = dynamic_cast<ChaosFailWindow*>(&window))
      return core::Format("the fail window shows \"{0}\", tickets \"{1}\"", TextOf(chaos->mapNameLabel),
                          TextOf(chaos->ticketAmountLabel));
    if (auto* cave = dynamic_cast<DokkebeClearWindow*>(&window))
      return core::Format("the clear window shows \"{0}\", kills \"{1}\", next \"{2}\"", TextOf(cave->mapNameLabel),
                          TextOf(cave->killCountLabel), TextOf(cave->nextMapNameLabel));
    if (auto* ranch = dynamic_cast<CowResultWindow*>(&window))
      return core::Format("the {0} window shows \"{1}\" left, kills \"{2}\", exp \"{3}\" at \"{4}\" = \"{5}\"",
                          dynamic_cast<CowEndWindow*>(ranch) != nullptr ? "end" : "clear", TextOf(ranch->remainTimeLabel),
                          TextOf(ranch->killCountLabel), TextOf(ranch->getExpLabel), TextOf(ranch->expBonusStatLabel),
                          TextOf(ranch->expTotalLabel));
    if (auto* failed = dynamic_cast<ModeFailWindow*>(&window))
      return core::Format("the fail window shows \"{0}\"", TextOf(failed->mapNameLabel));
    return "a result window opened";
  }

  // The run's end as a player leaves it: the result window once it opens, what it shows, its Exit;
  // without one (a give-up, an ending the world leaves by itself) the load back to the field.
  template <class TWorld>
  void LeaveByWindow(const char* tag, bool windowed) {
    if (windowed) {
      ModeResultWindow* window = nullptr;
      if (!StepUntil(step_, [&] { return (window = ActiveWindow<ModeResultWindow>()) != nullptr; })) {
        Print(tag, "no result window opened");
        return;
      }
      Print(tag, WindowLine(*window));
      if (!ClickAt(window->node(), "Popup/BtnExit")) {
        Print(tag, "the result window has no Exit button");
        return;
      }
    }
    if (!StepUntil(step_, [] { return LoadedScene() != nullptr && CurrentModeWorld<TWorld>() == nullptr; })) {
      Print(tag, "still in the mode");
      return;
    }
    const MapInfo* row = CurrentMap();
    Print(tag, core::Format("{0} for {1} {2}", windowed ? "its Exit left the mode" : "left the mode",
                            platform::EnumToString(row != nullptr ? row->type : MapType::Unknown), row != nullptr ? row->no : 0));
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
  bool EnterByLobby(const char* tag, const char* hubCall, MapDifficulty difficulty, int32_t level, const char* logTitle,
                    const char* enterCall = "OnClickEnter", const std::function<void(TLobby&)>& look = {}) {
    TLobby* lobby = OpenLobby<TLobby>(tag, hubCall);
    if (lobby == nullptr || !Select(tag, *lobby, difficulty, level > 0 ? level : lobby->CurrentLevel())) return false;
    if (look) look(*lobby);
    const size_t logsBefore = LogCount(logTitle);
    const std::string button = std::string(enterCall) == "OnClickEnter" ? "Enter" : "the free entry's button";
    if (!Press(lobby->node(), enterCall)) {
      PrintPlay(tag, "lobby", "no " + button + " to press");
      return false;
    }
    const std::string log = LogLine(logTitle, logsBefore);
    PrintPlay(tag, "lobby", button + " pressed; " + (log.empty() ? std::string("no entry log reached the server") : log));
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
};

}  // namespace

void RunGoldCavePlay(UserData& user, std::function<void()> step, std::function<nlohmann::ordered_json()> storedLogs) {
  if (!GameSceneManager::HasInstance() || user.CurrentHero() == nullptr) return;
  GameSceneManager::Instance()->Resume();
  ModeRuns runs(user, std::move(step), std::move(storedLogs));
  runs.PlayGoldCave();
  runs.CloseHub();
  GameSceneManager::Instance()->Pause();
}

void RunDragonDokkebePlay(UserData& user, std::function<void()> step,
                          std::function<nlohmann::ordered_json()> storedLogs) {
  HeroData* hero = user.CurrentHero();
  if (!GameSceneManager::HasInstance() || hero == nullptr) return;
  GameSceneManager::Instance()->Resume();
  ModeRuns runs(user, std::move(step), std::move(storedLogs));
  runs.PlayDragon(*hero);
  runs.SweepDragon();
  runs.GiveUpDokkebe(*hero);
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
  runs.PlayChaos();
  runs.PlayCow(1, 0);
  runs.PlayCow(2, kCowEndAtKills);
  runs.CloseHub();
  GameSceneManager::Instance()->Pause();
}

}  // namespace demo
