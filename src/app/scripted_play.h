#pragma once
// A short scripted play of the hero once the battle scene is up, standing in for the field: kills
// reported to the missions and guide quests, the first-clear drop group supplied, experience over
// several levels, the map cleared and the next one entered. It prints what changed.
#include <nlohmann/json.hpp>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/object.h"

#include "platform/routine.h"

class HeroData;
class UserData;
class MainScene;
class BattleScene;

namespace app {

// A saved record as the demo prints it: its JSON text.
template <class T>
std::string Json(const T& record) {
  nlohmann::ordered_json j;
  to_json(j, record);
  return j.dump();
}

void RunScriptedPlay(UserData& user);
// Learns two active skills and slots them, learns a passive and shows its stat.
void RunSkillPlay(UserData& user);
// Promotes the spare weapon copies in bulk and prints the weapons before and after.
void RunBulkPromotionPlay(UserData& user);
// Loads and prints the map templates, skeletons, monster sprite libraries, UI pictures and the
// hero's preloads; the lines come as their loads end.
void RunScriptedPlayAssets(UserData& user);
// The bonus parts: book and daily-pass kills, a pet, a title, gold training, a UTC midnight and
// the slot-option dice.
void RunScriptedPlayProgress(UserData& user);
// The growth windows' steps: level-up, upgrade, transfer, select box, decomposition and a switch.
void RunGrowthPlay(UserData& user);
// Purchases of each price type and two weapon summons, run over the following frames; it prints
// what happened when it ends. A handle that runs nothing when there is no player or manager.
platform::RoutineHandle RunShopPlay(UserData& user);
// The launch as the player sees it, printed as it changes: the splash and company logos, the sizes
// to download, the download question (answered yes, as a player would), each label's progress and
// the title's texts. Called after every frame; nothing once the title scene has ended.
void StepTitleLaunchPlay();
// Other players' view of the hero, the older shop's lists and (with the overlay on) the stat
// overlay's lines.
void RunScriptedPlayRecords(UserData& user);
// Starts the buff clock at the server time, before the player loads, so the saved item buff runs
// on from the load.
void StartBuffClock();
// The hero's saved buffs, the online buffs of its level, and the stats with the buffs.
void RunBuffPlay(UserData& user);
// The item buffs' time left, on unscaled time whatever the game speed.
std::string BuffTimeReport(const UserData& user);

// In the town, standing in for the room client and the windows: the hero's room stream as a second
// player of the in-process hub reads it for a few ticks, a room chat line sent offline, and three
// window renderers (the hero, a monster, an NPC) with their places, facings and party. `step` runs
// one frame.
void RunRoomSyncPlay(HeroData& heroData, const std::function<void()>& step);

// The launch's sign-in played as a player plays it, one look after every frame: the terms
// accepted, the guest button of the login panel tapped and its warning confirmed; then what the
// main scene's login did (the signed-in player, the account loaded, the offline reward step) up
// to the battle scene. The lines wait until asked for, so that a run prints them in one place.
class LoginPlay {
 public:
  void Step();
  // The login handed over to the battle scene (or stopped) and the next scene is current.
  bool Finished() const { return finished_; }
  bool LoginDone() const { return loginDone_; }
  // The login built a new account (nothing was saved before).
  bool NewAccount() const { return newAccount_; }
  const std::string& Lines() const { return lines_; }

 private:
  void Print(const std::string& line);
  void ReportLogin(const MainScene& scene);

  std::string lines_;
  bool cachedKnown_ = false;
  bool cached_ = false;
  bool termsAccepted_ = false;
  bool guestChosen_ = false;
  bool warningConfirmed_ = false;
  bool signedIn_ = false;
  bool subscribed_ = false;
  bool loginDone_ = false;
  bool newAccount_ = false;
  bool finished_ = false;
};

// The field road once the battle scene is up, one look after every frame: each load, kills, gold
// credited, level-ups, the boss, first clears, warps, the deaths and the rebirths, printed as they
// happen. It presses the next-map button, the boss button at the map's boss count and, after a
// death, the paid rebirth (the town rebirth once the gems are spent), standing in for the HUD and
// the death window. The road goes on after a rebirth; its kills are also counted by ten minutes of
// game time.
class BattlePlay {
 public:
  static constexpr float KILL_STRETCH_SECONDS = 600.0f;

  void Step();
  std::string Summary() const;
  // The paid rebirth was pressed and its save has not answered yet.
  bool RebirthPending() const { return rebirthPressed_ && deadAt_ >= 0.0f; }
  // Kills of each ten minutes of game time since the road began, the last one maybe partial.
  const std::vector<int>& KillsByStretch() const { return stretchKills_; }

 private:
  void Print(const std::string& line);

  platform::ObjectRef<BattleScene> scene_;
  std::vector<std::string> summary_;
  float loadedAt_ = 0.0f;
  float deadAt_ = -1.0f;
  bool nextPressed_ = false;
  bool bossPressed_ = false;
  bool rebirthPressed_ = false;
  bool warpSeen_ = false;
  bool lastClear_ = false;
  int lastKills_ = -1;
  int lastLevel_ = 0;
  int64_t lastGold_ = 0;
  std::string lastMap_;
  bool townRebirthPressed_ = false;
  float roadStart_ = -1.0f;
  std::vector<int> stretchKills_;
  int loads_ = 0, warps_ = 0, kills_ = 0, clears_ = 0, deaths_ = 0, rebirths_ = 0, townRebirths_ = 0;
  int64_t credited_ = 0;
};

}  // namespace app
