#include "data/mission_daily_data.h"

#include "core/enum_helper.h"
#include "data/row_import.h"

namespace ZELRA::Data {

std::shared_ptr<MissionDailyData> OriginMissionDailyData::ToData() {
  auto row = std::make_shared<MissionDailyData>();
  row->no = no;
  row->name = name;
  row->missionValue = mission_value;
  EnumHelper<QuestType>::TryParse(quest_type, row->questType);
  if (reward_1 > 0 && reward_1_value > 0) row->reward.try_emplace(reward_1, reward_1_value);
  if (reward_2 > 0 && reward_2_value > 0 && !row->reward.try_emplace(reward_2, reward_2_value).second)
    throw RowImportError("reward_2", "daily mission " + std::to_string(no) + " gives item " + std::to_string(reward_2) +
                                         " in both rewards");
  row->quickMove = static_cast<QuickMove>(quick_move);
  row->open = open == 1;
  return row;
}

std::string OriginMissionDailyData::GetDataCheckString(MissionDailyData& data) {
  no = data.no;
  name = data.name;
  mission_value = data.missionValue;
  quest_type = core::EnumToString(data.questType);
  reward_1 = reward_1_value = reward_2 = reward_2_value = 0;
  int index = 0;
  for (const auto& [item, count] : data.reward) {
    if (index == 0) {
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

}  // namespace ZELRA::Data
