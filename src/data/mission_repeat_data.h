/*
 * Declares the row of a repeat mission, its CSV form, the table and the asset that ties them
 * together. The asset names OriginMissionRepeatData as its convert class, whose ToData makes a
 * MissionRepeatData from each CSV line, and takes the mission number as the key. The AssetFields
 * lists give the members of both forms their names as text. The heavy templates are declared
 * extern at the end and instantiated in the matching .cpp.
 */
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

  // Fixed by the class and not stored, so it has no entry in AssetFields.
  MissionType GetMissionType() const override { return MissionType::Repeat; }

  // Inherited members have to be listed here as well. Self makes the member names dependent, so
  // they are looked up only when the function is instantiated.
  template <class Self = MissionRepeatData>
  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("no", &Self::no),
                           platform::Field("questType", &Self::questType),
                           platform::Field("tabType", &Self::tabType),
                           platform::Field("name", &Self::name),
                           platform::Field("missionValue", &Self::missionValue),
                           platform::Field("reward", &Self::reward),
                           platform::Field("quickMove", &Self::quickMove),
                           platform::Field("open", &Self::open));
  }
};

// The CSV row of a repeat mission.
class OriginMissionRepeatData : public OriginNumberedMissionData<MissionRepeatData> {
 public:
  // The second text, "no", is also the name of the member that keys the table asset below.
  static constexpr CSVData CSV_DATA{"MissionRepeatDataTable", "no"};

  // Both columns already have their enum types, so ToData copies them without a cast.
  QuestType quest_type = QuestType::None;
  MissionRepeatTabType tab_type = MissionRepeatTabType::None;
  // ToData uses this as the key of the row's reward map and reward_value as the count stored under
  // it.
  int32_t reward_type = 0;
  int32_t reward_value = 0;

  // The reward is kept only when both its item and its count are above 0.
  std::shared_ptr<MissionRepeatData> ToData() override;
  // "no,questType,name,missionValue,quickMove,open,tabType" then "r" and each reward's
  // "item,count", the rewards not separated from each other.
  std::string GetDataCheckString(MissionRepeatData& data) override;

  // Names the CSV side's members, so it differs from the row's list: reward_type and reward_value
  // stand here where the row has the single reward map.
  template <class Self = OriginMissionRepeatData>
  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("no", &Self::no),
                           platform::Field("quest_type", &Self::quest_type),
                           platform::Field("tab_type", &Self::tab_type),
                           platform::Field("name", &Self::name),
                           platform::Field("mission_value", &Self::mission_value),
                           platform::Field("reward_type", &Self::reward_type),
                           platform::Field("reward_value", &Self::reward_value),
                           platform::Field("quick_move", &Self::quick_move),
                           platform::Field("open", &Self::open));
  }
};

// The repeat missions by number.
class MissionRepeatDataTable : public NumberedMissionTable<MissionRepeatData> {
 public:
  using NumberedMissionTable<MissionRepeatData>::NumberedMissionTable;
};

// The fourth template argument puts the converting asset class beneath KeyedTableAsset; the key
// comes from the member pointer, so no GetKey is written here.
class MissionRepeatDataTableAsset
    : public KeyedTableAsset<MissionRepeatData, MissionRepeatDataTable, &MissionRepeatData::no,
                             TableAssetHasConvertClass<MissionRepeatData, MissionRepeatDataTable, OriginMissionRepeatData>> {
 public:
  ~MissionRepeatDataTableAsset() override;
};

}  // namespace ZELRA::Data

// Keeps files that include this header from instantiating these templates themselves. Each line
// needs its counterpart in the .cpp, or the link fails as soon as a member is used that was not
// inlined.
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
