/*
 * Answers queries on mission pass rewards, where one table row holds all steps of a pass group in
 * a dictionary. A group is found by the table's key, a single step by a search through the groups.
 */
#include "data/mission_pass_reward_data.h"

#include "data/pass_reward_steps.h"
#include "data/table/table_lookup.h"
#include "data/table/table_types.h"

namespace ZELRA::Data {

// The dictionary keeps CSV order, so the ids are put in order here: steps stored as 30, 10, 20
// come back as 10, 20, 30.
std::vector<int32_t> MissionPassGroupRewardData::GetRewardDataIdList() const {
  return pass_reward_steps::StepIds(dicRewardData);
}

const MissionPassGroupRewardData* MissionPassRewardDataTable::GetGroupData(int32_t groupId) const {
  return table_lookup::GetOrLog(*this, groupId, "Not exist MissionPassGroupRewardData groupId : {0}");
}

// The table's key is the group id, so a step id cannot go through GetOrLog.
const MissionPassRewardData* MissionPassRewardDataTable::GetValue(int32_t id) const {
  return pass_reward_steps::FindStep(*this, id, "Not exist MissionPassRewardData id : {0}");
}

MissionPassRewardDataTableAsset::~MissionPassRewardDataTableAsset() = default;

}  // namespace ZELRA::Data

template class Table<ZELRA::Data::MissionPassGroupRewardData>;
template class TableAsset<ZELRA::Data::MissionPassGroupRewardData, ZELRA::Data::MissionPassRewardDataTable>;
template class KeyedTableAsset<ZELRA::Data::MissionPassGroupRewardData, ZELRA::Data::MissionPassRewardDataTable,
                               &ZELRA::Data::MissionPassGroupRewardData::passGroupId>;

void RegisterMissionPassRewardTableTypes() {
  TableTypes::Add<ZELRA::Data::MissionPassRewardDataTableAsset>("MissionPassRewardDataTableAsset");
}
