/*
 * Converts CSV lines of repeat missions into rows and writes a row out as one check text. It also
 * instantiates the table templates that the header declares as extern and registers the asset type
 * by name.
 */
#include "data/mission_repeat_data.h"

#include "data/table/table_types.h"

namespace ZELRA::Data {

std::shared_ptr<MissionRepeatData> OriginMissionRepeatData::ToData() {
  // MakeRow supplies the row; only the quest type, the tab and the reward are added here.
  auto row = MakeRow();
  row->questType = quest_type;
  row->tabType = tab_type;
  // Item 5 with count 100 is stored as 5 -> 100, while item 5 with count 0 adds nothing.
  if (reward_type > 0 && reward_value > 0) row->reward.try_emplace(reward_type, reward_value);
  return row;
}

// Enums are written as numbers and open as 1 or 0. Mission 7 of quest type 3, named Kill, with
// value 10, quick move 0, open, on tab 2 and with 100 of item 5 gives "7,3,Kill,10,0,1,2r5,100".
// Without a reward the text ends at the "r".
std::string OriginMissionRepeatData::GetDataCheckString(MissionRepeatData& data) {
  std::string text;
  text += std::to_string(data.no);
  text += ',';
  text += std::to_string(static_cast<int32_t>(data.questType));
  text += ',';
  text += data.name;
  text += ',';
  text += std::to_string(data.missionValue);
  text += ',';
  text += std::to_string(static_cast<int32_t>(data.quickMove));
  text += ',';
  text += data.open ? '1' : '0';
  text += ',';
  text += std::to_string(static_cast<int32_t>(data.tabType));
  text += 'r';
  for (const auto& [item, count] : data.reward) {
    text += std::to_string(item);
    text += ',';
    text += std::to_string(count);
  }
  return text;
}

MissionRepeatDataTableAsset::~MissionRepeatDataTableAsset() = default;

}  // namespace ZELRA::Data

template class Table<ZELRA::Data::MissionRepeatData>;
template class ZELRA::Data::NumberedMissionTable<ZELRA::Data::MissionRepeatData>;
template class ZELRA::Data::OriginNumberedMissionData<ZELRA::Data::MissionRepeatData>;
template class TableAsset<ZELRA::Data::MissionRepeatData, ZELRA::Data::MissionRepeatDataTable>;
template class TableAssetHasConvertClass<ZELRA::Data::MissionRepeatData, ZELRA::Data::MissionRepeatDataTable,
                                         ZELRA::Data::OriginMissionRepeatData>;
template class KeyedTableAsset<
    ZELRA::Data::MissionRepeatData, ZELRA::Data::MissionRepeatDataTable, &ZELRA::Data::MissionRepeatData::no,
    TableAssetHasConvertClass<ZELRA::Data::MissionRepeatData, ZELRA::Data::MissionRepeatDataTable,
                              ZELRA::Data::OriginMissionRepeatData>>;

void RegisterMissionRepeatTableTypes() {
  TableTypes::Add<ZELRA::Data::MissionRepeatDataTableAsset>("MissionRepeatDataTableAsset");
}
