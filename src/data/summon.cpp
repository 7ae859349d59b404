/*
 * Chooses the goods and amount that pay for a summon. The ticket row, stored under count 1, is
 * tried first, and the row of the requested count is the fallback. The result is a quote: nothing
 * is taken from the wealth here.
 */
#include "data/summon.h"

#include <algorithm>
#include <limits>

#include "core/composite_format.h"
#include "core/log_util.h"
#include "model/player/wealth.h"
#include "data/summon_price_table.h"
#include "data/table_manager.h"
#include "platform/enum_names.h"

namespace {

// A price row whose goods resolves to None counts as missing.
const ZELRA::Data::SummonPriceInfo* UsablePrice(ItemType summonType, int32_t count) {
  const ZELRA::Data::SummonPriceInfo* row = TableManager::Instance()->GetSummonPrice(summonType, count);
  return row != nullptr && row->PriceType() != GoodsType::None ? row : nullptr;
}

// Brings a 64-bit product back into range: 3000000000 becomes 2147483647 and a negative value
// becomes 0.
int32_t ToCount(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, 0, std::numeric_limits<int32_t>::max()));
}

}  // namespace

GoodsType Summon::SummonTypeToTicketType(ItemType summonType) {
  const ZELRA::Data::SummonPriceInfo* ticket = UsablePrice(summonType, 1);
  if (ticket == nullptr) {
    LogUtil::LogError(core::Format("[{0}]의 티켓 타입이 정의되어 있지 않습니다.", platform::EnumToString(summonType)));
    return GoodsType::None;
  }
  return ticket->PriceType();
}

int32_t Summon::SmallestSummonCount(ItemType summonType) {
  const auto counts = ZELRA::Data::SummonPriceTable::SummonCount.find(summonType);
  if (counts == ZELRA::Data::SummonPriceTable::SummonCount.end() || counts->second.empty()) return 0;
  // Takes the first entry, so the list of counts has to be in ascending order.
  return counts->second.front();
}

int32_t Summon::GetSummonCost(ItemType summonType, const Wealth& wealth, int32_t summonCount, GoodsType& goodsType) {
  if (const ZELRA::Data::SummonPriceInfo* ticket = UsablePrice(summonType, 1)) {
    const int64_t held = wealth.Get(ticket->PriceType());
    const bool smallest = summonCount == SmallestSummonCount(summonType);
    // The smallest count is quoted in tickets from one held ticket on. With a smallest count of
    // 10, a ticket price of 1 and 3 tickets held, the quote is 10 tickets, more than the holder
    // has, so the caller must still check the balance.
    if ((smallest && held >= 1) || held >= summonCount) {
      goodsType = ticket->PriceType();
      return ToCount(static_cast<int64_t>(summonCount) * ticket->priceValue);
    }
  }
  if (const ZELRA::Data::SummonPriceInfo* price = UsablePrice(summonType, summonCount)) {
    goodsType = price->PriceType();
    return price->priceValue;
  }
  goodsType = GoodsType::None;
  return 0;
}
