/*
 * Converts CSV achievement steps into stored rows and answers lookups by group. OnLoad builds
 * dicData from the table's entries, and the lookups read only that index, so they find nothing
 * until it has run. The lists hold plain pointers to rows the entries own and to steps in
 * placeholders_, so a list taken from GetList must not be used across another OnLoad.
 */
#include "data/mission_achievement_data.h"

#include <algorithm>

#include "core/enum_helper.h"
#include "core/log_util.h"
#include "data/table/table_types.h"

namespace ZELRA::Data {

MissionAchievementData OriginMissionAchievementData::ToRow() const {
  MissionAchievementData row;
  row.id = id;
  row.groupId = group_id;
  row.step = step;
  EnumHelper<QuestType>::TryParse(quest_type, row.questType);
  row.name = name;
  row.missionValue = mission_value;
  row.reward.try_emplace(reward_type, reward_value);
  row.quickMove = static_cast<QuickMove>(quick_move);
  row.listClose = list_close;
  // Exactly 1 means open; 0, 2 or a negative number gives a closed row.
  row.open = open == 1;
  return row;
}


void MissionAchievementDataTable::OnLoad() {
  Table<MissionAchievementData>::OnLoad();
  dicData.clear();
  // Cleared after dicData, so no list is left pointing at a freed placeholder.
  placeholders_.clear();
  for (const auto& entry : Entries()) {
    const MissionAchievementData* row = entry.row.get();
    auto [it, added] = dicData.try_emplace(row->groupId);
    if (added) {
      auto placeholder = std::make_unique<MissionAchievementData>();
      placeholder->groupId = row->groupId;
      it->second.push_back(placeholder.get());
      placeholders_.push_back(std::move(placeholder));
    }
    it->second.push_back(row);
  }
  // Steps read as 3, 1, 2 become 0, 1, 2, 3 with the placeholder. The stable sort keeps the
  // placeholder ahead of a row that also has step 0, because it was pushed first.
  for (auto& [groupId, steps] : dicData)
    std::stable_sort(steps.begin(), steps.end(),
                     [](const MissionAchievementData* a, const MissionAchievementData* b) { return a->step < b->step; });
}

const MissionAchievementData* MissionAchievementDataTable::GetValue(int32_t groupId, int32_t step) const {
  const auto it = dicData.find(groupId);
  if (it == dicData.end()) {
    LogUtil::LogError("Nonexistent GroupId : " + std::to_string(groupId));
    return nullptr;
  }
  // Tested before the cast below: -1 as size_t would be huge and would give the last step.
  if (step < 0) {
    LogUtil::LogError(std::to_string(groupId) + "Invalid Number : " + std::to_string(step));
    return nullptr;
  }
  const StepList& steps = it->second;
  if (static_cast<size_t>(step) >= steps.size()) {
    LogUtil::Log("all mission step complete. return last step");
    return steps.back();
  }
  return steps[static_cast<size_t>(step)];
}

const MissionAchievementDataTable::StepList* MissionAchievementDataTable::GetList(int32_t groupId) const {
  const auto it = dicData.find(groupId);
  if (it == dicData.end()) {
    LogUtil::LogError("Nonexistent GroupId : " + std::to_string(groupId));
    return nullptr;
  }
  return &it->second;
}

int32_t MissionAchievementDataTable::GetLastStep(int32_t groupId) const {
  const StepList* steps = GetList(groupId);
  return steps ? steps->back()->step : 0;
}

std::vector<int32_t> MissionAchievementDataTable::GetListGroup() const {
  std::vector<int32_t> groups;
  groups.reserve(dicData.size());
  for (const auto& [groupId, steps] : dicData) groups.push_back(groupId);
  return groups;
}

// Looks at position 1, the group's first real step, since position 0 holds the placeholder, whose
// quest type is None.
int32_t MissionAchievementDataTable::GetGroupId(QuestType questType) const {
  for (const auto& [groupId, steps] : dicData)
    if (steps.size() > 1 && steps[1]->questType == questType) return groupId;
  return 0;
}

int32_t MissionAchievementDataTableAsset::GetKey(MissionAchievementData& row) {
  return RememberedStringKey(keyTable, idGenerator, row.id);
}

MissionAchievementDataTableAsset::~MissionAchievementDataTableAsset() = default;

}  // namespace ZELRA::Data

// The header declares these instantiations extern, so files that include it rely on the
// definitions made here to link.
template class Table<ZELRA::Data::MissionAchievementData>;
template class TableAsset<ZELRA::Data::MissionAchievementData, ZELRA::Data::MissionAchievementDataTable>;

void RegisterMissionAchievementTableTypes() {
  TableTypes::Add<ZELRA::Data::MissionAchievementDataTableAsset>("MissionAchievementDataTableAsset");
}
