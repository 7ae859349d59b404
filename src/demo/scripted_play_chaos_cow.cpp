// Two Chaos tower runs and two Cow ranch runs after the Gold Cave: the first Nightmare floor cleared
// for the first time (its first-clear and reward lists, the ticket, the save, the game log), the
// same floor again paying its reward group only, a Cow run paid in experience with its time and
// experience bonuses, and a Cow run with auto battle off that gathers nothing. The demo enters each
// mode as the lobby would and leaves it as the result windows' exit would; the lobbies and the
// windows themselves are not built.
#include <nlohmann/json.hpp>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/scenes/battle_scene.h"
#include "app/scenes/game_scene_manager.h"
#include "demo/scripted_play.h"
#include "demo/scripted_play_steps.h"
#include "battle/characters/ai_battle_type.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/hero.h"
#include "battle/world/cow_map_info.h"
#include "battle/world/modes/chaos/chaos_dungeon.h"
#include "battle/world/modes/chaos/chaos_map_info.h"
#include "battle/world/modes/cow/cow_dungeon.h"
#include "core/composite_format.h"
#include "core/string_manager.h"
#include "data/table_manager.h"
#include "model/items/item_info.h"
#include "model/player/cow_mode_clear_data.h"
#include "model/player/hero_data.h"
#include "model/player/mode_clear_data.h"
#include "model/player/user_data.h"
#include "net/cloud_save_manager.h"
#include "net/network_manager.h"
#include "platform/enum_names.h"

namespace app {

namespace {

// The first Nightmare floor: the sample hero has cleared Hard 1, which opens it, and never this.
constexpr int kChaosMapId = 20201;
// The second Cow floor, a hundred monsters.
constexpr int kCowMapId = 30002;

// The mode name is the prefix of each line, so the output of the two modes can be told apart.
void Print(const char* mode, const std::string& line) { std::printf("%s: %s\n", mode, line.c_str()); }

// Joins the rewards as name and count, such as "Gold x50, 1203 x2", where 1203 stands for an item
// number without a table row. An empty list gives "nothing".
std::string RewardText(const std::vector<Item::RewardItemData>& rewards) {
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

// Plays a mode from entry to exit. Both plays have the same shape: Enter, wait for the mode's
// world, watch the run while step_ moves the game on, print the result and the log, then Leave.
// The object keeps a reference to the user data, which must outlive it, and its own copies of the
// two callbacks.
class ModeRuns {
 public:
  ModeRuns(UserData& user, std::function<void()> step, std::function<nlohmann::ordered_json()> storedLogs)
      : user_(user), step_(std::move(step)), storedLogs_(std::move(storedLogs)) {}

  // The run number is for the printed lines alone. The record is the hero's own progress entry,
  // read while the run changes it, so the kill count is live.
  void PlayChaos(int run) {
    HeroData* hero = user_.CurrentHero();
    ModeClearData* record = hero != nullptr ? hero->modeProgress.GetClearData(MapType::Chaos) : nullptr;
    if (record == nullptr || !Enter("chaos", MapType::Chaos, kChaosMapId, run)) return;
    // Read after Enter, which may have granted a ticket, so the "before" figure includes it.
    const int64_t ticketsBefore = hero->wealth.Get(ChaosDungeon::TICKET_TYPE);
    ChaosDungeon* tower = nullptr;
    // The condition also stores the world it finds. The mode's world is not there at once after
    // EnterMode, so the pointer is filled in while stepping.
    if (!StepUntil(step_, [&] { return (tower = CurrentModeWorld<ChaosDungeon>()) != nullptr; })) {
      Print("chaos", "the Chaos tower did not load");
      return;
    }
    const ChaosMapInfo* floor = tower->ChaosMap();
    // Argument 1 appears twice on purpose: the floor's monster_max is both the number standing and
    // the number of kills that brings the boss.
    Print("chaos", core::Format("{0}: {1} monsters stand; the boss comes at {1} kills; {2} s", floor->GetMapName(),
                                floor->monster_max, ChaosMapInfo::LIMIT_TIME));
    // Taken before the fight so that PrintLog can tell this run's log from earlier ones. The title
    // is compared whole with the log's content field, so it must match exactly.
    const size_t logsBefore = LogCount("혼돈의 탑");
    int32_t lastKills = 0;
    bool playing = false, bossCalled = false;
    // Turns state changes into lines: the flags and lastKills make each change print once. The
    // outcome of the wait is not looked at, since the branch below goes by the tower's clear state
    // and result.
    StepUntil(step_, [&] {
      if (!playing && tower->CurrentStatus() == World::Status::Playing) {
        playing = true;
        Print("chaos", core::Format("go after the countdown: {0} s", tower->RemainTime()));
      }
      // Several kills between two checks give one line with the newest count, so going from 2 to 4
      // prints "kill 4" alone.
      if (record->killCount != lastKills) {
        lastKills = record->killCount;
        Print("chaos", core::Format("kill {0}", lastKills));
      }
      if (!bossCalled && tower->IsBossSpawned()) {
        bossCalled = true;
        Print("chaos", "the boss is called");
      }
      return tower->CurrentStatus() == World::Status::Finish;
    });
    const ChaosResultData* result = tower->ResultData();
    if (tower->IsStageClear() && result != nullptr) {
      Print("chaos", core::Format("the boss fell with {0} s left: cleared", tower->RemainTime()));
      Print("chaos", core::Format("first-clear rewards: {0}", RewardText(*result->firstClearRewards)));
      Print("chaos", core::Format("rewards: {0}", RewardText(*result->rewards)));
      Print("chaos", core::Format("a ticket was spent: {0} -> {1}; best Nightmare floor {2}", ticketsBefore,
                                  hero->wealth.Get(ChaosDungeon::TICKET_TYPE), record->GetRecord(3)));
      // The ending is read after the clear presentation is over, because it decides which of the
      // two lines below is true.
      StepUntil(step_, [&] { return !tower->IsPresentingClear(); });
      Print("chaos", tower->LastEnding() == ChaosDungeon::Ending::ResultShown
                         ? "the slow motion ended and the clear save was confirmed; the clear window would open here"
                         : "the clear save failed: the dialog asks to leave");
    } else {
      Print("chaos", core::Format("the run failed; nothing spent (tickets {0}); the fail window would open here",
                                  hero->wealth.Get(ChaosDungeon::TICKET_TYPE)));
    }
    // Done after a clear and after a failure alike, and before leaving the mode.
    PrintLog("chaos", "혼돈의 탑", logsBefore);
    Leave("chaos");
  }

  // Follows the same path as PlayChaos. With autoBattle false the hero is told not to fight by
  // itself once the ranch is up, to bring about a run that gathers nothing.
  void PlayCow(int run, bool autoBattle) {
    HeroData* hero = user_.CurrentHero();
    // The cast is needed for ExpRecord, which is read below. A record of another type gives null
    // and ends the play just as a missing one does.
    auto* record = hero != nullptr ? dynamic_cast<CowModeClearData*>(hero->modeProgress.GetClearData(MapType::Cow))
                                   : nullptr;
    if (record == nullptr || !Enter("cow", MapType::Cow, kCowMapId, run)) return;
    const int64_t ticketsBefore = hero->wealth.Get(CowDungeon::TICKET_TYPE);
    CowDungeon* ranch = nullptr;
    if (!StepUntil(step_, [&] { return (ranch = CurrentModeWorld<CowDungeon>()) != nullptr; })) {
      Print("cow", "the Cow ranch did not load");
      return;
    }
    Print("cow", core::Format("{0}: {1} monsters in waves of up to 30; {2} s", ranch->CowMap()->GetMapName(),
                              ranch->CowMap()->monster_max, CowMapInfo::LIMIT_TIME));
    // The switch needs the player's hero in the world. If there is none, nothing is printed and
    // the run goes on as it is.
    if (!autoBattle)
      if (Hero* me = CharacterManager::MyCharacter.Get()) {
        // Standing in for the HUD's auto-battle switch.
        me->SetAutoBattle(AIBattleType::None);
        Print("cow", "auto battle switched off");
      }
    const size_t logsBefore = LogCount("카우 목장");
    // Kept because the payout can raise hero->level before the result line is printed.
    const int32_t levelBefore = hero->level;
    int32_t lastKills = 0;
    StepUntil(step_, [&] {
      if (record->killCount != lastKills) {
        lastKills = record->killCount;
        // Prints when the count seen is a multiple of ten, to keep a hundred kills from filling
        // the output. A jump from 19 to 21 between two checks skips the line for 20.
        if (lastKills % 10 == 0) Print("cow", core::Format("kill {0}: {1} exp gathered", lastKills, ranch->TotalExp()));
      }
      return ranch->IsFinish();
    });
    // No time left is reported as a time-out; one second or more left means the run ended early.
    Print("cow", core::Format("the run ended {0} with {1} kills and {2} exp gathered",
                              ranch->RemainTime() <= 0 ? "by time-out" : "before the time", record->killCount,
                              ranch->TotalExp()));
    const CowResultData* result = ranch->ResultData();
    // A missing result is treated as a failure, so the branch below can read it freely.
    if (ranch->LastEnding() == CowDungeon::Ending::Failed || result == nullptr) {
      Print("cow", core::Format("failed: nothing gathered; nothing spent (tickets {0}); the fail window would open here",
                                hero->wealth.Get(CowDungeon::TICKET_TYPE)));
    } else {
      Print("cow", core::Format("time bonus {0}% = {1} exp on a base of {2} ({3})", result->timeBonusPercent,
                                result->expTimeBonus, result->expBase,
                                result->isClear ? "every monster killed" : "not every monster killed"));
      // The inner call formats the percentage on its own, with at most two decimals: 12.5 stays
      // "12.5" and 20 becomes "20".
      Print("cow", core::Format("paid {0} exp with the experience bonus of {1}%; level {2} -> {3}{4}", result->expTotal,
                                core::Format("{0:0.##}", result->statBonusPercent), levelBefore, hero->level,
                                result->isLevelUp ? " (level-up)" : ""));
      Print("cow", core::Format("a ticket was spent: {0} -> {1}", ticketsBefore, hero->wealth.Get(CowDungeon::TICKET_TYPE)));
      // Prints the record the hero holds after the run, whether or not this run set it; the suffix
      // tells which.
      Print("cow", core::Format("record: floor {0}, {1} kills, {2} s left{3}", record->ExpRecord.level,
                                record->ExpRecord.killCount, record->ExpRecord.remainTime,
                                result->isNewRecord ? " (a new record)" : ""));
      // While the ending is Saving the outcome is not known. Waiting here also puts the read-back
      // below after the save has been answered.
      StepUntil(step_, [&] { return ranch->LastEnding() != CowDungeon::Ending::Saving; });
      Print("cow", ranch->LastEnding() == CowDungeon::Ending::ResultShown
                       ? core::Format("the result was saved; the {0} window would open here", result->isClear ? "clear" : "end")
                       : "the result save failed: the dialog asks to leave");
      ReadBackCowRecord();
    }
    PrintLog("cow", "카우 목장", logsBefore);
    Leave("cow");
  }

 private:
  // Gets the hero into the mode, or returns false after printing why not. True means the battle
  // scene took the request; the callers still wait for the world to load.
  bool Enter(const char* mode, MapType type, int mapId, int run) {
    BattleScene* field = nullptr;
    // A scene change may still be under way, so the loaded battle scene is waited for instead of
    // being taken at once.
    if (!StepUntil(step_, [&] { return (field = LoadedScene()) != nullptr; })) {
      Print(mode, "no battle scene to enter the mode from");
      return false;
    }
    HeroData* hero = user_.CurrentHero();
    // Chaos has its own ticket and any other type falls to the Cow ticket, so a third mode would
    // need its own case here.
    const GoodsType ticket = type == MapType::Chaos ? ChaosDungeon::TICKET_TYPE : CowDungeon::TICKET_TYPE;
    // The lobby lets no one in without a ticket: a player would buy one first (a later run on the
    // same data folder has spent the sample's tickets).
    if (hero->wealth.Get(ticket) <= 0) {
      hero->wealth.Add(ticket, 1);
      // Adding to the wealth changes the local value; this marks the ticket type as data to be
      // saved.
      NetworkManager::Instance()->AddSaveDataType({ticket});
      Print(mode, core::Format("run {0}: no ticket left; one granted, standing in for the shop", run));
    }
    Print(mode, core::Format("run {0}: tickets {1}; entering the mode as the lobby would", run, hero->wealth.Get(ticket)));
    // A refusal ends the attempt, but a ticket granted above stays with the hero.
    if (!field->EnterMode(type, mapId)) {
      Print(mode, "the battle scene refused the mode");
      return false;
    }
    return true;
  }

  // Standing in for the result (or fail) window's exit.
  void Leave(const char* mode) {
    // With no loaded scene there is nothing to exit, and the wait below still runs.
    if (BattleScene* scene = LoadedScene()) scene->ExitMode();
    // Serves both modes, so it checks that neither world is current. A battle scene must be loaded
    // as well, since both worlds are also absent in the middle of a scene change.
    StepUntil(step_, [] {
      return LoadedScene() != nullptr && CurrentModeWorld<ChaosDungeon>() == nullptr && CurrentModeWorld<CowDungeon>() == nullptr;
    });
    const BattleScene* back = LoadedScene();
    // Scene, world and map row may each be missing if the wait ended early; the line then shows
    // the Unknown type and number 0.
    const MapInfo* row = back != nullptr && back->CurrentSceneWorld() != nullptr ? back->CurrentSceneWorld()->CurrentMapData()
                                                                                 : nullptr;
    Print(mode, core::Format("left the mode for {0} {1}", platform::EnumToString(row != nullptr ? row->type : MapType::Unknown),
                             row != nullptr ? row->no : 0));
  }

  // Fetches the stored logs anew on each call and counts exact title matches. Without a log source
  // the count is 0.
  size_t LogCount(const std::string& title) const {
    size_t count = 0;
    if (storedLogs_)
      for (const auto& body : storedLogs_())
        if (body.value("content", std::string()) == title) ++count;
    return count;
  }

  // The mode's newest game log once the loopback server has stored it.
  void PrintLog(const char* mode, const std::string& title, size_t before) {
    // The log source is optional; without it the play runs the same and prints nothing about logs.
    if (!storedLogs_) return;
    nlohmann::ordered_json last;
    // The log reaches the server some time after the run, so stepping goes on until the count
    // passes the one taken before. The loop then keeps the last match, which is the newest as long
    // as the logs come in the order they were stored.
    if (StepUntil(step_, [&] { return LogCount(title) > before; }))
      for (const auto& body : storedLogs_())
        if (body.value("content", std::string()) == title) last = body;
    // A new json value is null, so this still holds when the wait ended without a new log.
    if (last.is_null()) {
      Print(mode, "no game log of the mode reached the server");
      return;
    }
    // Fields that are absent print as empty text, and a missing record as "[]", so an incomplete
    // log still gives a line.
    Print(mode, core::Format("game log \"{0}\" {1} {2}", last.value("content", std::string()),
                             last.value("subcontent", std::string()), last.contains("record") ? last["record"].dump() : "[]"));
  }

  // The clearLev member "cowRanch" as the embedded cloud save holds it now.
  void ReadBackCowRecord() {
    // The load answers through a callback, which sets this flag while the game is stepped. The
    // text below is what gets printed unless the member is found.
    bool done = false;
    std::string line = "the cloud save was not read back";
    CloudSaveManager::Instance()->LoadAllAsync().OnCompleted([&](const auto& loaded) {
      // Set before the checks, so a failed load or a missing key ends the wait too.
      done = true;
      if (!loaded.succeeded()) return;
      const auto item = loaded.result().find(CloudSaveManager::kDataKey);
      if (item == loaded.result().end()) return;
      // The last argument turns parse exceptions off. Malformed text gives a discarded value,
      // which is not an object and so fails the check below.
      const auto document = nlohmann::ordered_json::parse(item->second.valueJson, nullptr, false);
      if (document.is_object() && document.contains("clearLev") && document["clearLev"].contains("cowRanch"))
        line = "cloud save clearLev.cowRanch = " + document["clearLev"]["cowRanch"].dump();
    });
    StepUntil(step_, [&] { return done; });
    Print("cow", line);
  }

  UserData& user_;
  std::function<void()> step_;
  std::function<nlohmann::ordered_json()> storedLogs_;
};

}  // namespace

// Resumes the scene manager for the four runs and pauses it again after them; the early return
// comes before the resume, so the two stay paired. The order matters: the second Chaos run needs
// the floor cleared by the first, and the Cow run without auto battle comes last.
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

}  // namespace app
