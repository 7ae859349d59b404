/*
 * Finds the attendance group and reward for a day number, and looks up table rows by key. GetGourp
 * computes a group position from the day, with GetLastDay as the upper limit, and the one-argument
 * GetRewardInfo then searches that group for the exact day. The table templates are also
 * instantiated here and both asset types registered.
 */
#include "data/attendance_data.h"

#include <algorithm>

#include "data/table/table_lookup.h"
#include "data/table/table_types.h"

namespace ZELRA::Data {

int32_t AttendanceData::GetLastDay() const {
  // A size below 2 means at most the placeholder, and the check also keeps back() off an empty
  // list.
  if (listGroup.size() < 2 || listGroup.back().listReward.empty()) return 0;
  return listGroup.back().listReward.back().day_count;
}

const AttendanceGroup* AttendanceData::GetGourp(int32_t day_count) const {
  if (listGroup.size() < 2) return nullptr;
  if (day_count >= GetLastDay()) return &listGroup.back();
  const int64_t daysPerGroup = static_cast<int64_t>(listGroup[1].listReward.size());
  if (daysPerGroup == 0) return &listGroup.back();
  // 64-bit: the day before day 1 of the lowest day number has no 32-bit value.
  const int64_t quotient = std::max<int64_t>(0, (static_cast<int64_t>(day_count) - 1) / daysPerGroup);
  // The + 1 skips the placeholder. With 7 days in group 1 and a later last day, day 7 gives 6 / 7
  // = 0 and position 1, day 8 gives position 2.
  const size_t position = std::min(static_cast<size_t>(quotient) + 1, listGroup.size() - 1);
  return &listGroup[position];
}

const AttendanceReward* AttendanceData::GetRewardInfo(int32_t groupIndex, int32_t daysInGroup) const {
  // daysInGroup counts from 1: a 0 would pass the size check below and wrap to a huge index. Group
  // 0 is let through, but as a placeholder without days it ends in null there.
  if (listGroup.size() < 2 || groupIndex < 0 || daysInGroup < 1) return nullptr;
  if (static_cast<size_t>(groupIndex) >= listGroup.size()) return nullptr;
  const std::vector<AttendanceReward>& days = listGroup[static_cast<size_t>(groupIndex)].listReward;
  if (days.size() < static_cast<size_t>(daysInGroup)) return nullptr;
  return &days[static_cast<size_t>(daysInGroup) - 1];
}

const AttendanceReward* AttendanceData::GetRewardInfo(int32_t day_count) const {
  const AttendanceGroup* group = GetGourp(day_count);
  if (!group) return nullptr;
  // A day beyond the last one gets the last group from GetGourp, yet matches no entry and ends in
  // null.
  for (const AttendanceReward& day : group->listReward)
    if (day.day_count == day_count) return &day;
  return nullptr;
}

const AttendanceData* AttendanceDataTable::GetValue(int32_t type_id) const {
  return table_lookup::GetOrLog(*this, type_id, "Not exist AttendanceData type_id : {0}");
}

const AttendanceUiData* AttendanceUiDataTable::GetValue(int32_t id) const {
  return table_lookup::GetOrLog(*this, id, "Not exist AttendanceUiData id : {0}");
}

AttendanceDataTableAsset::~AttendanceDataTableAsset() = default;
AttendanceUiDataTableAsset::~AttendanceUiDataTableAsset() = default;

}  // namespace ZELRA::Data

// These definitions pair with the extern template lines of the header, which stop other files from
// instantiating the same classes.
template class Table<ZELRA::Data::AttendanceData>;
template class TableAsset<ZELRA::Data::AttendanceData, ZELRA::Data::AttendanceDataTable>;
template class KeyedTableAsset<ZELRA::Data::AttendanceData, ZELRA::Data::AttendanceDataTable,
                               &ZELRA::Data::AttendanceData::type_id>;
template class Table<ZELRA::Data::AttendanceUiData>;
template class TableAsset<ZELRA::Data::AttendanceUiData, ZELRA::Data::AttendanceUiDataTable>;
template class KeyedTableAsset<ZELRA::Data::AttendanceUiData, ZELRA::Data::AttendanceUiDataTable,
                               &ZELRA::Data::AttendanceUiData::id>;

void RegisterAttendanceTableTypes() {
  TableTypes::Add<ZELRA::Data::AttendanceDataTableAsset>("AttendanceDataTableAsset");
  TableTypes::Add<ZELRA::Data::AttendanceUiDataTableAsset>("AttendanceUiDataTableAsset");
}
