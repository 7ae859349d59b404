#pragma once
// Repeat missions: their counters never reset.
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include "core/table_dictionaries.h"
#include "data/csv_data.h"
#include "data/i_mission_data.h"
#include "data/table_asset.h"
#include "platform/data_asset.h"

namespace ZELRA::Data {

class MissionRepeatData : public IMissionData {
 public:
  int32_t no = 0;
  QuestType questType = QuestType::None;
  MissionRepeatTabType tabType = MissionRepeatTabType::None;
  std::string name;
  int64_t missionValue = 0;
  Dic_Int_Int reward;
  QuickMove quickMove = QuickMove::None;
  bool open = false;

  int32_t GetId() const override { return no; }
  MissionType GetMissionType() const override { return MissionType::Repeat; }
  const std::string& GetName() const override { return name; }
  QuestType GetQuestType() const override { return questType; }
  int64_t GetMissionValue() const override { return missionValue; }
  const Dic_Int_Int& GetDicReward() const override { return reward; }
  QuickMove GetQuickMove() const override { return quickMove; }

  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("no", &MissionRepeatData::no),
                           platform::Field("questType", &MissionRepeatData::questType),
                           platform::Field("tabType", &MissionRepeatData::tabType),
                           platform::Field("name", &MissionRepeatData::name),
                           platform::Field("missionValue", &MissionRepeatData::missionValue),
                           platform::Field("reward", &MissionRepeatData::reward),
                           platform::Field("quickMove", &MissionRepeatData::quickMove),
                           platform::Field("open", &MissionRepeatData::open));
  }
};

// The CSV row of a repeat mission.
class OriginMissionRepeatData : public IOriginTableData<MissionRepeatData> {
 public:
  static constexpr CSVData CSV_DATA{"MissionRepeatDataTable", "no"};

  int32_t no = 0;
  QuestType quest_type = QuestType::None;
  MissionRepeatTabType tab_type = MissionRepeatTabType::None;
  std::string name;
  int64_t mission_value = 0;
  int32_t reward_type = 0;
  int32_t reward_value = 0;
  int32_t quick_move = 0;
  int32_t open = 0;

  // The reward is kept only when both its item and its count are above 0.
  std::shared_ptr<MissionRepeatData> ToData() override;
  // "no,questType,name,missionValue,quickMove,open,tabType" then "r" and each reward's
  // "item,count", the rewards not separated from each other.
  std::string GetDataCheckString(MissionRepeatData& data) override;

  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("no", &OriginMissionRepeatData::no),
                           platform::Field("quest_type", &OriginMissionRepeatData::quest_type),
                           platform::Field("tab_type", &OriginMissionRepeatData::tab_type),
                           platform::Field("name", &OriginMissionRepeatData::name),
                           platform::Field("mission_value", &OriginMissionRepeatData::mission_value),
                           platform::Field("reward_type", &OriginMissionRepeatData::reward_type),
                           platform::Field("reward_value", &OriginMissionRepeatData::reward_value),
                           platform::Field("quick_move", &OriginMissionRepeatData::quick_move),
                           platform::Field("open", &OriginMissionRepeatData::open));
  }
};

}  // namespace ZELRA::Data
