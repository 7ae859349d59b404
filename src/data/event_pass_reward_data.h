/*
 * Turns flat table rows into nested reward steps. OriginEventPassRewardData mirrors the columns,
 * EventPassRewardData folds the reward columns of one such row into two lists, and
 * EventPassGroupRewardData owns the steps of a group in a dictionary. The AssetFields tuples tie
 * stored names to members for each of the three.
 */
#pragma once
// The reward steps of the event passes: two free and two premium rewards per step. One table row
// holds all steps of one pass group.
#include <cstdint>
#include <tuple>
#include <vector>

#include "core/serialize_dictionary.h"
#include "data/csv_data.h"
#include "data/reward_info.h"
#include "platform/data_asset.h"

namespace ZELRA::Data {

class OriginEventPassRewardData {
 public:
  static constexpr CSVData CSV_DATA{"EventPassRewardDataTable", "id"};

  int32_t id = 0;
  int32_t pass_group_id = 0;
  int32_t reward_condition = 0;
  int32_t base_reward_item_id_1 = 0;
  int32_t base_reward_count_1 = 0;
  int32_t base_reward_item_id_2 = 0;
  int32_t base_reward_count_2 = 0;
  int32_t premium_reward_item_id_1 = 0;
  int32_t premium_reward_count_1 = 0;
  int32_t premium_reward_item_id_2 = 0;
  int32_t premium_reward_count_2 = 0;

  // Pairs each column name with the member that holds it, so a new column needs an entry here as
  // well as a member.
  static constexpr auto AssetFields() {
    using R = OriginEventPassRewardData;
    return std::make_tuple(
        platform::Field("id", &R::id), platform::Field("pass_group_id", &R::pass_group_id),
        platform::Field("reward_condition", &R::reward_condition),
        platform::Field("base_reward_item_id_1", &R::base_reward_item_id_1),
        platform::Field("base_reward_count_1", &R::base_reward_count_1),
        platform::Field("base_reward_item_id_2", &R::base_reward_item_id_2),
        platform::Field("base_reward_count_2", &R::base_reward_count_2),
        platform::Field("premium_reward_item_id_1", &R::premium_reward_item_id_1),
        platform::Field("premium_reward_count_1", &R::premium_reward_count_1),
        platform::Field("premium_reward_item_id_2", &R::premium_reward_item_id_2),
        platform::Field("premium_reward_count_2", &R::premium_reward_count_2));
  }
};

// One step in the form kept inside a group; pass group and condition are copied unchanged from the
// raw row.
class EventPassRewardData {
 public:
  EventPassRewardData() = default;
  // Each list always holds both rewards of its columns, zeros included.
  explicit EventPassRewardData(const OriginEventPassRewardData& origin)
      : id(origin.id),
        passGroupId(origin.pass_group_id),
        rewardCondition(origin.reward_condition),
        listBaseRewardInfo{{origin.base_reward_item_id_1, origin.base_reward_count_1},
                           {origin.base_reward_item_id_2, origin.base_reward_count_2}},
        listPremiumRewardInfo{{origin.premium_reward_item_id_1, origin.premium_reward_count_1},
                              {origin.premium_reward_item_id_2, origin.premium_reward_count_2}} {}

  int32_t id = 0;
  int32_t passGroupId = 0;
  int32_t rewardCondition = 0;
  // Slot 0 comes from the _1 columns and slot 1 from the _2 columns: base columns 101, 5, 0, 0
  // give {101, 5} and {0, 0}, so readers must expect zero rewards. A default-constructed step has
  // empty lists instead, so check the size before indexing.
  std::vector<RewardInfo> listBaseRewardInfo;
  std::vector<RewardInfo> listPremiumRewardInfo;

  // These stored names are the camelCase member names, unlike the snake_case columns of the raw
  // row, so the two field lists are not interchangeable.
  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("id", &EventPassRewardData::id),
                           platform::Field("passGroupId", &EventPassRewardData::passGroupId),
                           platform::Field("rewardCondition", &EventPassRewardData::rewardCondition),
                           platform::Field("listBaseRewardInfo", &EventPassRewardData::listBaseRewardInfo),
                           platform::Field("listPremiumRewardInfo", &EventPassRewardData::listPremiumRewardInfo));
  }
};

// Step id -> step, in CSV order.
class Dic_Int_EventPassRewardData : public QD::SerializeDictionary<int32_t, EventPassRewardData> {};

class EventPassGroupRewardData {
 public:
  EventPassGroupRewardData() = default;
  // Takes the steps by value and moves them in, so a caller that gives up its dictionary avoids a
  // copy. The steps' own passGroupId is not compared with groupId; the caller must pass matching
  // ones.
  EventPassGroupRewardData(int32_t groupId, Dic_Int_EventPassRewardData steps)
      : passGroupId(groupId), dicRewardData(std::move(steps)) {}

  int32_t passGroupId = 0;
  Dic_Int_EventPassRewardData dicRewardData;

  // The group's step ids, ascending.
  std::vector<int32_t> GetRewardDataIdList() const;

  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("passGroupId", &EventPassGroupRewardData::passGroupId),
                           platform::Field("dicRewardData", &EventPassGroupRewardData::dicRewardData));
  }
};

}  // namespace ZELRA::Data
