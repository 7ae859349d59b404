/*
 * Counts purchases per shop row and answers how many fall in the row's current limit period.
 * Normal rows sit in one map, break-stone and stone rows in inner maps keyed by shop type; the
 * shop type passed to GetPurchaseCount or OnPurchase picks the path, and both purchase paths end
 * in Count. A period is tested when a count is read or added to, and nothing clears a lapsed count
 * in between. CopyFrom and ToServerData carry the maps to and from arrays of count and time.
 */
#include "model/player/hero_purchase_data.h"

#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "core/composite_format.h"
#include "core/log_util.h"
#include "data/break_shop_data.h"
#include "data/shop_data.h"
#include "data/stone_shop_info.h"
#include "data/table_manager.h"
#include "model/player/saved_map_helper.h"
#include "net/network_manager.h"
#include "net/qd_util.h"

namespace {

// The name a content shop's row type is logged by.
template <class T>
constexpr const char* ContentShopRowName() {
  // Any type but StoneShopInfo gets the second name, so a further content shop needs its own
  // branch here.
  if constexpr (std::is_same_v<T, ZELRA::Data::StoneShopInfo>)
    return "StoneShopInfo";
  else
    return "BreakShopData";
}

// The row of any of the three shops, or null.
const ShopData* ShopRow(ShopType shopType, int32_t shopId) {
  // The stone and break-stone shops have tables of their own; any other type is looked up in the
  // normal shop table.
  TableManager* tables = TableManager::Instance();
  if (shopType == ShopType::StoneShop) return tables->Get<ZELRA::Data::StoneShopInfo>(shopId);
  if (shopType == ShopType::BreakShop) return tables->Get<ZELRA::Data::BreakShopData>(shopId);
  const ShopDataTable* table = TableManager::Instance()->GetTable<ShopDataTable>();
  return table != nullptr ? table->TryGetValue(shopId) : nullptr;
}

}  // namespace

// CopyFrom dereferences both maps right after this call without a check, so they must exist when
// it returns.
void HeroPurchaseData::Reset() {
  if (!dicShopPurcaseInfo) dicShopPurcaseInfo = std::make_unique<InfoMap>();
  if (!dicContentShopPurchaseInfo) dicContentShopPurchaseInfo = std::make_unique<std::map<ShopType, InfoMap>>();
  dicShopPurcaseInfo->clear();
  for (auto& [type, inner] : *dicContentShopPurchaseInfo) inner.clear();
}

// A limit type other than these three never lapses, so its count carries on from one purchase to
// the next however much time goes by.
bool HeroPurchaseData::IsPeriodPassed(ShopRestrictionType limitType, int64_t lastPurchaseTime, int64_t now) {
  switch (limitType) {
    case ShopRestrictionType::Daily: return QDUtil::is_passed_a_day(lastPurchaseTime, now);
    case ShopRestrictionType::Weekly: return QDUtil::is_passed_a_week(lastPurchaseTime, now);
    case ShopRestrictionType::Monthly: return QDUtil::is_passed_a_month(lastPurchaseTime, now);
    default: return false;
  }
}

int32_t HeroPurchaseData::GetPurchaseCount(ShopType shopType, int32_t shopId) const {
  switch (shopType) {
    case ShopType::EventShop:
    case ShopType::EventShop2:
      LogUtil::LogError("GetPurchaseCount() 이벤트 샵은 여기로 오면 안되!!!");
      return 999999999;
    case ShopType::StoneShop:
      return GetContentsShopPurchaseCount<ZELRA::Data::StoneShopInfo>(shopId);
    case ShopType::BreakShop:
      return GetContentsShopPurchaseCount<ZELRA::Data::BreakShopData>(shopId);
    default:
      return GetShopPurchaseCount(shopId);
  }
}

// A lapsed count reads as 0 but stays in the map. If 3 were bought yesterday under a Daily limit,
// this gives 0 today, and the next purchase of 1 makes Count store 1 rather than 4.
int32_t HeroPurchaseData::GetShopPurchaseCount(int32_t shopId) const {
  if (!dicShopPurcaseInfo) return 0;
  const auto found = dicShopPurcaseInfo->find(shopId);
  if (found == dicShopPurcaseInfo->end()) return 0;
  const ShopDataTable* table = TableManager::Instance()->GetTable<ShopDataTable>();
  const ShopData* row = table != nullptr ? table->GetValue(shopId) : nullptr;
  // A record whose row is gone has no period to lapse.
  if (row != nullptr && IsPeriodPassed(row->limitType, found->second.lastPurchaseTime, NetworkManager::ServerTime()))
    return 0;
  return found->second.count;
}

// The row is fetched first because it names the inner map to search. A recorded purchase whose row
// is gone therefore reads as 0 here, while the normal shop still returns its count.
template <class T>
int32_t HeroPurchaseData::GetContentsShopPurchaseCount(int32_t shopId) const {
  if (!dicContentShopPurchaseInfo || dicContentShopPurchaseInfo->empty()) return 0;
  const ShopData* row = TableManager::Instance()->Get<T>(shopId);
  if (row == nullptr) {
    LogUtil::LogError(core::Format("상점 데이터 못찾음. 여기 오면 안됨. type : {0} id : {1}", ContentShopRowName<T>(), shopId));
    return 0;
  }
  // The key is the row's own shop type, the same one OnShopPurchase stores under; the two must
  // stay alike or purchases would not be found.
  const auto inner = dicContentShopPurchaseInfo->find(row->shopType);
  if (inner == dicContentShopPurchaseInfo->end()) return 0;
  const auto found = inner->second.find(shopId);
  if (found == inner->second.end()) return 0;
  if (IsPeriodPassed(row->limitType, found->second.lastPurchaseTime, NetworkManager::ServerTime())) return 0;
  return found->second.count;
}

void HeroPurchaseData::OnPurchase(ShopType shopType, int32_t shopId, int32_t purchaseCount) {
  switch (shopType) {
    case ShopType::StoneShop:
      OnShopPurchase<ZELRA::Data::StoneShopInfo>(shopId, purchaseCount);
      return;
    case ShopType::BreakShop:
      OnShopPurchase<ZELRA::Data::BreakShopData>(shopId, purchaseCount);
      return;
    case ShopType::EventShop:
    case ShopType::EventShop2:
      LogUtil::LogError("OnPurchase() 이벤트 샵은 여기로 오면 안되!!!");
      [[fallthrough]];
    default:
      OnShopPurchase(shopId, purchaseCount);
  }
}

void HeroPurchaseData::OnShopPurchase(int32_t shopId, int32_t purchaseCount) {
  const ShopDataTable* table = TableManager::Instance()->GetTable<ShopDataTable>();
  const ShopData* row = table != nullptr ? table->TryGetValue(shopId) : nullptr;
  // The row's limit type decides whether Count adds or starts over, so without a row nothing is
  // recorded.
  if (row == nullptr) {
    LogUtil::LogError("OnPurchase Not Exist shopId : " + std::to_string(shopId));
    return;
  }
  if (!dicShopPurcaseInfo) dicShopPurcaseInfo = std::make_unique<InfoMap>();
  Count(*dicShopPurcaseInfo, shopId, row->limitType, purchaseCount);
}

template <class T>
void HeroPurchaseData::OnShopPurchase(int32_t shopId, int32_t purchaseCount) {
  const ShopData* row = TableManager::Instance()->Get<T>(shopId);
  if (row == nullptr) {
    LogUtil::LogError(
        core::Format("OnContentShopPurchase Not Exist shopId : {0}  type : {1}", shopId, ContentShopRowName<T>()));
    return;
  }
  if (!dicContentShopPurchaseInfo) dicContentShopPurchaseInfo = std::make_unique<std::map<ShopType, InfoMap>>();
  // The inner map of a shop type is made here by its first purchase if no load has made it.
  Count((*dicContentShopPurchaseInfo)[row->shopType], shopId, row->limitType, purchaseCount);
}

// The first purchase of a row makes its record. A later one adds to the count within the period
// and replaces it afterwards: with 4 recorded, buying 2 gives 6 or 2.
void HeroPurchaseData::Count(InfoMap& map, int32_t shopId, ShopRestrictionType limitType, int32_t purchaseCount) {
  // Purchase times are kept in 32 bits, as the saved form holds them.
  const auto now = static_cast<int32_t>(NetworkManager::ServerTime());
  const auto found = map.find(shopId);
  if (found == map.end()) {
    map.emplace(shopId, HeroPurchaseInfo(shopId, purchaseCount, now));
    return;
  }
  HeroPurchaseInfo& info = found->second;
  // The sum is formed in 64 bits before it is clamped, so 2147483647 plus 1 stays at 2147483647.
  if (IsPeriodPassed(limitType, info.lastPurchaseTime, now))
    info.count = purchaseCount;
  else
    // Held to what an int carries rather than wrapping to a negative count.
    info.count = static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(info.count) + purchaseCount,
                                                          INT32_MIN, INT32_MAX));
  // Set last, because the period test above needs the time of the previous purchase.
  info.lastPurchaseTime = now;
}

void HeroPurchaseData::CopyFrom(const Game::Network::Server::HeroPurchaseDataResponse* serverData) {
  // Runs before the null test, so a missing part clears what an earlier load left.
  Reset();
  if (serverData == nullptr) return;
  Fill(*dicShopPurcaseInfo, ShopType::Normal, serverData->shop);
  // The pairs hold pointers, so the saved maps are not copied into the list.
  for (const auto& [type, saved] : {std::pair{ShopType::BreakShop, &serverData->break_shop},
                                    std::pair{ShopType::StoneShop, &serverData->stone_shop}}) {
    // Assigned even when nothing was saved, so both shop types have an inner map after a load with
    // data.
    InfoMap inner;
    Fill(inner, type, *saved);
    (*dicContentShopPurchaseInfo)[type] = std::move(inner);
  }
}

void HeroPurchaseData::Fill(InfoMap& map, ShopType shopType,
                            const std::optional<Game::Network::Server::RecordMap<Game::Network::Server::IntArray>>& saved) {
  map.clear();
  if (!saved) return;
  for (const auto& [key, data] : *saved) {
    const std::optional<int32_t> id = SavedMapHelper::ParseKey(key);
    // The marker that Write leaves for an empty map has two numbers and passes the length test; it
    // is dropped because its key is not an id.
    if (data.size() < 2 || !id) continue;
    if (ShopRow(shopType, *id) == nullptr) {
      LogUtil::Log(core::Format("not find shop data! shopType : {0} id : {1} data missing!",
                                platform::EnumToString(shopType), *id));
      continue;
    }
    // If two saved keys parse to the same id, the later one wins.
    map.insert_or_assign(*id, HeroPurchaseInfo(*id, data[0], data[1]));
  }
}

// A null map is written just like an empty one. Counts go out as they stand, lapsed or not, with
// their time, so the period can be tested again after loading. Row 12 bought 3 times becomes the
// key 12 with [3, time].
Game::Network::Server::RecordMap<Game::Network::Server::IntArray> HeroPurchaseData::Write(const InfoMap* map) {
  Game::Network::Server::RecordMap<Game::Network::Server::IntArray> saved;
  if (map != nullptr) {
    saved.reserve(map->size());
    for (const auto& [id, info] : *map)
      saved.emplace_back(std::to_string(id), Game::Network::Server::IntArray{info.count, info.lastPurchaseTime});
  }
  return Game::Network::Server::EmptyMarked(std::move(saved), 2);
}

Game::Network::Server::HeroPurchaseDataResponse HeroPurchaseData::ToServerData() const {
  // Null stands for a store or shop type that was never made, which Write accepts.
  const auto inner = [this](ShopType type) -> const InfoMap* {
    if (!dicContentShopPurchaseInfo) return nullptr;
    const auto found = dicContentShopPurchaseInfo->find(type);
    return found == dicContentShopPurchaseInfo->end() ? nullptr : &found->second;
  };
  Game::Network::Server::HeroPurchaseDataResponse saved;
  saved.shop = Write(dicShopPurcaseInfo.get());
  saved.break_shop = Write(inner(ShopType::BreakShop));
  saved.stone_shop = Write(inner(ShopType::StoneShop));
  return saved;
}

// The template bodies are in this source file and the header declares these instances extern, so a
// further row type needs its lines in both places or callers fail to link.
template int32_t HeroPurchaseData::GetContentsShopPurchaseCount<ZELRA::Data::BreakShopData>(int32_t) const;
template int32_t HeroPurchaseData::GetContentsShopPurchaseCount<ZELRA::Data::StoneShopInfo>(int32_t) const;
template void HeroPurchaseData::OnShopPurchase<ZELRA::Data::BreakShopData>(int32_t, int32_t);
template void HeroPurchaseData::OnShopPurchase<ZELRA::Data::StoneShopInfo>(int32_t, int32_t);
