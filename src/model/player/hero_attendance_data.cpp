#include "model/player/hero_attendance_data.h"

#include <string>

#include "data/attendance_data.h"
#include "data/table_manager.h"
#include "model/player/saved_map_helper.h"
#include "net/network_manager.h"

using namespace Game::Network::Server;
using ZELRA::Data::AttendanceData;
using ZELRA::Data::AttendanceDataTable;

namespace {

constexpr size_t kRecordLength = 4;

// The counts are kept in 32 bits, as the game keeps them.
HeroAttendanceInfo FromSaved(const LongArray& values) {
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
  if (!QDUtil::is_passed_a_day(basic->last_time, now)) return;
  basic->last_time = now;
  basic->days += 1;
  dirty = true;
}

void HeroAttendanceData::Reset() {
  if (!basic) basic = std::make_unique<HeroAttendanceInfo>();
  *basic = HeroAttendanceInfo();
  if (!dicEvent) dicEvent = std::make_unique<core::OrderedDictionary<int32_t, HeroAttendanceInfo>>();
  dicEvent->clear();
}

void HeroAttendanceData::CopyFrom(const AttendanceResponse* serverData) {
  dirty = false;
  Reset();
  if (serverData != nullptr) {
    if (serverData->basic) *basic = FromSaved(*serverData->basic);
    if (serverData->evt) {
      for (const auto& [key, values] : *serverData->evt) {
        const std::optional<int32_t> typeId = SavedMapHelper::ParseKey(key);
        if (!typeId || TableManager::Instance()->Get<AttendanceData>(*typeId) == nullptr) continue;
        dicEvent->try_emplace(*typeId, FromSaved(values));
      }
    }
  }
  UpdateAttendanceDays();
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
