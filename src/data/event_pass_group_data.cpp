/*
 * Builds event pass groups from raw rows, works out whether a premium ticket can be bought, and
 * looks up passes and their reward steps. The ticket state combines the hero's purchase count, the
 * running Pass events and the server time. Pass groups and reward groups live in separate tables,
 * and both asset types are registered here.
 */
#include "data/event_pass_group_data.h"

#include "data/outline_color.h"
#include "data/pass_reward_steps.h"
#include "data/pass_ticket.h"
#include "data/table/table_lookup.h"
#include "data/table/table_types.h"
#include "net/network_manager.h"

namespace ZELRA::Data {

// The base class takes its share of the columns from the same raw row. The outline colour is
// parsed here once, so readers get a ready colour instead of text.
EventPassGroupData::EventPassGroupData(const OriginEventPassGroupData& origin)
    : PassGroupLook(origin),
      id(origin.id),
      name(origin.name),
      passType(static_cast<MissionPassType>(origin.pass_type)),
      premiumPriceType(static_cast<GoodsType>(origin.premium_price_type)),
      premiumValue(origin.premium_value),
      initRewardConditionValue(origin.init_reward_condition_value),
      imgBtnRewardAll(origin.img_btn_reward_all),
      colorRewardAllFontOutline(outline_color::Parse(origin.reward_all_font_outline_color)) {}

EventPassGroupData::TicketPurchaseState EventPassGroupData::GetTicketPurchaseState(int32_t eventGroupId) const {
  // Must come first: premiumValue names a shop row only when the price is Cash.
  if (premiumPriceType != GoodsType::Cash) return TicketPurchaseState::None;
  // Checked before the event, so a bought ticket still reads as Purchased after the sale has
  // closed.
  if (pass_ticket::CurrentHeroPurchaseCount(ShopType::EventPass, premiumValue) > 0) return TicketPurchaseState::Purchased;
  const auto running = NetworkManager::GetAvailableEvent(ZELRA_EventType::Pass);
  const auto event = running.find(eventGroupId);
  // An event that is not running counts as ended; this test must precede the use of event->second.
  if (event == running.end()) return TicketPurchaseState::EndOfSale;
  // The end is exclusive: with a sale ending at 1000, time 999 gives AbleTo and 1000 gives
  // EndOfSale.
  return NetworkManager::ServerTime() < event->second.endTimeOfSale ? TicketPurchaseState::AbleTo
                                                                     : TicketPurchaseState::EndOfSale;
}

std::vector<int32_t> EventPassGroupRewardData::GetRewardDataIdList() const {
  return pass_reward_steps::StepIds(dicRewardData);
}

const EventPassGroupData* EventPassGroupDataTable::GetValue(int32_t id) const {
  return table_lookup::GetOrLog(*this, id, "Not exist EventPassGroupData id : {0}");
}

const EventPassGroupRewardData* EventPassRewardDataTable::GetGroupData(int32_t groupId) const {
  return table_lookup::GetOrLog(*this, groupId, "Not exist EventPassGroupRewardData groupId : {0}");
}

// The table is keyed by pass group, so a step id cannot be looked up directly as GetGroupData does
// with a group id.
const EventPassRewardData* EventPassRewardDataTable::GetValue(int32_t id) const {
  return pass_reward_steps::FindStep(*this, id, "Not exist EventPassRewardData id : {0}");
}

EventPassGroupDataTableAsset::~EventPassGroupDataTableAsset() = default;
EventPassRewardDataTableAsset::~EventPassRewardDataTableAsset() = default;

}  // namespace ZELRA::Data

template class Table<ZELRA::Data::EventPassGroupData>;
template class TableAsset<ZELRA::Data::EventPassGroupData, ZELRA::Data::EventPassGroupDataTable>;
template class KeyedTableAsset<ZELRA::Data::EventPassGroupData, ZELRA::Data::EventPassGroupDataTable,
                               &ZELRA::Data::EventPassGroupData::id>;
// The reward table's row is a whole group, hence passGroupId as the key member rather than a step
// id.
template class Table<ZELRA::Data::EventPassGroupRewardData>;
template class TableAsset<ZELRA::Data::EventPassGroupRewardData, ZELRA::Data::EventPassRewardDataTable>;
template class KeyedTableAsset<ZELRA::Data::EventPassGroupRewardData, ZELRA::Data::EventPassRewardDataTable,
                               &ZELRA::Data::EventPassGroupRewardData::passGroupId>;

void RegisterEventPassTableTypes() {
  TableTypes::Add<ZELRA::Data::EventPassGroupDataTableAsset>("EventPassGroupDataTableAsset");
  TableTypes::Add<ZELRA::Data::EventPassRewardDataTableAsset>("EventPassRewardDataTableAsset");
}
