/*
 * Registers the mission pass reward table with the shared grouped-step loader, which turns CSV
 * step rows into one entry per pass group.
 */
#include "data/mission_pass_reward_data.h"
#include "data/table/table_importers.h"
#include "tools/import/pass_reward_import.h"

void RegisterMissionPassRewardImporters() {
  using namespace ZELRA::Data;
  TableImporters::Register<MissionPassRewardDataTableAsset,
                           &pass_reward_import::LoadGroupedSteps<OriginMissionPassRewardData, MissionPassGroupRewardData,
                                                                 MissionPassRewardDataTableAsset>>();
}
