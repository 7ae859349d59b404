/*
 * Loads the two event pass tables from CSV text and looks up their rows. Pass groups are imported
 * one row per line, while reward steps are gathered into one row per pass group.
 */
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
  // On failure the load ends here, before the duplicate report and the success log.
  if (!row_import::ImportOneRowPerLine<OriginEventPassGroupData>(
          *this, textAsset, [](const OriginEventPassGroupData& o) { return std::make_shared<EventPassGroupData>(o); }, lines))
    return;
  ReportDuplicateKeys(lines, textAsset->name, "id");
  LogUtil::Log("Load Success!!!");
}

const EventPassGroupRewardData* EventPassRewardDataTable::GetGroupData(int32_t groupId) const {
  return table_lookup::GetOrLog(*this, groupId, "Not exist EventPassGroupRewardData groupId : {0}");
}

// Takes a step id, not a group id, so it has to look inside the groups.
const EventPassRewardData* EventPassRewardDataTable::GetValue(int32_t id) const {
  return pass_reward_import::FindStep(*this, id, "Not exist EventPassRewardData id : {0}");
}

void EventPassRewardDataTableAsset::LoadFromTextAsset(const platform::TextAsset* textAsset) {
  // Needs its own loader because several CSV lines can end up in one table row.
  pass_reward_import::LoadGroupedSteps<OriginEventPassRewardData, EventPassGroupRewardData>(*this, textAsset);
}

}  // namespace ZELRA::Data
