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
  for (const auto& entry : Entries())
    if (const auto it = entry.row->dicRewardData.find(id); it != entry.row->dicRewardData.end()) return &it->second;
  LogUtil::LogFormat("Not exist MissionPassRewardData id : {0}", id);
  return nullptr;
}

void MissionPassRewardDataTableAsset::LoadFromTextAsset(const platform::TextAsset* textAsset) {
  std::vector<std::shared_ptr<OriginMissionPassRewardData>> origins;
  std::vector<int> lines;
  if (!CSVReader::TryParseList(origins, textAsset, &lines)) return;
  std::vector<std::shared_ptr<MissionPassGroupRewardData>> groups;
  if (!pass_reward_import::GroupSteps(origins, lines, textAsset->name, groups)) return;
  list.clear();
  list.reserve(groups.size());
  for (auto& group : groups) list.push_back(row_import::MakeEntry(*this, std::move(group)));
  LogUtil::Log("Load Success!!!");
}

}  // namespace ZELRA::Data
