#include "data/event_pass_group_data_table.h"

#include "core/log_util.h"
#include "data/csv_reader.h"
#include "data/pass_reward_import.h"
#include "data/row_import.h"
#include "data/table_lookup.h"

namespace ZELRA::Data {

const EventPassGroupData* EventPassGroupDataTable::GetValue(int32_t id) const {
  return table_lookup::GetOrLog(*this, id, "Not exist EventPassGroupData id : {0}");
}

void EventPassGroupDataTableAsset::LoadFromTextAsset(const platform::TextAsset* textAsset) {
  std::vector<int> lines;
  if (!row_import::ImportOneRowPerLine<OriginEventPassGroupData>(
          *this, textAsset, [](const OriginEventPassGroupData& o) { return std::make_shared<EventPassGroupData>(o); }, lines))
    return;
  ReportDuplicateKeys(lines, textAsset->name, "id");
  LogUtil::Log("Load Success!!!");
}

const EventPassGroupRewardData* EventPassRewardDataTable::GetGroupData(int32_t groupId) const {
  return table_lookup::GetOrLog(*this, groupId, "Not exist EventPassGroupRewardData groupId : {0}");
}

const EventPassRewardData* EventPassRewardDataTable::GetValue(int32_t id) const {
  for (const auto& entry : Entries())
    if (const auto it = entry.row->dicRewardData.find(id); it != entry.row->dicRewardData.end()) return &it->second;
  LogUtil::LogFormat("Not exist EventPassRewardData id : {0}", id);
  return nullptr;
}

void EventPassRewardDataTableAsset::LoadFromTextAsset(const platform::TextAsset* textAsset) {
  std::vector<std::shared_ptr<OriginEventPassRewardData>> origins;
  std::vector<int> lines;
  if (!CSVReader::TryParseList(origins, textAsset, &lines)) return;
  std::vector<std::shared_ptr<EventPassGroupRewardData>> groups;
  if (!pass_reward_import::GroupSteps(origins, lines, textAsset->name, groups)) return;
  list.clear();
  list.reserve(groups.size());
  for (auto& group : groups) list.push_back(row_import::MakeEntry(*this, std::move(group)));
  LogUtil::Log("Load Success!!!");
}

}  // namespace ZELRA::Data
