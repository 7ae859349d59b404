/*
 * Keeps the hero's progress per event group: event item counts, shop purchases and pass progress.
 * Calls that name a currency first find a running event through GetAvailableEventId, while shop
 * calls take the group from the shop row. Writing creates a missing group entry, whereas the count
 * getters use find and answer 0 without adding one. CopyFrom replaces everything with the saved
 * data, keeping only ids the tables still know, and ToServerData turns the map back into that
 * form.
 */
#include "model/player/hero_event_data.h"

#include <optional>
#include <string>

#include "core/invariant_number.h"
#include "core/log_util.h"
#include "data/event_group_data.h"
#include "data/event_pass_group_data.h"
#include "data/event_shop_data.h"
#include "data/shop_data.h"
#include "data/zelra_event_type.h"
#include "data/table_manager.h"
#include "model/items/item_info.h"
#include "model/items/item_table.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "platform/enum_names.h"

using Game::Network::Server::HeroEventDataResponse;
using Game::Network::Server::HeroEventInfoResponse;

namespace {

// Saved maps are keyed by text. A key that is no integer gives no value, and CopyFrom then skips
// its entry.
std::optional<int32_t> ParseId(const std::string& key) { return core::ParseInvariantInteger<int32_t>(key); }

// The row as an event-shop row: the very row of the event-shop table, or null.
const ZELRA::Data::EventShopData* AsEventShopRow(const ShopData& shopData) {
  // An equal id is not enough, as a row of another shop table may carry the same one, so the
  // addresses are compared. The cast to the base type makes them comparable. A copy of an
  // event-shop row is therefore refused as well.
  const auto* row = TableManager::Instance()->Get<ZELRA::Data::EventShopData>(shopData.id);
  return row != nullptr && static_cast<const ShopData*>(row) == &shopData ? row : nullptr;
}

}  // namespace

void HeroEventPassProgressInfo::SetInfo(int32_t id, int32_t progress, int32_t baseRewardedCount,
                                        int32_t premiumRewardedCount) {
  eventPassGroupId = id;
  progressCount = progress;
  baseRewardedId = baseRewardedCount;
  premiumRewardedId = premiumRewardedCount;
  // The pass type is not among the given values but is looked up by id, and becomes None when the
  // table has no such row.
  const auto* row = TableManager::Instance()->Get<ZELRA::Data::EventPassGroupData>(id);
  eventPassType = row != nullptr ? row->passType : ZELRA::Data::MissionPassType::None;
}

// Returns the first group, in the table's order, that uses the currency and is enabled. 0 has two
// causes: no group uses the currency, which is logged here, or none is enabled, which is left to
// the caller to report.
int HeroEventData::GetAvailableEventId(GoodsType goodsType) const {
  const auto* table = TableManager::Instance()->GetTable<ZELRA::Data::EventGroupDataTable>();
  const std::vector<const ZELRA::Data::EventGroupData*> groups =
      table != nullptr ? table->GetEventGroupList(goodsType) : std::vector<const ZELRA::Data::EventGroupData*>{};
  if (groups.empty()) {
    LogUtil::LogError("HeroEventData.GetAvailableEventId 해당하는 재화를 사용하는 이벤트가 없다. GoodsType : " +
                      platform::EnumToString(goodsType));
    return 0;
  }
  for (const ZELRA::Data::EventGroupData* group : groups)
    if (NetworkManager::EnableEventUI(group->id)) return group->id;
  return 0;
}

// Resolves the currency to an event and to its item row, then hands both to the overload below. If
// either is missing, nothing is stored.
void HeroEventData::SetEventItem(GoodsType eventGoodsType, int count) {
  const int eventId = GetAvailableEventId(eventGoodsType);
  if (eventId < 1) {
    LogUtil::LogError("HeroEventData.SetEventItem 해당하는 재화를 사용하는 진행중인 이벤트가 없다. GoodsType : " +
                      platform::EnumToString(eventGoodsType));
    return;
  }
  const Item::ItemInfo* row = ItemTable::GetGoodsTypeItemInfo(eventGoodsType);
  if (row == nullptr) {
    LogUtil::LogError("HeroEventData.SetEventItem Not exist GoodsType : " + platform::EnumToString(eventGoodsType));
    return;
  }
  SetEventItem(eventId, *row, count);
}

void HeroEventData::SetEventItem(int eventGroupId, const Item::ItemInfo& itemData, int count) {
  HeroEventProgressInfo& progress = dicEventProgressInfo.try_emplace(eventGroupId, eventGroupId).first->second;
  // The count is a new total and not an increase: setting 5 and then 3 leaves 3.
  progress.eventItem.insert_or_assign(itemData.id, count);
}

int HeroEventData::GetEventItem(GoodsType eventGoodsType) const {
  const int eventId = GetAvailableEventId(eventGoodsType);
  if (eventId < 1) {
    LogUtil::LogError("HeroEventData.GetEventItem 해당하는 재화를 사용하는 진행중인 이벤트가 없다. GoodsType : " +
                      platform::EnumToString(eventGoodsType));
    return 0;
  }
  const Item::ItemInfo* row = ItemTable::GetGoodsTypeItemInfo(eventGoodsType);
  if (row == nullptr) {
    LogUtil::LogError("HeroEventData.GetEventItem Not exist GoodsType : " + platform::EnumToString(eventGoodsType));
    return 0;
  }
  // Uses find because a read must not create an entry, which ToServerData would then write out.
  const auto progress = dicEventProgressInfo.find(eventId);
  if (progress == dicEventProgressInfo.end()) return 0;
  const auto item = progress->second.eventItem.find(row->id);
  return item == progress->second.eventItem.end() ? 0 : item->second;
}

// An event or row without a purchase so far counts as 0. The same 0 comes back, with a log entry,
// for a row outside the event shop or one whose group is unknown.
int HeroEventData::GetPurchaseCount(const ShopData& shopData) const {
  const ZELRA::Data::EventShopData* row = AsEventShopRow(shopData);
  if (row == nullptr) {
    LogUtil::LogError("HeroEventData.GetPurchaseCount shopData가 EventShopData가 아니다");
    return 0;
  }
  if (TableManager::Instance()->Get<ZELRA::Data::EventGroupData>(row->eventGroup) == nullptr) {
    LogUtil::LogError("HeroEventData.GetPurchaseCount Not exist event group id : " + std::to_string(row->eventGroup));
    return 0;
  }
  const auto progress = dicEventProgressInfo.find(row->eventGroup);
  if (progress == dicEventProgressInfo.end()) return 0;
  const auto found = progress->second.buyInfo.find(row->id);
  return found == progress->second.buyInfo.end() ? 0 : found->second.count;
}

void HeroEventData::OnPurchase(const ShopData& shopData, int purchaseCount) {
  const ZELRA::Data::EventShopData* row = AsEventShopRow(shopData);
  if (row == nullptr) {
    LogUtil::LogError("HeroEventData.OnPurchase shopData가 EventShopData가 아니다");
    return;
  }
  if (TableManager::Instance()->Get<ZELRA::Data::EventGroupData>(row->eventGroup) == nullptr) {
    LogUtil::LogError("HeroEventData.OnPurchase Not exist event group id : " + std::to_string(row->eventGroup));
    return;
  }
  // Both checks are passed by now, so a refused purchase leaves no empty group entry behind.
  HeroEventProgressInfo& progress = dicEventProgressInfo.try_emplace(row->eventGroup, row->eventGroup).first->second;
  // Purchase times are kept in 32 bits, as the saved form holds them.
  const auto now = static_cast<int32_t>(NetworkManager::ServerTime());
  // The first purchase builds the entry with its count and time already set, and the early return
  // keeps it from being counted twice. Buying 2 and later 3 gives 2 and then 5, with the time of
  // the second purchase.
  const auto [entry, added] = progress.buyInfo.try_emplace(row->id, row->id, purchaseCount, now);
  if (added) return;
  entry->second.lastPurchaseTime = now;
  entry->second.count += purchaseCount;
}

// Creates the group and the pass entry on first use. The reference leads into the map itself, so
// changes made through it are kept; it ends when CopyFrom clears the map.
HeroEventPassProgressInfo& HeroEventData::GetEventPassProgressInfo(int eventGroupId, int eventPassGroupId) {
  HeroEventProgressInfo& progress = dicEventProgressInfo.try_emplace(eventGroupId, eventGroupId).first->second;
  return progress.passInfo.try_emplace(eventPassGroupId, eventPassGroupId).first->second;
}

// Adds count to every running pass event whose pass type matches, so one action can advance
// several passes. Returns whether any progress was counted.
bool HeroEventData::OnEventPassEvent(ZELRA::Data::MissionPassType passType, int subInfo, int count) {
  (void)subInfo;
  using ZELRA::Data::MissionPassType;
  TableManager* tables = TableManager::Instance();
  bool changed = false;
  for (const auto& [eventId, info] : NetworkManager::GetAvailableEvent(ZELRA::Data::ZELRA_EventType::Pass)) {
    const auto* group = tables->Get<ZELRA::Data::EventGroupData>(eventId);
    if (group == nullptr) continue;
    // For a pass event, the group's eventInfo holds the id of its pass group, which is also the
    // key of the progress entry.
    const auto* pass = tables->Get<ZELRA::Data::EventPassGroupData>(group->eventInfo);
    if (pass == nullptr || pass->passType != passType) continue;
    HeroEventPassProgressInfo& entry = GetEventPassProgressInfo(eventId, group->eventInfo);
    switch (passType) {
      case MissionPassType::GoldCave:
      case MissionPassType::Summon:
      case MissionPassType::Dragon_dungeon:
      case MissionPassType::SummonArtefact:
        entry.progressCount += count;
        changed = true;
        break;
      default:
        break;
    }
  }
  // Queued once after the loop, however many passes advanced, and not at all when none did.
  if (changed) NetworkManager::Instance()->AddSaveDataType({SaveType::evtProc});
  return changed;
}

void HeroEventData::CopyFrom(const HeroEventDataResponse* data) {
  // Cleared before the null check, so a missing or empty reply leaves no progress rather than the
  // old one.
  dicEventProgressInfo.clear();
  if (data == nullptr || data->empty()) return;
  TableManager* tables = TableManager::Instance();
  const ItemTable* items = tables->GetTable<ItemTable>();
  for (const auto& [key, saved] : *data) {
    const std::optional<int32_t> eventId = ParseId(key);
    // Progress of an event that is no longer in the table is dropped here, and so it is absent
    // from the next ToServerData.
    if (!eventId || tables->Get<ZELRA::Data::EventGroupData>(*eventId) == nullptr) continue;
    // If two keys give the same id, the first one is kept.
    if (dicEventProgressInfo.contains(*eventId)) continue;
    HeroEventProgressInfo progress(*eventId);
    if (saved.item) {
      for (const auto& [itemKey, count] : *saved.item) {
        const std::optional<int32_t> itemId = ParseId(itemKey);
        // Without the item table no saved item can be checked, so all of them are skipped;
        // purchases and passes still load.
        if (!itemId || items == nullptr || items->GetData(*itemId) == nullptr) continue;
        progress.eventItem.try_emplace(*itemId, count);
      }
    }
    if (saved.buy) {
      for (const auto& [shopKey, values] : *saved.buy) {
        const std::optional<int32_t> shopId = ParseId(shopKey);
        // Arrays shorter than [count, time] are never written; one that is carries nothing to keep.
        if (!shopId || values.size() < 2 || tables->Get<ZELRA::Data::EventShopData>(*shopId) == nullptr) continue;
        progress.buyInfo.try_emplace(*shopId, *shopId, values[0], values[1]);
      }
    }
    if (saved.pass) {
      for (const auto& [passKey, values] : *saved.pass) {
        const std::optional<int32_t> passId = ParseId(passKey);
        // Three values are read below, so a shorter array is skipped. Only this pass is lost, not
        // the rest of the event.
        if (!passId || values.size() < 3 || tables->Get<ZELRA::Data::EventPassGroupData>(*passId) == nullptr) continue;
        progress.passInfo.try_emplace(*passId, *passId, values[0], values[1], values[2]);
      }
    }
    // The entry is built aside and moved in once all its parts are read.
    dicEventProgressInfo.try_emplace(*eventId, std::move(progress));
  }
}

// Ids are written as decimal text, the form ParseId reads back in CopyFrom.
HeroEventDataResponse HeroEventData::ToServerData() const {
  HeroEventDataResponse data;
  data.reserve(dicEventProgressInfo.size());
  for (const auto& [eventId, progress] : dicEventProgressInfo)
    data.emplace_back(std::to_string(eventId), HeroEventInfoResponse(progress));
  return data;
}
