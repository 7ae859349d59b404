#pragma once
// The hero's progress in the time-limited events, per event group: the event goods collected, the
// event-shop purchases and each event pass. The purse keeps its event goods (Relic, Relic2) here,
// in the running event that uses them.
#include <cstdint>

#include "core/ordered_dictionary.h"
#include "data/mission_pass_type.h"
#include "model/items/goods_type.h"
#include "model/player/hero_purchase_info.h"
#include "net/saved_part_records.h"

class ShopData;

namespace Item {
class ItemInfo;
}

// One event pass of an event.
class HeroEventPassProgressInfo {
 public:
  HeroEventPassProgressInfo() = default;
  explicit HeroEventPassProgressInfo(int32_t eventPassGroupId) { SetInfo(eventPassGroupId, 0, 0, 0); }
  HeroEventPassProgressInfo(int32_t eventPassGroupId, int32_t progressCount, int32_t baseRewardedCount,
                            int32_t premiumRewardedCount) {
    SetInfo(eventPassGroupId, progressCount, baseRewardedCount, premiumRewardedCount);
  }

  // Stores the four values and takes the pass type from the pass row (None without one).
  void SetInfo(int32_t eventPassGroupId, int32_t progressCount, int32_t baseRewardedCount, int32_t premiumRewardedCount);

  int32_t ProgressCount() const { return progressCount; }
  int32_t BaseRewardedId() const { return baseRewardedId; }
  int32_t PremiumRewardedId() const { return premiumRewardedId; }

  int32_t eventPassGroupId = 0;
  int32_t progressCount = 0;
  int32_t baseRewardedId = 0;
  int32_t premiumRewardedId = 0;
  ZELRA::Data::MissionPassType eventPassType = ZELRA::Data::MissionPassType::None;
};

// One event's progress.
class HeroEventProgressInfo {
 public:
  HeroEventProgressInfo() = default;
  explicit HeroEventProgressInfo(int32_t eventId) : eventId(eventId) {}

  int32_t eventId = 0;
  // Event goods count by goods item id.
  core::OrderedDictionary<int32_t, int32_t> eventItem;
  // Event-shop purchases by shop row id.
  core::OrderedDictionary<int32_t, HeroPurchaseInfo> buyInfo;
  // Pass progress by pass group id.
  core::OrderedDictionary<int32_t, HeroEventPassProgressInfo> passInfo;
};

class HeroEventData {
 public:
  // The first event group (in table order) that uses the goods type and runs now; 0 when none runs,
  // logged when no group uses it at all.
  int GetAvailableEventId(GoodsType goodsType) const;

  // Replaces the count of the event goods in the running event that uses it; nothing is stored
  // (logged) without such an event or without the goods' item row.
  void SetEventItem(GoodsType eventGoodsType, int count);
  // Replaces the count for the given event, creating its progress entry when needed.
  void SetEventItem(int eventGroupId, const Item::ItemInfo& itemData, int count);
  // The count held for the running event that uses the goods type; 0 when it holds none, and 0
  // (logged) without such an event or without the goods' item row.
  int GetEventItem(GoodsType eventGoodsType) const;

  // Event-shop purchases in the row's event. A row that is not one of the event-shop table, or
  // whose event group has no row, is logged and reads 0 (counts nothing).
  int GetPurchaseCount(const ShopData& shopData) const;
  void OnPurchase(const ShopData& shopData, int purchaseCount);

  // The pass entry of an event, made with its event entry on demand.
  HeroEventPassProgressInfo& GetEventPassProgressInfo(int eventGroupId, int eventPassGroupId);
  // Adds count to every running pass event whose pass group is of passType (GoldCave, Summon,
  // Dragon_dungeon, SummonArtefact); marks evtProc and answers true when any changed. subInfo is
  // not used.
  bool OnEventPassEvent(ZELRA::Data::MissionPassType passType, int subInfo, int count);

  void Reset() { dicEventProgressInfo.clear(); }

  // Empties the progress, then reads the saved form back; null means the document had no part.
  // Entries whose key is not an integer naming a known row are dropped.
  void CopyFrom(const Game::Network::Server::HeroEventDataResponse* data);
  Game::Network::Server::HeroEventDataResponse ToServerData() const;

  // Progress by event group id.
  core::OrderedDictionary<int32_t, HeroEventProgressInfo> dicEventProgressInfo;
};
