/*
 * Imports the event groups one row per CSV line, each made by its origin's ToData.
 */
#include <vector>

#include "core/log_util.h"
#include "data/event_group_data.h"
#include "data/table/row_import.h"
#include "data/table/table_importers.h"

namespace {

using ZELRA::Data::EventGroupDataTableAsset;
using ZELRA::Data::OriginEventGroupData;

void ImportEventGroups(EventGroupDataTableAsset& asset, const platform::TextAsset* textAsset) {
  std::vector<int> lines;
  if (!row_import::ImportOneRowPerLine<OriginEventGroupData>(
          asset, textAsset, [](const OriginEventGroupData& o) { return o.ToData(); }, lines))
    return;
  // Reached only after a successful import; lines holds the source lines, so a repeated id can be
  // reported where it stands.
  row_import::ReportDuplicateKeys(asset, lines, textAsset->name, "id");
  LogUtil::Log("Load Success!!!");
}

}  // namespace

void RegisterEventGroupImporters() {
  TableImporters::Register<EventGroupDataTableAsset, &ImportEventGroups>();
}
