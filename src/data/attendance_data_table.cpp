/*
 * Fills the two attendance tables from CSV text and looks their rows up by key. Attendance rows,
 * one per day, are gathered by type_id into AttendanceData objects whose groups collect the days;
 * the sprite rows become one entry each. The attendance import builds its result aside and
 * replaces list only once the conversion has succeeded.
 */
#include "data/attendance_data_table.h"

#include "core/log_util.h"
#include "core/ordered_dictionary.h"
#include "data/csv_reader.h"
#include "data/row_import.h"
#include "data/table_lookup.h"

namespace ZELRA::Data {

const AttendanceData* AttendanceDataTable::GetValue(int32_t type_id) const {
  return table_lookup::GetOrLog(*this, type_id, "Not exist AttendanceData type_id : {0}");
}

void AttendanceDataTableAsset::LoadFromTextAsset(const platform::TextAsset* textAsset) {
  std::vector<std::shared_ptr<OriginAttendanceData>> origins;
  std::vector<int> lines;
  // Leaves before list is touched, so a failed parse keeps the earlier rows.
  if (!CSVReader::TryParseList(origins, textAsset, &lines)) return;
  core::OrderedDictionary<int32_t, std::shared_ptr<AttendanceData>> byType;
  const bool ok = row_import::ConvertRows(origins.size(), lines, textAsset->name, [&](size_t i) {
    const OriginAttendanceData& origin = *origins[i];
    // Group 0 is the placeholder and has no days.
    if (origin.group < 1)
      throw RowImportError("group", "attendance type " + std::to_string(origin.type_id) + " day " +
                                        std::to_string(origin.day_count) + " has group " + std::to_string(origin.group) +
                                        "; groups start at 1");
    // Creates an empty pointer for a new type, filled on the next line, so the type's first row
    // supplies the name.
    auto [it, made] = byType.try_emplace(origin.type_id);
    if (made) it->second = std::make_shared<AttendanceData>(origin.type_id, origin.name);
    std::vector<AttendanceGroup>& groups = it->second->listGroup;
    // A group number not met yet is appended at the next position, whatever its number; later days
    // of that number join it rather than opening one more page each.
    AttendanceGroup* group = nullptr;
    // Direct hit when a group's position equals its number, as with groups 1, 1, 2: the second row
    // finds position 1 at once.
    if (static_cast<size_t>(origin.group) < groups.size() && groups[static_cast<size_t>(origin.group)].group == origin.group) {
      group = &groups[static_cast<size_t>(origin.group)];
    } else {
      // Covers numbers out of sequence: if group 2 came before group 1, position 2 holds group 1,
      // and a later day of group 2 is found at position 1. The search starts past the placeholder.
      for (size_t g = 1; g < groups.size() && !group; ++g)
        if (groups[g].group == origin.group) group = &groups[g];
      // Appending may move the whole vector, so the group pointer is good for this row only.
      if (!group) group = &groups.emplace_back(origin.group);
    }
    group->listReward.emplace_back(origin.day_count, origin.free_reward_item, origin.free_value, origin.ad_reward_item,
                                  origin.ad_value);
  });
  if (!ok) return;
  list.clear();
  list.reserve(byType.size());
  // Moves each row out of byType, which is not used afterwards.
  for (auto& [type, row] : byType) list.push_back(row_import::MakeEntry(*this, std::move(row)));
  LogUtil::Log("Load Success!!!");
}

const AttendanceUiData* AttendanceUiDataTable::GetValue(int32_t id) const {
  return table_lookup::GetOrLog(*this, id, "Not exist AttendanceUiData id : {0}");
}

void AttendanceUiDataTableAsset::LoadFromTextAsset(const platform::TextAsset* textAsset) {
  std::vector<int> lines;
  if (!row_import::ImportOneRowPerLine<OriginAttendanceUiData>(
          *this, textAsset, [](const OriginAttendanceUiData& o) { return std::make_shared<AttendanceUiData>(o); }, lines))
    return;
  // Uses the line numbers filled in by the import above. Attendance rows need no such report,
  // since rows sharing a type_id merge into one entry.
  ReportDuplicateKeys(lines, textAsset->name, "id");
  LogUtil::Log("Load Success!!!");
}

}  // namespace ZELRA::Data
