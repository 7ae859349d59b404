#pragma once
// One mission pass: its kind, its end, the price of its premium ticket and its look.
#include <cstdint>
#include <string>
#include <tuple>

#include "data/csv_data.h"
#include "data/mission_pass_type.h"
#include "model/items/items/goods_type.h"
#include "platform/color32.h"
#include "platform/data_asset.h"

namespace ZELRA::Data {

class OriginMissionPassGroupData {
 public:
  static constexpr CSVData CSV_DATA{"MissionPassGroupDataTable", "id"};

  int32_t id = 0;
  std::string name;
  std::string end_date;
  int32_t open = 0;
  int32_t pass_type = 0;
  std::string txt_group_info;
  std::string txt_group_info_bought_ticket;
  int32_t premium_purchase_condition = 0;
  int32_t premium_price_type = 0;
  int32_t premium_value = 0;
  int32_t init_reward_condition_value = 0;
  std::string img_group_banner;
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
  std::string img_group_name;
  std::string img_btn_reward_all;
  std::string info_font_outline_color;
  std::string reward_all_font_outline_color;

  static constexpr auto AssetFields() {
    return std::make_tuple(
        platform::Field("id", &OriginMissionPassGroupData::id),
        platform::Field("name", &OriginMissionPassGroupData::name),
        platform::Field("end_date", &OriginMissionPassGroupData::end_date),
        platform::Field("open", &OriginMissionPassGroupData::open),
        platform::Field("pass_type", &OriginMissionPassGroupData::pass_type),
        platform::Field("txt_group_info", &OriginMissionPassGroupData::txt_group_info),
        platform::Field("txt_group_info_bought_ticket", &OriginMissionPassGroupData::txt_group_info_bought_ticket),
        platform::Field("premium_purchase_condition", &OriginMissionPassGroupData::premium_purchase_condition),
        platform::Field("premium_price_type", &OriginMissionPassGroupData::premium_price_type),
        platform::Field("premium_value", &OriginMissionPassGroupData::premium_value),
        platform::Field("init_reward_condition_value", &OriginMissionPassGroupData::init_reward_condition_value),
        platform::Field("img_group_banner", &OriginMissionPassGroupData::img_group_banner),
        platform::Field("img_ticket", &OriginMissionPassGroupData::img_ticket),
        platform::Field("img_ticket_deco", &OriginMissionPassGroupData::img_ticket_deco),
        platform::Field("img_ticket_name", &OriginMissionPassGroupData::img_ticket_name),
        platform::Field("img_progress_frame", &OriginMissionPassGroupData::img_progress_frame),
        platform::Field("img_progress_bar", &OriginMissionPassGroupData::img_progress_bar),
        platform::Field("img_progress_enable_deco", &OriginMissionPassGroupData::img_progress_enable_deco),
        platform::Field("img_progress_disable_deco", &OriginMissionPassGroupData::img_progress_disable_deco),
        platform::Field("img_pass_count_deco", &OriginMissionPassGroupData::img_pass_count_deco),
        platform::Field("img_pass_count_frame", &OriginMissionPassGroupData::img_pass_count_frame),
        platform::Field("img_pass_count_enable", &OriginMissionPassGroupData::img_pass_count_enable),
        platform::Field("img_reward_frame", &OriginMissionPassGroupData::img_reward_frame),
        platform::Field("img_bg", &OriginMissionPassGroupData::img_bg),
        platform::Field("img_group_name", &OriginMissionPassGroupData::img_group_name),
        platform::Field("img_btn_reward_all", &OriginMissionPassGroupData::img_btn_reward_all),
        platform::Field("info_font_outline_color", &OriginMissionPassGroupData::info_font_outline_color),
        platform::Field("reward_all_font_outline_color", &OriginMissionPassGroupData::reward_all_font_outline_color));
  }
};

class MissionPassGroupData {
 public:
  // The state of a premium ticket; shared with the event pass.
  enum class TicketPurchaseState : int32_t {
    None = 0,      // the premium is not sold for cash
    Previous = 1,  // a prerequisite ticket is not bought yet
    AbleTo = 2,
    Purchased = 3,
    EndOfSale = 4,
  };

  int32_t id = 0;
  std::string name;
  int64_t endTimeSec = 0;  // end of the pass in Unix seconds (UTC); 0 = no end
  bool open = false;  // only open groups are listed
  MissionPassType passType = MissionPassType::None;
  std::string txtGroupInfo;
  std::string txtGroupInfoBoughtTicket;
  int32_t premiumPurchaseCondition = 0;  // shop row of a ticket to buy first; 0 or less = none
  GoodsType premiumPriceType = GoodsType::None;  // Cash: a ticket sold in the shop; AD: unlocked by adverts
  int32_t premiumValue = 0;  // for Cash, the MissionPass shop row that sells the ticket
  int32_t initRewardConditionValue = 0;  // progress at which the bar starts
  std::string imgGroupBanner;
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
  std::string imgGroupName;
  std::string imgBtnRewardAll;
  platform::Color32 colorInfoFontOutline{255, 255, 255, 255};
  platform::Color32 colorRewardAllFontOutline{255, 255, 255, 255};

  // On the current hero's purchase counts; without a hero nothing counts as bought. A mission pass
  // never reports EndOfSale.
  TicketPurchaseState GetTicketPurchaseState() const;

  static constexpr auto AssetFields() {
    return std::make_tuple(
        platform::Field("id", &MissionPassGroupData::id),
        platform::Field("name", &MissionPassGroupData::name),
        platform::Field("endTimeSec", &MissionPassGroupData::endTimeSec),
        platform::Field("open", &MissionPassGroupData::open),
        platform::Field("passType", &MissionPassGroupData::passType),
        platform::Field("txtGroupInfo", &MissionPassGroupData::txtGroupInfo),
        platform::Field("txtGroupInfoBoughtTicket", &MissionPassGroupData::txtGroupInfoBoughtTicket),
        platform::Field("premiumPurchaseCondition", &MissionPassGroupData::premiumPurchaseCondition),
        platform::Field("premiumPriceType", &MissionPassGroupData::premiumPriceType),
        platform::Field("premiumValue", &MissionPassGroupData::premiumValue),
        platform::Field("initRewardConditionValue", &MissionPassGroupData::initRewardConditionValue),
        platform::Field("imgGroupBanner", &MissionPassGroupData::imgGroupBanner),
        platform::Field("imgTicketIcon", &MissionPassGroupData::imgTicketIcon),
        platform::Field("imgTicketDeco", &MissionPassGroupData::imgTicketDeco),
        platform::Field("imgTicketName", &MissionPassGroupData::imgTicketName),
        platform::Field("imgProgressFrame", &MissionPassGroupData::imgProgressFrame),
        platform::Field("imgProgressBar", &MissionPassGroupData::imgProgressBar),
        platform::Field("imgProgressEnableDeco", &MissionPassGroupData::imgProgressEnableDeco),
        platform::Field("imgProgressDisableDeco", &MissionPassGroupData::imgProgressDisableDeco),
        platform::Field("imgPassCountDeco", &MissionPassGroupData::imgPassCountDeco),
        platform::Field("imgPassCountFrame", &MissionPassGroupData::imgPassCountFrame),
        platform::Field("imgPassCountEnable", &MissionPassGroupData::imgPassCountEnable),
        platform::Field("imgRewardFrame", &MissionPassGroupData::imgRewardFrame),
        platform::Field("imgBg", &MissionPassGroupData::imgBg),
        platform::Field("imgGroupName", &MissionPassGroupData::imgGroupName),
        platform::Field("imgBtnRewardAll", &MissionPassGroupData::imgBtnRewardAll),
        platform::Field("colorInfoFontOutline", &MissionPassGroupData::colorInfoFontOutline),
        platform::Field("colorRewardAllFontOutline", &MissionPassGroupData::colorRewardAllFontOutline));
  }
};

}  // namespace ZELRA::Data
