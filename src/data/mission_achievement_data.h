#pragma once
// Achievements: chains of numbered steps, one chain per group; progress is kept per group. The table
// indexes the steps per group: each group's list starts with a placeholder step 0 made by the table,
// then holds the group's steps in ascending order, so position n is step n.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "core/ordered_dictionary.h"
#include "core/table_dictionaries.h"
#include "data/i_mission_data.h"
#include "data/table/csv_data.h"
#include "data/table/table.h"
#include "data/table/table_asset.h"
#include "data/table/table_by_string_key.h"
#include "data/table/table_id_generator.h"
#include "platform/data_asset.h"

namespace ZELRA::Data {

class MissionAchievementData : public IMissionData {
 public:
  std::string id;
  int32_t groupId = 0;
  int32_t step = 0;
  QuestType questType = QuestType::None;
  std::string name;
  int64_t missionValue = 0;
  Dic_Int_Int reward;
  QuickMove quickMove = QuickMove::None;
  int32_t listClose = 0;
  bool open = false;

  int32_t GetId() const override { return groupId; }
  MissionType GetMissionType() const override { return MissionType::Achievement; }
  const std::string& GetName() const override { return name; }
  QuestType GetQuestType() const override { return questType; }
  int64_t GetMissionValue() const override { return missionValue; }
  const Dic_Int_Int& GetDicReward() const override { return reward; }
  QuickMove GetQuickMove() const override { return quickMove; }

  // Whether the group leaves the mission list once its last step is reached.
  bool GetAllCompleteDisabled() const { return listClose == 1; }

  template <class Self = MissionAchievementData>
  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("id", &Self::id),
                           platform::Field("groupId", &Self::groupId),
                           platform::Field("step", &Self::step),
                           platform::Field("questType", &Self::questType),
                           platform::Field("name", &Self::name),
                           platform::Field("missionValue", &Self::missionValue),
                           platform::Field("reward", &Self::reward),
                           platform::Field("quickMove", &Self::quickMove),
                           platform::Field("listClose", &Self::listClose),
                           platform::Field("open", &Self::open));
  }
};

// The CSV row of one achievement step.
class OriginMissionAchievementData {
 public:
  static constexpr CSVData CSV_DATA{"MissionAchievementDataTable", "id"};

  std::string id;
  int32_t group_id = 0;
  int32_t step = 0;
  std::string quest_type;
  std::string name;
  int64_t mission_value = 0;
  int32_t reward_type = 0;
  int32_t reward_value = 0;
  int32_t quick_move = 0;
  int32_t list_close = 0;
  int32_t open = 0;

  // The reward always holds its one pair, zeros included.
  MissionAchievementData ToRow() const;

  template <class Self = OriginMissionAchievementData>
  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("id", &Self::id),
                           platform::Field("group_id", &Self::group_id),
                           platform::Field("step", &Self::step),
                           platform::Field("quest_type", &Self::quest_type),
                           platform::Field("name", &Self::name),
                           platform::Field("mission_value", &Self::mission_value),
                           platform::Field("reward_type", &Self::reward_type),
                           platform::Field("reward_value", &Self::reward_value),
                           platform::Field("quick_move", &Self::quick_move),
                           platform::Field("list_close", &Self::list_close),
                           platform::Field("open", &Self::open));
  }
};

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

// The data build reads the steps; a group whose steps do not run 1, 2, 3 ... without gaps or repeats
// stops the import with the place of the offending row.
class MissionAchievementDataTableAsset : public TableAsset<MissionAchievementData, MissionAchievementDataTable> {
 public:
  ~MissionAchievementDataTableAsset() override;
  std::unique_ptr<MissionAchievementDataTable> CreateTable(int capacity) override {
    return std::make_unique<MissionAchievementDataTable>(capacity);
  }
  // The key remembered for the row's id text, else a new one from the text, remembered.
  int32_t GetKey(MissionAchievementData& row) override;
  std::string_view CsvAddress() const override { return OriginMissionAchievementData::CSV_DATA.TableAddress; }

  std::unordered_map<std::string, int32_t, StringKeyHash, std::equal_to<>> keyTable;
  TableIDGenerator idGenerator;
};

}  // namespace ZELRA::Data

extern template class Table<ZELRA::Data::MissionAchievementData>;
extern template class TableAsset<ZELRA::Data::MissionAchievementData, ZELRA::Data::MissionAchievementDataTable>;
