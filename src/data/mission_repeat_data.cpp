#include "data/mission_repeat_data.h"

namespace ZELRA::Data {

std::shared_ptr<MissionRepeatData> OriginMissionRepeatData::ToData() {
  auto row = std::make_shared<MissionRepeatData>();
  row->no = no;
  row->questType = quest_type;
  row->tabType = tab_type;
  row->name = name;
  row->missionValue = mission_value;
  if (reward_type > 0 && reward_value > 0) row->reward.try_emplace(reward_type, reward_value);
  row->quickMove = static_cast<QuickMove>(quick_move);
  row->open = open == 1;
  return row;
}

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

}  // namespace ZELRA::Data
