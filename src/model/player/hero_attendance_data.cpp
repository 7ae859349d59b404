/*
 * Counts attendance days, answers which rewards can be claimed, and converts the records to and
 * from their saved form. CopyFrom must run first, because the lookups give null until it has set
 * the part available. A counted day sets the dirty flag, which UpdateSaveFlag later turns into one
 * save request. FindAttendanceInfo looks without adding anything, while GetAttendanceInfo may add
 * an event record that ToServerData then saves.
 */
#include "model/player/hero_attendance_data.h"

#include <algorithm>
#include <string>

#include "data/attendance_data.h"
#include "data/table_manager.h"
#include "core/game_context.h"
#include "model/player/saved_map_helper.h"
#include "model/player/user_data.h"
#include "net/network_manager.h"

using namespace Game::Network::Server;
using ZELRA::Data::AttendanceData;
using ZELRA::Data::AttendanceDataTable;

namespace {

constexpr size_t kRecordLength = 4;

// The counts are kept in 32 bits, as the game keeps them.
HeroAttendanceInfo FromSaved(const LongArray& values) {
  // The positions must match the order ToSaved writes: time, days, free reward day, premium reward
  // day.
  HeroAttendanceInfo info;
  info.last_time = SavedMapHelper::ValueAt(values, 0);
  info.days = static_cast<int32_t>(SavedMapHelper::ValueAt(values, 1));
  info.reward_days = static_cast<int32_t>(SavedMapHelper::ValueAt(values, 2));
  info.preminum_reward_days = static_cast<int32_t>(SavedMapHelper::ValueAt(values, 3));
  return info;
}

LongArray ToSaved(const HeroAttendanceInfo& info) {
  return {info.last_time, info.days, info.reward_days, info.preminum_reward_days};
}

}  // namespace

HeroAttendanceInfo* HeroAttendanceData::GetAttendanceInfo(int32_t attendance_type_id) {
  if (!available_) return nullptr;
  if (attendance_type_id == AttendanceDataTable::BASIC_ATTENDANCE_TYPE_ID) return basic.get();
  if (!dicEvent) dicEvent = std::make_unique<core::OrderedDictionary<int32_t, HeroAttendanceInfo>>();
  return &(*dicEvent)[attendance_type_id];
}

void HeroAttendanceData::UpdateAttendanceDays() {
  if (!basic) return;
  const int64_t now = NetworkManager::ServerTime();
  // A gap of several days still adds one: days counts visits, not the calendar. The new last_time
  // makes further calls on the same day stop here. Event records are not counted here.
  if (!QDUtil::is_passed_a_day(basic->last_time, now)) return;
  basic->last_time = now;
  basic->days += 1;
  dirty = true;
}

void HeroAttendanceData::Reset() {
  // The basic record is zeroed in place, so a pointer to it from GetAttendanceInfo stays valid,
  // but event records must be looked up again.
  if (!basic) basic = std::make_unique<HeroAttendanceInfo>();
  *basic = HeroAttendanceInfo();
  if (!dicEvent) dicEvent = std::make_unique<core::OrderedDictionary<int32_t, HeroAttendanceInfo>>();
  dicEvent->clear();
}

void HeroAttendanceData::CopyFrom(const AttendanceResponse* serverData) {
  // Cleared before the load, because UpdateAttendanceDays below may set it again; clearing it at
  // the end would lose the save of the login day.
  dirty = false;
  Reset();
  if (serverData != nullptr) {
    if (serverData->basic) *basic = FromSaved(*serverData->basic);
    if (serverData->evt) {
      for (const auto& [key, values] : *serverData->evt) {
        const std::optional<int32_t> typeId = SavedMapHelper::ParseKey(key);
        // An entry skipped here is also absent from the next ToServerData.
        if (!typeId || TableManager::Instance()->Get<AttendanceData>(*typeId) == nullptr) continue;
        // When two keys give the same id, the first record stays.
        dicEvent->try_emplace(*typeId, FromSaved(values));
      }
    }
  }
  // Needs the loaded last_time to compare with. Run before the copy, its count would be
  // overwritten by the saved record.
  UpdateAttendanceDays();
  // Set even for a null response, which leaves a fresh record instead of none.
  available_ = true;
}

AttendanceResponse HeroAttendanceData::ToServerData() const {
  AttendanceResponse data;
  data.basic = basic ? ToSaved(*basic) : LongArray(kRecordLength, 0);
  RecordMap<LongArray> evt;
  if (dicEvent) {
    evt.reserve(dicEvent->size());
    for (const auto& [typeId, info] : *dicEvent) evt.emplace_back(std::to_string(typeId), ToSaved(info));
  }
  data.evt = EmptyMarked(std::move(evt), kRecordLength);
  return data;
}

const HeroAttendanceInfo* HeroAttendanceData::FindAttendanceInfo(int32_t attendance_type_id) const {
  if (!available_) return nullptr;
  if (attendance_type_id == AttendanceDataTable::BASIC_ATTENDANCE_TYPE_ID) return basic.get();
  if (!dicEvent) return nullptr;
  const auto found = dicEvent->find(attendance_type_id);
  return found == dicEvent->end() ? nullptr : &found->second;
}

const ZELRA::Data::AttendanceGroup* HeroAttendanceData::GetEnableAttendanceGroupData(int32_t attendance_type_id) {
  if (!available_) return nullptr;
  const HeroAttendanceInfo* info = FindAttendanceInfo(attendance_type_id);
  // With free day 5 and premium day 2 claimed, the day is 3, so the group with the oldest
  // unclaimed reward is shown.
  const int32_t day = info != nullptr ? std::min(info->reward_days, info->preminum_reward_days) + 1 : 1;
  const auto* table = TableManager::Instance()->GetTable<AttendanceDataTable>();
  const AttendanceData* row = table != nullptr ? table->GetValue(attendance_type_id) : nullptr;
  return row != nullptr ? row->GetGourp(day) : nullptr;
}

void HeroAttendanceData::UpdateSaveFlag() {
  if (!dirty) return;
  dirty = false;
  NetworkManager::Instance()->AddSaveDataType({SaveType::attendance});
}

bool HeroAttendanceData::RewardAbleTo(int32_t attendance_type_id) {
  const HeroAttendanceInfo* info = FindAttendanceInfo(attendance_type_id);
  if (info == nullptr) return false;
  const AttendanceData* row = TableManager::Instance()->Get<AttendanceData>(attendance_type_id);
  // Without a row the last day is 0, which no next day from 1 upwards can meet, so nothing is
  // claimable.
  const int32_t lastDay = row != nullptr ? row->GetLastDay() : 0;
  // A track's next day must be counted and be a day of the table; comparing the counted days with
  // the last day instead would hide unclaimed rewards once the player came more days than it has.
  const auto claimable = [&](int32_t rewarded) { return rewarded + 1 <= info->days && rewarded + 1 <= lastDay; };
  // With 9 days counted and 7 in the table, a track at 6 can claim day 7, while a track at 7 has
  // nothing left.
  if (claimable(info->reward_days)) return true;
  const UserData* user = GameContext::GetCurrentUserData();
  return user != nullptr && user->info.AdFree && claimable(info->preminum_reward_days);
}

bool HeroAttendanceData::NotiBadge() { return RewardAbleTo(AttendanceDataTable::BASIC_ATTENDANCE_TYPE_ID); }
