/*
 * Looks up daily mission rows by number or by quest type, and copies out the mission numbers.
 */
#include "data/mission_daily_data_table.h"

#include "core/log_util.h"
#include "data/table_lookup.h"

namespace ZELRA::Data {

const MissionDailyData* MissionDailyDataTable::GetValue(int32_t no) const {
  return table_lookup::GetOrLog(*this, no, "Not exist MissionDailyData no : {0}");
}

const MissionDailyData* MissionDailyDataTable::GetValue(QuestType questType) const {
  // Scans the rows one by one, as the table is keyed by number and not by quest type.
  for (const auto& entry : Entries())
    if (entry.row->questType == questType) return entry.row.get();
  return nullptr;
}

std::vector<int32_t> MissionDailyDataTable::GetListId() const {
  std::vector<int32_t> ids;
  ids.reserve(Count());
  for (const auto& entry : Entries()) ids.push_back(entry.row->no);
  return ids;
}

}  // namespace ZELRA::Data
