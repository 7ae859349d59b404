#pragma once
// Achievements: chains of numbered steps, one chain per group; progress is kept per group.
#include <cstdint>
#include <string>
#include <tuple>

#include "core/table_dictionaries.h"
#include "data/csv_data.h"
#include "data/i_mission_data.h"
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

  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("id", &MissionAchievementData::id),
                           platform::Field("groupId", &MissionAchievementData::groupId),
                           platform::Field("step", &MissionAchievementData::step),
                           platform::Field("questType", &MissionAchievementData::questType),
                           platform::Field("name", &MissionAchievementData::name),
                           platform::Field("missionValue", &MissionAchievementData::missionValue),
                           platform::Field("reward", &MissionAchievementData::reward),
                           platform::Field("quickMove", &MissionAchievementData::quickMove),
                           platform::Field("listClose", &MissionAchievementData::listClose),
                           platform::Field("open", &MissionAchievementData::open));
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

  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("id", &OriginMissionAchievementData::id),
                           platform::Field("group_id", &OriginMissionAchievementData::group_id),
                           platform::Field("step", &OriginMissionAchievementData::step),
                           platform::Field("quest_type", &OriginMissionAchievementData::quest_type),
                           platform::Field("name", &OriginMissionAchievementData::name),
                           platform::Field("mission_value", &OriginMissionAchievementData::mission_value),
                           platform::Field("reward_type", &OriginMissionAchievementData::reward_type),
                           platform::Field("reward_value", &OriginMissionAchievementData::reward_value),
                           platform::Field("quick_move", &OriginMissionAchievementData::quick_move),
                           platform::Field("list_close", &OriginMissionAchievementData::list_close),
                           platform::Field("open", &OriginMissionAchievementData::open));
  }
};

}  // namespace ZELRA::Data
