/*
 * Keeps the server clock and the known events, and turns the current hero's state into JSON save
 * documents. UpdateSeverEventInfo rebuilds the map that the event queries read. Saving works by
 * marks: AddSaveDataType raises them, UpdateSave looks at them on each Update, and
 * RequestSaveDataCmd applies the wait before RequestSaveMultiDataCmd builds a document of all
 * parts and hands it to cloudSave. One cloud save runs at a time; requests made meanwhile share a
 * queued one that FinishSave starts. Unchanged parts are lent from keptParts to the document and
 * taken back after the write.
 */
#include "net/network_manager.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "core/game_context.h"
#include "core/custom_big_integer.h"
#include "core/invariant_number.h"
#include "core/log_util.h"
#include "core/save_channel.h"
#include "core/server_wait_channel.h"
#include "data/attendance_data.h"
#include "data/event_group_data.h"
#include "data/event_pass_group_data.h"
#include "data/table_manager.h"
#include "model/buffs/buff_controller.h"
#include "model/items/inventory_data.h"
#include "model/player/hero_character_stats.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "net/auth_manager.h"
#include "net/log_single_ton.h"
#include "net/qd_util.h"
#include "net/login_data.h"
#include "platform/engine.h"
#include "platform/object.h"
#include "platform/services/application.h"
#include "platform/services/device.h"
#include "platform/ticks.h"

// Static, so handlers registered here stay when a manager ends. They run at the end of each
// non-empty event update, and empty entries are skipped.
std::vector<std::function<void()>> NetworkManager::onEventInfo;

using Game::Network::EventInfo;
using ZELRA::Data::EventGroupData;
using ZELRA::Data::EventGroupDataTable;
using ZELRA::Data::ZELRA_EventControl;

// 0 stands for an unknown time: no manager, or no server time received yet. Otherwise it is the
// last received time plus the seconds counted since, so 1000 received and five counts later reads
// 1005.
int64_t NetworkManager::ServerTime() {
  if (!HasInstance()) return 0;
  const NetworkManager* self = Instance();
  if (self->lastSeverTime == 0) return 0;
  return self->lastSeverTime + self->secondsCounter;
}

const std::map<int, EventInfo>* NetworkManager::KnownEvents() {
  if (!HasInstance()) return nullptr;
  return Instance()->dicEventInfo.get();
}

// The pointer leads into dicEventInfo, which UpdateSeverEventInfo clears and refills, so it must
// not be kept across an event update.
const EventInfo* NetworkManager::FindEvent(int eventId) {
  const std::map<int, EventInfo>* known = KnownEvents();
  if (known == nullptr) return nullptr;
  auto found = known->find(eventId);
  return found == known->end() ? nullptr : &found->second;
}

// The start belongs to the span and the end does not: with start 100 and end 200, time 100 is
// available and 200 is not.
bool NetworkManager::AvailableEvent(int eventId) {
  const EventInfo* info = FindEvent(eventId);
  const int64_t now = ServerTime();
  return info != nullptr && info->startTime <= now && now < info->endTime;
}

// Measures against disableTime instead of endTime. With end 200 and disable time 300, an event at
// time 250 is no longer available but its UI still is.
bool NetworkManager::EnableEventUI(int eventId) {
  const EventInfo* info = FindEvent(eventId);
  const int64_t now = ServerTime();
  return info != nullptr && info->startTime <= now && now < info->disableTime;
}

// Attendance takes its own path because its events not under server control count as running
// whatever their times. The overload below applies the time window to every type, attendance
// included.
std::map<int, EventInfo> NetworkManager::GetAvailableEvent(ZELRA::Data::ZELRA_EventType eventType) {
  std::map<int, EventInfo> running;
  if (eventType == ZELRA::Data::ZELRA_EventType::Attendance) return GetAvailableAttendanceEvent();
  GetAvailableEvent(eventType, running);
  return running;
}

int NetworkManager::GetAvailableEvent(ZELRA::Data::ZELRA_EventType eventType, std::map<int, EventInfo>& events) {
  events.clear();
  const std::map<int, EventInfo>* known = KnownEvents();
  if (known == nullptr) return 0;
  const int64_t now = ServerTime();
  for (const auto& [id, info] : *known) {
    if (info.startTime > now || now >= info.endTime) continue;
    const EventGroupData* row = TableManager::Instance()->Get<EventGroupData>(id);
    if (row != nullptr && row->eventType == eventType) events.emplace(id, info);
  }
  return static_cast<int>(events.size());
}

int NetworkManager::GetAvailableMobEvent(std::map<int, EventInfo>& events) {
  return GetAvailableEvent(ZELRA::Data::ZELRA_EventType::MobSpawn, events);
}

// Client-controlled events are listed whatever their times; the others need the span from start to
// disableTime. An id with no row in the event table is left out.
std::map<int, EventInfo> NetworkManager::GetDicUIEnableEvent() {
  std::map<int, EventInfo> shown;
  const std::map<int, EventInfo>* known = KnownEvents();
  if (known == nullptr) return shown;
  const int64_t now = ServerTime();
  for (const auto& [id, info] : *known) {
    const EventGroupData* row = TableManager::Instance()->Get<EventGroupData>(id);
    if (row == nullptr) continue;
    if (row->serverControl == ZELRA_EventControl::Client || (info.startTime <= now && now < info.disableTime))
      shown.emplace(id, info);
  }
  return shown;
}

// Only rows under Server control are held to the start and end times. Other attendance rows pass
// as soon as they are in the known map.
std::map<int, EventInfo> NetworkManager::GetAvailableAttendanceEvent() {
  std::map<int, EventInfo> running;
  const std::map<int, EventInfo>* known = KnownEvents();
  if (known == nullptr) return running;
  const int64_t now = ServerTime();
  for (const auto& [id, info] : *known) {
    const EventGroupData* row = TableManager::Instance()->Get<EventGroupData>(id);
    if (row == nullptr || row->eventType != ZELRA::Data::ZELRA_EventType::Attendance) continue;
    if (row->serverControl == ZELRA_EventControl::Server && (info.startTime > now || now >= info.endTime)) continue;
    running.emplace(id, info);
  }
  return running;
}

// Returns the id of the event with the highest addBtnOrder among those that still have a reward
// and, under Server control, are not yet disabled. Orders 0, 3 and 3 give the first row with 3. A
// best order of 0 or less gives 0, meaning no button.
int NetworkManager::GetEventGroupIdEnabledAddButton() {
  const std::map<int, EventInfo>* known = KnownEvents();
  if (known == nullptr) return 0;
  const int64_t now = ServerTime();
  const EventGroupData* best = nullptr;
  for (const auto& [id, info] : *known) {
    const EventGroupData* row = TableManager::Instance()->Get<EventGroupData>(id);
    if (row == nullptr || !existEventReward(id)) continue;
    if (row->serverControl == ZELRA_EventControl::Server && (info.startTime > now || now >= info.disableTime)) continue;
    // The first of equal orders stays, as a stable ordering by order would keep it first.
    if (best == nullptr || row->addBtnOrder > best->addBtnOrder) best = row;
  }
  return best != nullptr && best->addBtnOrder > 0 ? best->id : 0;
}

// Tells whether an event still has something to give the current hero. MobSpawn and CoinDrop have
// no claim record to run out, so they count as long as their row exists; types not named here
// count as having nothing.
bool NetworkManager::existEventReward(int eventGroupId) {
  const EventGroupData* row = TableManager::Instance()->Get<EventGroupData>(eventGroupId);
  if (row == nullptr) return false;
  switch (row->eventType) {
    case ZELRA::Data::ZELRA_EventType::Attendance: return existEventAttendanceReward(*row);
    case ZELRA::Data::ZELRA_EventType::MobSpawn:
    case ZELRA::Data::ZELRA_EventType::CoinDrop: return true;
    case ZELRA::Data::ZELRA_EventType::Pass: return existEventPassReward(*row);
    default: return false;
  }
}

bool NetworkManager::existEventAttendanceReward(const EventGroupData& eventGroupData) {
  if (eventGroupData.eventType != ZELRA::Data::ZELRA_EventType::Attendance) return false;
  const HeroData* hero = GameContext::GetCurrentHeroData();
  if (hero == nullptr || !hero->attendanceInfo.available()) return false;
  const auto* attendance = TableManager::Instance()->Get<ZELRA::Data::AttendanceData>(eventGroupData.eventInfo);
  if (attendance == nullptr) {
    LogUtil::LogError("출석 정보를 찾을수 없습니다. type_id : " + std::to_string(eventGroupData.eventInfo));
    return false;
  }
  const HeroAttendanceInfo* progress = hero->attendanceInfo.FindAttendanceInfo(eventGroupData.eventInfo);
  // The track that lags behind decides. With 7 normal days and 4 premium days claimed out of 7,
  // claimed is 4 and a reward is still open; a hero with no progress record counts as 0.
  const int32_t claimed = progress != nullptr ? std::min(progress->reward_days, progress->preminum_reward_days) : 0;
  return claimed < attendance->GetLastDay();
}

bool NetworkManager::existEventPassReward(const EventGroupData& eventGroupData) {
  if (eventGroupData.eventType != ZELRA::Data::ZELRA_EventType::Pass) return false;
  int32_t base = 0;
  int32_t premium = 0;
  if (const HeroData* hero = GameContext::GetCurrentHeroData()) {
    const auto& events = hero->eventInfo.dicEventProgressInfo;
    if (const auto event = events.find(eventGroupData.id); event != events.end()) {
      const auto& passes = event->second.passInfo;
      if (const auto pass = passes.find(eventGroupData.eventInfo); pass != passes.end()) {
        base = pass->second.BaseRewardedId();
        premium = pass->second.PremiumRewardedId();
      }
    }
  }
  // Zero on either track, which is also the result without a hero or a pass record, means that
  // track has claimed nothing yet, so the reward table is not consulted.
  if (base == 0 || premium == 0) return true;
  const auto* table = TableManager::Instance()->GetTable<ZELRA::Data::EventPassRewardDataTable>();
  const auto* group = table != nullptr ? table->GetGroupData(eventGroupData.eventInfo) : nullptr;
  if (group == nullptr) return false;
  // Ids above a track's last rewarded id are still open on that track. With base 5, premium 3 and
  // ids 1 to 5, id 4 is above 3 and the answer is true; with both at 5 it is false.
  for (const int32_t id : group->GetRewardDataIdList())
    if (id > base || id > premium) return true;
  return false;
}

// Counts one more attendance day for each running attendance event whose last counted time is a
// day behind. last_time moves together with days, so a further event update on the same day adds
// nothing. Needs a filled event map, and marks the attendance part for the next save.
void NetworkManager::ProcAttendanceEvent(UserData* userData) {
  HeroData* hero = userData != nullptr ? userData->CurrentHero() : nullptr;
  if (hero == nullptr || !hero->attendanceInfo.available()) return;
  const int64_t now = ServerTime();
  for (const auto& [id, info] : GetAvailableAttendanceEvent()) {
    const EventGroupData* row = TableManager::Instance()->Get<EventGroupData>(id);
    if (row == nullptr) continue;
    HeroAttendanceInfo* progress = hero->attendanceInfo.GetAttendanceInfo(row->eventInfo);
    if (progress == nullptr || !QDUtil::is_passed_a_day(progress->last_time, now)) continue;
    progress->last_time = now;
    progress->days += 1;
    Instance()->AddSaveDataType({SaveType::attendance});
  }
}

void NetworkManager::UpdateUserAttendance() {
  HeroData* hero = GameContext::GetCurrentHeroData();
  if (hero == nullptr) return;
  hero->attendanceInfo.UpdateAttendanceDays();
  hero->attendanceInfo.UpdateSaveFlag();
}

// The counter restarts with each received time, or the seconds already contained in it would be
// added twice: after 1000 and 30 counts, a received 1030 must read 1030, not 1060. Starting the
// tick again also begins a fresh full second.
void NetworkManager::UpdateServerTime(int64_t serverTime) {
  lastSeverTime = serverTime;
  secondsCounter = 0;
  serverTimeTick.Start(*this, 1.0, 1.0, [this] { ++secondsCounter; });
}

void NetworkManager::Update() {
  UpdateRequestQueue();
  UpdatePing();
  UpdateSave();
}

// times must hold at least three entries, which UpdateSeverEventInfo checks first. Without a
// fourth entry the sale ends with the event: 100, 200, 300 gives a sale end of 200.
EventInfo NetworkManager::GetEventInfo(int eventId, const std::vector<int64_t>& times) {
  return EventInfo(eventId, times[0], times[1], times[2], times.size() >= 4 ? times[3] : times[1]);
}

// An empty answer changes nothing and calls no handler, so the events known before stay. Any other
// answer replaces the whole map: entries with an unreadable key, an unknown id or too few times
// are dropped one by one, and the rest still count.
void NetworkManager::UpdateSeverEventInfo(const std::map<std::string, std::vector<int64_t>>& serverEventData) {
  if (serverEventData.empty()) return;
  if (!dicEventInfo) dicEventInfo = std::make_unique<std::map<int, EventInfo>>();
  dicEventInfo->clear();
  for (const auto& [key, times] : serverEventData) {
    const auto id = core::ParseInvariantInteger<int32_t>(key);
    if (!id) continue;
    const EventGroupData* row = TableManager::Instance()->Get<EventGroupData>(*id);
    if (row == nullptr) {
      LogUtil::LogError("<color=red> Event not exist - event id: " + std::to_string(*id) + "</color>");
      continue;
    }
    // Client rows take nothing from the server's times; addClientEventInfo adds them below.
    if (row->serverControl == ZELRA_EventControl::Client) continue;
    // Start, end and disable times are needed; a shorter entry would read past its end.
    if (times.size() < 3) {
      LogUtil::LogError("event id: " + std::to_string(*id) + " has " + std::to_string(times.size()) + " times, not 3 or 4");
      continue;
    }
    const EventInfo info = GetEventInfo(*id, times);
    if (row->listClose == 2 && !existEventReward(*id)) continue;
    // The map was cleared above, so an id can be present only when two text keys parse to the same
    // number. The later key's times then win.
    if (const auto known = dicEventInfo->find(*id); known != dicEventInfo->end())
      known->second.UpdateEventInfo(info.startTime, info.endTime, info.disableTime, info.endTimeOfSale);
    else
      dicEventInfo->emplace(*id, info);
  }
  // The order matters: the client events must be in the map before attendance is counted, and the
  // handlers come last so that they see the finished map and the new attendance days.
  addClientEventInfo();
  ProcAttendanceEvent(GameContext::GetCurrentUserData());
  for (const auto& handler : onEventInfo)
    if (handler) handler();
}

// Adds the client-controlled rows of the event table, built from their id alone. Rows with
// listClose 2 are held back once the hero has nothing left to claim, the same rule as for server
// events.
void NetworkManager::addClientEventInfo() {
  if (!dicEventInfo) dicEventInfo = std::make_unique<std::map<int, EventInfo>>();
  const EventGroupDataTable* table = TableManager::Instance()->GetTable<EventGroupDataTable>();
  if (table == nullptr) return;
  for (const auto& entry : table->Entries()) {
    const EventGroupData& row = *entry.row;
    if (row.serverControl != ZELRA_EventControl::Client || dicEventInfo->contains(row.id)) continue;
    if (row.listClose == 2 && !existEventReward(row.id)) continue;
    dicEventInfo->emplace(row.id, EventInfo(row.id));
  }
}

// nullopt means that the item type has no save part of its own, and callers then mark nothing for
// it.
std::optional<SaveType> NetworkManager::ItemTypeToSaveInvenType(ItemType itemType) {
  switch (itemType) {
    case ItemType::Weapon: return SaveType::invtWpn;
    case ItemType::SubWeapon: return SaveType::invtSwpn;
    case ItemType::Armor: return SaveType::invtArm;
    case ItemType::Accessory: return SaveType::invtAcc;
    case ItemType::Boot: return SaveType::invtBoot;
    case ItemType::Usable: return SaveType::invtUse;
    case ItemType::Stone: return SaveType::statStone;
    default: return std::nullopt;
  }
}

// Several goods share one sheet entry, so a change of UpgradeGem and one of SwitchBook both mark
// upgMetal. For goods that give nullopt here, callers try GoodsTypeToSaveType next.
std::optional<UserSheetType> NetworkManager::GoodsTypeToUserSheetType(GoodsType goodsType) {
  using enum GoodsType;
  switch (goodsType) {
    case Gold: return UserSheetType::gold;
    case Gem: return UserSheetType::cashFree;
    case Mileage: return UserSheetType::mileage;
    case BreakStone: return UserSheetType::breakStone;
    case Dice: return UserSheetType::dice;
    case StonePiece: return UserSheetType::scrapStatStone;
    case UpgradeGem:
    case UpgradeGemSub:
    case EquipUpgradeGem:
    case EquipUpgradeGemSub:
    case SGem:
    case ExchangeBook:
    case SwitchBook: return UserSheetType::upgMetal;
    case TicketWeapon:
    case TicketAuxiliary:
    case TicketCloth:
    case TicketAccessory:
    case TicketStone: return UserSheetType::smonTix;
    case Chaos:
    case Cow:
    case Dokkebe:
    case GoldCave:
    case Dragon: return UserSheetType::tix;
    case SummonExpWeapon:
    case SummonExpSubWeapon:
    case SummonExpArmor:
    case SummonExpAccessory:
    case SummonExpStone: return UserSheetType::smonExp;
    default: return std::nullopt;
  }
}

namespace {

// The save-type mark that a goods type without a user-sheet entry still makes.
std::optional<SaveType> GoodsTypeToSaveType(GoodsType goodsType) {
  // Pet candy is counted in the hero's wealth, but GetSaveData writes it inside the pet part, so
  // that part has to be marked.
  if (goodsType == GoodsType::PetCandy) return SaveType::pet;
  if (goodsType == GoodsType::Relic || goodsType == GoodsType::Relic2) return SaveType::evtProc;
  return std::nullopt;
}

template <class E>
std::string EnumText(E value) {
  return platform::EnumToString(value);
}

}  // namespace

bool NetworkManager::AddSaveDataType(std::span<const SaveType> saveTypes) {
  if (saveTypes.empty()) return false;
  for (const SaveType type : saveTypes) saveTypeList.Add(type);
  return true;
}

// The two sets go together: the userSheet mark puts the sheet into the document, and
// saveUserSheetTypeList decides which entries it holds. An entry marked without the other would
// not be written.
bool NetworkManager::AddSaveDataType(std::span<const UserSheetType> userSheetTypes) {
  if (userSheetTypes.empty()) return false;
  saveTypeList.Add(SaveType::userSheet);
  for (const UserSheetType type : userSheetTypes) saveUserSheetTypeList.Add(type);
  return true;
}

// The result tells only whether a user-sheet entry was marked. Gold returns true; PetCandy alone
// marks the pet part and returns false.
bool NetworkManager::AddSaveDataType(std::span<const GoodsType> goodsTypes) {
  if (goodsTypes.empty()) return false;
  bool sheetMarked = false;
  for (const GoodsType goods : goodsTypes) {
    if (const auto entry = GoodsTypeToUserSheetType(goods)) {
      const UserSheetType one[] = {*entry};
      AddSaveDataType(std::span<const UserSheetType>(one));
      sheetMarked = true;
    } else if (const auto part = GoodsTypeToSaveType(goods)) {
      saveTypeList.Add(*part);
    }
  }
  if (sheetMarked) saveTypeList.Add(SaveType::userSheet);
  return sheetMarked;
}

// Unlike the overload for save types, a non-empty list can still return false, when none of its
// item types has a save part.
bool NetworkManager::AddSaveDataType(std::span<const ItemType> itemTypes) {
  if (itemTypes.empty()) return false;
  bool marked = false;
  for (const ItemType item : itemTypes) {
    if (const auto part = ItemTypeToSaveInvenType(item)) {
      saveTypeList.Add(*part);
      marked = true;
    }
  }
  return marked;
}

// Works out the parts without marking them, so the pending save is left as it is. Item types
// without a part are passed over.
InsertionOrderedSet<SaveType> NetworkManager::GetSaveDataType(std::span<const ItemType> itemTypes) {
  InsertionOrderedSet<SaveType> parts(23);
  for (const ItemType item : itemTypes)
    if (const auto part = ItemTypeToSaveInvenType(item)) parts.Add(*part);
  return parts;
}

// Sorts goods into the two sets without touching the manager's own marks. The userSheet save type
// is not added to saveTypes, even when sheet entries are found.
NetworkManager::GoodsSaveTypes NetworkManager::GetSaveNUserSheetType(std::span<const GoodsType> goodsTypes) {
  GoodsSaveTypes sets;
  for (const GoodsType goods : goodsTypes) {
    if (const auto entry = GoodsTypeToUserSheetType(goods))
      sets.userSheetTypes.Add(*entry);
    else if (const auto part = GoodsTypeToSaveType(goods))
      sets.saveTypes.Add(*part);
  }
  return sets;
}

// Clearing first puts the marks into enum order, whatever was raised before, and BuildSaveDocument
// writes the parts in that order.
void NetworkManager::MakeSaveAll() {
  saveTypeList.Clear();
  saveUserSheetTypeList.Clear();
  MarkEverything();
}

// Saves are tried when the application pauses or quits, not when it resumes. The listener handles
// are kept because OnDestroy needs them to remove these same listeners.
void NetworkManager::init() {
  pauseListener = platform::Application::onPause().Add([](bool paused) {
    if (paused) SaveChannel::TrySaveShared();
  });
  quitListener = platform::Application::onQuit().Add([] { SaveChannel::TrySaveShared(); });
  InstallGameLogPoster();
  posterInstalled = true;
}

void NetworkManager::OnDestroy() {
  platform::Application::onPause().Remove(pauseListener);
  platform::Application::onQuit().Remove(quitListener);
  // A later manager installs its own; meanwhile the pending list keeps its records.
  if (posterInstalled) LogSingleTon::SetPoster(nullptr);
}

// Relies on both enums running without gaps from 0 to statStone and statStoneEquip. A value added
// after those would be neither marked here nor accepted by GetSaveData and GetUserSheetData. Marks
// already present stay.
void NetworkManager::MarkEverything() {
  for (int type = 0; type <= static_cast<int>(SaveType::statStone); ++type) saveTypeList.Add(static_cast<SaveType>(type));
  for (int type = 0; type <= static_cast<int>(UserSheetType::statStoneEquip); ++type)
    saveUserSheetTypeList.Add(static_cast<UserSheetType>(type));
}

// Passing no kept parts makes the document own everything in it, so the caller may keep it or give
// it away.
bool NetworkManager::TryGetSaveDatas(nlohmann::ordered_json& document, bool resetSaveFlag, bool /*forceMulti*/) {
  return BuildSaveDocument(document, resetSaveFlag, nullptr);
}

// Fills key with numbers that stand for the part's present content; equal keys let
// BuildSaveDocument reuse the JSON written before. False means the part has no such key and is
// written anew each time.
bool NetworkManager::KeptPartKey(const HeroData& hero, SaveType type, std::vector<int64_t>& key) {
  if (type == SaveType::eqSlot) {
    hero.slotOptionInfo.WriteServerDataKey(key);
    return true;
  }
  return hero.inventory.WriteServerDataKey(type, key);
}

// Writes one entry per marked part. With kept parts, unchanged values are moved out of the cache
// into the document, and the caller has to move them back after the write. No marks at all gives
// an empty document and true; marks of which none could be written give false.
bool NetworkManager::BuildSaveDocument(nlohmann::ordered_json& document, bool resetSaveFlag, KeptParts* kept) {
  document = nlohmann::ordered_json::object();
  if (saveTypeList.Empty()) return true;
  // Sized once: a growing ordered object copies every part it already holds.
  document.get_ref<nlohmann::ordered_json::object_t&>().reserve(saveTypeList.Count());
  UserData* user = kept != nullptr ? GameContext::GetCurrentUserData() : nullptr;
  const HeroData* hero = user != nullptr ? user->CurrentHero() : nullptr;
  for (const SaveType type : saveTypeList) {
    const auto slot = static_cast<size_t>(type);
    KeptPart* part = hero != nullptr && slot < kept->size() ? &(*kept)[slot] : nullptr;
    const bool keyed = part != nullptr && KeptPartKey(*hero, type, part->nextKey);
    // Unchanged since it was written, and not lent out: lent to this document.
    if (keyed && !part->value.is_null() && part->nextKey == part->key) {
      document[EnumText(type)] = std::move(part->value);
      part->value = nullptr;
      continue;
    }
    std::optional<nlohmann::ordered_json> value = GetSaveData(type);
    // A part without data is logged and left out, and the others still go into the document.
    if (!value) {
      LogUtil::LogError("저장 데이터는 null이 될 수 없습니다. saveType : " + EnumText(type));
      continue;
    }
    // Written anew: kept with its new key once the write has read it.
    if (keyed) {
      part->key.swap(part->nextKey);
      part->value = nullptr;
    }
    document[EnumText(type)] = std::move(*value);
  }
  if (document.empty()) return false;
  // Reached only when at least one part was written, so a failed build keeps its marks. The sheet
  // entries are cleared only if the sheet was among the parts.
  if (resetSaveFlag) {
    if (saveTypeList.Contains(SaveType::userSheet)) saveUserSheetTypeList.Clear();
    saveTypeList.Clear();
  }
  return true;
}

// Builds the JSON of one part from the current hero; nullopt when there is no hero, the value is
// out of range or the inventory gives no arrays. The range check comes first because the value may
// come from a cast integer.
std::optional<nlohmann::ordered_json> NetworkManager::GetSaveData(SaveType saveType) {
  using nlohmann::ordered_json;
  const int raw = static_cast<int>(saveType);
  if (raw < 0 || raw > static_cast<int>(SaveType::statStone)) {
    LogUtil::LogError("not define saveType!!!! " + std::to_string(raw));
    return std::nullopt;
  }
  UserData* user = GameContext::GetCurrentUserData();
  HeroData* hero = user != nullptr ? user->CurrentHero() : nullptr;
  if (hero == nullptr) return std::nullopt;
  const auto record = [](const auto& part) {
    ordered_json j;
    to_json(j, part);
    return j;
  };
  switch (saveType) {
    // Holds only the entries marked in saveUserSheetTypeList, so the result depends on the marks
    // as well as on the hero. With none marked it is an empty object.
    case SaveType::userSheet: {
      UserSheet sheet;
      sheet.reserve(saveUserSheetTypeList.Count() + 2);
      for (const UserSheetType type : saveUserSheetTypeList) GetUserSheetData(sheet, type);
      ordered_json j = ordered_json::object();
      j.get_ref<ordered_json::object_t&>().reserve(sheet.size());
      for (auto& [key, value] : sheet) j[key] = std::move(value);
      return j;
    }
    case SaveType::info: {
      Game::Network::Server::LoginData::Info info;
      // The document is the signed-in player's, whatever document the hero was loaded from.
      const platform::AuthenticationService* auth = AuthManager::Authentication();
      info.userId = auth != nullptr && auth->isSignedIn() ? auth->playerId() : hero->userId;
      info.deviceIdentifier = platform::Device::deviceUniqueIdentifier();
      const platform::Engine* engine = platform::Engine::Current();
      info.lastSaveTime = engine != nullptr ? engine->clock().UtcNowTicks() : 0;
      info.nickName = hero->name;
      info.joinDateTime = user->info.joinDateTime;
      info.closeChat = 0;
      info.newMail = 0;
      return record(info);
    }
    case SaveType::invtWpn:
    case SaveType::invtSwpn:
    case SaveType::invtArm:
    case SaveType::invtBoot:
    case SaveType::invtAcc:
    case SaveType::invtUse:
    case SaveType::statStone: {
      auto arrays = hero->inventory.ToServerData(saveType);
      if (!arrays) return std::nullopt;
      return ordered_json(*arrays);
    }
    case SaveType::pet: {
      Game::Network::Server::UserPetDataForServer pet = hero->petInfo.ToServerData();
      pet.candy = hero->wealth.pet_candy;
      return record(pet);
    }
    case SaveType::buy: return record(hero->purchaseInfo.ToServerData());
    case SaveType::clearLev: return record(hero->modeProgress.ToServerData());
    case SaveType::mobKill: return record(hero->monKillInfo.ToServerData());
    case SaveType::asgmt: return record(hero->missionInfo.ToServerData());
    case SaveType::attendance: return record(hero->attendanceInfo.ToServerData());
    case SaveType::pass: return record(hero->missionPassInfo.ToServerData());
    case SaveType::evtProc: return record(hero->eventInfo.ToServerData());
    case SaveType::guideQuest: return record(hero->guideQuestInfo.ToServerData());
    // rankData is filled by RequestSaveDataByDragonDungeon and not emptied after a save, so later
    // full saves carry the same step and score again.
    case SaveType::drScore: {
      ordered_json j = ordered_json::object();
      for (const auto& [key, value] : rankData) j[key] = value;
      return j;
    }
    case SaveType::passive: return record(hero->passiveSkill.ToServerData());
    case SaveType::skill: return record(hero->activeSkill.ToServerData());
    case SaveType::eqSlot: {
      ordered_json j;
      hero->slotOptionInfo.WriteServerData(j);
      return j;
    }
    case SaveType::buff: return ordered_json(hero->buffs.ToServerData());
  }
  return std::nullopt;
}

void NetworkManager::GetUserSheetData(UserSheet& userSheet, UserSheetType type) {
  const int raw = static_cast<int>(type);
  if (raw < 0 || raw > static_cast<int>(UserSheetType::statStoneEquip)) return;
  UserData* user = GameContext::GetCurrentUserData();
  HeroData* hero = user != nullptr ? user->CurrentHero() : nullptr;
  if (hero == nullptr) return;
  hero->WriteUserSheet(type, user->info.AdFree, userSheet);
  // Remembers the stats whose combat power has just been written. CheckCombatPower compares
  // against this copy, so without it the same change would be marked again after every save.
  if (type == UserSheetType::combatPower) {
    if (!lastStat) lastStat = std::make_unique<CharacterRuntimeStat>();
    hero->RuntimeStat.CopyTo(*lastStat);
  }
}

// Sets the baseline for CheckCombatPower. The server time in seconds is turned into ticks and
// shifted by kUnixEpoch to match the buffs' time scale. The buff stat has to be filled before
// Refresh reads it, and the copy comes last so that it holds the refreshed values.
void NetworkManager::InitializeCombatStat() {
  HeroData* hero = GameContext::GetCurrentHeroData();
  if (hero == nullptr) return;
  if (!lastStat) lastStat = std::make_unique<CharacterRuntimeStat>();
  if (!lastBuffStat) lastBuffStat = std::make_shared<BuffStat>();
  // The saved buffs still running on the server clock.
  BuffController::GetBuffStat(*lastBuffStat, hero->buffs, ServerTime() * BuffController::TICKS_PER_SECOND + platform::ticks::kUnixEpoch);
  hero->RuntimeStat.Refresh(hero, lastBuffStat.get());
  hero->RuntimeStat.CopyTo(*lastStat);
}

// Without saving, the callback runs before this returns. With saving, it runs when the save has
// answered, and it is not told whether the save succeeded.
void NetworkManager::ApplyToHeroStatData(std::function<void()> callback, bool save) {
  if (!save) {
    HeroCharacterStats::RefreshMyCharacter(nullptr, false);
    if (callback) callback();
    return;
  }
  ApplyToHeroStatDataAndSave([callback = std::move(callback)](NetworkRequestResult, const std::string&) {
    if (callback) callback();
  });
}

// Refreshes the stats first so that the document is built from the new values, and ignores the
// wait, so it is never refused with COOL. The id from Pop travels in the lambda so that the same
// wait display is closed, before onSaved runs.
void NetworkManager::ApplyToHeroStatDataAndSave(Callback onSaved) {
  HeroCharacterStats::RefreshMyCharacter(nullptr, false);
  const int spinner = ServerWaitChannel::Pop();
  RequestSaveDataCmd(true, true, [spinner, onSaved = std::move(onSaved)](NetworkRequestResult result, const std::string& text) {
    ServerWaitChannel::Close(spinner);
    if (onSaved) onSaved(result, text);
  });
}

// While the hero has an item buff, the buff mark comes back on the next pass after a save has
// cleared it.
void NetworkManager::CheckSaveBuffData() {
  if (saveTypeList.Contains(SaveType::buff)) return;
  const HeroData* hero = GameContext::GetCurrentHeroData();
  if (hero == nullptr || !hero->buffs.HasItemBuff()) return;
  const SaveType one[] = {SaveType::buff};
  AddSaveDataType(std::span<const SaveType>(one));
}

// Marks combat power when it differs from the last written value: 1000 written and 1200 now raises
// the mark, and writing it makes the two equal again. Does nothing until a first baseline exists.
void NetworkManager::CheckCombatPower() {
  if (!lastStat || saveUserSheetTypeList.Contains(UserSheetType::combatPower)) return;
  const HeroData* hero = GameContext::GetCurrentHeroData();
  if (hero == nullptr || lastStat->Combat == hero->RuntimeStat.Combat) return;
  const UserSheetType one[] = {UserSheetType::combatPower};
  AddSaveDataType(std::span<const UserSheetType>(one));
}

// The end of the wait counts as saveable: with a last save at 1000 and a saveTerm of 60, time 1059
// is refused and 1060 passes. The first save after login and a manager that has not saved yet do
// not wait.
bool NetworkManager::IsSaveableTime() const {
  if (isFirstSaveAfterLogin || !lastSaveTime) return true;
  return ServerTime() >= *lastSaveTime + saveTerm;
}

// Both checks come before the decision, so the marks they raise are already there when
// HasChangeData is asked. Nothing is saved before the game-server login or without user data.
void NetworkManager::UpdateSave() {
  if (!IsGameServerLogin || userData == nullptr) return;
  CheckCombatPower();
  CheckSaveBuffData();
  // The first save after login runs even under the lock; the wait refuses the others silently.
  if (isFirstSaveAfterLogin || (!autoSaveLock && HasChangeData())) RequestSaveDataCmd(false, false, nullptr);
}

// The marks are raised before the request, so if the wait refuses it, they stay for a later save.
void NetworkManager::RequestSaveData(bool ignoreCooltime, Callback callback, std::span<const SaveType> saveTypes) {
  AddSaveDataType(saveTypes);
  RequestSaveDataCmd(ignoreCooltime, ignoreCooltime, std::move(callback));
}

void NetworkManager::RequestSaveDataByInven(bool ignoreCooltime, Callback callback, std::span<const ItemType> itemTypes) {
  AddSaveDataType(itemTypes);
  RequestSaveDataCmd(ignoreCooltime, ignoreCooltime, std::move(callback));
}

// The score must be in rankData before the request, because the document may be built within that
// call. The lambda may hold this, as the save's completion drops its answer once the manager is
// gone.
void NetworkManager::RequestSaveDataByDragonDungeon(int step, const CustomBigInteger& score, Callback callback,
                                                    std::span<const SaveType> saveTypes) {
  AddSaveDataType(saveTypes);
  saveTypeList.Add(SaveType::drScore);
  rankData.clear();
  rankData.emplace_back("step", std::to_string(step));
  rankData.emplace_back("score", score.ToString());
  dragonRankCallback = std::move(callback);
  RequestSaveDataCmd(true, true, [this](NetworkRequestResult result, const std::string& text) { OnSaveDragonRank(result, text); });
}

// The callback is taken out of the member before it runs, so it runs once and can itself start
// another dungeon save without its new callback being wiped.
void NetworkManager::OnSaveDragonRank(NetworkRequestResult result, const std::string& text) {
  Callback callback = std::move(dragonRankCallback);
  dragonRankCallback = nullptr;
  if (callback) callback(result, text);
}

// The wait applies only to a signed-in player who does not ask to skip it; an unset loginFinished
// counts as not signed in. A refused request answers at once with Fail_before_request and COOL,
// and leaves the marks alone.
void NetworkManager::RequestSaveDataCmd(bool ignoreCooltime, bool /*useBlockUI*/, Callback callback) {
  const bool signedIn = loginFinished && loginFinished();
  if (signedIn && !ignoreCooltime && !IsSaveableTime()) {
    if (callback) callback(NetworkRequestResult::Fail_before_request, "COOL");
    return;
  }
  LogUtil::Log("Cooltime Check Passed");
  // The wait runs from the start of a save, not from its answer, so a failed or queued save also
  // holds back the next automatic one.
  lastSaveTime = ServerTime();
  // Cleared before the save starts, so a cloud save that answers at once finds its own marks.
  isFirstSaveAfterLogin = false;
  saveTypeList.Clear();
  RequestSaveMultiDataCmd(false, std::move(callback));
}

// Writes the whole state, not just the marked parts. saveQueued is tested as well because
// saveInFlight is already false while FinishSave runs the first callback; a request from there
// joins the queue instead of passing it.
void NetworkManager::RequestSaveMultiDataCmd(bool /*useBlockUI*/, Callback callback) {
  // A second document written while the first is on its way could land first and be overwritten
  // by the older one: it waits, and builds its document when it starts.
  if (saveInFlight || saveQueued) {
    saveQueued = true;
    queuedCallbacks.push_back(std::move(callback));
    return;
  }
  saveCallback = nullptr;
  MakeSaveAll();
  nlohmann::ordered_json document;
  // Fails when no part could be written, for instance without a current hero. The callback then
  // hears it at once and nothing is sent.
  if (!BuildSaveDocument(document, true, &keptParts)) {
    saveTypeList.Clear();
    if (callback) callback(NetworkRequestResult::Fail_before_request, "Count == 0");
    return;
  }
  // Set before cloudSave is called, since the answer may come within that call and clears the
  // flag.
  saveInFlight = true;
  // A failed write gives the marks back, joined with any raised meanwhile, so the next save
  // writes it all again; a mark raised while the save is under way is kept for the next one.
  auto completed = [self = platform::ObjectRef<NetworkManager>(this), callback](const std::optional<std::string>& error) {
    // The answer can arrive after the manager has ended. The reference is tested before any member
    // is touched, and the caller's callback is not run in that case.
    if (!self.IsAlive()) return;
    NetworkManager& net = *self.Get();
    net.saveInFlight = false;
    if (error) {
      LogUtil::LogError("cloud save failed: " + *error);
      net.MarkEverything();
      net.FinishSave(NetworkRequestResult::Fail, *error, callback);
    } else {
      net.saveCallback = callback;
      net.FinishSave(NetworkRequestResult::Success, "", callback);
    }
  };
  nlohmann::ordered_json saveData = nlohmann::ordered_json::object();
  // data refers to an element inside saveData. An ordered_json object stores its entries in a
  // vector, so adding another key to saveData could move them and leave data dangling.
  nlohmann::ordered_json& data = saveData["data"] = std::move(document);
  const platform::ObjectRef<NetworkManager> self(this);
  // An unset cloudSave goes through the same completion as a failed write, so the marks return,
  // the callback hears Fail and a queued save still gets its turn.
  if (cloudSave)
    cloudSave(saveData, std::move(completed));
  else
    completed(std::string("cloud save unavailable"));
  // What the answer started may have ended the manager.
  if (!self.IsAlive()) return;
  // The lent parts come back. A save started from within the write (the queued one, when this one
  // completes) found them lent, wrote them anew and has brought its own back already.
  for (size_t i = 0; i < keptParts.size(); ++i) {
    KeptPart& part = keptParts[i];
    // An empty key marks a slot that was never kept, and a value that is not null is already back
    // in place. Only parts still lent out are looked up in the document.
    if (part.key.empty() || !part.value.is_null()) continue;
    const auto lent = data.find(EnumText(static_cast<SaveType>(i)));
    if (lent != data.end()) part.value = std::move(*lent);
  }
}

// Answers the finished save first and then starts the queued one. Three requests made during a
// save lead to one further save, built from the state at its start, whose answer reaches all three
// callbacks.
void NetworkManager::FinishSave(NetworkRequestResult result, const std::string& text, const Callback& callback) {
  if (callback) callback(result, text);
  // The callback may have started a save of its own. If that one is still under way, the queue is
  // left for its completion to start.
  if (!saveQueued || saveInFlight) return;
  saveQueued = false;
  std::vector<Callback> waiting = std::move(queuedCallbacks);
  // A vector that was moved from has no promised content, so it is cleared explicitly before new
  // requests can be added.
  queuedCallbacks.clear();
  RequestSaveMultiDataCmd(false, [waiting = std::move(waiting)](NetworkRequestResult r, const std::string& t) {
    for (const Callback& each : waiting)
      if (each) each(r, t);
  });
}

// Builds a full document beside the normal saves. MakeSaveAll overwrites both mark sets, so they
// are copied first and put back before any return; otherwise the next automatic save would see
// marks that no change had raised. No kept parts are lent, because the document is given away to
// backupSave.
void NetworkManager::RequestBackupSave() {
  const InsertionOrderedSet<SaveType> marks = saveTypeList;
  const InsertionOrderedSet<UserSheetType> sheetMarks = saveUserSheetTypeList;
  MakeSaveAll();
  nlohmann::ordered_json document;
  const bool built = TryGetSaveDatas(document, false);
  saveTypeList = marks;
  saveUserSheetTypeList = sheetMarks;
  if (!built) return;
  if (!backupSave) {
    LogUtil::LogError("backup save not sent: no platform-server client");
    return;
  }
  nlohmann::ordered_json saveData = nlohmann::ordered_json::object();
  saveData["data"] = std::move(document);
  backupSave(std::move(saveData));
}

void NetworkManager::RequestSaveOneDataCmd(SaveType saveType, bool /*useBlockUi*/, Callback callback) {
  if (GetSaveData(saveType)) {
    saveCallback = std::move(callback);
    return;
  }
  LogUtil::LogError("저장 데이터는 null이 될 수 없습니다. saveType : " + EnumText(saveType));
  if (callback) callback(NetworkRequestResult::Fail_before_request, "NULL");
}

// The stored callback is moved out and the member cleared before the call, so one answer uses it
// once and the callback can store a new one.
void NetworkManager::OnRequestSaveDataCmd(NetworkRequestResult result, const std::string& text) {
  std::optional<Response<Game::Network::Server::SaveDataReponse>> reply;
  std::string info;
  PreProcess(result, text, reply, info);
  Callback callback = std::move(saveCallback);
  saveCallback = nullptr;
  // The answer's own result: a failed save is not reported as saved.
  if (callback) callback(result, text);
}

void NetworkManager::ReWriteLoginData(Game::Network::Server::LoginData& /*loginData*/) {}

template class MonoSingleton<NetworkManager>;
