/*
 * Turns the CSV lines of mission passes into rows, finds and lists them, and works out whether a
 * pass's premium ticket can be bought. ToRow builds one row at a time and throws on an end date it
 * cannot read. The purchase state is worked out anew on each call from the row's price fields and
 * the current hero's purchase counts. The template instantiations at the end supply the code that
 * the header declares as extern.
 */
#include "data/mission_pass_group_data.h"

#include "data/outline_color.h"
#include "data/pass_ticket.h"
#include "data/table/row_import_error.h"
#include "data/table/table_lookup.h"
#include "data/table/table_types.h"
#include "data/utc_date_time.h"

namespace ZELRA::Data {

MissionPassGroupData::TicketPurchaseState MissionPassGroupData::GetTicketPurchaseState() const {
  // For other price types premiumValue is no shop row, so this return must come before the
  // purchase counts are asked for.
  if (premiumPriceType != GoodsType::Cash) return TicketPurchaseState::None;
  // Tested before the condition, so a bought ticket stays Purchased whatever the count of the
  // earlier one. With premiumValue 12 and premiumPurchaseCondition 11, no purchases give Previous,
  // buying 11 gives AbleTo and buying 12 gives Purchased.
  if (pass_ticket::CurrentHeroPurchaseCount(ShopType::MissionPass, premiumValue) > 0) return TicketPurchaseState::Purchased;
  if (premiumPurchaseCondition <= 0) return TicketPurchaseState::AbleTo;
  if (pass_ticket::CurrentHeroPurchaseCount(ShopType::MissionPass, premiumPurchaseCondition) < 1)
    return TicketPurchaseState::Previous;
  return TicketPurchaseState::AbleTo;
}

const MissionPassGroupData* MissionPassGroupDataTable::GetValue(int32_t id) const {
  return table_lookup::GetOrLog(*this, id, "Not exist MissionPassGroupData id : {0}");
}

std::vector<const MissionPassGroupData*> MissionPassGroupDataTable::GetGroupList(MissionPassType passType) const {
  std::vector<const MissionPassGroupData*> groups;
  // The pointers handed out still belong to the table's entries, so the list must not outlive
  // those rows.
  for (const auto& entry : Entries())
    if (entry.row->passType == passType && entry.row->open) groups.push_back(entry.row.get());
  return groups;
}

MissionPassGroupDataTableAsset::~MissionPassGroupDataTableAsset() = default;

MissionPassGroupData MissionPassGroupDataTableAsset::ToRow(const OriginMissionPassGroupData& origin) {
  MissionPassGroupData row;
  // Assigning through the base reference fills the look fields alone; the pass's own fields have
  // to be set one by one below.
  static_cast<PassGroupLook&>(row) = PassGroupLook(origin);
  row.id = origin.id;
  row.name = origin.name;
  // Without a date endTimeSec keeps its default 0, which stands for no end.
  if (!origin.end_date.empty()) {
    const auto seconds = utc_date_time::ParseUnixSeconds(origin.end_date);
    if (!seconds)
      throw RowImportError("end_date", "pass group " + std::to_string(origin.id) + ": end date \"" + origin.end_date +
                                           "\" is not a UTC date of the form " + std::string(utc_date_time::FORMAT));
    row.endTimeSec = *seconds;
  }
  // Exactly 1 opens the pass; 0, 2 or -1 leave it closed and out of GetGroupList.
  row.open = origin.open == 1;
  row.passType = static_cast<MissionPassType>(origin.pass_type);
  row.txtGroupInfo = origin.txt_group_info;
  row.txtGroupInfoBoughtTicket = origin.txt_group_info_bought_ticket;
  row.premiumPurchaseCondition = origin.premium_purchase_condition;
  row.premiumPriceType = static_cast<GoodsType>(origin.premium_price_type);
  row.premiumValue = origin.premium_value;
  row.initRewardConditionValue = origin.init_reward_condition_value;
  row.imgGroupBanner = origin.img_group_banner;
  row.imgGroupName = origin.img_group_name;
  row.imgBtnRewardAll = origin.img_btn_reward_all;
  row.colorInfoFontOutline = outline_color::Parse(origin.info_font_outline_color);
  row.colorRewardAllFontOutline = outline_color::Parse(origin.reward_all_font_outline_color);
  return row;
}

}  // namespace ZELRA::Data

// Pairs with the extern template lines in the header, so both lists have to change together.
template class Table<ZELRA::Data::MissionPassGroupData>;
template class TableAsset<ZELRA::Data::MissionPassGroupData, ZELRA::Data::MissionPassGroupDataTable>;
template class KeyedTableAsset<ZELRA::Data::MissionPassGroupData, ZELRA::Data::MissionPassGroupDataTable,
                               &ZELRA::Data::MissionPassGroupData::id>;

void RegisterMissionPassGroupTableTypes() {
  TableTypes::Add<ZELRA::Data::MissionPassGroupDataTableAsset>("MissionPassGroupDataTableAsset");
}
