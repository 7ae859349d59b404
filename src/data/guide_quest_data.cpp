#include "data/guide_quest_data.h"

#include <stdexcept>

#include "app/scenes/zelra_statics.h"

namespace ZELRA::Data {

GuideQuestData::GuideQuestData(const OriginGuideQuestData& origin)
    : id(origin.id),
      group_id(origin.group_id),
      quest_title(origin.quest_title),
      quest_name(origin.quest_name),
      quest_type_sub(origin.quest_type_sub),
      quest_value(origin.quest_value),
      reward(origin.reward),
      reward_value(origin.reward_value),
      quick_move(static_cast<QuickMove>(origin.quick_move)) {
  try {
    quest_type = ZELRAStatics::ConvertStringToType<GuideQuestType>(origin.quest_type);
  } catch (const std::invalid_argument&) {
    quest_type = GuideQuestType::None;
  }
}

}  // namespace ZELRA::Data
