#include "data/mission_pass_group_data.h"

#include "data/pass_ticket.h"

namespace ZELRA::Data {

MissionPassGroupData::TicketPurchaseState MissionPassGroupData::GetTicketPurchaseState() const {
  if (premiumPriceType != GoodsType::Cash) return TicketPurchaseState::None;
  if (pass_ticket::CurrentHeroPurchaseCount(ShopType::MissionPass, premiumValue) > 0) return TicketPurchaseState::Purchased;
  if (premiumPurchaseCondition <= 0) return TicketPurchaseState::AbleTo;
  if (pass_ticket::CurrentHeroPurchaseCount(ShopType::MissionPass, premiumPurchaseCondition) < 1)
    return TicketPurchaseState::Previous;
  return TicketPurchaseState::AbleTo;
}

}  // namespace ZELRA::Data
