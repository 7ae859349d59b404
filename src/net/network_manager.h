#pragma once
// The scene-surviving manager of the server subsystem. Here: the server clock and the known event
// list that every timed rule reads, and the marks of what changed in the saved state with the full
// saved document built from them. While no manager exists the clock reads 0 and no event runs.
#include <array>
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
#include "net/log_goods_data.h"
#include "net/network_request_result.h"
#include "net/save_type.h"
#include "net/saved_part_records.h"
#include "platform/repeating_timer.h"
#include "platform/routine.h"

// Game-server client
#include <deque>
#include <limits>
#include <stdexcept>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/type_name.h"
#include "net/game_server_settings.h"
#include "net/login_data.h"
#include "net/login_type.h"
#include "net/request_form.h"
#include "net/server_responses.h"
#include "platform/http_client.h"
#include "platform/routine.h"
#include "ui/windows/meta/rank_type.h"

class HeroPortraitData;
class MapInfo;
class RoomClientListener;

class CustomBigInteger;
class HeroData;
class UserData;
class BuffStat;
namespace ZELRA::Data {
class EventGroupData;
}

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
  // MobSpawn goes through the counting form below, Attendance through GetAvailableAttendanceEvent.
  static std::map<int, Game::Network::EventInfo> GetAvailableEvent(ZELRA::Data::ZELRA_EventType eventType);
  // Empties the map, fills it with the known events of the type that run now, whatever their
  // control, and answers their count.
  static int GetAvailableEvent(ZELRA::Data::ZELRA_EventType eventType, std::map<int, Game::Network::EventInfo>& events);
  static int GetAvailableMobEvent(std::map<int, Game::Network::EventInfo>& events);
  // The events to show: every client-controlled one, and server-controlled ones while
  // start <= ServerTime < disable.
  static std::map<int, Game::Network::EventInfo> GetDicUIEnableEvent();

  // Sets the server clock and restarts its one-second tick: the first second is counted 1 s later.
  void UpdateServerTime(int64_t serverTime);

  // Rebuilds the known event list from the server's event data: event-group id as decimal text ->
  // [start, end, disable] or [start, end, disable, end of sale]. Absent or empty data changes
  // nothing. Server-controlled rows take the announced times; every client-controlled row is then
  // added as always running.
  void UpdateSeverEventInfo(const std::map<std::string, std::vector<int64_t>>& serverEventData);
  // An event from its server times; the end of sale is the end when the server gives none.
  static Game::Network::EventInfo GetEventInfo(int eventId, const std::vector<int64_t>& times);
  // Adds every client-controlled event group that is not known yet, always running; a group that
  // closes once its rewards are gone (listClose 2) is left out when none is left.
  void addClientEventInfo();

  // The known attendance events: client-controlled ones always, server-controlled ones while they
  // run. Empty while no event list is known.
  static std::map<int, Game::Network::EventInfo> GetAvailableAttendanceEvent();
  // The event group shown on the event add-button: among the known events with rewards left (a
  // server-controlled one also while shown), the greatest addBtnOrder when it is above 0; else 0.
  static int GetEventGroupIdEnabledAddButton();
  // Whether the hero can still earn something from the event group: by its type, the attendance
  // or pass rewards left; mob-spawn and coin-drop groups always.
  static bool existEventReward(int eventGroupId);
  static bool existEventAttendanceReward(const ZELRA::Data::EventGroupData& eventGroupData);
  static bool existEventPassReward(const ZELRA::Data::EventGroupData& eventGroupData);
  // Counts a new UTC day of every running attendance event in the player's hero.
  static void ProcAttendanceEvent(UserData* userData);
  // The current hero's basic attendance days, then its save flag.
  static void UpdateUserAttendance();

  // Raised after each rebuild of the event list.
  static std::vector<std::function<void()>> onEventInfo;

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

  // At login: refreshes the hero's stats with its saved buffs still running on the server clock and
  // keeps them as the last written, so combat-power tracking starts before the first sheet write.
  void InitializeCombatStat();
  // Refreshes the player's hero character's stats and marks combatPower when its combat power
  // moved. With save: a full save at once behind the wait spinner, which closes when the save
  // answers (whatever the answer), and then the callback; without: the callback at once.
  void ApplyToHeroStatData(std::function<void()> callback, bool save);
  // The same with save, for a caller that must know how the save went: the spinner is closed
  // before onSaved hears the save's own result and text.
  void ApplyToHeroStatDataAndSave(Callback onSaved);
  // Marks the part buff while the hero holds an unexpired item buff; the per-frame step asks, so
  // that the automatic saves keep the item buffs' time left.
  void CheckSaveBuffData();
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
  // The answer of a one-part save: the kept callback gets the result and the text, once.
  void OnRequestSaveDataCmd(NetworkRequestResult result, const std::string& text);
  // The login record as the login reads it: left as it is, since the game server holds none of
  // the player's state that could stand in for a part of it.
  void ReWriteLoginData(Game::Network::Server::LoginData& loginData);

  // The cloud save's write of {"data": document}: completed with no error, or with the error text.
  // The document is the manager's: the write reads what it needs before it returns or completes.
  using CloudSaveCompleted = std::function<void(const std::optional<std::string>& error)>;
  using CloudSave = std::function<void(const nlohmann::ordered_json& saveData, CloudSaveCompleted completed)>;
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
  // The reachability probe: a GET of url answered Success when the transport succeeded, else
  // Fail. Nothing in the game calls it; the reachability routine is the network watch.
  void CreateRequest(const std::string& url, std::function<void(NetworkRequestResult)> callback);
  // Anything but Success: "Ping Failed", the watch stops and the lost-network flow runs.
  void OnRequestFinished_Ping(NetworkRequestResult result);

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
  // The app's pause and quit ask the save shortcut's shared save to save what is marked.
  void init() override;
  void OnDestroy() override;
  int pauseListener = 0;
  int quitListener = 0;
  bool posterInstalled = false;

  // Unix seconds at the last synchronisation; 0 before any.
  int64_t lastSeverTime = 0;
  // The known event of an id; null while no manager or event list exists, or for an unknown id.
  static const Game::Network::EventInfo* FindEvent(int eventId);
  // The known event list; null while no manager or event list exists.
  static const std::map<int, Game::Network::EventInfo>* KnownEvents();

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
  std::shared_ptr<BuffStat> lastBuffStat;
  UserData* userData = nullptr;
  // The callback of the last completed full save, and the caller's callback of a pending Dragon save.
  Callback saveCallback;
  Callback dragonRankCallback;
  bool saveInFlight = false;
  // A full save asked while one is in flight, with everyone waiting for it.
  bool saveQueued = false;
  std::vector<Callback> queuedCallbacks;
  void FinishSave(NetworkRequestResult result, const std::string& text, const Callback& callback);
  // Parts of the last full save that most saves leave as they were (the slot options, whose dice
  // lists are most of every document, and the inventories), each with a key of what it was
  // written from. A part whose key is unchanged lends its value to the next document and takes it
  // back once the cloud save has read it.
  struct KeptPart {
    std::vector<int64_t> key;
    // The key of this save, swapped with key when they differ, so that each keeps its capacity.
    std::vector<int64_t> nextKey;
    nlohmann::ordered_json value;
  };
  using KeptParts = std::array<KeptPart, static_cast<size_t>(SaveType::statStone) + 1>;
  KeptParts keptParts;
  // The key of a part that is kept between saves; false for the others.
  static bool KeptPartKey(const HeroData& hero, SaveType type, std::vector<int64_t>& key);
  // TryGetSaveDatas, lending the kept parts that are still the same when kept is given.
  bool BuildSaveDocument(nlohmann::ordered_json& document, bool resetSaveFlag, KeptParts* kept);
  void OnSaveDragonRank(NetworkRequestResult result, const std::string& text);
  // The per-frame step of the save road.
  void UpdateSave();
  // Adds every part and every user-sheet entry, in value order, to what is marked.
  void MarkEverything();

  // ==============================================================================================
  // Game-server client: enciphered JSON posts, one in flight at a time and started at least 0.3 s
  // apart; every outcome reaches a Callback. Defined in network_manager_client.cpp.
 public:
  enum class ResponseCode : int32_t {
    Success = 200,
    Bad_Request = 400,
    System_maintenance = 403,
    System_closed = 404,
    RedisConnectionFailed = 700,
    SecurityAuthenticationFailed = 800,
    Missing_data_information = 1000,
    Invalid_value = 1001,
    Duplicate_request = 1003,
    Not_reward_period = 1004,
    Not_event_pickup_period = 1005,
    Have_already_received_it = 1006,
    Already_registered_users = 1100,
    Not_registered_users = 1101,
    Regist_users_fail = 1102,
    Login_fail = 1103,
    Banned_user_access = 1120,
    Duplicate_nickname = 1130,
    Same_nickname = 1131,
    Unusable_nickname = 1132,
    Used_nickname = 1133,
    None_access_token = 1200,
    Different_access_token = 1201,
    Expired_access_token = 1202,
    Not_uuid = 1300,
    Different_uuid = 1301,
    None_version = 1400,
    Block_version = 1401,
    Choice_update = 1402,
    Update_version = 1403,
    This_coupon_does_not_exist = 1600,
    Wrong_coupon = 1601,
    This_coupon_has_already_been_used = 1602,
    This_coupon_has_already_been_paid = 1603,
    This_coupon_has_expired = 1604,
  };

  using ResponseBase = Game::Network::Server::ResponseBase;
  template <class T>
  using Response = Game::Network::Server::Response<T>;
  using LoginReply = std::optional<Response<Game::Network::Server::LoginData>>;

  // One queued request.
  struct RequestData {
    std::string url;
    // The address ends with "save/single" or "save/multi".
    bool isSaveData = false;
    std::shared_ptr<RequestForm> data;
    std::optional<int> blockUiId;
    bool useAccessToken = false;
    Callback callback;
    // The reply body goes to the callback as it came (the replies the client reads), not as "{}".
    bool rawReply = false;
  };

  static constexpr const char* GAME_API_PING = "ping";
  static constexpr const char* GAME_API_CHECK_USER = "checkuser";
  static constexpr const char* GAME_API_LOGIN = "login";
  static constexpr const char* GAME_API_GET_USER_DATA = "getdata";
  static constexpr const char* GAME_API_SAVE_USER_DATA = "save/single";
  static constexpr const char* GAME_API_SAVE_MULTI_USER_DATA = "save/multi";
  static constexpr const char* GAME_API_RANK = "rank/list";
  static constexpr const char* GAME_API_USER_DETAIL_INFO = "rank/detail";
  static constexpr const char* GAME_API_RANK_REWARD = "rank/reward";
  static constexpr const char* GAME_API_MAIL_GET = "mail/get";
  static constexpr const char* GAME_API_MAIL_TAKE = "mail/take";
  static constexpr const char* GAME_API_WITHDRAW = "withdraw";
  static constexpr const char* GAME_API_LOG_GOODS = "logs/goods";
  static constexpr const char* GAME_API_LOG_GAME = "logs/game";
  static constexpr const char* GAME_API_LOG_ETC = "logs/etc";
  static constexpr const char* MAIL_TAKE_ALL_ID = "all";
  static constexpr const char* PARAM_SAVE_KEY = "saveKey";
  static constexpr const char* PARMA_SAVE_DATA = "saveData";
  // Every failed exchange (transport error, time-out, empty reply, status outside 200-299).
  static constexpr const char* REQUEST_FAIL_TEXT = "request fail";
  static constexpr double REQUEST_DELAY = 0.3;
  static constexpr double requestRetryDelay = 0.3;
  static constexpr float PING_CHECK_TERM = 10.0f;

  // The body cipher is on.
  static inline bool useEncrypt = true;
  // Settings (GameServerSettings); tests and the executable point them elsewhere.
  std::string gameApiUrl = GameServerSettings::Current().gameApiUrl;
  std::string gatewayUrl = GameServerSettings::Current().gatewayUrl;
  int64_t requestTimeoutMs = GameServerSettings::Current().requestTimeoutMs;
  // The game-server token; none at start, never logged.
  std::optional<std::string> accessToken;
  std::optional<bool> HasAccount;

  // Transport. The form goes back to its pool once the request is over.
  void RequestGameAPI(const std::string& apiName, std::shared_ptr<RequestForm> data, bool useUiBlock, Callback callback,
                      bool useAccessToken, bool rawReply = false);
  void RequestPost(const std::string& url, std::shared_ptr<RequestForm> data, bool useUiBlock, Callback callback,
                   bool useAccessToken, bool rawReply = false);
  // Sends one request. Started while another is in flight it logs "request 동시 요청!!", gives the
  // form back, closes its spinner and answers Fail.
  platform::Routine RequestRawDataRoutine(std::string url, std::shared_ptr<RequestForm> data, std::optional<int> blockId,
                                          Callback callback, bool useAccessToken, bool rawReply = false);
  bool IsRequestInFlight() const { return requestLock; }
  // Engine seconds before which no new request starts.
  double RequestLockTime() const { return requestLockTime; }
  size_t QueuedRequestCount() const { return requestQueue.size(); }

  // Reply handling. With the cipher on, a non-empty reply reads as "{}" unless its body is kept
  // (the replies the client reads: the handler deciphers it).
  static void GetResponseData(const platform::HttpResponse& response, NetworkRequestResult& result, std::string& builder,
                              bool keepBody = false);
  // The first step of every reply handler: never a record here; info is empty on Success, else the text.
  template <class T>
  static bool PreProcess(NetworkRequestResult& result, const std::string& text, std::optional<Response<T>>& reply,
                         std::string& info) {
    reply.reset();
    info = result == NetworkRequestResult::Success ? std::string() : text;
    return true;
  }
  // The ping's: the one reply read, deciphered (with the cipher on) into a record; a reply that does
  // not decipher or parse gives none.
  static bool PreProcess(NetworkRequestResult& result, const std::string& text,
                         std::optional<Response<Game::Network::Server::PingResponse>>& reply, std::string& info);
  // The creation's "login" reply and the account check's, read as the ping's is; without a record
  // (a body that does not decipher or parse, or an answer without "data") info is "FAIL(no data)".
  static bool PreProcess(NetworkRequestResult& result, const std::string& text,
                         std::optional<Response<Game::Network::Server::LoginData>>& reply, std::string& info);
  static bool PreProcess(NetworkRequestResult& result, const std::string& text,
                         std::optional<Response<Game::Network::Server::CheckUserResponse>>& reply, std::string& info);
  // The ranking's reply, read as the ping's: without a record info is "FAIL(no data)".
  static bool PreProcess(NetworkRequestResult& result, const std::string& text,
                         std::optional<Response<Game::Network::Server::RankResponse>>& reply, std::string& info);
  // The mailbox's, the player detail's and the Dragon reward's replies, read the same way.
  static bool PreProcess(NetworkRequestResult& result, const std::string& text,
                         std::optional<Response<Game::Network::Server::MailGetResponse>>& reply, std::string& info);
  static bool PreProcess(NetworkRequestResult& result, const std::string& text,
                         std::optional<Response<Game::Network::Server::MailTakeResponse>>& reply, std::string& info);
  static bool PreProcess(NetworkRequestResult& result, const std::string& text,
                         std::optional<Response<Game::Network::Server::GetUserInfoDetailResponse>>& reply,
                         std::string& info);
  static bool PreProcess(NetworkRequestResult& result, const std::string& text,
                         std::optional<Response<Game::Network::Server::RankRewardResponse>>& reply, std::string& info);
  // The account deletion's reply, read the same way.
  static bool PreProcess(NetworkRequestResult& result, const std::string& text,
                         std::optional<Response<Game::Network::Server::WithdrawResponse>>& reply, std::string& info);
  static bool TryResponseData(NetworkRequestResult& result, const std::string& text, std::optional<ResponseBase>& reply,
                              std::string& info);
  // The reply-code table: the result and info it works out, the restart reason it stores and the
  // save lock it sets. True when the caller may go on.
  bool ProcResponse(NetworkRequestResult& result, std::string& info, const std::optional<ResponseBase>& reply);
  // What ProcResponse last asked to show (the system notice or maintenance popup text).
  struct PendingNotice {
    std::string title;
    std::string message;
    std::string confirm;
    bool maintenance = false;
  };
  const std::optional<PendingNotice>& LastNotice() const { return lastNotice; }
  // The parent of the client's own notices (the title scene's UI canvas).
  platform::SceneNode* systemUiRoot = nullptr;
  // Answers of the notices (the response is UISystemNoticePopup::Response as a number).
  void OnResultNoticePopupClose();
  void OnResultNoticePopupGoTitle();
  void OnResultNoticePopupForceUpdate(int response);

  // API operations.
  using InitializeCallback = std::function<void(NetworkRequestResult, const std::optional<ResponseBase>&, const std::string&)>;
  using TextCallback = std::function<void(NetworkRequestResult, const std::string&)>;
  using LoginCallback = std::function<void(NetworkRequestResult, const LoginReply&, const std::string&)>;
  template <class T>
  using RecordCallback = std::function<void(NetworkRequestResult, const std::optional<T>&)>;
  void Initialize(InitializeCallback callback);
  void CheckUser(ZELRALoginType loginType, const std::string& gamePotId, TextCallback callback);
  // Sets IsGameServerLogin only when the request succeeded.
  void LoginAPIServer(ZELRALoginType loginType, const std::string& gamePotId, LoginCallback loginCallback);
  void CreateUser(ZELRALoginType loginType, const std::string& gamePotId, const std::string& nickname,
                  const HeroPortraitData& portrait, LoginCallback callback);
  // Calls back with the result and the record (none here).
  void GetRank(RankType rankType, int justMy, bool useUIBlock, RecordCallback<Game::Network::Server::RankResponse> callback);
  void DragonRankReward(int part, bool useUIBlock, RecordCallback<Game::Network::Server::RankRewardResponse> callback);
  void GetUserInfoDetail(const std::string& userId, bool useUIBlock,
                         RecordCallback<Game::Network::Server::GetUserInfoDetailResponse> callback);
  void RequestMailGet(RecordCallback<Game::Network::Server::MailGetResponse> callback);
  // `form` lets a caller pass its own form (its "version" is kept); none takes one from the pool.
  void RequestMailTake(const std::string& mid, RecordCallback<Game::Network::Server::MailTakeResponse> callback,
                       std::shared_ptr<RequestForm> form = nullptr);
  void Withdraw(TextCallback callback);
  void GetData(SaveType saveType, bool useUIBlock, Callback callback);

  // Game logs, posted with the access token to "logs/game" (start and end default to the server
  // clock; an empty sub-title sends no "subcontent") and to "logs/etc". The records are copied
  // into the form, so the pool form of the second is the same post. completed gets the result.
  void RequestGameLog(const std::string& content, std::span<const LogGoodsData> records,
                      std::optional<int64_t> startTime, std::optional<int64_t> endTime, const std::string& sub,
                      Callback completed = nullptr);
  void RequestGameLogUsePool(const std::string& content, std::span<const LogGoodsData> records,
                             std::optional<int64_t> startTime, std::optional<int64_t> endTime, const std::string& sub,
                             Callback completed = nullptr);
  void RequestEtcLog(const std::string& content, const std::string& records, const std::string& sub,
                     Callback completed = nullptr);
  // A completed log clears nothing: the pending list gave its records to the post (and takes
  // them back when the post failed), and a log of other records has nothing to do with it.
  void OnRequestGameLogCmd(NetworkRequestResult result, const std::string& text);
  // Makes the pending log list post through this client.
  void InstallGameLogPoster();
  // The reply handler of every log post, then the caller's own.
  Callback GameLogCompletion(Callback completed);

  // The preference "UUID", made (a random GUID) and kept on first use.
  static std::string GetUUID();
  // "Dev_1" with the test-server switch on, else "Live_1".
  static std::string ServerId();
  // The name the server knows a ranking by.
  static std::string RankTypeName(RankType rankType);

  // Ping: posted to "ping" every 170 s of unscaled time once the login switched it on; its reply
  // feeds attendance, the events and the mail and Dragon badges.
  void PlayPing();
  // Switches the ping on and asks for one on the next frame without a request in flight.
  void FirstPing();
  // Once per frame when driven: pings once 170 s of unscaled time have passed since the last reply.
  void UpdatePing();
  void Ping();
  void ForcePing(std::function<void(bool)> callback);
  void RequestPing();
  platform::Routine PingRoutine(std::string url, std::string body);
  void OnPing(NetworkRequestResult result, const std::string& text);
  bool IsPingInFlight() const { return pingLock; }
  float PingDelay() const { return pingDelay; }
  const std::optional<Game::Network::Server::PingResponse>& LastPingData() const { return lastPingData; }
  // The mailbox hands back what it knows of the mail on close.
  std::optional<Game::Network::Server::PingResponse>& LastPingData() { return lastPingData; }

  // Room commands, forwarded to the room client. StartPhotonNetwork makes (or connects) it for the
  // hero of the user data, under this manager's object, and keeps it.
  void StartPhotonNetwork();
  // Leaves the current room when a room client exists.
  void DisconnectPhoton();
  // Republishes the hero's look and position to the room, telling the others.
  void RequestHeroDataChange(HeroData* heroData);
  void RequestJoinRoom(int32_t type, int32_t mapNo);
  void SetRooomOnlineMode(bool isOnline, const MapInfo* mapInfo);
  bool GetRoomOlineMode() const;
  RoomClientListener* RoomListener() const { return roomListener.Get(); }

  // JSON conversions of the room client: URL-escaped JSON text and back. They never throw.
  template <class T>
  static std::string SerializeObject(const T& value) {
    nlohmann::json json = value;
    return UrlEscape(json.dump());
  }
  template <class T>
  static std::optional<T> DeserializeJsonString(const std::string& text) {
    return DeserializeJsonStringForStruct<T>(text);
  }
  template <class T>
  static std::optional<T> DeserializeJsonStringForStruct(const std::string& text) {
    if (text.empty() || text == "null") return std::nullopt;
    const std::string plain = StripQuotes(UrlUnescape(text));
    try {
      return nlohmann::json::parse(plain).template get<T>();
    } catch (const std::exception& e) {
      LogDeserializeError(core::TypeName<T>(), text, e.what());
      return std::nullopt;
    }
  }
  template <class T>
  static void SendBitic(const T&) {
    throw std::logic_error("SendBitic is not implemented");
  }
  // UTF-8 percent-encoding: letters, digits and "-_.~" stay, a space becomes "+".
  static std::string UrlEscape(std::string_view text);
  static std::string UrlUnescape(std::string_view text);

 protected:
  // The first half of the per-frame update: starts the head of the queue when allowed.
  void UpdateRequestQueue();
  static std::string StripQuotes(std::string_view text);
  static void LogDeserializeError(const std::string& typeName, const std::string& text, const char* message);
  static double EngineTime();
  platform::HttpClient& Http();
  std::string SerializedForm(const RequestForm& form, bool useAccessToken) const;
  std::shared_ptr<RequestForm> VersionForm() const;
  std::shared_ptr<RequestForm> AccountForm() const;
  void StartRequest(RequestData request);
  void OnInitialize(NetworkRequestResult result, const std::string& text);
  void OnCheckUser(NetworkRequestResult result, const std::string& text);
  void OnLogin(NetworkRequestResult result, const std::string& text);
  void OnCreateUser(NetworkRequestResult result, const std::string& text);

  bool requestLock = false;
  double requestLockTime = std::numeric_limits<double>::lowest();
  std::deque<RequestData> requestQueue;
  std::string sbResponseData;
  std::shared_ptr<platform::HttpClient> http;
  std::optional<PendingNotice> lastNotice;
  // The client's system notice, made once under systemUiRoot.
  platform::ObjectRef<platform::Component> noticePopup;

  InitializeCallback callbackInitalize;
  LoginCallback loginCallback;
  LoginCallback createUserCallback;
  RecordCallback<Game::Network::Server::RankResponse> rankCallback;
  RecordCallback<Game::Network::Server::RankRewardResponse> rankRewardCallback;
  RecordCallback<Game::Network::Server::GetUserInfoDetailResponse> getUserInfoDetailCallback;
  RecordCallback<Game::Network::Server::MailGetResponse> mailGetCallback;
  TextCallback callbackCheckUser;
  TextCallback callbackWithdraw;
  RankType reqRankType = RankType::None;

  float pingDelay = 0.0f;
  bool reservePing = false;
  bool pingLock = false;
  bool playPing = false;
  std::optional<Game::Network::Server::PingResponse> lastPingData;
  platform::ObjectRef<RoomClientListener> roomListener;
  // Local device times in ticks.
  int64_t lastPingTIme = 0;
  int64_t lastRealPingTime = 0;
  bool pingTimesSet = false;
  std::shared_ptr<RequestForm> requestPingData;
  std::vector<std::function<void(bool)>> callbackPing;
  // Sets both ping times to now the first time they are read.
  void EnsurePingTimes();
  // Logs "ping real request over" when the ping is on and 180 s passed since the last real request.
  void CheckRealPingTime();
};

// Compiled once, in network_manager.cpp.
extern template class MonoSingleton<NetworkManager>;
