#pragma once
// The achievement steps, indexed per group: each group's list starts with a placeholder step 0 made
// by the table, then holds the group's steps in ascending order, so position n is step n.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/ordered_dictionary.h"
#include "data/mission_achievement_data.h"
#include "data/table.h"
#include "data/table_asset.h"
#include "data/table_by_string_key.h"
#include "data/table_id_generator.h"

namespace ZELRA::Data {

class MissionAchievementDataTable : public Table<MissionAchievementData> {
 public:
  using StepList = std::vector<const MissionAchievementData*>;

  using Table<MissionAchievementData>::Table;

  void OnLoad() override;

  // The step at position `step` of the group (0 is the placeholder). A step past the last gives the
  // last one with an info log; a missing group or a negative step gives null with an error log.
  const MissionAchievementData* GetValue(int32_t groupId, int32_t step) const;
  // The group's own list, placeholder first; null with an error log for a missing group.
  const StepList* GetList(int32_t groupId) const;
  // The step number of the group's last step; 0 with an error log for a missing group.
  int32_t GetLastStep(int32_t groupId) const;
  // The group ids in the order of their first rows.
  std::vector<int32_t> GetListGroup() const;
  // The first group whose lowest step has the quest type, else 0.
  int32_t GetGroupId(QuestType questType) const;

 private:
  core::OrderedDictionary<int32_t, StepList> dicData;
  // The placeholder steps of the groups, owned here.
  std::vector<std::unique_ptr<MissionAchievementData>> placeholders_;
};

class MissionAchievementDataTableAsset : public TableAsset<MissionAchievementData, MissionAchievementDataTable> {
 public:
  std::unique_ptr<MissionAchievementDataTable> CreateTable(int capacity) override {
    return std::make_unique<MissionAchievementDataTable>(capacity);
  }
  // The key remembered for the row's id text, else a new one from the text, remembered.
  int32_t GetKey(MissionAchievementData& row) override;
  // Reads the steps; a group whose steps do not run 1, 2, 3 ... without gaps or repeats stops the
  // import with the place of the offending row.
  void LoadFromTextAsset(const platform::TextAsset* textAsset) override;
  std::string_view CsvAddress() const override { return OriginMissionAchievementData::CSV_DATA.TableAddress; }

  std::unordered_map<std::string, int32_t, StringKeyHash, std::equal_to<>> keyTable;
  TableIDGenerator idGenerator;
};

}  // namespace ZELRA::Data
