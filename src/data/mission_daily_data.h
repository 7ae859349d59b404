/*
 * Defines the daily mission in two shapes, the stored row and the CSV row, and the table and asset
 * that hold it. The asset's base class is given both shapes plus the member no as key, so
 * conversion goes through the origin row's ToData and GetDataCheckString. Numbering and the shared
 * columns come from the numbered mission bases; what is added here is the mission type, the quest
 * type text and the two reward pairs.
 */
#pragma once
// Daily missions: their progress is reset every UTC day by the player part.
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include "data/numbered_mission_data.h"
#include "data/table/csv_data.h"
#include "data/table/table_asset.h"
#include "platform/data_asset.h"

namespace ZELRA::Data {

class MissionDailyData : public NumberedMissionData {
 public:
  MissionType GetMissionType() const override { return MissionType::Daily; }

  template <class Self = MissionDailyData>
  static constexpr auto AssetFields() {
    // Lists the inherited members too, as the class adds no data of its own. Each string is the
    // field's external name and is separate from the C++ member name, so renaming a member leaves
    // it unchanged.
    return std::make_tuple(platform::Field("no", &Self::no),
                           platform::Field("questType", &Self::questType),
                           platform::Field("name", &Self::name),
                           platform::Field("missionValue", &Self::missionValue),
                           platform::Field("reward", &Self::reward),
                           platform::Field("quickMove", &Self::quickMove),
                           platform::Field("open", &Self::open));
  }
};

// The CSV row of a daily mission.
class OriginMissionDailyData : public OriginNumberedMissionData<MissionDailyData> {
 public:
  static constexpr CSVData CSV_DATA{"MissionDailyDataTable", "no"};

  // Held as text: ToData parses it into a QuestType, and GetDataCheckString writes the enum's name
  // back.
  std::string quest_type;
  // Each reward is an item number with its count in the matching _value column; ToData uses a pair
  // only when both are above zero.
  int32_t reward_1 = 0;
  int32_t reward_1_value = 0;
  int32_t reward_2 = 0;
  int32_t reward_2_value = 0;

  // Pairs with a zero or negative item or count are dropped. Both pairs naming one item cannot be
  // kept in one reward map: a RowImportError.
  std::shared_ptr<MissionDailyData> ToData() override;
  // The normalised origin row of the stored row, as compact JSON.
  std::string GetDataCheckString(MissionDailyData& data) override;

  // The names here use the snake_case of the CSV row, unlike the stored row's missionValue or
  // questType. The stored row's single reward map is spread over four columns, so a third reward
  // would need new members, new fields here and changes in both conversions.
  template <class Self = OriginMissionDailyData>
  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("no", &Self::no),
                           platform::Field("quest_type", &Self::quest_type),
                           platform::Field("name", &Self::name),
                           platform::Field("mission_value", &Self::mission_value),
                           platform::Field("reward_1", &Self::reward_1),
                           platform::Field("reward_1_value", &Self::reward_1_value),
                           platform::Field("reward_2", &Self::reward_2),
                           platform::Field("reward_2_value", &Self::reward_2_value),
                           platform::Field("quick_move", &Self::quick_move),
                           platform::Field("open", &Self::open));
  }
};

// The daily missions by number.
class MissionDailyDataTable : public NumberedMissionTable<MissionDailyData> {
 public:
  using NumberedMissionTable<MissionDailyData>::NumberedMissionTable;
};

// Rows are keyed by their no member, so the number needs no generated key, unlike the text ids of
// achievements.
class MissionDailyDataTableAsset
    : public KeyedTableAsset<MissionDailyData, MissionDailyDataTable, &MissionDailyData::no,
                             TableAssetHasCheckedConvertClass<MissionDailyData, MissionDailyDataTable, OriginMissionDailyData>> {
 public:
  ~MissionDailyDataTableAsset() override;
};

}  // namespace ZELRA::Data

// These stop each including file from instantiating the templates itself. Every line needs its
// matching definition in mission_daily_data.cpp, so a change to the template arguments must be
// made in both places.
extern template class Table<ZELRA::Data::MissionDailyData>;
extern template class ZELRA::Data::NumberedMissionTable<ZELRA::Data::MissionDailyData>;
extern template class ZELRA::Data::OriginNumberedMissionData<ZELRA::Data::MissionDailyData>;
extern template class TableAsset<ZELRA::Data::MissionDailyData, ZELRA::Data::MissionDailyDataTable>;
extern template class TableAssetHasConvertClass<ZELRA::Data::MissionDailyData, ZELRA::Data::MissionDailyDataTable,
                                                ZELRA::Data::OriginMissionDailyData>;
extern template class TableAssetHasCheckedConvertClass<ZELRA::Data::MissionDailyData, ZELRA::Data::MissionDailyDataTable,
                                                       ZELRA::Data::OriginMissionDailyData>;
extern template class KeyedTableAsset<
    ZELRA::Data::MissionDailyData, ZELRA::Data::MissionDailyDataTable, &ZELRA::Data::MissionDailyData::no,
    TableAssetHasCheckedConvertClass<ZELRA::Data::MissionDailyData, ZELRA::Data::MissionDailyDataTable,
                                     ZELRA::Data::OriginMissionDailyData>>;
