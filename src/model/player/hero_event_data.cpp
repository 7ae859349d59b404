#include "model/player/hero_event_data.h"

#include <optional>
#include <string>

#include "core/invariant_number.h"
#include "core/log_util.h"
#include "data/event_group_data.h"
#include "data/event_pass_group_data.h"
#include "data/event_shop_data.h"
#include "data/table_manager.h"
#include "model/items/item_info.h"
#include "model/items/item_table.h"
#include "net/network_manager.h"
#include "platform/enum_names.h"

using Game::Network::Server::HeroEventDataResponse;
using Game::Network::Server::HeroEventInfoResponse;

namespace {

std::optional<int32_t> ParseId(const std::string& key) { return core::ParseInvariantInteger<int32_t>(key); }

// The value at a position of a saved array; 0 past its end.
int32_t At(const std::vector<int32_t>& values, size_t index) { return index < values.size() ? values[index] : 0; }

}  // namespace

void HeroEventPassProgressInfo::SetInfo(int32_t id, int32_t progress, int32_t baseRewardedCount,
                                        int32_t premiumRewardedCount) {
  eventPassGroupId = id;
  progressCount = progress;
  baseRewardedId = baseRewardedCount;
  premiumRewardedId = premiumRewardedCount;
  const auto* row = TableManager::Instance()->Get<ZELRA::Data::EventPassGroupData>(id);
  eventPassType = row != nullptr ? row->passType : ZELRA::Data::MissionPassType::None;
}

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
  const auto progress = dicEventProgressInfo.find(eventId);
  if (progress == dicEventProgressInfo.end()) return 0;
  const auto item = progress->second.eventItem.find(row->id);
  return item == progress->second.eventItem.end() ? 0 : item->second;
}

void HeroEventData::CopyFrom(const HeroEventDataResponse* data) {
  dicEventProgressInfo.clear();
  if (data == nullptr || data->empty()) return;
  TableManager* tables = TableManager::Instance();
  const ItemTable* items = tables->GetTable<ItemTable>();
  for (const auto& [key, saved] : *data) {
    const std::optional<int32_t> eventId = ParseId(key);
    if (!eventId || tables->Get<ZELRA::Data::EventGroupData>(*eventId) == nullptr) continue;
    if (dicEventProgressInfo.contains(*eventId)) continue;
    HeroEventProgressInfo progress(*eventId);
    if (saved.item) {
      for (const auto& [itemKey, count] : *saved.item) {
        const std::optional<int32_t> itemId = ParseId(itemKey);
        if (!itemId || items == nullptr || items->GetData(*itemId) == nullptr) continue;
        progress.eventItem.try_emplace(*itemId, count);
      }
    }
    if (saved.buy) {
      for (const auto& [shopKey, values] : *saved.buy) {
        const std::optional<int32_t> shopId = ParseId(shopKey);
        if (!shopId || tables->Get<ZELRA::Data::EventShopData>(*shopId) == nullptr) continue;
        progress.buyInfo.try_emplace(*shopId, *shopId, At(values, 0), At(values, 1));
      }
    }
    if (saved.pass) {
      for (const auto& [passKey, values] : *saved.pass) {
        const std::optional<int32_t> passId = ParseId(passKey);
        if (!passId || tables->Get<ZELRA::Data::EventPassGroupData>(*passId) == nullptr) continue;
        progress.passInfo.try_emplace(*passId, *passId, At(values, 0), At(values, 1), At(values, 2));
      }
    }
    dicEventProgressInfo.try_emplace(*eventId, std::move(progress));
  }
}

HeroEventDataResponse HeroEventData::ToServerData() const {
  HeroEventDataResponse data;
  data.reserve(dicEventProgressInfo.size());
  for (const auto& [eventId, progress] : dicEventProgressInfo)
    data.emplace_back(std::to_string(eventId), HeroEventInfoResponse(progress));
  return data;
}
