/*
 * Copies the hero's event progress into the response's record maps, whose keys are the ids as
 * text.
 */
#include <string>

#include "model/player/hero_event_data.h"
#include "net/saved_part_records.h"

namespace Game::Network::Server {

// The members start as empty maps, so empty progress gives empty maps. Array positions carry the
// meaning: count then last purchase time, and progress count, base id, premium id.
HeroEventInfoResponse::HeroEventInfoResponse(const HeroEventProgressInfo& progress)
    : item(RecordMap<int32_t>{}), buy(RecordMap<IntArray>{}), pass(RecordMap<IntArray>{}) {
  item->reserve(progress.eventItem.size());
  for (const auto& [itemId, count] : progress.eventItem) item->emplace_back(std::to_string(itemId), count);
  buy->reserve(progress.buyInfo.size());
  for (const auto& [shopId, info] : progress.buyInfo)
    buy->emplace_back(std::to_string(shopId), IntArray{info.count, info.lastPurchaseTime});
  pass->reserve(progress.passInfo.size());
  for (const auto& [passId, info] : progress.passInfo)
    pass->emplace_back(std::to_string(passId),
                       IntArray{info.ProgressCount(), info.BaseRewardedId(), info.PremiumRewardedId()});
}

}  // namespace Game::Network::Server
