#include "data/event_pass_group_data.h"

#include "data/outline_color.h"
#include "data/pass_ticket.h"
#include "net/network_manager.h"

namespace ZELRA::Data {

EventPassGroupData::EventPassGroupData(const OriginEventPassGroupData& origin) {
  EventPassGroupData& row = *this;
  row.id = origin.id;
  row.name = origin.name;
  row.passType = static_cast<MissionPassType>(origin.pass_type);
  row.premiumPriceType = static_cast<GoodsType>(origin.premium_price_type);
  row.premiumValue = origin.premium_value;
  row.initRewardConditionValue = origin.init_reward_condition_value;
  row.imgTicketIcon = origin.img_ticket;
  row.imgTicketDeco = origin.img_ticket_deco;
  row.imgTicketName = origin.img_ticket_name;
  row.imgProgressFrame = origin.img_progress_frame;
  row.imgProgressBar = origin.img_progress_bar;
  row.imgProgressEnableDeco = origin.img_progress_enable_deco;
  row.imgProgressDisableDeco = origin.img_progress_disable_deco;
  row.imgPassCountDeco = origin.img_pass_count_deco;
  row.imgPassCountFrame = origin.img_pass_count_frame;
  row.imgPassCountEnable = origin.img_pass_count_enable;
  row.imgRewardFrame = origin.img_reward_frame;
  row.imgBg = origin.img_bg;
  row.imgBtnRewardAll = origin.img_btn_reward_all;
  row.colorRewardAllFontOutline = outline_color::Parse(origin.reward_all_font_outline_color);
}

EventPassGroupData::TicketPurchaseState EventPassGroupData::GetTicketPurchaseState(int32_t eventGroupId) const {
  if (premiumPriceType != GoodsType::Cash) return TicketPurchaseState::None;
  if (pass_ticket::CurrentHeroPurchaseCount(ShopType::EventPass, premiumValue) > 0) return TicketPurchaseState::Purchased;
  const auto running = NetworkManager::GetAvailableEvent(ZELRA_EventType::Pass);
  const auto event = running.find(eventGroupId);
  if (event == running.end()) return TicketPurchaseState::EndOfSale;
  return NetworkManager::ServerTime() < event->second.endTimeOfSale ? TicketPurchaseState::AbleTo
                                                                     : TicketPurchaseState::EndOfSale;
}

}  // namespace ZELRA::Data
