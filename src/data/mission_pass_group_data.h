#pragma once
// The mission passes by id: each pass's kind, its end, the price of its premium ticket and its look.
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "data/mission_pass_type.h"
#include "data/pass_group_look.h"
#include "data/table/csv_data.h"
#include "data/table/table.h"
#include "data/table/table_asset.h"
#include "model/items/goods_type.h"
#include "platform/color32.h"
#include "platform/data_asset.h"

namespace ZELRA::Data {

class OriginMissionPassGroupData : public OriginPassGroupLook {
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
  std::string img_group_name;
  std::string img_btn_reward_all;
  std::string info_font_outline_color;
  std::string reward_all_font_outline_color;

  template <class Self = OriginMissionPassGroupData>
  static constexpr auto AssetFields() {
    using R = Self;
    return std::tuple_cat(
        std::make_tuple(platform::Field("id", &R::id), platform::Field("name", &R::name),
                        platform::Field("end_date", &R::end_date), platform::Field("open", &R::open),
                        platform::Field("pass_type", &R::pass_type), platform::Field("txt_group_info", &R::txt_group_info),
                        platform::Field("txt_group_info_bought_ticket", &R::txt_group_info_bought_ticket),
                        platform::Field("premium_purchase_condition", &R::premium_purchase_condition),
                        platform::Field("premium_price_type", &R::premium_price_type),
                        platform::Field("premium_value", &R::premium_value),
                        platform::Field("init_reward_condition_value", &R::init_reward_condition_value),
                        platform::Field("img_group_banner", &R::img_group_banner)),
        OriginPassGroupLook::AssetFields<Self>(),
        std::make_tuple(platform::Field("img_group_name", &R::img_group_name),
                        platform::Field("img_btn_reward_all", &R::img_btn_reward_all),
                        platform::Field("info_font_outline_color", &R::info_font_outline_color),
                        platform::Field("reward_all_font_outline_color", &R::reward_all_font_outline_color)));
  }
};

class MissionPassGroupData : public PassGroupLook {
 public:
  // Shared with the event pass.
  using TicketPurchaseState = PassTicketPurchaseState;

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
  std::string imgGroupName;
  std::string imgBtnRewardAll;
  platform::Color32 colorInfoFontOutline{255, 255, 255, 255};
  platform::Color32 colorRewardAllFontOutline{255, 255, 255, 255};

  // On the current hero's purchase counts; without a hero nothing counts as bought. A mission pass
  // never reports EndOfSale.
  TicketPurchaseState GetTicketPurchaseState() const;

  template <class Self = MissionPassGroupData>
  static constexpr auto AssetFields() {
    using R = Self;
    return std::tuple_cat(
        std::make_tuple(platform::Field("id", &R::id), platform::Field("name", &R::name),
                        platform::Field("endTimeSec", &R::endTimeSec), platform::Field("open", &R::open),
                        platform::Field("passType", &R::passType), platform::Field("txtGroupInfo", &R::txtGroupInfo),
                        platform::Field("txtGroupInfoBoughtTicket", &R::txtGroupInfoBoughtTicket),
                        platform::Field("premiumPurchaseCondition", &R::premiumPurchaseCondition),
                        platform::Field("premiumPriceType", &R::premiumPriceType),
                        platform::Field("premiumValue", &R::premiumValue),
                        platform::Field("initRewardConditionValue", &R::initRewardConditionValue),
                        platform::Field("imgGroupBanner", &R::imgGroupBanner)),
        PassGroupLook::AssetFields<Self>(),
        std::make_tuple(platform::Field("imgGroupName", &R::imgGroupName),
                        platform::Field("imgBtnRewardAll", &R::imgBtnRewardAll),
                        platform::Field("colorInfoFontOutline", &R::colorInfoFontOutline),
                        platform::Field("colorRewardAllFontOutline", &R::colorRewardAllFontOutline)));
  }
};

class MissionPassGroupDataTable : public Table<MissionPassGroupData> {
 public:
  // The group of the daily mission pass.
  static constexpr int32_t DAILY_MISSION_PASS_GROUP_ID = 100001;

  using Table<MissionPassGroupData>::Table;

  // The group, or null with the log "Not exist MissionPassGroupData id : {0}".
  const MissionPassGroupData* GetValue(int32_t id) const;
  // The open groups of a kind, in load order.
  std::vector<const MissionPassGroupData*> GetGroupList(MissionPassType passType) const;
};

// One group per line. An end date must be empty or read as a UTC date in the data's one form; any
// other text stops the import at its line.
class MissionPassGroupDataTableAsset
    : public KeyedTableAsset<MissionPassGroupData, MissionPassGroupDataTable, &MissionPassGroupData::id> {
 public:
  ~MissionPassGroupDataTableAsset() override;
  std::string_view CsvAddress() const override { return OriginMissionPassGroupData::CSV_DATA.TableAddress; }

  // The row of a group line; a RowImportError for an end date that does not read.
  static MissionPassGroupData ToRow(const OriginMissionPassGroupData& origin);
};

}  // namespace ZELRA::Data

extern template class Table<ZELRA::Data::MissionPassGroupData>;
extern template class TableAsset<ZELRA::Data::MissionPassGroupData, ZELRA::Data::MissionPassGroupDataTable>;
extern template class KeyedTableAsset<ZELRA::Data::MissionPassGroupData, ZELRA::Data::MissionPassGroupDataTable,
                                      &ZELRA::Data::MissionPassGroupData::id>;
