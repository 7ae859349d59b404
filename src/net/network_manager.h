#pragma once
// The scene-surviving manager of the server subsystem. Here: the server clock and the known event
// list that every timed rule reads, and the marks of what changed in the saved state with the full
// saved document built from them. While no manager exists the clock reads 0 and no event runs.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/mono_singleton.h"
#include "data/zelra_event_type.h"
#include "model/items/goods_type.h"
#include "model/items/item_type.h"
#include "model/stats/character_runtime_stat.h"
#include "net/contents_type.h"
#include "net/event_info.h"
#include "net/network_request_result.h"
#include "net/save_type.h"
#include "net/saved_part_records.h"
#include "platform/repeating_timer.h"
#include "platform/routine.h"

class CustomBigInteger;
class UserData;

// A set that iterates in the order its values were added; a mark set is at most a few dozen long.
template <class T>
class InsertionOrderedSet {
 public:
  explicit InsertionOrderedSet(size_t capacity) { values_.reserve(capacity); }
  bool Add(T value) {
    if (Contains(value)) return false;
    values_.push_back(value);
    return true;
  }
  bool Contains(T value) const {
    for (const T& v : values_)
      if (v == value) return true;
    return false;
  }
  void Clear() { values_.clear(); }
  size_t Count() const { return values_.size(); }
  bool Empty() const { return values_.empty(); }
  auto begin() const { return values_.begin(); }
  auto end() const { return values_.end(); }

 private:
  std::vector<T> values_;
};

class NetworkManager : public MonoSingleton<NetworkManager> {
 public:
  static constexpr const char* ClassName = "NetworkManager";

  // The server clock in whole seconds: the last server time received plus the seconds counted
  // since; 0 before the first server time arrives.
  static int64_t ServerTime();

  // The event is in the known event list and start <= ServerTime < end. False while no event list
  // is known or the id is unknown.
  static bool AvailableEvent(int eventId);
  // The event is in the known event list and start <= ServerTime < disable: it is still shown
  // (its rewards and counts still count) after its end. False while no event list is known.
  static bool EnableEventUI(int eventId);

  // The known events of a type that run now (start <= ServerTime < end), by event-group id; empty
  // while no event list is known. The type is the event group row's.
  static std::map<int, Game::Network::EventInfo> GetAvailableEvent(ZELRA::Data::ZELRA_EventType eventType);

  // Sets the server clock and restarts its one-second tick: the first second is counted 1 s later.
  void UpdateServerTime(int64_t serverTime);

  // Rebuilds the known event list from the server's event data: event-group id as decimal text ->
  // [start, end, disable] or [start, end, disable, end of sale]. Absent or empty data changes
  // nothing. Server-controlled rows take the announced times; every client-controlled row is then
  // added as always running.
  void UpdateSeverEventInfo(const std::map<std::string, std::vector<int64_t>>& serverEventData);
  // An event from its server times; the end of sale is the end when the server gives none.
  static Game::Network::EventInfo GetEventInfo(int eventId, const std::vector<int64_t>& times);
  // Adds every client-controlled event group that is not known yet, always running.
  void addClientEventInfo();

  // Raised after each rebuild of the event list.
  static inline std::vector<std::function<void()>> onEventInfo;

  // The delegate of every save and request.
  using Callback = std::function<void(NetworkRequestResult result, const std::string& responseData)>;
  // The user sheet: text values by member name, in the order they were written.
  using UserSheet = Game::Network::Server::RecordMap<std::string>;

  // The seconds between two automatic saves.
  static constexpr int64_t saveTerm = 180;

  // Marking. An empty argument marks nothing and answers false.
  bool AddSaveDataType(std::span<const SaveType> saveTypes);
  // Marks userSheet, then each entry.
  bool AddSaveDataType(std::span<const UserSheetType> userSheetTypes);
  // Marks each goods type's user-sheet entry; PetCandy marks pet, the relics evtProc. True (and
  // userSheet marked) only when a goods type had a user-sheet entry.
  bool AddSaveDataType(std::span<const GoodsType> goodsTypes);
  // Marks each item type's inventory part; true when any had one.
  bool AddSaveDataType(std::span<const ItemType> itemTypes);
  bool AddSaveDataType(std::initializer_list<SaveType> saveTypes) { return AddSaveDataType(std::span(saveTypes.begin(), saveTypes.size())); }
  bool AddSaveDataType(std::initializer_list<UserSheetType> types) { return AddSaveDataType(std::span(types.begin(), types.size())); }
  bool AddSaveDataType(std::initializer_list<GoodsType> types) { return AddSaveDataType(std::span(types.begin(), types.size())); }
  bool AddSaveDataType(std::initializer_list<ItemType> types) { return AddSaveDataType(std::span(types.begin(), types.size())); }
  bool HasChangeData() const { return !saveTypeList.Empty(); }
  bool HasChangeData(SaveType saveType) const { return saveTypeList.Contains(saveType); }

  // The mappings, marking nothing.
  static std::optional<SaveType> ItemTypeToSaveInvenType(ItemType itemType);
  static std::optional<UserSheetType> GoodsTypeToUserSheetType(GoodsType goodsType);
  // The inventory parts of the item types.
  static InsertionOrderedSet<SaveType> GetSaveDataType(std::span<const ItemType> itemTypes);
  struct GoodsSaveTypes {
    InsertionOrderedSet<UserSheetType> userSheetTypes{39};
    // pet for PetCandy, evtProc for the relics.
    InsertionOrderedSet<SaveType> saveTypes{23};
  };
  static GoodsSaveTypes GetSaveNUserSheetType(std::span<const GoodsType> goodsTypes);

  // The full document. MakeSaveAll marks every part and every user-sheet entry in value order.
  void MakeSaveAll();
  // The marked parts as members named by their part, in mark order; a part that gives no value is
  // logged and left out. True with an empty object when nothing is marked; false when parts were
  // marked but none gave a value. resetSaveFlag clears the marks taken. forceMulti has no effect.
  bool TryGetSaveDatas(nlohmann::ordered_json& document, bool resetSaveFlag, bool forceMulti = false);
  // One part's member value; none for a part without a value (or without a hero).
  std::optional<nlohmann::ordered_json> GetSaveData(SaveType saveType);
  // Appends the members of one user-sheet entry; combatPower also copies the hero stat into lastStat.
  void GetUserSheetData(UserSheet& userSheet, UserSheetType type);

  // At login: refreshes the hero's stats and keeps them as the last written, so combat-power
  // tracking starts before the first sheet write. The hero's buffs join the refresh once buffs
  // are part of the hero.
  void InitializeCombatStat();
  // Marks combatPower when the hero's combat power moved away from the last user-sheet write.
  void CheckCombatPower();
  // Server time reached the next save slot (or no save ran yet since this manager was made).
  bool IsSaveableTime() const;
  void AutoSaveLock() { autoSaveLock = true; }
  void AutoSaveUnlock() { autoSaveLock = false; }
  bool IsAutoSaveLocked() const { return autoSaveLock; }
  // The hero stat copy of the last user-sheet write; null before any.
  const CharacterRuntimeStat* GetLastStat() const { return lastStat.get(); }
  void setUserData(UserData* data) { userData = data; }
  // The last Dragon result, written as "drScore": "step" and "score", or empty before any.
  const UserSheet& RankData() const { return rankData; }

  // Saving. Each marks its parts, then goes through the gate.
  void RequestSaveData(bool ignoreCooltime, Callback callback, std::span<const SaveType> saveTypes);
  void RequestSaveDataByInven(bool ignoreCooltime, Callback callback, std::span<const ItemType> itemTypes);
  // Keeps step and score as the "drScore" member and saves at once.
  void RequestSaveDataByDragonDungeon(int step, const CustomBigInteger& score, Callback callback,
                                      std::span<const SaveType> saveTypes);
  // The gate: a full save starts when nobody is signed in, when asked to skip the wait, or when
  // the wait is over; otherwise the callback gets (Fail_before_request, "COOL") and the marks stay.
  // useBlockUI has no effect.
  void RequestSaveDataCmd(bool ignoreCooltime, bool useBlockUI, Callback callback);
  // One full save: every part into {"data": document}, handed to the cloud save. Only one is in
  // flight: asked meanwhile, one more waits and starts (building its document then) when the first
  // completes, and every caller that asked meanwhile is answered by it. useBlockUI has no effect.
  void RequestSaveMultiDataCmd(bool useBlockUI, Callback callback);
  bool IsSaveInFlight() const { return saveInFlight; }
  // The full document as a backup for the platform server, sent without waiting for an answer.
  // The marks stay (they are what the cloud save has not received) and the wait does not move.
  void RequestBackupSave();
  // Sends nothing: keeps the callback when the part has a value, else answers (Fail_before_request, "NULL").
  void RequestSaveOneDataCmd(SaveType saveType, bool useBlockUi, Callback callback);

  // The cloud save's write of {"data": document}: completed with no error, or with the error text.
  using CloudSaveCompleted = std::function<void(const std::optional<std::string>& error)>;
  using CloudSave = std::function<void(nlohmann::ordered_json saveData, CloudSaveCompleted completed)>;
  // Installed by the cloud-save client; while none is, a full save fails with "cloud save unavailable".
  CloudSave cloudSave;
  // The platform server's save of {"data": document}; while none is installed a backup is logged
  // as not sent.
  std::function<void(nlohmann::ordered_json saveData)> backupSave;
  // The sign-in service's login-finished flag; none reads as nobody signed in.
  std::function<bool()> loginFinished;
  // Set by the game-server login; the per-frame save step runs only after it (and with user data set).
  bool IsGameServerLogin = false;

  const InsertionOrderedSet<SaveType>& SaveTypeList() const { return saveTypeList; }
  const InsertionOrderedSet<UserSheetType>& SaveUserSheetTypeList() const { return saveUserSheetTypeList; }


  // ---- Server clock tick, duplicate login, content locks and periodic checks ----
  // (network_manager_checks.cpp)
 public:
  // The seconds of the two check routines and of the countdown before the title scene.
  static constexpr float onlineCheckSeconds = 4.0f;
  static constexpr float periodCheckSeconds = 60.0f;
  static constexpr int32_t restartCountdownSeconds = 3;
  // A saved lastSaveTime (100-ns ticks) within 180 s of the device's UTC, either side, inclusive.
  static bool IsDuplicateLogin(int64_t time);
  // Replaces the lock list with the names of the remote-configuration text {"values":[numbers]};
  // an empty text changes nothing, a text that does not read is logged and changes nothing.
  void UpdateContentLock(const std::string& remoteString);
  // The feature is locked; false without a manager or before the first lock list.
  static bool ContentLock(ContentsType type);
  // The lock list: ContentsType names (a number outside the enumeration as its decimal text).
  const std::optional<std::vector<std::string>>& ContentLockList() const { return conLock; }
  // Start (or restart) the reachability check and the ban and content-lock check; the main scene
  // calls both once the offline reward of the login is done.
  void CheckOnline();
  void CheckBan();
  bool IsCheckingOnline() const { return checkNetErrorRoutine.IsRunning(); }
  bool IsCheckingBan() const { return periodCheckRoutine.IsRunning(); }
  // The fatal flows: saving stops, a restart reason is kept, a notice counts down 3 s and the
  // title scene loads whatever the answer.
  void NetworkFailProcess();
  void BanUserProcess();

 protected:
  platform::Routine CheckNetErrorRoutine();
  platform::Routine PeriodCheckRoutine();
  void RestartFromTitle(const char* textKey);
  void OnRestartCountdownTick();

  // Counts the seconds of the server clock.
  platform::RepeatingTimer serverTimeTick;
  // The lock list; none until the first update.
  std::optional<std::vector<std::string>> conLock;
  platform::RoutineHandle checkNetErrorRoutine;
  platform::RoutineHandle periodCheckRoutine;
  // The notice's countdown to the title scene.
  platform::RepeatingTimer restartCountdown;
  int32_t restartCountdownLeft = 0;
  // ---- end of the checks ----

 protected:
  void Update() override;

  // Unix seconds at the last synchronisation; 0 before any.
  int64_t lastSeverTime = 0;
  // The known event of an id; null while no manager or event list exists, or for an unknown id.
  static const Game::Network::EventInfo* FindEvent(int eventId);

  // Seconds counted since the last synchronisation.
  int32_t secondsCounter = 0;
  // Known events by event-group id; absent until the first rebuild from the server's list.
  std::unique_ptr<std::map<int, Game::Network::EventInfo>> dicEventInfo;

  InsertionOrderedSet<SaveType> saveTypeList{23};
  InsertionOrderedSet<UserSheetType> saveUserSheetTypeList{39};
  // Server seconds when the last save started; empty until the first.
  std::optional<int64_t> lastSaveTime;
  bool isFirstSaveAfterLogin = true;
  bool autoSaveLock = false;
  UserSheet rankData;
  std::unique_ptr<CharacterRuntimeStat> lastStat;
  UserData* userData = nullptr;
  // The callback of the last completed full save, and the caller's callback of a pending Dragon save.
  Callback saveCallback;
  Callback dragonRankCallback;
  bool saveInFlight = false;
  // A full save asked while one is in flight, with everyone waiting for it.
  bool saveQueued = false;
  std::vector<Callback> queuedCallbacks;
  void FinishSave(NetworkRequestResult result, const std::string& text, const Callback& callback);
  void OnSaveDragonRank(NetworkRequestResult result, const std::string& text);
  // The per-frame step of the save road.
  void UpdateSave();
  // Adds every part and every user-sheet entry, in value order, to what is marked.
  void MarkEverything();
};
