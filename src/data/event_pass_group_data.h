#pragma once
// The event passes: the pass groups that running Pass events name, each with the price of its
// premium ticket and its look (the same design as the mission pass, sold within the event's sale
// window), and their reward steps, two free and two premium rewards per step, one table row holding
// all steps of one pass group.
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "core/serialize_dictionary.h"
#include "data/mission_pass_type.h"
#include "data/pass_group_look.h"
#include "data/reward_info.h"
#include "data/table/csv_data.h"
#include "data/table/table.h"
#include "data/table/table_asset.h"
#include "model/items/goods_type.h"
#include "platform/color32.h"
#include "platform/data_asset.h"

namespace ZELRA::Data {

class OriginEventPassGroupData : public OriginPassGroupLook {
 public:
  static constexpr CSVData CSV_DATA{"EventPassGroupDataTable", "id"};

  int32_t id = 0;
  std::string name;
  int32_t pass_type = 0;
  int32_t premium_price_type = 0;
  int32_t premium_value = 0;
  int32_t init_reward_condition_value = 0;
  std::string img_btn_reward_all;
  std::string reward_all_font_outline_color;

  template <class Self = OriginEventPassGroupData>
  static constexpr auto AssetFields() {
    using R = Self;
    return std::tuple_cat(
        std::make_tuple(platform::Field("id", &R::id), platform::Field("name", &R::name),
                        platform::Field("pass_type", &R::pass_type),
                        platform::Field("premium_price_type", &R::premium_price_type),
                        platform::Field("premium_value", &R::premium_value),
                        platform::Field("init_reward_condition_value", &R::init_reward_condition_value)),
        OriginPassGroupLook::AssetFields<Self>(),
        std::make_tuple(platform::Field("img_btn_reward_all", &R::img_btn_reward_all),
                        platform::Field("reward_all_font_outline_color", &R::reward_all_font_outline_color)));
  }
};

class EventPassGroupData : public PassGroupLook {
 public:
  // Shared with the mission pass.
  using TicketPurchaseState = PassTicketPurchaseState;

  EventPassGroupData() = default;
  explicit EventPassGroupData(const OriginEventPassGroupData& origin);

  int32_t id = 0;
  std::string name;
  MissionPassType passType = MissionPassType::None;
  GoodsType premiumPriceType = GoodsType::None;
  int32_t premiumValue = 0;  // for Cash, the EventPass shop row that sells the ticket
  int32_t initRewardConditionValue = 0;
  std::string imgBtnRewardAll;
  platform::Color32 colorRewardAllFontOutline{255, 255, 255, 255};

  // The ticket state within the running event eventGroupId, on the current hero's purchase counts
  // (nothing bought while no hero is loaded) and the running Pass events (none while no event list
  // is known).
  TicketPurchaseState GetTicketPurchaseState(int32_t eventGroupId) const;

  template <class Self = EventPassGroupData>
  static constexpr auto AssetFields() {
    using R = Self;
    return std::tuple_cat(
        std::make_tuple(platform::Field("id", &R::id), platform::Field("name", &R::name),
                        platform::Field("passType", &R::passType), platform::Field("premiumPriceType", &R::premiumPriceType),
                        platform::Field("premiumValue", &R::premiumValue),
                        platform::Field("initRewardConditionValue", &R::initRewardConditionValue)),
        PassGroupLook::AssetFields<Self>(),
        std::make_tuple(platform::Field("imgBtnRewardAll", &R::imgBtnRewardAll),
                        platform::Field("colorRewardAllFontOutline", &R::colorRewardAllFontOutline)));
  }
};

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

  template <class Self = OriginEventPassRewardData>
  static constexpr auto AssetFields() {
    using R = Self;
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
  std::vector<RewardInfo> listBaseRewardInfo;
  std::vector<RewardInfo> listPremiumRewardInfo;

  template <class Self = EventPassRewardData>
  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("id", &Self::id),
                           platform::Field("passGroupId", &Self::passGroupId),
                           platform::Field("rewardCondition", &Self::rewardCondition),
                           platform::Field("listBaseRewardInfo", &Self::listBaseRewardInfo),
                           platform::Field("listPremiumRewardInfo", &Self::listPremiumRewardInfo));
  }
};

// Step id -> step, in CSV order.
class Dic_Int_EventPassRewardData : public QD::SerializeDictionary<int32_t, EventPassRewardData> {};

class EventPassGroupRewardData {
 public:
  EventPassGroupRewardData() = default;
  EventPassGroupRewardData(int32_t groupId, Dic_Int_EventPassRewardData steps)
      : passGroupId(groupId), dicRewardData(std::move(steps)) {}

  int32_t passGroupId = 0;
  Dic_Int_EventPassRewardData dicRewardData;

  // The group's step ids, ascending.
  std::vector<int32_t> GetRewardDataIdList() const;

  template <class Self = EventPassGroupRewardData>
  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("passGroupId", &Self::passGroupId),
                           platform::Field("dicRewardData", &Self::dicRewardData));
  }
};

class EventPassGroupDataTable : public Table<EventPassGroupData> {
 public:
  using Table<EventPassGroupData>::Table;

  // The pass group, or null with the log "Not exist EventPassGroupData id : {0}".
  const EventPassGroupData* GetValue(int32_t id) const;
};

class EventPassGroupDataTableAsset
    : public KeyedTableAsset<EventPassGroupData, EventPassGroupDataTable, &EventPassGroupData::id> {
 public:
  ~EventPassGroupDataTableAsset() override;
  std::string_view CsvAddress() const override { return OriginEventPassGroupData::CSV_DATA.TableAddress; }
};

class EventPassRewardDataTable : public Table<EventPassGroupRewardData> {
 public:
  using Table<EventPassGroupRewardData>::Table;

  // The steps of a pass group, or null with the log "Not exist EventPassGroupRewardData groupId : {0}".
  const EventPassGroupRewardData* GetGroupData(int32_t groupId) const;
  // The first step of the id, searching the groups in load order; null with the log
  // "Not exist EventPassRewardData id : {0}".
  const EventPassRewardData* GetValue(int32_t id) const;
};

// Steps grouped by pass group; a step id given twice within a group stops the import.
class EventPassRewardDataTableAsset
    : public KeyedTableAsset<EventPassGroupRewardData, EventPassRewardDataTable, &EventPassGroupRewardData::passGroupId> {
 public:
  ~EventPassRewardDataTableAsset() override;
  std::string_view CsvAddress() const override { return OriginEventPassRewardData::CSV_DATA.TableAddress; }
};

}  // namespace ZELRA::Data

extern template class Table<ZELRA::Data::EventPassGroupData>;
extern template class TableAsset<ZELRA::Data::EventPassGroupData, ZELRA::Data::EventPassGroupDataTable>;
extern template class KeyedTableAsset<ZELRA::Data::EventPassGroupData, ZELRA::Data::EventPassGroupDataTable,
                                      &ZELRA::Data::EventPassGroupData::id>;
extern template class Table<ZELRA::Data::EventPassGroupRewardData>;
extern template class TableAsset<ZELRA::Data::EventPassGroupRewardData, ZELRA::Data::EventPassRewardDataTable>;
extern template class KeyedTableAsset<ZELRA::Data::EventPassGroupRewardData, ZELRA::Data::EventPassRewardDataTable,
                                      &ZELRA::Data::EventPassGroupRewardData::passGroupId>;
