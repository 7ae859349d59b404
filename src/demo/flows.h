#pragma once
// The headless demo's flows, as the executable calls them: one section per file of src/demo/, in
// the order the flows first run. The launch and the sign-in look after every frame until the
// battle scene is up; the opening play runs on its first frame; then, once the boot's answers are
// in, the shop and the ads, the platform services, the rooms in the town, the spend confirmation
// and the inventory; the field road for the frames asked; the chat and the online rooms; the five
// dungeon modes; the bag and its use windows, the slot options; and the equipment growth windows.
// Nothing of the game calls them.
#include <nlohmann/json.hpp>
#include <cstdint>
#include <functional>
#include <memory>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/object.h"

#include "platform/routine.h"

class HeroData;
class UserData;
class MainScene;
class BattleScene;

namespace demo {

// title_and_sign_in.cpp
// The launch as the player sees it, printed as it changes: the splash and company logos, the sizes
// to download, the download question (answered yes, as a player would), each label's progress and
// the title's texts. Called after every frame; nothing once the title scene has ended.
void StepTitleLaunchPlay();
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
  // A new account meets the character creation after the sign-in: a selector stepped, an outfit
  // previewed, the name typed and the creation confirmed; then the account read back.
  void StepCreation();
  void ReportCreation();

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
  // 0: not met, 1: the window filled in and created, 2: the confirmation answered.
  int creationStage_ = 0;
  bool creationWatched_ = false;
  bool creationReported_ = false;
};

// opening_play.cpp
// Starts the buff clock at the server time, before the player loads, so the saved item buff runs
// on from the load.
void StartBuffClock();
// Prints the hero's inventory by type, the worn slots, the quick slots and stones, and the charm
// totals, one line each.
void ReportInventory(const HeroData& hero);
// The opening play once the battle scene is up, standing in for the field: kills reported to the
// missions and guide quests, the first-clear drop group supplied, experience over several levels,
// the map cleared and the next one entered; then the skills learned, the resource kinds loaded, the
// bonus parts, the growth purse, an item detail window, the hero's records, a bulk promotion and
// the buffs. It prints what changed.
void RunScriptedPlay(UserData& user);
// The badges the login set and the summon pages' toggles kept as UI data (read back on a later run).
void RunUIHelpersPlay(UserData& user);
// The item buffs' time left, on unscaled time whatever the game speed.
std::string BuffTimeReport(const UserData& user);

// shop_and_ads.cpp
// Purchases and weapon summons through the shop and summon windows, opened from the bottom bar and
// a shortcut, printed as they happen, then the shop and summon game logs that the server keeps
// (storedLogs gives the bodies it has stored). Nothing without a player or the window manager.
// `step` runs one frame.
void RunShopPlay(UserData& user, const std::function<void()>& step,
                 const std::function<nlohmann::ordered_json()>& storedLogs);
// The loopback time server of the run: its port (0: none) and how to set the time it answers.
struct TimeServerLink {
  uint16_t port = 0;
  std::function<void(int64_t unixMilliseconds)> setTime;
};
// After the shop play: three videos through the shop's ad row (closed early, watched from the first
// provider, then from the second once the first fails its load), the network time beside the
// device clock, and the developer console's commands (refused in one line without the switch).
// Frames run through `step`; the lines are printed at the end.
void RunAdsTimePlay(UserData& user, const std::string& developerCommands, const TimeServerLink& timeServer,
                    const std::function<void()>& step);
// A spend confirmation of Gem 500 and Gold 0 confirmed with its OK button, then a second one closed
// with the back key; prints the rows and both answers. `step` runs one frame.
void RunSpendConfirmPlay(const std::function<void()>& step);

// platform_services.cpp
// The ping's events and mail badge, then the platform server's backup and restore, a coupon
// redeemed twice, the mailbox and the server time; its lines are in `lines` once it has ended. A
// handle that runs nothing without a manager or tables.
platform::RoutineHandle RunPlatformPlay(std::shared_ptr<std::string> lines);

// rooms_online.cpp (linked with the executable only: it plays a scripted room player of servers/)
// The rooms and chat services of the run: the room server at HOST:PORT (empty or malformed: the
// in-process hubs).
void UseRoomServer(const std::string& address);
// In the town, standing in for the room client and the windows: the hero's room stream as a second
// player of the in-process hub reads it for a few ticks, a room chat line sent offline, and three
// window renderers (the hero, a monster, an NPC) with their places, facings and party. `step` runs
// one frame.
void RunRoomSyncPlay(HeroData& heroData, const std::function<void()>& step);
// In the field, standing in for the other players: the battle screen's chat panel opened by its
// show button, on channel 1 of the embedded chat hub (a second player's two lines, the operator's
// notice, the player's typed line with a bad word, which that player receives, and a second line
// within the sending delay refused)
// and then on the local channel of a room shared with that player, each step's lines printed as
// the panel shows them. `step` runs one frame.
void RunChatPlay(const std::function<void()>& step);
// On a town or field map: the online switch on (standing in for the minimap's toggle), a second
// player in the map's room (a scripted one on the hub; over a room server, another game process)
// spawned through the handshake, walking, chatting and leaving, then the switch off.
void RunRoomsOnlinePlay(const std::function<void()>& step);

// bag_and_items.cpp
// The inventory window through the bottom menu: the weapon list, the Sword filter, a tap that opens
// the info window (its rows marked against the worn weapon) whose Equip button equips, and the
// save marks of the close; the weapon worn before is put back. step runs one frame.
void RunInventoryPlay(UserData& user, const std::function<void()>& step);
// After the mode runs, on a town or field map: the bag opened on its Box tab through the shortcut,
// sorted by count descending and every weapon box opened at once (the use-all's game log read back
// through storedLogs); then the power-saving screen after 30 s idle, black 20 s later, touched and
// slid open. step runs one frame.
void RunBagPlay(UserData& user, std::function<void()> step, std::function<nlohmann::ordered_json()> storedLogs);
// After the bag play: a chest and five random boxes through the slider, an HP potion registered
// into the potion slot, three buff potions drunk at once (their game log read back through
// storedLogs) and a select box with one item taken, each through its use window.
void RunConsumablesPlay(UserData& user, std::function<void()> step, std::function<nlohmann::ordered_json()> storedLogs);
// The slot-option dice through the slot-option page and the dice popup: a preset bought and
// switched back, one roll, a run with the S filter, the save and the close; the same step and
// stored logs.
void RunSlotOptionPlay(UserData& user, std::function<void()> step, std::function<nlohmann::ordered_json()> storedLogs);

// field_road.cpp
// The skills on the field road, one look after every frame of the road: the hero's uses, MP spent
// and cool-down waits per skill, one press of a skill slot of the HUD short of MP, the bosses'
// telegraphs and summons, and the hero's skill hits against its weapon hits.
class SkillPlay {
 public:
  // onField: the scene shows a field map with its world; manualPlay: the HUD's auto toggle is off, so
  // a skill slot press uses the skill.
  void Step(BattleScene* scene, bool onField, bool manualPlay = false);
  float FieldTime() const { return fieldTime_; }
  bool Pressed() const { return pressed_ && !toastPending_; }
  std::string Summary() const;

 private:
  struct SkillUse {
    int uses = 0;
    int64_t mp = 0;
    float waited = 0.0f;
    float lastUse = 0.0f;
  };
  void Print(const std::string& line);
  void WatchHero(float deltaTime);
  void PressShortOfMp();
  void WatchBosses();

  platform::ObjectRef<BattleScene> scene_;
  std::map<int32_t, SkillUse> skills_;
  std::map<int32_t, size_t> marked_;
  std::set<int32_t> summoned_;
  float lastTime_ = -1.0f;
  float fieldTime_ = 0.0f;
  bool pressed_ = false;
  // The slot's press is raised in the next frame, and its toast then.
  bool toastPending_ = false;
  std::string pressLine_;
  int skillHits_ = 0, weaponHits_ = 0, telegraphs_ = 0, summons_ = 0;
};

// The battle screen's controls on the first field map, through the input widget as a player
// would use them: a 200-pixel drag of the joystick (the hero walks), a tap on a monster (the hero's
// fixed target), the auto toggle cycled to manual play for the skills play's slot press and back
// to auto battle, and after a first clear the next-map button.
class BattleControlsPlay {
 public:
  // fighting: the hero fights on a field map it has not cleared; skillPressed: the skills play
  // pressed its skill slot.
  void Step(bool fighting, bool skillPressed);
  // The skills play may press a skill slot: manual play is on.
  bool ManualPlay() const { return manual_; }
  // Clicks the next-map button when the HUD shows it; false when it is hidden.
  bool ClickNextMapButton();

 private:
  void Print(const std::string& line);
  // Presses the toggle until it shows that mode; the toasts of each press.
  std::string CycleTo(int mode);

  int stage_ = 0;
  float stageAt_ = 0.0f;
  float walkFromX_ = 0.0f, walkFromY_ = 0.0f;
  int tappedId_ = -1;
  int tapTries_ = 0;
  bool manual_ = false;
  float fightTime_ = 0.0f;
  float lastTime_ = -1.0f;
};

// The field road once the battle scene is up, one look after every frame: each load, kills, gold
// credited, level-ups, the boss, first clears, warps, the deaths and the rebirths, printed as they
// happen. It presses the next-map button, standing in for the HUD, and, after a death, the death
// window's paid rebirth (its town rebirth once the gems are spent); the boss comes through the
// kill counter (field_hud.cpp). The road goes on after a rebirth; its kills are also counted by
// ten minutes of game time.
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
  bool rebirthPressed_ = false;
  bool warpSeen_ = false;
  bool lastClear_ = false;
  int lastKills_ = -1;
  int lastLevel_ = 0;
  int64_t lastGold_ = 0;
  std::string lastMap_;
  bool townRebirthPressed_ = false;
  // Whether a rebirth's HUD refresh has been shown once.
  bool rebirthHudShown_ = false;
  float roadStart_ = -1.0f;
  std::vector<int> stretchKills_;
  int loads_ = 0, warps_ = 0, kills_ = 0, clears_ = 0, deaths_ = 0, rebirths_ = 0, townRebirths_ = 0;
  int64_t credited_ = 0;
  SkillPlay skills_;
  BattleControlsPlay controls_;
};

// field_pet_and_summons.cpp
// The summons on the field road, one look after every road frame: the hero learns and casts the
// alter-ego skill and the twin summon, the summons with their lives, the twin summon's second cast
// replacing its first wolves, the kills its summons are credited with (also by removed ones), the
// alter ego's stats against its master's and its end.
void StepSummonPlay();

// dungeon_modes.cpp
// The Gold Cave once the field road has ended, through the bottom bar's Dungeon toggle, the hub and
// the lobby on a manual server clock: a run on the free entry, the next date's sweep at 23:54:59
// UTC, the closing at 23:55:00, a free run after midnight, a ticket run with auto battle off; each
// left by its result window's Exit. step runs one frame; storedLogs gives the bodies of the game
// logs the game server has stored.
void RunGoldCavePlay(UserData& user, std::function<void()> step, std::function<nlohmann::ordered_json()> storedLogs);
// A Dragon run and the Dragon lobby's sweep, then a Dokkebe run given up by the back key, all
// through the hub and the lobbies; the same step and stored logs.
void RunDragonDokkebePlay(UserData& user, std::function<void()> step, std::function<nlohmann::ordered_json()> storedLogs);
// The Chaos, Cow and Dokkebe sweeps, two Chaos tower runs (a first clear, then the same floor
// again) and two Cow ranch runs (every monster killed; auto battle off after 30 kills), entered by
// the lobbies and left by the result windows' Exit. step runs one frame;
// storedLogs as for the Gold Cave.
void RunChaosCowPlay(UserData& user, std::function<void()> step, std::function<nlohmann::ordered_json()> storedLogs);

// equipment_growth.cpp
// Two spare copies of a sword decomposed through the decomposition window: the count popup, the
// confirmation, the stones and the game log the server stored. step runs one frame; storedLogs as
// for the Gold Cave.
void RunDecomposePlay(UserData& user, const std::function<void()>& step,
                      const std::function<nlohmann::ordered_json()>& storedLogs);
// The growth windows after the decomposition, each through the info or action window as a player
// uses it: level-up and upgrade, transfer, switch, conversion and promotion; the same step and
// stored logs.
void RunLevelUpWindowPlay(UserData& user, const std::function<void()>& step, const std::function<nlohmann::ordered_json()>& storedLogs);
void RunTransferWindowPlay(UserData& user, const std::function<void()>& step, const std::function<nlohmann::ordered_json()>& storedLogs);
void RunSwitchWindowPlay(UserData& user, const std::function<void()>& step, const std::function<nlohmann::ordered_json()>& storedLogs);
void RunConvertWindowPlay(UserData& user, const std::function<void()>& step, const std::function<nlohmann::ordered_json()>& storedLogs);
void RunPromotionWindowPlay(UserData& user, const std::function<void()>& step, const std::function<nlohmann::ordered_json()>& storedLogs);

// costume_play.cpp
// After the growth windows: the costume window opened by the top menu's Costume button, the hair
// changed in the hair shop for its price, then in the dressing room, filtered to owned Leather, a
// cloth worn; the looks, gems, room record and game logs printed. The same step and stored logs.
void RunCostumePlay(UserData& user, const std::function<void()>& step,
                    const std::function<nlohmann::ordered_json()>& storedLogs);

// skill_play.cpp
// After the costume play: the skill window opened by the bottom bar's Skill toggle, an active skill
// learned with its missing prerequisite through the path popup, levelled by ten and put into quick
// slot 2; on the passive tab a stat filtered, a passive learned and levelled by ten three times; the
// points, gold, slots, stats, badge and stored game logs printed. The same step and stored logs.
void RunSkillWindowPlay(UserData& user, const std::function<void()>& step,
                        const std::function<nlohmann::ordered_json()>& storedLogs);

// status_play.cpp
// After the skill play: the status window opened by the bottom bar's Status toggle; on the growth
// page the Luck button held 3 s, Strength added at x100 with what is free, and saved; gold training
// bought x10 on two rows and once more, saved when the page is left; on the titles page the level
// title acquired, worn (the map's room told) and released. The stats, combat power, gold, titles,
// badges and stored game logs printed. The same step and stored logs.
void RunStatusWindowPlay(UserData& user, const std::function<void()>& step,
                         const std::function<nlohmann::ordered_json()>& storedLogs);

// mission_play.cpp
// After the skill play: the missions window opened by the top menu's Quest button, a daily mission,
// a repeat one at 25/10 (claimed twice, 5 left) and every reached achievement claimed, a row's
// equipment shortcut followed; then the pass window by its MissionPass button: the Level rows
// claimed in column order, the premium ticket bought through the buy popup, one claim-all, and a
// Daily premium after its video. Claimed ids, balances, red dots and the stored "과제" and
// "미션패스" logs printed. The same step and stored logs.
void RunMissionWindowPlay(UserData& user, const std::function<void()>& step,
                          const std::function<nlohmann::ordered_json()>& storedLogs);

// stat_stone_play.cpp
// After the mission play: the stat-stone window opened by the top menu's Stone button; two stones
// worn and a third refused for sharing a worn first option, a stone levelled with pieces to its step
// cap and upgraded on the seeded roll, the tab's Rare stones decomposed at once, a stone-shop row
// bought and the window closed. Stones, slots, pieces, stats and the stored "스톤 레벨업",
// "스톤 강화", "스톤 분해" and "상점" logs printed. The same step and stored logs.
void RunStatStoneWindowPlay(UserData& user, const std::function<void()>& step,
                            const std::function<nlohmann::ordered_json()>& storedLogs);

// pet_play.cpp
// After the stat-stone play: the pet window opened by the top menu's Pet button and its shop by the
// window's shop button, then both at once by the Pet shortcut with "shop"; a Gem pet bought through
// the purchase popup, released and equipped again, the MaxHP upgrade bought at x10 and the window
// closed with its one save of the pet part (the field companion refreshed). Pets, candy, stats and
// the stored "펫" logs printed. The same step and stored logs.
void RunPetWindowPlay(UserData& user, const std::function<void()>& step,
                      const std::function<nlohmann::ordered_json()>& storedLogs);

// event_play.cpp
// After the pet play: the attendance window by the top menu's CheckAttendance entry (its red dot),
// the next free day and its premium after a video, two UTC midnights on the manual server clock
// counted by the pings, then the claim-all; the event window by the top menu's Event entry (its rows
// by sort with their dates), an event attendance day claimed, the pass ticket bought through the
// buy popup and claimed, a Relic row bought in the event shop; the HUD event button's window; and
// the ended shop past its disable time refused with "event_finish". Days, counters, balances and
// the stored "출석", "이벤트 패스" and "상점" logs printed. The same step and stored logs.
void RunEventWindowPlay(UserData& user, const std::function<void()>& step,
                        const std::function<nlohmann::ordered_json()>& storedLogs);

// post_rank_play.cpp
// The loopback game server as the mail and ranking play reaches it; an empty function when the run
// has no loopback server: the next answer failed with that HTTP status, the requests received by
// path, and whether a player's Dragon reward of that part is kept claimed.
struct GameServerLink {
  std::function<void(int status)> failNext;
  std::function<std::map<std::string, int>()> countsByPath;
  std::function<bool(int32_t part)> rewardClaimed;
};
// After the event play: the mailbox by the top menu's Post entry (its red dot), one mail taken (the
// grant after the Success reply, its toasts), a take-all the server fails (nothing granted), then
// taken on the next opening; the rankings by the top bar's Rank button: combat (the own row), level,
// a tapped row's detail, the Dragon weeks and rewards, a claim (its badge cleared) and the Dragon tab
// in the maintenance window. Balances, rows, popup lines, the stored "우편" logs and the requests
// the server received printed. The same step and stored logs.
void RunPostAndRankPlay(UserData& user, const std::function<void()>& step,
                        const std::function<nlohmann::ordered_json()>& storedLogs, const GameServerLink& server);

// book_play.cpp
// After the mail and ranking play: the minimap's quick-move button (the town and last-map buttons,
// the Hard tab on its lowest chapter, a locked map's toast, a warp with a second tap within 1 s
// ignored, the rows' viability colours and offline mark); the top menu's MonsterBook entry (its red
// dot), the last map's chapter, entry 901 completed at its goal (stats before and after, the stored
// "몬스터도감" log), the information popup's rows and a travel from an unfinished entry saved first.
// The hero is brought back to the map it stood on. The same step and stored logs.
void RunBookWindowPlay(UserData& user, const std::function<void()>& step,
                       const std::function<nlohmann::ordered_json()>& storedLogs);

// older_shop_play.cpp
// The older shop window opened by its class (no menu opens it): its tabs in priority order, the
// first tab's sections and cards, the mileage tab's header, the close. `step` runs one frame.
void RunOlderShopPlay(UserData& user, const std::function<void()>& step);

// options_play.cpp
// Last of the run: the top menu's Option entry (damage numbers off, the BGM slider at its end, the
// language popup to Japanese and back, the account page's identity and copied id, the options put
// back), then the account linked with the Google stand-in (logged out when linked already): the
// restart notice's count and the title scene stopped on the restart message. The battle scene is
// gone afterwards, so no play may follow it. The same step and stored logs.
void RunOptionsWindowPlay(UserData& user, const std::function<void()>& step,
                          const std::function<nlohmann::ordered_json()>& storedLogs);

}  // namespace demo
