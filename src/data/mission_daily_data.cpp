/*
 * Converts daily missions between their CSV form and their stored form. ToData turns the two
 * reward column pairs into one map, and GetDataCheckString goes the other way, refilling the
 * origin row from a stored row and dumping it as JSON. The rest instantiates the table templates
 * for this mission type and registers the asset type by name.
 */
#include "data/mission_daily_data.h"

#include "core/enum_helper.h"
#include "data/table/row_import_error.h"
#include "data/table/table_types.h"

namespace ZELRA::Data {

std::shared_ptr<MissionDailyData> OriginMissionDailyData::ToData() {
  auto row = MakeRow();
  EnumHelper<QuestType>::TryParse(quest_type, row->questType);
  if (reward_1 > 0 && reward_1_value > 0) row->reward.try_emplace(reward_1, reward_1_value);
  // The insert is tried only for a valid second pair and fails when the first already holds the
  // item. Item 5 with counts 10 and 3 throws; with counts 0 and 3 the first pair was dropped, so 5
  // is kept with 3.
  if (reward_2 > 0 && reward_2_value > 0 && !row->reward.try_emplace(reward_2, reward_2_value).second)
    throw RowImportError("reward_2", "daily mission " + std::to_string(no) + " gives item " + std::to_string(reward_2) +
                                         " in both rewards");
  return row;
}

std::string OriginMissionDailyData::GetDataCheckString(MissionDailyData& data) {
  no = data.no;
  name = data.name;
  mission_value = data.missionValue;
  quest_type = platform::EnumToString(data.questType);
  // Zeroed first, so a row with fewer than two rewards shows zeros and nothing from an earlier use
  // of this object.
  reward_1 = reward_1_value = reward_2 = reward_2_value = 0;
  int index = 0;
  for (const auto& [item, count] : data.reward) {
    if (index == 0) {
      // Pairs fill the columns from the front: a mission whose only reward came from reward_2 is
      // written back under reward_1.
      reward_1 = item;
      reward_1_value = count;
    } else if (index == 1) {
      reward_2 = item;
      reward_2_value = count;
    }
    ++index;
  }
  quick_move = static_cast<int32_t>(data.quickMove);
  open = data.open ? 1 : 0;
  return platform::ToAssetJson(*this).dump();
}

MissionDailyDataTableAsset::~MissionDailyDataTableAsset() = default;

}  // namespace ZELRA::Data

template class Table<ZELRA::Data::MissionDailyData>;
template class ZELRA::Data::NumberedMissionTable<ZELRA::Data::MissionDailyData>;
template class ZELRA::Data::OriginNumberedMissionData<ZELRA::Data::MissionDailyData>;
template class TableAsset<ZELRA::Data::MissionDailyData, ZELRA::Data::MissionDailyDataTable>;
template class TableAssetHasConvertClass<ZELRA::Data::MissionDailyData, ZELRA::Data::MissionDailyDataTable,
                                         ZELRA::Data::OriginMissionDailyData>;
template class TableAssetHasCheckedConvertClass<ZELRA::Data::MissionDailyData, ZELRA::Data::MissionDailyDataTable,
                                                ZELRA::Data::OriginMissionDailyData>;
template class KeyedTableAsset<
    ZELRA::Data::MissionDailyData, ZELRA::Data::MissionDailyDataTable, &ZELRA::Data::MissionDailyData::no,
    TableAssetHasCheckedConvertClass<ZELRA::Data::MissionDailyData, ZELRA::Data::MissionDailyDataTable,
                                     ZELRA::Data::OriginMissionDailyData>>;

void RegisterMissionDailyTableTypes() {
  TableTypes::Add<ZELRA::Data::MissionDailyDataTableAsset>("MissionDailyDataTableAsset");
}
