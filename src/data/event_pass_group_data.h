#pragma once
// One event pass: the pass group that a running Pass event names, with the price of its premium
// ticket and its look. The same design as the mission pass, sold within the event's sale window.
#include <cstdint>
#include <string>
#include <tuple>

#include "data/csv_data.h"
#include "data/mission_pass_group_data.h"
#include "data/mission_pass_type.h"
#include "model/items/items/goods_type.h"
#include "platform/color32.h"
#include "platform/data_asset.h"

namespace ZELRA::Data {

class OriginEventPassGroupData {
 public:
  static constexpr CSVData CSV_DATA{"EventPassGroupDataTable", "id"};

  int32_t id = 0;
  std::string name;
  int32_t pass_type = 0;
  int32_t premium_price_type = 0;
  int32_t premium_value = 0;
  int32_t init_reward_condition_value = 0;
  std::string img_ticket;
  std::string img_ticket_deco;
  std::string img_ticket_name;
  std::string img_progress_frame;
  std::string img_progress_bar;
  std::string img_progress_enable_deco;
  std::string img_progress_disable_deco;
  std::string img_pass_count_deco;
  std::string img_pass_count_frame;
  std::string img_pass_count_enable;
  std::string img_reward_frame;
  std::string img_bg;
  std::string img_btn_reward_all;
  std::string reward_all_font_outline_color;

  static constexpr auto AssetFields() {
    return std::make_tuple(
        platform::Field("id", &OriginEventPassGroupData::id),
        platform::Field("name", &OriginEventPassGroupData::name),
        platform::Field("pass_type", &OriginEventPassGroupData::pass_type),
        platform::Field("premium_price_type", &OriginEventPassGroupData::premium_price_type),
        platform::Field("premium_value", &OriginEventPassGroupData::premium_value),
        platform::Field("init_reward_condition_value", &OriginEventPassGroupData::init_reward_condition_value),
        platform::Field("img_ticket", &OriginEventPassGroupData::img_ticket),
        platform::Field("img_ticket_deco", &OriginEventPassGroupData::img_ticket_deco),
        platform::Field("img_ticket_name", &OriginEventPassGroupData::img_ticket_name),
        platform::Field("img_progress_frame", &OriginEventPassGroupData::img_progress_frame),
        platform::Field("img_progress_bar", &OriginEventPassGroupData::img_progress_bar),
        platform::Field("img_progress_enable_deco", &OriginEventPassGroupData::img_progress_enable_deco),
        platform::Field("img_progress_disable_deco", &OriginEventPassGroupData::img_progress_disable_deco),
        platform::Field("img_pass_count_deco", &OriginEventPassGroupData::img_pass_count_deco),
        platform::Field("img_pass_count_frame", &OriginEventPassGroupData::img_pass_count_frame),
        platform::Field("img_pass_count_enable", &OriginEventPassGroupData::img_pass_count_enable),
        platform::Field("img_reward_frame", &OriginEventPassGroupData::img_reward_frame),
        platform::Field("img_bg", &OriginEventPassGroupData::img_bg),
        platform::Field("img_btn_reward_all", &OriginEventPassGroupData::img_btn_reward_all),
        platform::Field("reward_all_font_outline_color", &OriginEventPassGroupData::reward_all_font_outline_color));
  }
};

class EventPassGroupData {
 public:
  using TicketPurchaseState = MissionPassGroupData::TicketPurchaseState;

  EventPassGroupData() = default;
  explicit EventPassGroupData(const OriginEventPassGroupData& origin);

  int32_t id = 0;
  std::string name;
  MissionPassType passType = MissionPassType::None;
  GoodsType premiumPriceType = GoodsType::None;
  int32_t premiumValue = 0;  // for Cash, the EventPass shop row that sells the ticket
  int32_t initRewardConditionValue = 0;
  std::string imgTicketIcon;
  std::string imgTicketDeco;
  std::string imgTicketName;
  std::string imgProgressFrame;
  std::string imgProgressBar;
  std::string imgProgressEnableDeco;
  std::string imgProgressDisableDeco;
  std::string imgPassCountDeco;
  std::string imgPassCountFrame;
  std::string imgPassCountEnable;
  std::string imgRewardFrame;
  std::string imgBg;
  std::string imgBtnRewardAll;
  platform::Color32 colorRewardAllFontOutline{255, 255, 255, 255};

  // The ticket state within the running event eventGroupId, on the current hero's purchase counts
  // (nothing bought while no hero is loaded) and the running Pass events (none while no event list
  // is known).
  TicketPurchaseState GetTicketPurchaseState(int32_t eventGroupId) const;

  static constexpr auto AssetFields() {
    return std::make_tuple(
        platform::Field("id", &EventPassGroupData::id),
        platform::Field("name", &EventPassGroupData::name),
        platform::Field("passType", &EventPassGroupData::passType),
        platform::Field("premiumPriceType", &EventPassGroupData::premiumPriceType),
        platform::Field("premiumValue", &EventPassGroupData::premiumValue),
        platform::Field("initRewardConditionValue", &EventPassGroupData::initRewardConditionValue),
        platform::Field("imgTicketIcon", &EventPassGroupData::imgTicketIcon),
        platform::Field("imgTicketDeco", &EventPassGroupData::imgTicketDeco),
        platform::Field("imgTicketName", &EventPassGroupData::imgTicketName),
        platform::Field("imgProgressFrame", &EventPassGroupData::imgProgressFrame),
        platform::Field("imgProgressBar", &EventPassGroupData::imgProgressBar),
        platform::Field("imgProgressEnableDeco", &EventPassGroupData::imgProgressEnableDeco),
        platform::Field("imgProgressDisableDeco", &EventPassGroupData::imgProgressDisableDeco),
        platform::Field("imgPassCountDeco", &EventPassGroupData::imgPassCountDeco),
        platform::Field("imgPassCountFrame", &EventPassGroupData::imgPassCountFrame),
        platform::Field("imgPassCountEnable", &EventPassGroupData::imgPassCountEnable),
        platform::Field("imgRewardFrame", &EventPassGroupData::imgRewardFrame),
        platform::Field("imgBg", &EventPassGroupData::imgBg),
        platform::Field("imgBtnRewardAll", &EventPassGroupData::imgBtnRewardAll),
        platform::Field("colorRewardAllFontOutline", &EventPassGroupData::colorRewardAllFontOutline));
  }
};

}  // namespace ZELRA::Data
