/*
 * Registers the two event pass tables. The groups use the shared import from origin rows; the
 * rewards use the grouped step loader, which also takes the type of the group that holds the
 * steps.
 */
#include "data/event_pass_group_data.h"
#include "data/table/row_import.h"
#include "data/table/table_importers.h"
#include "tools/import/pass_reward_import.h"

namespace {

using namespace ZELRA::Data;

}  // namespace

void RegisterEventPassImporters() {
  TableImporters::Register<EventPassGroupDataTableAsset,
                           &row_import::ImportRowsFromOrigins<OriginEventPassGroupData, EventPassGroupDataTableAsset>>();
  TableImporters::Register<EventPassRewardDataTableAsset,
                           &pass_reward_import::LoadGroupedSteps<OriginEventPassRewardData, EventPassGroupRewardData,
                                                                 EventPassRewardDataTableAsset>>();
}
