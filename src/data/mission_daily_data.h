#pragma once
// Daily missions: their progress is reset every UTC day by the player part.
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

class MissionDailyData : public IMissionData {
 public:
  int32_t no = 0;
  QuestType questType = QuestType::None;
  std::string name;
  int64_t missionValue = 0;
  Dic_Int_Int reward;
  QuickMove quickMove = QuickMove::None;
  bool open = false;

  int32_t GetId() const override { return no; }
  MissionType GetMissionType() const override { return MissionType::Daily; }
  const std::string& GetName() const override { return name; }
  QuestType GetQuestType() const override { return questType; }
  int64_t GetMissionValue() const override { return missionValue; }
  const Dic_Int_Int& GetDicReward() const override { return reward; }
  QuickMove GetQuickMove() const override { return quickMove; }

  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("no", &MissionDailyData::no),
                           platform::Field("questType", &MissionDailyData::questType),
                           platform::Field("name", &MissionDailyData::name),
                           platform::Field("missionValue", &MissionDailyData::missionValue),
                           platform::Field("reward", &MissionDailyData::reward),
                           platform::Field("quickMove", &MissionDailyData::quickMove),
                           platform::Field("open", &MissionDailyData::open));
  }
};

// The CSV row of a daily mission.
class OriginMissionDailyData : public IOriginTableData<MissionDailyData> {
 public:
  static constexpr CSVData CSV_DATA{"MissionDailyDataTable", "no"};

  int32_t no = 0;
  std::string quest_type;
  std::string name;
  int64_t mission_value = 0;
  int32_t reward_1 = 0;
  int32_t reward_1_value = 0;
  int32_t reward_2 = 0;
  int32_t reward_2_value = 0;
  int32_t quick_move = 0;
  int32_t open = 0;

  // Pairs with a zero or negative item or count are dropped. Both pairs naming one item cannot be
  // kept in one reward map: a RowImportError.
  std::shared_ptr<MissionDailyData> ToData() override;
  // The normalised origin row of the stored row, as compact JSON.
  std::string GetDataCheckString(MissionDailyData& data) override;

  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("no", &OriginMissionDailyData::no),
                           platform::Field("quest_type", &OriginMissionDailyData::quest_type),
                           platform::Field("name", &OriginMissionDailyData::name),
                           platform::Field("mission_value", &OriginMissionDailyData::mission_value),
                           platform::Field("reward_1", &OriginMissionDailyData::reward_1),
                           platform::Field("reward_1_value", &OriginMissionDailyData::reward_1_value),
                           platform::Field("reward_2", &OriginMissionDailyData::reward_2),
                           platform::Field("reward_2_value", &OriginMissionDailyData::reward_2_value),
                           platform::Field("quick_move", &OriginMissionDailyData::quick_move),
                           platform::Field("open", &OriginMissionDailyData::open));
  }
};

}  // namespace ZELRA::Data
