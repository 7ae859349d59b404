#pragma once
// One step of a guide quest line; the steps of a group run in ascending id.
#include <cstdint>
#include <string>
#include <tuple>

#include "data/csv_data.h"
#include "data/guide_quest_type.h"
#include "data/quick_move.h"
#include "platform/data_asset.h"

namespace ZELRA::Data {

class OriginGuideQuestData {
 public:
  static constexpr CSVData CSV_DATA{"GuideQuestDataTable", "id"};

  int32_t id = 0;
  int32_t group_id = 0;
  std::string quest_title;
  std::string quest_name;
  std::string quest_type;
  int32_t quest_type_sub = 0;
  int32_t quest_value = 0;
  int32_t reward = 0;
  int32_t reward_value = 0;
  int32_t quick_move = 0;

  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("id", &OriginGuideQuestData::id),
                           platform::Field("group_id", &OriginGuideQuestData::group_id),
                           platform::Field("quest_title", &OriginGuideQuestData::quest_title),
                           platform::Field("quest_name", &OriginGuideQuestData::quest_name),
                           platform::Field("quest_type", &OriginGuideQuestData::quest_type),
                           platform::Field("quest_type_sub", &OriginGuideQuestData::quest_type_sub),
                           platform::Field("quest_value", &OriginGuideQuestData::quest_value),
                           platform::Field("reward", &OriginGuideQuestData::reward),
                           platform::Field("reward_value", &OriginGuideQuestData::reward_value),
                           platform::Field("quick_move", &OriginGuideQuestData::quick_move));
  }
};

class GuideQuestData {
 public:
  GuideQuestData() = default;
  // The quest type is read by name or number with its case; any other text gives None.
  explicit GuideQuestData(const OriginGuideQuestData& origin);

  int32_t id = 0;
  int32_t group_id = 0;
  std::string quest_title;  // text key
  std::string quest_name;   // text key
  GuideQuestType quest_type = GuideQuestType::None;
  int32_t quest_type_sub = 0;  // the step's target, 0 for any
  int32_t quest_value = 0;     // goal
  int32_t reward = 0;          // item number
  int32_t reward_value = 0;
  QuickMove quick_move = QuickMove::None;

  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("id", &GuideQuestData::id), platform::Field("group_id", &GuideQuestData::group_id),
                           platform::Field("quest_title", &GuideQuestData::quest_title),
                           platform::Field("quest_name", &GuideQuestData::quest_name),
                           platform::Field("quest_type", &GuideQuestData::quest_type),
                           platform::Field("quest_type_sub", &GuideQuestData::quest_type_sub),
                           platform::Field("quest_value", &GuideQuestData::quest_value),
                           platform::Field("reward", &GuideQuestData::reward),
                           platform::Field("reward_value", &GuideQuestData::reward_value),
                           platform::Field("quick_move", &GuideQuestData::quick_move));
  }
};

}  // namespace ZELRA::Data
