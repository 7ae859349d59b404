#pragma once
// How often the player bought each limited shop row, and when last. Normal shop rows and the rows
// of the break-stone and stone shops are counted apart; event shop purchases belong to the event
// data. A count lapses when its row's limit period has passed since the last purchase, by the
// server clock.
#include <cstdint>
#include <map>
#include <memory>

#include "data/shop_restriction_type.h"
#include "data/shop_type.h"
#include "model/player/hero_purchase_info.h"
#include "net/qd_util.h"
#include "net/saved_part_records.h"

namespace ZELRA::Data {
class BreakShopData;
class StoneShopInfo;
}  // namespace ZELRA::Data

class HeroPurchaseData : public IServerDataConverter<Game::Network::Server::HeroPurchaseDataResponse> {
 public:
  // Makes the maps when missing; empties the normal map and every inner content-shop map (their
  // shop type keys stay).
  void Reset();

  // The bought count of a row in its current period; an event shop type logs and reads as sold
  // out (999999999).
  int32_t GetPurchaseCount(ShopType shopType, int32_t shopId) const;
  // A row of the normal shop table.
  int32_t GetShopPurchaseCount(int32_t shopId) const;
  // A row of the break-stone (T = BreakShopData) or stone (T = StoneShopInfo) shop.
  template <class T>
  int32_t GetContentsShopPurchaseCount(int32_t shopId) const;

  // Counts a purchase at the server time; a row that does not exist counts nothing.
  void OnPurchase(ShopType shopType, int32_t shopId, int32_t purchaseCount);
  void OnShopPurchase(int32_t shopId, int32_t purchaseCount);
  // A row of the break-stone or stone shop, in the inner map of the row's shop type.
  template <class T>
  void OnShopPurchase(int32_t shopId, int32_t purchaseCount);

  // Loads the saved "buy" part; null loads nothing after the reset. Entries whose key is not an id,
  // whose array is shorter than two or whose row is gone are dropped.
  void CopyFrom(const Game::Network::Server::HeroPurchaseDataResponse* serverData) override;
  // The saved "buy" part: each map as id -> [count, lastPurchaseTime], {"empty": [0, 0]} when empty.
  Game::Network::Server::HeroPurchaseDataResponse ToServerData() const override;

  // Whether the limit period that started at lastPurchaseTime has passed by now.
  static bool IsPeriodPassed(ShopRestrictionType limitType, int64_t lastPurchaseTime, int64_t now);

 protected:
  using InfoMap = std::map<int32_t, HeroPurchaseInfo>;

  static void Count(InfoMap& map, int32_t shopId, ShopRestrictionType limitType, int32_t purchaseCount);
  static void Fill(InfoMap& map, ShopType shopType, const std::optional<Game::Network::Server::RecordMap<Game::Network::Server::IntArray>>& saved);
  static Game::Network::Server::RecordMap<Game::Network::Server::IntArray> Write(const InfoMap* map);

  // Rows of the normal shop table, by shop row id; absent until Reset or a load.
  std::unique_ptr<InfoMap> dicShopPurcaseInfo;
  // Break-stone and stone shop rows, by shop type then shop row id; absent until Reset or a load.
  std::unique_ptr<std::map<ShopType, InfoMap>> dicContentShopPurchaseInfo;
};

extern template int32_t HeroPurchaseData::GetContentsShopPurchaseCount<ZELRA::Data::BreakShopData>(int32_t) const;
extern template int32_t HeroPurchaseData::GetContentsShopPurchaseCount<ZELRA::Data::StoneShopInfo>(int32_t) const;
extern template void HeroPurchaseData::OnShopPurchase<ZELRA::Data::BreakShopData>(int32_t, int32_t);
extern template void HeroPurchaseData::OnShopPurchase<ZELRA::Data::StoneShopInfo>(int32_t, int32_t);
