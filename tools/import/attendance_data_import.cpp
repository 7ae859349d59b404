/*
 * Imports the attendance tables. The main one folds its CSV lines, one per day, into one row per
 * attendance type, whose groups hold the rewards of their days; the asset's list is replaced only
 * after parsing and conversion have both succeeded. The UI table goes through the shared import
 * from origin rows.
 */
#include <memory>
#include <string>
#include <vector>

#include "core/log_util.h"
#include "core/ordered_dictionary.h"
#include "data/attendance_data.h"
#include "data/table/csv_reader.h"
#include "data/table/row_import.h"
#include "data/table/table_importers.h"

namespace {

using namespace ZELRA::Data;

void ImportAttendance(AttendanceDataTableAsset& asset, const platform::TextAsset* textAsset) {
  std::vector<std::shared_ptr<OriginAttendanceData>> origins;
  std::vector<int> lines;
  if (!CSVReader::TryParseList(origins, textAsset, &lines)) return;
  core::OrderedDictionary<int32_t, std::shared_ptr<AttendanceData>> byType;
  const bool ok = row_import::ConvertRows(origins.size(), lines, textAsset->name, [&](size_t i) {
    const OriginAttendanceData& origin = *origins[i];
    // Group 0 is the placeholder and has no days.
    if (origin.group < 1)
      throw RowImportError("group", "attendance type " + std::to_string(origin.type_id) + " day " +
                                        std::to_string(origin.day_count) + " has group " + std::to_string(origin.group) +
                                        "; groups start at 1");
    // The first line of a type makes its row and names it; a name on later lines of that type is
    // not used.
    auto [it, made] = byType.try_emplace(origin.type_id);
    if (made) it->second = std::make_shared<AttendanceData>(origin.type_id, origin.name);
    std::vector<AttendanceGroup>& groups = it->second->listGroup;
    // A group number not met yet is appended at the next position, whatever its number; later days
    // of that number join it rather than opening one more page each.
    AttendanceGroup* group = nullptr;
    // Groups numbered without gaps sit at the index of their number. With groups 1 and then 5,
    // group 5 lands at index 2, so the look at index 5 fails and the scan from 1 finds it.
    if (static_cast<size_t>(origin.group) < groups.size() && groups[static_cast<size_t>(origin.group)].group == origin.group) {
      group = &groups[static_cast<size_t>(origin.group)];
    } else {
      for (size_t g = 1; g < groups.size() && !group; ++g)
        if (groups[g].group == origin.group) group = &groups[g];
      if (!group) group = &groups.emplace_back(origin.group);
    }
    // The pointer is used up before another group is appended, since growing the vector may move
    // its elements.
    group->listReward.emplace_back(origin.day_count, origin.free_reward_item, origin.free_value, origin.ad_reward_item,
                                  origin.ad_value);
  });
  if (!ok) return;
  asset.list.clear();
  asset.list.reserve(byType.size());
  for (auto& [type, row] : byType) asset.list.push_back(row_import::MakeEntry(asset, std::move(row)));
  LogUtil::Log("Load Success!!!");
}

}  // namespace

void RegisterAttendanceImporters() {
  TableImporters::Register<AttendanceDataTableAsset, &ImportAttendance>();
  TableImporters::Register<AttendanceUiDataTableAsset,
                           &row_import::ImportRowsFromOrigins<OriginAttendanceUiData, AttendanceUiDataTableAsset>>();
}
