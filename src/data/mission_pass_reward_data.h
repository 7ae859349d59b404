#pragma once
// The reward steps of the mission passes: each step needs a progress value and gives one free and
// one premium reward. One table row holds all steps of one pass group.
#include <cstdint>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "core/serialize_dictionary.h"
#include "data/reward_info.h"
#include "data/table/csv_data.h"
#include "data/table/table.h"
#include "data/table/table_asset.h"
#include "platform/data_asset.h"

namespace ZELRA::Data {

class OriginMissionPassRewardData {
 public:
  static constexpr CSVData CSV_DATA{"MissionPassRewardDataTable", "id"};

  int32_t id = 0;
  int32_t pass_group_id = 0;
  int32_t reward_condition = 0;
  int32_t base_reward_item_id = 0;
  int32_t base_reward_count = 0;
  int32_t premium_reward_item_id = 0;
  int32_t premium_reward_count = 0;

  template <class Self = OriginMissionPassRewardData>
  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("id", &Self::id),
                           platform::Field("pass_group_id", &Self::pass_group_id),
                           platform::Field("reward_condition", &Self::reward_condition),
                           platform::Field("base_reward_item_id", &Self::base_reward_item_id),
                           platform::Field("base_reward_count", &Self::base_reward_count),
                           platform::Field("premium_reward_item_id", &Self::premium_reward_item_id),
                           platform::Field("premium_reward_count", &Self::premium_reward_count));
  }
};

class MissionPassRewardData {
 public:
  MissionPassRewardData() = default;
  // Both rewards are always made, zeros included.
  explicit MissionPassRewardData(const OriginMissionPassRewardData& origin)
      : id(origin.id),
        passGroupId(origin.pass_group_id),
        rewardCondition(origin.reward_condition),
        baseRewardInfo(origin.base_reward_item_id, origin.base_reward_count),
        premiumRewardInfo(origin.premium_reward_item_id, origin.premium_reward_count) {}

  int32_t id = 0;
  int32_t passGroupId = 0;
  int32_t rewardCondition = 0;  // progress needed
  RewardInfo baseRewardInfo;
  RewardInfo premiumRewardInfo;

  template <class Self = MissionPassRewardData>
  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("id", &Self::id),
                           platform::Field("passGroupId", &Self::passGroupId),
                           platform::Field("rewardCondition", &Self::rewardCondition),
                           platform::Field("baseRewardInfo", &Self::baseRewardInfo),
                           platform::Field("premiumRewardInfo", &Self::premiumRewardInfo));
  }
};

// Step id -> step, in CSV order.
class Dic_Int_MissionPassRewardData : public QD::SerializeDictionary<int32_t, MissionPassRewardData> {};

class MissionPassGroupRewardData {
 public:
  MissionPassGroupRewardData() = default;
  MissionPassGroupRewardData(int32_t groupId, Dic_Int_MissionPassRewardData steps)
      : passGroupId(groupId), dicRewardData(std::move(steps)) {}

  int32_t passGroupId = 0;
  Dic_Int_MissionPassRewardData dicRewardData;

  // The group's step ids, ascending.
  std::vector<int32_t> GetRewardDataIdList() const;

  template <class Self = MissionPassGroupRewardData>
  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("passGroupId", &Self::passGroupId),
                           platform::Field("dicRewardData", &Self::dicRewardData));
  }
};

class MissionPassRewardDataTable : public Table<MissionPassGroupRewardData> {
 public:
  using Table<MissionPassGroupRewardData>::Table;

  // The steps of a group, or null with the log "Not exist MissionPassGroupRewardData groupId : {0}".
  const MissionPassGroupRewardData* GetGroupData(int32_t groupId) const;
  // The first step of the id, searching the groups in load order; null with the log
  // "Not exist MissionPassRewardData id : {0}".
  const MissionPassRewardData* GetValue(int32_t id) const;
};

class MissionPassRewardDataTableAsset
    : public KeyedTableAsset<MissionPassGroupRewardData, MissionPassRewardDataTable,
                             &MissionPassGroupRewardData::passGroupId> {
 public:
  ~MissionPassRewardDataTableAsset() override;
  std::string_view CsvAddress() const override { return OriginMissionPassRewardData::CSV_DATA.TableAddress; }
};

}  // namespace ZELRA::Data

extern template class Table<ZELRA::Data::MissionPassGroupRewardData>;
extern template class TableAsset<ZELRA::Data::MissionPassGroupRewardData, ZELRA::Data::MissionPassRewardDataTable>;
extern template class KeyedTableAsset<ZELRA::Data::MissionPassGroupRewardData, ZELRA::Data::MissionPassRewardDataTable,
                                      &ZELRA::Data::MissionPassGroupRewardData::passGroupId>;
