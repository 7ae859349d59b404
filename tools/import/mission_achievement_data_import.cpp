/*
 * Imports the mission achievement table and refuses groups whose steps leave gaps or repeat.
 * ImportAchievements parses the origin rows with their line numbers, has CheckSteps look at them
 * before anything is converted, then builds the entries. Refused text leaves asset.list as it was.
 */
#include "data/mission_achievement_data.h"

#include <algorithm>
#include <map>
#include <optional>

#include "data/table/table_importers.h"

namespace ZELRA::Data {

namespace {

// index counts origin rows, so lines[index] is the CSV line to report.
struct StepFault {
  size_t index;  // the offending row
  RowImportError error;
};

// Steps of one group must be 1 to N: GetValue picks a step by its position in the group's list.
std::optional<StepFault> CheckSteps(const std::vector<std::shared_ptr<OriginMissionAchievementData>>& origins, const std::vector<int>& lines) {
  struct Step {
    int32_t step;
    size_t index;
  };
  // The map walks groups by ascending id, so of several faulty groups the lowest id is reported.
  std::map<int32_t, std::vector<Step>> groups;
  for (size_t i = 0; i < origins.size(); ++i) groups[origins[i]->group_id].push_back({origins[i]->step, i});
  for (auto& [groupId, steps] : groups) {
    // Sorting lets a group's lines stand in any order; a stable sort keeps repeats in file order,
    // so the later line is blamed.
    std::stable_sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) { return a.step < b.step; });
    int32_t expected = 1;
    for (size_t k = 0; k < steps.size(); ++k) {
      const Step& s = steps[k];
      const std::string group = "achievement group " + std::to_string(groupId);
      if (s.step < 1)
        return StepFault{s.index, RowImportError("step", group + " has step " + std::to_string(s.step) + "; steps start at 1")};
      // A sorted step below expected must equal the one before it: steps 1, 2, 2 fail at k = 2
      // with expected 3, and k - 1 is the first 2.
      if (s.step < expected)
        return StepFault{s.index, RowImportError("step", group + " repeats step " + std::to_string(s.step) +
                                                             " (first on line " + std::to_string(lines[steps[k - 1].index]) + ")")};
      if (s.step > expected)
        return StepFault{s.index, RowImportError("step", group + " has no step " + std::to_string(expected) +
                                                             " before step " + std::to_string(s.step))};
      ++expected;
    }
  }
  return std::nullopt;
}

// Reads the steps; a group whose steps do not run 1, 2, 3 ... without gaps or repeats stops the
// import with the place of the offending row.
void ImportAchievements(MissionAchievementDataTableAsset& asset, const platform::TextAsset* textAsset) {
  std::vector<std::shared_ptr<OriginMissionAchievementData>> origins;
  std::vector<int> lines;
  if (!CSVReader::TryParseList(origins, textAsset, &lines)) return;
  if (const auto fault = CheckSteps(origins, lines)) {
    row_import::Fail(textAsset->name, lines[fault->index], fault->error);
    return;
  }
  std::vector<MissionAchievementDataTableAsset::Entry> made;
  made.reserve(origins.size());
  for (const auto& origin : origins)
    made.push_back(row_import::MakeEntry(asset, std::make_shared<MissionAchievementData>(origin->ToRow())));
  asset.list = std::move(made);
  row_import::ReportDuplicateKeys(asset, lines, textAsset->name, "id");
  LogUtil::Log("Load Success!!!");
}

}  // namespace

}  // namespace ZELRA::Data

void RegisterMissionAchievementImporters() {
  TableImporters::Register<ZELRA::Data::MissionAchievementDataTableAsset, &ZELRA::Data::ImportAchievements>();
}
