#include <memory>
#include <vector>

#include "core/log_util.h"
#include "data/event_pass_group_data.h"
#include "data/table/row_import.h"
#include "data/table/table_importers.h"
#include "tools/import/pass_reward_import.h"

namespace {

using namespace ZELRA::Data;

void ImportEventPassGroups(EventPassGroupDataTableAsset& asset, const platform::TextAsset* textAsset) {
  std::vector<int> lines;
  if (!row_import::ImportOneRowPerLine<OriginEventPassGroupData>(
          asset, textAsset, [](const OriginEventPassGroupData& o) { return std::make_shared<EventPassGroupData>(o); }, lines))
    return;
  row_import::ReportDuplicateKeys(asset, lines, textAsset->name, "id");
  LogUtil::Log("Load Success!!!");
}

}  // namespace

void RegisterEventPassImporters() {
  TableImporters::Register<EventPassGroupDataTableAsset, &ImportEventPassGroups>();
  TableImporters::Register<EventPassRewardDataTableAsset,
                           &pass_reward_import::LoadGroupedSteps<OriginEventPassRewardData, EventPassGroupRewardData,
                                                                 EventPassRewardDataTableAsset>>();
}
