/*
 * Loads the mission pass reward steps and finds them by group or by step id, leaving the work to
 * helpers shared through templates.
 */
#include "data/mission_pass_reward_data_table.h"

#include "core/log_util.h"
#include "data/csv_reader.h"
#include "data/pass_reward_import.h"
#include "data/row_import.h"
#include "data/table_lookup.h"

namespace ZELRA::Data {

const MissionPassGroupRewardData* MissionPassRewardDataTable::GetGroupData(int32_t groupId) const {
  return table_lookup::GetOrLog(*this, groupId, "Not exist MissionPassGroupRewardData groupId : {0}");
}

const MissionPassRewardData* MissionPassRewardDataTable::GetValue(int32_t id) const {
  return pass_reward_import::FindStep(*this, id, "Not exist MissionPassRewardData id : {0}");
}

// The first type is what a CSV line is read as, the second the group row that collects the steps.
void MissionPassRewardDataTableAsset::LoadFromTextAsset(const platform::TextAsset* textAsset) {
  pass_reward_import::LoadGroupedSteps<OriginMissionPassRewardData, MissionPassGroupRewardData>(*this, textAsset);
}

}  // namespace ZELRA::Data
