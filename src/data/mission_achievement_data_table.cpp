/*
 * Checks, imports and serves achievement steps. LoadFromTextAsset reads the CSV rows, has
 * CheckSteps confirm that each group runs 1 to N, and only then replaces the asset's list with
 * converted rows. OnLoad groups the table's rows in dicData behind a made placeholder step 0, so
 * with checked data a step's number is also its position. The lookups depend on that index, whose
 * lists point into rows and placeholders kept elsewhere in the table.
 */
#include "data/mission_achievement_data_table.h"

#include <algorithm>
#include <map>
#include <optional>

#include "core/log_util.h"
#include "data/csv_reader.h"
#include "data/row_import.h"

namespace ZELRA::Data {

void MissionAchievementDataTable::OnLoad() {
  Table<MissionAchievementData>::OnLoad();
  dicData.clear();
  placeholders_.clear();
  for (const auto& entry : Entries()) {
    const MissionAchievementData* row = entry.row.get();
    // An existing list is left alone and added is true for a group's first row alone, so each
    // group gets one placeholder and no list is ever empty.
    auto [it, added] = dicData.try_emplace(row->groupId);
    if (added) {
      auto placeholder = std::make_unique<MissionAchievementData>();
      placeholder->groupId = row->groupId;
      // The pointer is taken before the move; moving the unique_ptr passes on ownership but leaves
      // the object at the same address.
      it->second.push_back(placeholder.get());
      placeholders_.push_back(std::move(placeholder));
    }
    it->second.push_back(row);
  }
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
  if (step < 0) {
    LogUtil::LogError(std::to_string(groupId) + "Invalid Number : " + std::to_string(step));
    return nullptr;
  }
  const StepList& steps = it->second;
  // With steps 1 to 3 the list has four entries: step 3 is found by position, while 4 and above
  // end at back(), which is step 3 again.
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

int32_t MissionAchievementDataTable::GetGroupId(QuestType questType) const {
  for (const auto& [groupId, steps] : dicData)
    if (steps.size() > 1 && steps[1]->questType == questType) return groupId;
  return 0;
}

int32_t MissionAchievementDataTableAsset::GetKey(MissionAchievementData& row) {
  if (const auto it = keyTable.find(row.id); it != keyTable.end()) return it->second;
  const int32_t key = idGenerator.GenerateNewID(row.id);
  keyTable.emplace(row.id, key);
  return key;
}

namespace {

struct StepFault {
  size_t index;  // the offending row
  RowImportError error;
};

// Steps of one group must be 1 to N: GetValue picks a step by its position in the group's list.
std::optional<StepFault> CheckSteps(const std::vector<std::shared_ptr<OriginMissionAchievementData>>& origins, const std::vector<int>& lines) {
  // Keeps the row's place in origins, which sorting would otherwise lose and which the caller
  // needs to find the line number.
  struct Step {
    int32_t step;
    size_t index;
  };
  // Ordered by group id, so when several groups are faulty the lowest id is the one reported.
  std::map<int32_t, std::vector<Step>> groups;
  for (size_t i = 0; i < origins.size(); ++i) groups[origins[i]->group_id].push_back({origins[i]->step, i});
  for (auto& [groupId, steps] : groups) {
    // Stable, so of two rows with the same step the later one in origins is reported and the
    // earlier one is named as the first.
    std::stable_sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) { return a.step < b.step; });
    int32_t expected = 1;
    for (size_t k = 0; k < steps.size(); ++k) {
      const Step& s = steps[k];
      const std::string group = "achievement group " + std::to_string(groupId);
      if (s.step < 1)
        return StepFault{s.index, RowImportError("step", group + " has step " + std::to_string(s.step) + "; steps start at 1")};
      // Steps 1, 2, 2: the third row meets expected 3 and counts as a repeat. The first row can't
      // get here, since expected is still 1 and lower steps have already returned, so k - 1 is a
      // valid index.
      if (s.step < expected)
        return StepFault{s.index, RowImportError("step", group + " repeats step " + std::to_string(s.step) +
                                                             " (first on line " + std::to_string(lines[steps[k - 1].index]) + ")")};
      // Steps 1, 3: the second row meets expected 2, so step 2 is reported missing at the row that
      // holds step 3.
      if (s.step > expected)
        return StepFault{s.index, RowImportError("step", group + " has no step " + std::to_string(expected) +
                                                             " before step " + std::to_string(s.step))};
      ++expected;
    }
  }
  return std::nullopt;
}

}  // namespace

void MissionAchievementDataTableAsset::LoadFromTextAsset(const platform::TextAsset* textAsset) {
  std::vector<std::shared_ptr<OriginMissionAchievementData>> origins;
  std::vector<int> lines;
  if (!CSVReader::TryParseList(origins, textAsset, &lines)) return;
  // Runs on the raw rows before any conversion or key generation, so a faulty file returns with
  // list not yet replaced.
  if (const auto fault = CheckSteps(origins, lines)) {
    row_import::Fail(textAsset->name, lines[fault->index], fault->error);
    return;
  }
  std::vector<Entry> made;
  made.reserve(origins.size());
  for (const auto& origin : origins)
    made.push_back(row_import::MakeEntry(*this, std::make_shared<MissionAchievementData>(origin->ToRow())));
  // The entries are built aside and moved in as a whole, which drops the rows of an earlier
  // import.
  list = std::move(made);
  ReportDuplicateKeys(lines, textAsset->name, "id");
  LogUtil::Log("Load Success!!!");
}

}  // namespace ZELRA::Data
