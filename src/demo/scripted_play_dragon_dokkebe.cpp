// A Dragon run and a Dokkebe run after the Gold Cave runs, entered as their lobbies would and left
// as their result windows' exits would; the lobbies and windows themselves are not built. The
// Dragon run prints its phases with the score of each, the recount, the best, the rewards and what
// the saved document holds; the Dokkebe run plays to its clear and prints the merged rewards in
// their order, the ticket, the best floor and the save. Each prints its game log.
#include <nlohmann/json.hpp>

#include <cstdio>
#include <functional>
#include <string>

#include "app/scenes/battle_scene.h"
#include "app/scenes/game_scene_manager.h"
#include "demo/scripted_play.h"
#include "demo/scripted_play_steps.h"
#include "battle/world/modes/dokkebe/dokkebe_dungeon.h"
#include "battle/world/modes/dokkebe/dokkebe_map_info.h"
#include "battle/world/modes/dragon/dragon_dungeon.h"
#include "battle/world/modes/dragon/dragon_map_info.h"
#include "core/composite_format.h"
#include "model/items/reward_item_data.h"
#include "model/player/dokkebe_mode_clear_data.h"
#include "model/player/dragon_clear_data.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "net/cloud_save_manager.h"
#include "platform/enum_names.h"

namespace app {

namespace {

using ZELRA::Dokkebe::DokkebeDungeon;
using ZELRA::Dokkebe::DokkebeModeClearData;
using ZELRA::Dragon::DragonClearData;
using ZELRA::Dragon::DragonDungeon;

// Handed to Enter as the map number, so the floor and the map number are the same thing here.
constexpr int kDokkebeFloor = 1;

// The type is written by name and the grade as its number.
std::string RewardText(const Item::RewardItemData& reward) {
  return core::Format("{0} {1} x{2} (grade {3})", platform::EnumToString(reward.type()), reward.no, reward.count,
                      static_cast<int>(reward.grade));
}

// Plays one run of each mode along the same path: note the tickets and the logs already stored,
// enter, step until the world says it is finished, print by its ending, read the save back, print
// the game log and leave. The values from before must be taken ahead of Enter, since the run
// changes them. Both runs work through the same step function and log source, and each must leave
// its mode before the next can enter from the field.
class ModeRuns {
 public:
  ModeRuns(std::function<void()> step, std::function<nlohmann::ordered_json()> storedLogs)
      : step_(std::move(step)), storedLogs_(std::move(storedLogs)) {}

  // Follows the lair while it runs and prints a line at each change of phase, then sorts out how
  // the run ended.
  void PlayDragon(HeroData& hero) {
    const char* tag = "dragon";
    DragonClearData* record = dynamic_cast<DragonClearData*>(hero.modeProgress.GetClearData(MapType::Dragon));
    // Counted before entering, so that PrintLog can tell this run's log from those of earlier
    // runs.
    const int seen = LogCount("드래곤 던전");
    const int64_t ticketsBefore = hero.wealth.Get(DragonDungeon::TICKET_TYPE);
    Print(tag, core::Format("tickets {0}, best score {1}; entering the lair as the lobby would", ticketsBefore,
                            record != nullptr ? record->BestScore.ToString() : "?"));
    DragonDungeon* lair = Enter<DragonDungeon>(tag, MapType::Dragon, ZELRA::Dragon::DragonMapTable::DRAGON_MAP_ID);
    if (lair == nullptr || record == nullptr) return;
    int32_t phase = 0;
    // The score at which the current phase began. With 500 at one change and 800 at the next, the
    // phase between them is credited with 300.
    CustomBigInteger phaseStart;
    bool playing = false;
    StepUntil(step_, [&] {
      // The phase is first taken when play begins; until then the starting 0 is not compared, so
      // it is never reported as a phase that was played.
      if (!playing && lair->CurrentStatus() == World::Status::Playing) {
        playing = true;
        phase = lair->CurrentPhase();
        Print(tag, core::Format("go: {0} s, phase {1}", lair->RemainTime(), phase));
      }
      // Looked at once per check, so the time and score are those of the check that noticed the
      // change. The new phase is named first, then what the finished one scored.
      if (playing && lair->CurrentPhase() != phase) {
        Print(tag, core::Format("phase {0} at {1} s: phase {2} scored {3}", lair->CurrentPhase(), lair->PlayTime(), phase,
                                (lair->Score() - phaseStart).ToString()));
        phase = lair->CurrentPhase();
        phaseStart = lair->Score();
      }
      return lair->IsFinish();
    });
    // The last phase ends with the run and not with a change of phase, so its score is settled
    // here.
    Print(tag, core::Format("the run ended at {0} s: phase {1} scored {2}; score {3} in {4} hit groups", lair->PlayTime(),
                            phase, (lair->Score() - phaseStart).ToString(), lair->Score().ToString(),
                            lair->GetScoreHistory().size()));
    // Kept as it was at the finish, because LastEnding can move on from Saving while the save is
    // awaited below. The branches and the log check go by this copy.
    const DragonDungeon::Ending ending = lair->LastEnding();
    // All three follow a pay-out: the save may still be under way, or already be done or failed by
    // the time the wait returns.
    const bool paid = ending == DragonDungeon::Ending::Saving || ending == DragonDungeon::Ending::ResultShown ||
                      ending == DragonDungeon::Ending::SaveFailed;
    if (const ZELRA::Dragon::DragonResultData* result = lair->ResultData(); result != nullptr && paid) {
      Print(tag, core::Format("recounted {0}; phase reached {1}; {2}; ticket {3} -> {4}", result->strScore(), result->phase,
                              result->isNewRecord ? "a new best" : "not above the best", ticketsBefore,
                              hero.wealth.Get(DragonDungeon::TICKET_TYPE)));
      Print(tag, core::Format("best: score {0}, phase {1}, at {2}", record->BestScore.ToString(), record->BestPhase,
                              record->BestTime));
      if (result->rewards != nullptr)
        for (const Item::RewardItemData& reward : *result->rewards) Print(tag, "reward " + RewardText(reward));
      // LastEnding is asked afresh, since the copy above would stay at Saving for good.
      StepUntil(step_, [&] { return lair->LastEnding() != DragonDungeon::Ending::Saving; });
      Print(tag, lair->LastEnding() == DragonDungeon::Ending::ResultShown
                     ? "the result was saved; the clear window would open here"
                     : "the result save failed: the dialog asks to leave");
      // Read only after the wait for the save, so that the document can hold this run's result.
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
      PrintLog(tag, "드래곤 던전", seen);
    Leave<DragonDungeon>(tag);
  }

  // Plays one floor until it is cleared or its time runs out. The kills are followed through the
  // hero's clear record, and the rewards through the cave's own list.
  void PlayDokkebe(HeroData& hero) {
    const char* tag = "dokkebe";
    auto* record = dynamic_cast<DokkebeModeClearData*>(hero.modeProgress.GetClearData(MapType::Dokkebe));
    const int seen = LogCount("도깨비 동굴");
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
      // Reports by tens: 9 kills give 0 and print nothing, 10 give 1 and print. A jump from 8 to
      // 23 gives 2 at once and prints a single line.
      if (record->killCount / 10 > lastTens) {
        lastTens = record->killCount / 10;
        Print(tag, core::Format("{0} kills with {1} s left; {2} rewards gathered", record->killCount, cave->RemainTime(),
                                cave->RewardList().size()));
      }
      return cave->IsFinish();
    });
    const ZELRA::Dokkebe::DokkebeResultData* result = cave->ResultData();
    const DokkebeDungeon::Ending ending = cave->LastEnding();
    // The endings without a pay-out are sorted out first, so the last branch can rely on a result
    // that is not null.
    if (ending == DokkebeDungeon::Ending::NoTicket) {
      Print(tag, core::Format("no ticket: {0} gathered rewards are lost and the mode is left after the toast",
                              cave->RewardList().size()));
    } else if (ending == DokkebeDungeon::Ending::GrantFailed) {
      Print(tag, "the pay-out was refused");
    } else if (result == nullptr || ending == DokkebeDungeon::Ending::Failed) {
      Print(tag, "nothing gathered: the failure window would open here; nothing spent");
    } else {
      // A run that timed out with rewards gathered is paid as well, so isClear decides the
      // wording.
      Print(tag, core::Format("{0} with {1} kills and {2} s left", result->isClear ? "cleared" : "timed out",
                              result->killCount, cave->RemainTime()));
      if (result->rewards != nullptr)
        for (const Item::RewardItemData& reward : *result->rewards) Print(tag, "reward " + RewardText(reward));
      Print(tag, core::Format("ticket {0} -> {1}; best floor {2} with {3} kills ({4})", ticketsBefore,
                              hero.wealth.Get(DokkebeDungeon::TICKET_TYPE), record->BestFloor, record->BestKillCount,
                              result->isNewRecord ? "a new best" : "not above the best"));
      StepUntil(step_, [&] { return cave->LastEnding() != DokkebeDungeon::Ending::Saving; });
      Print(tag, cave->LastEnding() == DokkebeDungeon::Ending::ResultShown
                     ? "the result was saved; the clear window would open here"
                     : "the result save failed: the dialog asks to leave");
      // The empty second path is skipped by ReadBack, so one member is read here.
      ReadBack(tag, {"clearLev", "dokkebe"}, {});
    }
    if (ending != DokkebeDungeon::Ending::NoTicket && ending != DokkebeDungeon::Ending::GrantFailed)
      PrintLog(tag, "도깨비 동굴", seen);
    Leave<DokkebeDungeon>(tag);
  }

 private:
  static void Print(const char* tag, const std::string& line) { std::printf("%s: %s\n", tag, line.c_str()); }

  // Goes through three stages: a loaded battle scene, the scene accepting the mode, and a world of
  // type TWorld becoming the current one. Each failure prints its own line and returns null, so
  // callers need not explain it again.
  template <class TWorld>
  TWorld* Enter(const char* tag, MapType type, int mapId) {
    BattleScene* field = nullptr;
    if (!StepUntil(step_, [&] { return (field = LoadedScene()) != nullptr; })) {
      Print(tag, "no battle scene to enter the mode from");
      return nullptr;
    }
    if (!field->EnterMode(type, mapId)) {
      Print(tag, "the battle scene refused the mode");
      return nullptr;
    }
    TWorld* world = nullptr;
    // EnterMode returning true does not yet mean that the world is there, so it is waited for, and
    // the pointer that ended the wait is returned.
    if (!StepUntil(step_, [&] { return (world = CurrentModeWorld<TWorld>()) != nullptr; })) {
      Print(tag, "the mode did not load");
      return nullptr;
    }
    return world;
  }

  // Standing in for the result window's exit.
  template <class TWorld>
  void Leave(const char* tag) {
    // Without a loaded scene there is nothing to exit, and the wait below still runs.
    if (BattleScene* scene = LoadedScene()) scene->ExitMode();
    // Both conditions are needed: a missing mode world alone would also hold while no scene is
    // loaded, and the map is read from the scene next.
    StepUntil(step_, [] { return LoadedScene() != nullptr && CurrentModeWorld<TWorld>() == nullptr; });
    // Fetched again after the exit instead of reusing the pointer from before. If the scene, its
    // world or its map row is missing, the line names Unknown and 0.
    const BattleScene* back = LoadedScene();
    const MapInfo* row =
        back != nullptr && back->CurrentSceneWorld() != nullptr ? back->CurrentSceneWorld()->CurrentMapData() : nullptr;
    Print(tag, core::Format("left the mode for {0} {1}", platform::EnumToString(row != nullptr ? row->type : MapType::Unknown),
                            row != nullptr ? row->no : 0));
  }

  // Members of the document the embedded cloud save holds now, each a path of keys.
  void ReadBack(const char* tag, std::vector<std::string> first, std::vector<std::string> second) {
    // Set first in the callback, so the wait also ends when loading failed or the data key is
    // absent. In those cases no line was added, and the fallback line is printed instead.
    bool done = false;
    std::vector<std::string> lines;
    CloudSaveManager::Instance()->LoadAllAsync().OnCompleted([&](const auto& loaded) {
      done = true;
      if (!loaded.succeeded()) return;
      const auto item = loaded.result().find(CloudSaveManager::kDataKey);
      if (item == loaded.result().end()) return;
      // Parsing without exceptions turns malformed text into a discarded value. That is not an
      // object, so each path then reads "none".
      const auto document = nlohmann::ordered_json::parse(item->second.valueJson, nullptr, false);
      for (const std::vector<std::string>* path : {&first, &second}) {
        if (path->empty()) continue;
        const nlohmann::ordered_json* at = &document;
        std::string name;
        for (const std::string& key : *path) {
          name += name.empty() ? key : "." + key;
          // Steps one key deeper, checking first that the key exists, as the const lookup requires
          // it. For clearLev and dragon the name grows from "clearLev" to "clearLev.dragon". A
          // missing key ends the walk, so the printed name stops at the key that was not found.
          at = at->is_object() && at->contains(key) ? &(*at)[key] : nullptr;
          if (at == nullptr) break;
        }
        lines.push_back("cloud save " + name + " = " + (at != nullptr ? at->dump() : "none"));
      }
    });
    StepUntil(step_, [&] { return done; });
    if (lines.empty()) lines.push_back("the cloud save was not read back");
    for (const std::string& line : lines) Print(tag, line);
  }

  // Counts all stored logs with this title, from earlier runs too, so only the difference between
  // two calls says anything about one run.
  int LogCount(const std::string& title) const {
    int count = 0;
    if (storedLogs_)
      for (const auto& body : storedLogs_())
        if (body.value("content", std::string()) == title) ++count;
    return count;
  }

  // Waits for more logs of the title than were there before the run: with 2 seen, it takes a
  // third. Without a log source it returns silently.
  void PrintLog(const char* tag, const std::string& title, int seen) {
    if (!storedLogs_) return;
    if (!StepUntil(step_, [&] { return LogCount(title) > seen; })) {
      Print(tag, "no game log of the mode reached the server");
      return;
    }
    nlohmann::ordered_json last;
    // Keeps overwriting, so the last match in the list is the one printed.
    for (const auto& body : storedLogs_())
      if (body.value("content", std::string()) == title) last = body;
    Print(tag, core::Format("game log \"{0}\" {1} {2}", last.value("content", std::string()),
                            last.value("subcontent", std::string()), last.contains("record") ? last["record"].dump() : "[]"));
  }

  std::function<void()> step_;
  // May be empty: LogCount then gives 0 and PrintLog does nothing.
  std::function<nlohmann::ordered_json()> storedLogs_;
};

}  // namespace

// Returns before Resume when there is no scene manager or no hero; otherwise Resume and Pause
// enclose both runs.
void RunDragonDokkebePlay(UserData& user, std::function<void()> step,
                          std::function<nlohmann::ordered_json()> storedLogs) {
  HeroData* hero = user.CurrentHero();
  if (!GameSceneManager::HasInstance() || hero == nullptr) return;
  GameSceneManager::Instance()->Resume();
  // Both functions are moved into the runner and must not be used here afterwards.
  ModeRuns runs(std::move(step), std::move(storedLogs));
  // The Dragon run leaves its mode before the Dokkebe run asks the battle scene for the next one.
  runs.PlayDragon(*hero);
  runs.PlayDokkebe(*hero);
  GameSceneManager::Instance()->Pause();
}

}  // namespace app
