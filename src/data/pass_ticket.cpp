/*
 * Looks up the current hero on each call, so the count follows a change of hero at once.
 */
#include "data/pass_ticket.h"

#include "core/game_context.h"
#include "model/player/hero_data.h"

namespace pass_ticket {

int32_t CurrentHeroPurchaseCount(ShopType shopType, int32_t shopId) {
  const HeroData* hero = GameContext::GetCurrentHeroData();
  return hero != nullptr ? hero->purchaseInfo.GetPurchaseCount(shopType, shopId) : 0;
}

}  // namespace pass_ticket
