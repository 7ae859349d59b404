#pragma once
// The hero's attendance: the basic attendance (type 3) and one record per event attendance, each
// counting the UTC days the player came and the last day whose free and premium rewards were
// claimed. Saved as the part "attendance".
#include <cstdint>
#include <memory>

#include "core/ordered_dictionary.h"
#include "net/qd_util.h"
#include "net/saved_part_records.h"

namespace ZELRA::Data {
class AttendanceGroup;
}

class HeroAttendanceInfo {
 public:
  // Server seconds when the last day was counted; 0 for never.
  int64_t last_time = 0;
  int32_t days = 0;
  // The last day whose free reward was claimed.
  int32_t reward_days = 0;
  // The same for the premium reward.
  int32_t preminum_reward_days = 0;
};

class HeroAttendanceData : public IServerDataConverter<Game::Network::Server::AttendanceResponse> {
 public:
  // False until the first load; meanwhile there is no record.
  bool available() const { return available_; }
  // The day count changed since the part was last marked for saving.
  bool Dirty() const { return dirty; }
  // The record of a type without making one; null while not available or without a record.
  const HeroAttendanceInfo* FindAttendanceInfo(int32_t attendance_type_id) const;

  // Null while not available; the basic record for type 3; otherwise the event record, made with
  // zeros when missing.
  HeroAttendanceInfo* GetAttendanceInfo(int32_t attendance_type_id);
  // On a new UTC day by the server clock: the basic attendance counts one more day (dirty).
  void UpdateAttendanceDays();
  // The group to show: the one holding the day after the lower of the two rewarded days (day 1 for
  // an event type without a record). Null while not available or without the type's row.
  const ZELRA::Data::AttendanceGroup* GetEnableAttendanceGroupData(int32_t attendance_type_id);
  // When dirty: clears it and marks "attendance" for saving.
  void UpdateSaveFlag();
  // Whether a track's next day (its rewarded day + 1) is counted and within the table's days: the
  // free track always, the premium track only with ads removed.
  bool RewardAbleTo(int32_t attendance_type_id);
  // The red dot: RewardAbleTo of the basic attendance.
  bool NotiBadge();

  // The basic record zeroed, the event records forgotten; availability stays.
  void Reset();
  // The basic record and each event record whose key names an attendance type of the table, then
  // the login's own day count; the part is available from then on.
  void CopyFrom(const Game::Network::Server::AttendanceResponse* serverData) override;
  // The event records under their type ids, or "empty" when there is none.
  Game::Network::Server::AttendanceResponse ToServerData() const override;

 private:
  bool available_ = false;
  std::unique_ptr<HeroAttendanceInfo> basic;
  bool dirty = false;
  std::unique_ptr<core::OrderedDictionary<int32_t, HeroAttendanceInfo>> dicEvent;
};
