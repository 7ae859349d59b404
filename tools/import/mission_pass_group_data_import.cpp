/*
 * Imports the mission pass group table, whose row conversion can fail. ImportMissionPassGroups
 * parses the text, converts the origin rows under ConvertRows, assigns the finished list to the
 * asset and then reports duplicate ids.
 */
#include <memory>
#include <vector>

#include "core/log_util.h"
#include "data/mission_pass_group_data.h"
#include "data/table/csv_reader.h"
#include "data/table/row_import.h"
#include "data/table/table_importers.h"

namespace {

using ZELRA::Data::MissionPassGroupData;
using ZELRA::Data::MissionPassGroupDataTableAsset;
using ZELRA::Data::OriginMissionPassGroupData;

// The asset keeps its rows when a line's end date does not read.
void ImportMissionPassGroups(MissionPassGroupDataTableAsset& asset, const platform::TextAsset* textAsset) {
  std::vector<std::shared_ptr<OriginMissionPassGroupData>> origins;
  std::vector<int> lines;
  if (!CSVReader::TryParseList(origins, textAsset, &lines)) return;
  std::vector<MissionPassGroupDataTableAsset::Entry> made;
  made.reserve(origins.size());
  if (!row_import::ConvertRows(origins.size(), lines, textAsset->name, [&](size_t i) {
        // ToRow runs inside the callback so that a failure is reported by ConvertRows at the line
        // with the same index i.
        made.push_back(row_import::MakeEntry(
            asset, std::make_shared<MissionPassGroupData>(MissionPassGroupDataTableAsset::ToRow(*origins[i]))));
      }))
    return;
  asset.list = std::move(made);
  row_import::ReportDuplicateKeys(asset, lines, textAsset->name, "id");
  LogUtil::Log("Load Success!!!");
}

}  // namespace

void RegisterMissionPassGroupImporters() {
  TableImporters::Register<MissionPassGroupDataTableAsset, &ImportMissionPassGroups>();
}
