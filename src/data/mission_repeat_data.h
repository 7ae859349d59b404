#pragma once
// Repeat missions: their counters never reset.
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include "data/mission_type.h"
#include "data/numbered_mission_data.h"
#include "data/table/csv_data.h"
#include "data/table/table_asset.h"
#include "platform/data_asset.h"

namespace ZELRA::Data {

class MissionRepeatData : public NumberedMissionData {
 public:
  MissionRepeatTabType tabType = MissionRepeatTabType::None;

  MissionType GetMissionType() const override { return MissionType::Repeat; }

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
class OriginMissionRepeatData : public OriginNumberedMissionData<MissionRepeatData> {
 public:
  static constexpr CSVData CSV_DATA{"MissionRepeatDataTable", "no"};

  QuestType quest_type = QuestType::None;
  MissionRepeatTabType tab_type = MissionRepeatTabType::None;
  int32_t reward_type = 0;
  int32_t reward_value = 0;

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

// The repeat missions by number.
class MissionRepeatDataTable : public NumberedMissionTable<MissionRepeatData> {
 public:
  using NumberedMissionTable<MissionRepeatData>::NumberedMissionTable;
};

class MissionRepeatDataTableAsset
    : public KeyedTableAsset<MissionRepeatData, MissionRepeatDataTable, &MissionRepeatData::no,
                             TableAssetHasConvertClass<MissionRepeatData, MissionRepeatDataTable, OriginMissionRepeatData>> {
 public:
  ~MissionRepeatDataTableAsset() override;
};

}  // namespace ZELRA::Data

extern template class Table<ZELRA::Data::MissionRepeatData>;
extern template class ZELRA::Data::NumberedMissionTable<ZELRA::Data::MissionRepeatData>;
extern template class ZELRA::Data::OriginNumberedMissionData<ZELRA::Data::MissionRepeatData>;
extern template class TableAsset<ZELRA::Data::MissionRepeatData, ZELRA::Data::MissionRepeatDataTable>;
extern template class TableAssetHasConvertClass<ZELRA::Data::MissionRepeatData, ZELRA::Data::MissionRepeatDataTable,
                                                ZELRA::Data::OriginMissionRepeatData>;
extern template class KeyedTableAsset<
    ZELRA::Data::MissionRepeatData, ZELRA::Data::MissionRepeatDataTable, &ZELRA::Data::MissionRepeatData::no,
    TableAssetHasConvertClass<ZELRA::Data::MissionRepeatData, ZELRA::Data::MissionRepeatDataTable,
                              ZELRA::Data::OriginMissionRepeatData>>;
