#include "data/mission_achievement_data.h"

#include "core/enum_helper.h"

namespace ZELRA::Data {

MissionAchievementData OriginMissionAchievementData::ToRow() const {
  MissionAchievementData row;
  row.id = id;
  row.groupId = group_id;
  row.step = step;
  EnumHelper<QuestType>::TryParse(quest_type, row.questType);
  row.name = name;
  row.missionValue = mission_value;
  row.reward.try_emplace(reward_type, reward_value);
  row.quickMove = static_cast<QuickMove>(quick_move);
  row.listClose = list_close;
  row.open = open == 1;
  return row;
}

}  // namespace ZELRA::Data
